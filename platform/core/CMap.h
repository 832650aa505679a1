/*
 * Stores entries in a vector of singly linked bucket chains. Each entry keeps its full hash, so
 * lookups skip key comparisons when hashes differ and rehashing never hashes a key again. The
 * first Insert allocates the buckets using m_nInitialSize. The table grows to 2n+1 buckets once
 * the entry count reaches twice the bucket count. Lookup, operator[], SetAt and RemoveKey hash
 * with HashKey and match with CompareElements. A POSITION is an entry's address, and GetNextAssoc
 * continues along the same chain or scans later buckets.
 */
#pragma once

#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/AfxExceptions.h"
#include "platform/core/BasicTypes.h"
#include "platform/core/CObject.h"
#include "platform/core/CollectionTraits.h"

// A hash table from keys to values. Iteration with GetStartPosition and
// GetNextAssoc visits every key once in an unspecified order; the entry just
// returned may be removed while iterating.
template <typename KEY, typename ARG_KEY, typename VALUE, typename ARG_VALUE>
class CMap : public CObject
{
    // nHashValue is the key's full hash; its remainder by the bucket count picks the chain.
    struct CAssoc
    {
        CAssoc* pNext = nullptr;
        UINT nHashValue = 0;
        KEY key;
        VALUE value;
    };

public:
    // The block size is ignored; entries are allocated one by one.
    explicit CMap(INT_PTR /*blockSize*/ = 10) {}
    CMap(const CMap& other) : CObject()
    {
        // Starts with the other map's bucket count, then re-inserts every entry with its hash
        // computed afresh.
        InitHashTable(other.GetHashTableSize());
        other.ForEach([this](const KEY& key, const VALUE& value) { Insert(key, HashOf(key))->value = value; });
    }
    CMap& operator=(const CMap& other)
    {
        if (this != &other) {
            // Building the copy first means a throwing copy leaves this map unchanged. The old
            // entries are freed by the temporary's destructor.
            CMap copy(other);
            std::swap(m_buckets, copy.m_buckets);
            std::swap(m_nCount, copy.m_nCount);
        }
        return *this;
    }
    ~CMap() override { RemoveAll(); }

    INT_PTR GetCount() const noexcept { return m_nCount; }
    INT_PTR GetSize() const noexcept { return m_nCount; }
    BOOL IsEmpty() const noexcept { return m_nCount == 0; }
    // Before the first insertion no buckets exist, so this reports the count the first insertion
    // will use.
    UINT GetHashTableSize() const noexcept { return m_buckets.empty() ? m_nInitialSize : static_cast<UINT>(m_buckets.size()); }

    // Sets the number of buckets; existing entries are redistributed.
    void InitHashTable(UINT hashSize, BOOL /*allocNow*/ = TRUE)
    {
        // Zero buckets would make every `hash % size` a division by zero.
        if (hashSize == 0)
            AfxThrowInvalidArgException();
        m_nInitialSize = hashSize;
        // Rehash also runs on an empty map, so the buckets are allocated now rather than on first
        // insertion.
        Rehash(hashSize);
    }

    BOOL Lookup(ARG_KEY key, VALUE& value) const
    {
        const CAssoc* assoc = Find(key, HashOf(key));
        if (assoc == nullptr)
            return FALSE;
        // The value is copied out; an absent key leaves `value` untouched.
        value = assoc->value;
        return TRUE;
    }

    // The value of the key, added (value-initialised) when absent.
    VALUE& operator[](ARG_KEY key)
    {
        const UINT hash = HashOf(key);
        if (CAssoc* assoc = Find(key, hash))
            return assoc->value;
        // KEY(key) converts the argument form into the stored key type, for example a const char*
        // into CString.
        return Insert(KEY(key), hash)->value;
    }

    void SetAt(ARG_KEY key, ARG_VALUE value)
    {
        // The value is converted before operator[] may insert, so a throwing conversion adds no
        // empty entry.
        VALUE copy(value);
        (*this)[key] = std::move(copy);
    }

    BOOL RemoveKey(ARG_KEY key)
    {
        if (m_buckets.empty())
            return FALSE;
        const UINT hash = HashOf(key);
        // `link` points at the pointer leading to the current entry. Unhooking the first entry of
        // a chain and unhooking one further down is then the same assignment.
        CAssoc** link = &m_buckets[hash % m_buckets.size()];
        for (CAssoc* assoc = *link; assoc != nullptr; link = &assoc->pNext, assoc = assoc->pNext) {
            if (assoc->nHashValue == hash && CompareElements<KEY, std::decay_t<ARG_KEY>>(&assoc->key, &key)) {
                *link = assoc->pNext;
                delete assoc;
                --m_nCount;
                return TRUE;
            }
        }
        return FALSE;
    }

