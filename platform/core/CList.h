/*
 * Keeps elements in heap nodes linked both ways, with head, tail and count always changed together
 * by Link and Unlink. A POSITION is a node's address, so inserting or removing other nodes leaves
 * it valid. Every public insert ends in the private InsertBefore or InsertAfter, which build the
 * node and let Link join it to its neighbours or to the list ends. Every removal goes through
 * Unlink, which also deletes the node. Copies are deep: the copy constructor re-adds each element,
 * and assignment copies and then swaps.
 */
#pragma once

#include <utility>

#include "platform/core/AfxExceptions.h"
#include "platform/core/BasicTypes.h"
#include "platform/core/CObject.h"
#include "platform/core/CollectionTraits.h"

// A doubly linked list whose positions (POSITION) stay valid until their own
// element is removed. A null position or an empty list where an element is
// needed throws CInvalidArgException.
template <typename TYPE, typename ARG_TYPE = const TYPE&>
class CList : public CObject
{
    // Each node owns its element. pPrev is null only at the head and pNext only at the tail.
    struct CNode
    {
        CNode* pNext = nullptr;
        CNode* pPrev = nullptr;
        TYPE data;
    };

public:
    CList() = default;
    // The block size is accepted and ignored, because each node is allocated on its own.
    explicit CList(INT_PTR /*blockSize*/) {}
    CList(const CList& other) : CObject() { AddTail(&other); }
    CList& operator=(const CList& other)
    {
        // If copying throws, this list keeps its elements. The old nodes are freed by the
        // temporary's destructor after the swap.
        if (this != &other) {
            CList copy(other);
            Swap(copy);
        }
        return *this;
    }
    ~CList() override { RemoveAll(); }

    INT_PTR GetCount() const noexcept { return m_nCount; }
    INT_PTR GetSize() const noexcept { return m_nCount; }
    BOOL IsEmpty() const noexcept { return m_nCount == 0; }

    // NonEmpty throws on an empty list instead of handing back a reference to nothing.
    TYPE& GetHead() { return NonEmpty(m_pNodeHead)->data; }
    const TYPE& GetHead() const { return NonEmpty(m_pNodeHead)->data; }
    TYPE& GetTail() { return NonEmpty(m_pNodeTail)->data; }
    const TYPE& GetTail() const { return NonEmpty(m_pNodeTail)->data; }

    TYPE RemoveHead()
    {
        CNode* node = NonEmpty(m_pNodeHead);
        // The element is moved out before Unlink deletes its node.
        TYPE value(std::move(node->data));
        Unlink(node);
        return value;
    }
    TYPE RemoveTail()
    {
        CNode* node = NonEmpty(m_pNodeTail);
        TYPE value(std::move(node->data));
        Unlink(node);
        return value;
    }

    // Passing the current head or tail makes the new node the new end. On an empty list both are
    // null, so the node becomes head and tail at once.
    POSITION AddHead(ARG_TYPE element) { return InsertBefore(m_pNodeHead, element, true); }
    POSITION AddTail(ARG_TYPE element) { return InsertAfter(m_pNodeTail, element, true); }
    void AddHead(const CList* other)
    {
        if (other == nullptr)
            AfxThrowInvalidArgException();
        // Working on a copy lets `other` be this list. Walking the copy backwards and adding each
        // element at the head keeps its order: adding [a,b] to [x] adds b, then a, giving [a,b,x].
        CList copy(*other);
        for (CNode* node = copy.m_pNodeTail; node != nullptr; node = node->pPrev)
            AddHead(node->data);
    }
    void AddTail(const CList* other)
    {
        if (other == nullptr)
            AfxThrowInvalidArgException();
        // Appending a list to itself copies it first. Walking this list while appending to it
        // would keep meeting the new nodes.
        if (other == this) {
            CList copy(*other);
            AddTail(&copy);
            return;
        }
        for (CNode* node = other->m_pNodeHead; node != nullptr; node = node->pNext)
            AddTail(node->data);
    }

    void RemoveAll() noexcept
    {
        // Reads pNext before each delete. The ends and count are reset afterwards, so the list
        // stays usable.
        CNode* node = m_pNodeHead;
        while (node != nullptr) {
            CNode* next = node->pNext;
            delete node;
            node = next;
        }
        m_pNodeHead = m_pNodeTail = nullptr;
        m_nCount = 0;
    }

    POSITION GetHeadPosition() const noexcept { return ToPosition(m_pNodeHead); }
    POSITION GetTailPosition() const noexcept { return ToPosition(m_pNodeTail); }

    // Returns the element at `position` and moves the position on.
    TYPE& GetNext(POSITION& position)
    {
        CNode* node = FromPosition(position);
        // After the tail (or before the head, for GetPrev) the position becomes null, which ends a
        // loop on `position != nullptr`.
        position = ToPosition(node->pNext);
        return node->data;
    }
    const TYPE& GetNext(POSITION& position) const
    {
        CNode* node = FromPosition(position);
        position = ToPosition(node->pNext);
        return node->data;
    }
    TYPE& GetPrev(POSITION& position)
    {
        CNode* node = FromPosition(position);
        position = ToPosition(node->pPrev);
        return node->data;
    }
    const TYPE& GetPrev(POSITION& position) const
    {
        CNode* node = FromPosition(position);
        position = ToPosition(node->pPrev);
        return node->data;
    }

