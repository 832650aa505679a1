/*
 * Exercises the array, list and map collection classes through their public calls: growth,
 * insertion and removal, index checks that throw CInvalidArgException, list walking by position,
 * map iteration while the table grows, deep copies and the typed pointer wrappers. Two helpers are
 * shared by the tests. ThrowsInvalidArg runs a lambda and reports whether it threw. Joined
 * flattens a string array into one comparable string. Each test builds its own containers, so no
 * state passes between tests.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "platform/core/CByteArray.h"
#include "platform/core/CInvalidArgException.h"
#include "platform/core/CMapStringToOb.h"
#include "platform/core/CMapStringToString.h"
#include "platform/core/CMapWordToPtr.h"
#include "platform/core/CObArray.h"
#include "platform/core/CPtrList.h"
#include "platform/core/CStringArray.h"
#include "platform/core/CStringList.h"
#include "platform/core/CTypedPtrArray.h"
#include "platform/core/CTypedPtrList.h"
#include "platform/core/CUIntArray.h"

namespace
{
// Returns true only when the action throws a CInvalidArgException pointer, and releases that
// object with Delete so it does not leak. An action that returns normally yields false, and any
// other exception type propagates out.
template <typename Action>
bool ThrowsInvalidArg(Action action)
{
    try {
        action();
    } catch (CInvalidArgException* e) {
        e->Delete();
        return true;
    }
    return false;
}

// Writes each element followed by a comma, so an empty element still leaves a visible slot. For
// example, {"a", "", "b"} becomes "a,,b,". An empty array yields an empty string.
std::string Joined(const CStringArray& array)
{
    std::string out;
    for (INT_PTR i = 0; i < array.GetSize(); ++i)
        out += std::string(array[i].GetString()) + ",";
    return out;
}

TEST(CArray, GrowsInsertsAndRemoves)
{
    CStringArray array;
    EXPECT_TRUE(array.IsEmpty());
    EXPECT_EQ(array.GetUpperBound(), -1);
    array.Add("a");
    array.Add("c");
    array.InsertAt(1, "b");
    array.InsertAt(5, "z");          // beyond the end: the gap is filled with empty strings
    EXPECT_EQ(Joined(array), "a,b,c,,,z,");
    // Removes two elements starting at index 3, which are exactly the two empty gap strings.
    array.RemoveAt(3, 2);
    EXPECT_EQ(Joined(array), "a,b,c,z,");
    // SetAtGrow at index 5 on a four-element array grows it to six elements, so the upper bound
    // becomes 5.
    array.SetAtGrow(5, "y");
    EXPECT_EQ(array.GetSize(), 6);
    EXPECT_EQ(array.GetUpperBound(), 5);
    array.SetSize(2);
    EXPECT_EQ(Joined(array), "a,b,");

    CStringArray other;
    other.Add("x");
    // Append returns the index where the appended elements begin, which is the old size 2.
    EXPECT_EQ(array.Append(other), 2);
    array.Append(array);             // appending to itself doubles it
    EXPECT_EQ(Joined(array), "a,b,x,a,b,x,");
    // Copy replaces the target's contents rather than adding to them, so other ends with six
    // elements, not seven.
    other.Copy(array);
    EXPECT_EQ(other.GetCount(), 6);
    array.RemoveAll();
    EXPECT_EQ(array.GetSize(), 0);
}

TEST(CArray, AddingAnElementOfTheArrayItselfSurvivesReallocation)
{
    CStringArray array;
    array.Add("first");
    // Each Add is passed a reference into the array's own storage, and 100 adds force the buffer
    // to grow several times. The value must still be read correctly.
    for (int i = 0; i < 100; ++i)
        array.Add(array[0]);
    EXPECT_EQ(array[100], "first");
    // Inserts three copies of element 50 at the front, again taking the source from inside the
    // array that is being shifted.
    array.InsertAt(0, array[50], 3);
    EXPECT_EQ(array[2], "first");
}

TEST(CArray, EveryIndexIsChecked)
{
    CUIntArray array;
    // The second argument only affects later growth. The size is 3, so the valid indices are 0 to
    // 2, and every call below falls outside that range.
    array.SetSize(3, 16);
    EXPECT_EQ(array[2], 0u);          // new elements start at zero
    EXPECT_TRUE(ThrowsInvalidArg([&] { (void)array.GetAt(3); }));
    EXPECT_TRUE(ThrowsInvalidArg([&] { (void)array.GetAt(-1); }));
    EXPECT_TRUE(ThrowsInvalidArg([&] { array.SetAt(3, 1); }));
    EXPECT_TRUE(ThrowsInvalidArg([&] { (void)array.ElementAt(7); }));
    // Fails because removing two elements from index 2 would need index 3, which does not exist.
    EXPECT_TRUE(ThrowsInvalidArg([&] { array.RemoveAt(2, 2); }));
    EXPECT_TRUE(ThrowsInvalidArg([&] { array.RemoveAt(-1); }));
    EXPECT_TRUE(ThrowsInvalidArg([&] { array.SetSize(-1); }));
    EXPECT_TRUE(ThrowsInvalidArg([&] { array.SetAtGrow(-1, 5); }));
    EXPECT_TRUE(ThrowsInvalidArg([&] { array.InsertAt(-1, 5); }));
    EXPECT_EQ(array.GetSize(), 3);   // nothing changed by the failed calls
}

TEST(CArray, GetDataSeesTheElements)
{
    CByteArray bytes;
    for (BYTE b = 0; b < 10; ++b)
        bytes.Add(b);
    const BYTE* data = bytes.GetData();
    EXPECT_EQ(data[9], 9);
    // After FreeExtra the test fetches GetData again instead of reusing data, since shrinking the
    // capacity can reallocate the buffer.
    bytes.FreeExtra();
    EXPECT_EQ(bytes.GetData()[4], 4);
}

TEST(CList, PositionsWalkForwardBackwardAndSurviveOtherRemovals)
{
    CStringList list;
    list.AddTail("b");
    list.AddHead("a");
    // The position returned for "c" is kept and used again after nodes are inserted and removed
    // around it.
    const POSITION c = list.AddTail("c");
    list.InsertBefore(c, "b2");
    list.InsertAfter(c, "d");
    std::string forward;
    for (POSITION p = list.GetHeadPosition(); p != nullptr;)
        forward += std::string(list.GetNext(p).GetString());
    EXPECT_EQ(forward, "abb2cd");
    std::string backward;
    for (POSITION p = list.GetTailPosition(); p != nullptr;)
        backward += std::string(list.GetPrev(p).GetString());
    EXPECT_EQ(backward, "dcb2ba");

    // Removes b2, the node directly before c; the saved position c must still work afterwards.
    list.RemoveAt(list.Find("b2"));
    EXPECT_EQ(list.GetAt(c), "c");
    EXPECT_EQ(list.Find("b2"), nullptr);
    EXPECT_EQ(list.Find("a", list.GetHeadPosition()), nullptr);   // search starts after
    // The list is now a,b,c,d, so index 3 is "d" and index 4 is past the end.
    EXPECT_EQ(list.GetAt(list.FindIndex(3)), "d");
    EXPECT_EQ(list.FindIndex(4), nullptr);
    EXPECT_EQ(list.RemoveHead(), "a");
    EXPECT_EQ(list.RemoveTail(), "d");
    EXPECT_EQ(list.GetCount(), 2);

    // The list holds b,c at this point. Adding it to itself yields four elements, so only the
    // elements present at the start of the call are copied.
    list.AddTail(&list);   // adding a list to itself copies it once
    EXPECT_EQ(list.GetCount(), 4);
}

TEST(CList, EmptyListsAndNullPositionsThrow)
{
    CPtrList list;
    EXPECT_TRUE(ThrowsInvalidArg([&] { (void)list.GetHead(); }));
    EXPECT_TRUE(ThrowsInvalidArg([&] { (void)list.RemoveTail(); }));
    EXPECT_TRUE(ThrowsInvalidArg([&] { list.RemoveAt(nullptr); }));
    POSITION none = nullptr;
    EXPECT_TRUE(ThrowsInvalidArg([&] { (void)list.GetNext(none); }));
}

TEST(CMap, IterationVisitsEveryKeyOnceAcrossRehashing)
{
    CMapStringToString map;
    // With 500 keys and 3 starting buckets, the entries must be moved to a larger table several
    // times while the loop below runs.
    map.InitHashTable(3);   // small on purpose: the table must grow
    for (int i = 0; i < 500; ++i) {
        CString key;
        key.Format("k%d", i);
        map.SetAt(key, key + "v");
    }
    EXPECT_EQ(map.GetCount(), 500);
    std::multiset<std::string> seen;
    for (POSITION p = map.GetStartPosition(); p != nullptr;) {
        CString key, value;
        map.GetNextAssoc(p, key, value);
        EXPECT_EQ(value, key + "v");
        seen.insert(key.GetString());
    }
    EXPECT_EQ(seen.size(), 500u);
    // The multiset size counts every visit, and the set size counts distinct keys. Both being 500
    // means each key was seen exactly once.
    EXPECT_EQ(std::set<std::string>(seen.begin(), seen.end()).size(), 500u);
}

TEST(CMap, LookupSetAtRemoveKeyAndRemovalWhileIterating)
{
    CMapStringToString map;
    CString value;
    EXPECT_FALSE(map.Lookup("x", value));
    EXPECT_EQ(map.GetStartPosition(), nullptr);
    map["x"] = "1";
    map.SetAt("x", "2");   // replaces
    map.SetAt("X", "3");   // keys keep their case
    EXPECT_EQ(map.GetCount(), 2);
    EXPECT_TRUE(map.Lookup("x", value));
    EXPECT_EQ(value, "2");
    EXPECT_TRUE(map.RemoveKey("X"));
    EXPECT_FALSE(map.RemoveKey("X"));

    // "x" is still present and none of the keys "0" to "49" collides with it, so the map holds 51
    // entries.
    for (int i = 0; i < 50; ++i) {
        CString key;
        key.Format("%d", i);
        map[key] = key;
    }
    // Removing the entry just returned is allowed.
    int visited = 0;
    for (POSITION p = map.GetStartPosition(); p != nullptr; ++visited) {
        CString key, val;
        map.GetNextAssoc(p, key, val);
        // The test relies on p having already moved past the entry that was returned, so deleting
        // that entry does not break the walk.
        map.RemoveKey(key);
    }
    EXPECT_EQ(visited, 51);
    EXPECT_TRUE(map.IsEmpty());
}

TEST(CMap, StringToObjectKeysAreCaseSensitiveAndWordKeysWork)
{
    CMapStringToOb objects;
    CStringArray first;
    CStringArray second;
    // CStringArray objects serve as the stored CObject values. Lookup hands back their addresses,
    // and "KEY" matches neither stored spelling.
    objects.SetAt("Key", &first);
    objects.SetAt("key", &second);
    CObject* found = nullptr;
    EXPECT_TRUE(objects.Lookup("Key", found));
    EXPECT_EQ(found, &first);
    EXPECT_TRUE(objects.Lookup("key", found));
    EXPECT_EQ(found, &second);
    EXPECT_FALSE(objects.Lookup("KEY", found));

    CMapWordToPtr words;
    int target = 0;
    words[7] = &target;
    void* pointer = nullptr;
    EXPECT_TRUE(words.Lookup(7, pointer));
    EXPECT_EQ(pointer, &target);
    EXPECT_FALSE(words.Lookup(8, pointer));

}

TEST(Collections, CopiesAreDeep)
{
    CMapStringToString original;
    original["a"] = "b";
    const CMapStringToString copied(original);
    // The copy still finds "a" after the original is emptied, so it holds its own entries.
    original.RemoveAll();
    CString value;
    EXPECT_TRUE(copied.Lookup("a", value));
    EXPECT_EQ(value, "b");

    CStringList list;
    list.AddTail("x");
    CStringList listCopy(list);
    // GetHead returns a writable reference here, so the assignment changes only the first node of
    // list.
    list.GetHead() = "changed";
    EXPECT_EQ(listCopy.GetHead(), "x");
}

TEST(Collections, TypedPointerContainersHandOutTheirType)
{
    // The typed wrapper returns CStringArray* directly, so arrays[0]->GetAt needs no cast.
    CTypedPtrArray<CObArray, CStringArray*> arrays;
    CStringArray inner;
    inner.Add("in");
    arrays.Add(&inner);
    EXPECT_EQ(arrays[0]->GetAt(0), "in");

    CTypedPtrList<CPtrList, int*> pointers;
    int a = 1;
    int b = 2;
    pointers.AddTail(&a);
    pointers.AddTail(&b);
    int sum = 0;
    for (POSITION p = pointers.GetHeadPosition(); p != nullptr;)
        sum += *pointers.GetNext(p);
    EXPECT_EQ(sum, 3);
}
}