    void RemoveAll() noexcept
    {
        for (CAssoc*& head : m_buckets) {
            while (head != nullptr) {
                CAssoc* next = head->pNext;
                delete head;
                head = next;
            }
        }
        m_buckets.clear();
        m_nCount = 0;
    }

    POSITION GetStartPosition() const noexcept
    {
        // Starts at the first non-empty bucket; null when the map is empty.
        return m_nCount == 0 ? nullptr : ToPosition(FirstFrom(0));
    }

    // Fills key and value of the entry at `position` and moves on to the next
    // entry (null after the last).
    void GetNextAssoc(POSITION& position, KEY& key, VALUE& value) const
    {
        if (position == nullptr || position == BEFORE_START_POSITION)
            AfxThrowInvalidArgException();
        const CAssoc* assoc = reinterpret_cast<const CAssoc*>(position);
        // The next entry is found before returning, so the caller may remove the one just
        // reported. At a chain's end the scan resumes at the following bucket: hash 40 with 17
        // buckets sits in bucket 6, so the scan starts at 7.
        CAssoc* next = assoc->pNext;
        if (next == nullptr)
            next = FirstFrom(assoc->nHashValue % m_buckets.size() + 1);
        key = assoc->key;
        value = assoc->value;
        position = ToPosition(next);
    }

private:
    static UINT HashOf(ARG_KEY key) { return HashKey<ARG_KEY>(key); }
    static POSITION ToPosition(const CAssoc* assoc) noexcept { return reinterpret_cast<POSITION>(const_cast<CAssoc*>(assoc)); }

    CAssoc* FirstFrom(std::size_t bucket) const noexcept
    {
        for (; bucket < m_buckets.size(); ++bucket) {
            if (m_buckets[bucket] != nullptr)
                return m_buckets[bucket];
        }
        return nullptr;
    }

    CAssoc* Find(ARG_KEY key, UINT hash) const
    {
        if (m_buckets.empty())
            return nullptr;
        for (CAssoc* assoc = m_buckets[hash % m_buckets.size()]; assoc != nullptr; assoc = assoc->pNext) {
            // Comparing stored hashes first avoids calling CompareElements for entries whose hash
            // differs.
            if (assoc->nHashValue == hash && CompareElements<KEY, std::decay_t<ARG_KEY>>(&assoc->key, &key))
                return assoc;
        }
        return nullptr;
    }

    CAssoc* Insert(KEY key, UINT hash)
    {
        // Growth example: with 17 buckets, inserting while 34 entries exist first rehashes to 35
        // buckets.
        if (m_buckets.empty())
            m_buckets.assign(m_nInitialSize, nullptr);
        else if (static_cast<std::size_t>(m_nCount) >= m_buckets.size() * 2)
            Rehash(static_cast<UINT>(m_buckets.size() * 2 + 1));
        // New entries go to the front of their chain. The value starts value-initialised and the
        // caller fills it in.
        CAssoc* assoc = new CAssoc{nullptr, hash, std::move(key), VALUE()};
        CAssoc*& head = m_buckets[hash % m_buckets.size()];
        assoc->pNext = head;
        head = assoc;
        ++m_nCount;
        return assoc;
    }

    void Rehash(UINT bucketCount)
    {
        // Entries are relinked, not copied, into the new vector using their stored hash. No key is
        // hashed again.
        std::vector<CAssoc*> buckets(bucketCount, nullptr);
        for (CAssoc* head : m_buckets) {
            while (head != nullptr) {
                CAssoc* next = head->pNext;
                CAssoc*& target = buckets[head->nHashValue % bucketCount];
                head->pNext = target;
                target = head;
                head = next;
            }
        }
        m_buckets.swap(buckets);
    }

    template <typename Visit>
    void ForEach(Visit visit) const
    {
        for (const CAssoc* head : m_buckets) {
            for (const CAssoc* assoc = head; assoc != nullptr; assoc = assoc->pNext)
                visit(assoc->key, assoc->value);
        }
    }

    std::vector<CAssoc*> m_buckets;   // empty until the first insertion
    INT_PTR m_nCount = 0;
    UINT m_nInitialSize = 17;         // bucket count for the first insertion
};