    TYPE& GetAt(POSITION position) { return FromPosition(position)->data; }
    const TYPE& GetAt(POSITION position) const { return FromPosition(position)->data; }
    // Assigns into the existing node, so the position and the neighbours stay the same.
    void SetAt(POSITION position, ARG_TYPE element) { FromPosition(position)->data = element; }
    void RemoveAt(POSITION position) { Unlink(FromPosition(position)); }

    POSITION InsertBefore(POSITION position, ARG_TYPE element)
    {
        // A null position stands for the list's end: InsertBefore adds at the head, InsertAfter at
        // the tail.
        if (position == nullptr)
            return AddHead(element);
        return InsertBefore(FromPosition(position), element, false);
    }
    POSITION InsertAfter(POSITION position, ARG_TYPE element)
    {
        if (position == nullptr)
            return AddTail(element);
        return InsertAfter(FromPosition(position), element, false);
    }

    // The first element equal to `value` after `startAfter` (from the head when null).
    POSITION Find(ARG_TYPE value, POSITION startAfter = nullptr) const
    {
        // The search starts after `startAfter`, so passing the previous hit finds the next one.
        // Elements are matched with CompareElements.
        CNode* node = startAfter == nullptr ? m_pNodeHead : FromPosition(startAfter)->pNext;
        for (; node != nullptr; node = node->pNext) {
            if (CompareElements<TYPE, std::decay_t<ARG_TYPE>>(&node->data, &value))
                return ToPosition(node);
        }
        return nullptr;
    }

    // The position of the element with that index, or null when out of range.
    POSITION FindIndex(INT_PTR index) const noexcept
    {
        if (index < 0 || index >= m_nCount)
            return nullptr;
        CNode* node = m_pNodeHead;
        // Walks from the head, so index 2 takes two steps. The range check above keeps the walk
        // from passing the tail.
        while (index-- > 0)
            node = node->pNext;
        return ToPosition(node);
    }

private:
    static POSITION ToPosition(CNode* node) noexcept { return reinterpret_cast<POSITION>(node); }
    static CNode* FromPosition(POSITION position)
    {
        // Only null and BEFORE_START_POSITION are rejected; any other value is used as a node of
        // this list.
        if (position == nullptr || position == BEFORE_START_POSITION)
            AfxThrowInvalidArgException();
        return reinterpret_cast<CNode*>(position);
    }
    static CNode* NonEmpty(CNode* node)
    {
        if (node == nullptr)
            AfxThrowInvalidArgException();
        return node;
    }

    POSITION InsertBefore(CNode* next, ARG_TYPE element, bool)
    {
        CNode* node = new CNode{nullptr, nullptr, TYPE(element)};
        node->pNext = next;
        // A null `next` means appending: the new node follows the current tail.
        node->pPrev = next != nullptr ? next->pPrev : m_pNodeTail;
        Link(node);
        return ToPosition(node);
    }
    POSITION InsertAfter(CNode* previous, ARG_TYPE element, bool)
    {
        CNode* node = new CNode{nullptr, nullptr, TYPE(element)};
        node->pPrev = previous;
        // A null `previous` means prepending: the new node goes before the current head.
        node->pNext = previous != nullptr ? previous->pNext : m_pNodeHead;
        Link(node);
        return ToPosition(node);
    }
    void Link(CNode* node) noexcept
    {
        // The caller must already have set pPrev and pNext. A missing neighbour makes the node the
        // new head or tail.
        if (node->pPrev != nullptr)
            node->pPrev->pNext = node;
        else
            m_pNodeHead = node;
        if (node->pNext != nullptr)
            node->pNext->pPrev = node;
        else
            m_pNodeTail = node;
        ++m_nCount;
    }
    void Unlink(CNode* node) noexcept
    {
        // Bridges the neighbours over the node, or moves head or tail when the node was at an end,
        // before freeing it.
        if (node->pPrev != nullptr)
            node->pPrev->pNext = node->pNext;
        else
            m_pNodeHead = node->pNext;
        if (node->pNext != nullptr)
            node->pNext->pPrev = node->pPrev;
        else
            m_pNodeTail = node->pPrev;
        --m_nCount;
        delete node;
    }
    void Swap(CList& other) noexcept
    {
        std::swap(m_pNodeHead, other.m_pNodeHead);
        std::swap(m_pNodeTail, other.m_pNodeTail);
        std::swap(m_nCount, other.m_nCount);
    }

    CNode* m_pNodeHead = nullptr;
    CNode* m_pNodeTail = nullptr;
    INT_PTR m_nCount = 0;
};
