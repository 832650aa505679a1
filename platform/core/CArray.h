/*
 * Keeps the elements in a std::vector and adds the framework's array interface on top. Every
 * indexed access goes through Checked, which throws on a bad index, and every growth goes through
 * Reserve, which sizes the capacity from the grow-by step or from the current size. Functions that
 * add an element or an array copy their argument first, so passing an element of this same array,
 * or the array itself, stays valid while the storage moves.
 */
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/core/AfxExceptions.h"
#include "platform/core/BasicTypes.h"
#include "platform/core/CObject.h"

// A growable array of values. Every index is checked: a bad one throws
// CInvalidArgException instead of touching memory outside the array.
template <typename TYPE, typename ARG_TYPE = const TYPE&>
class CArray : public CObject
{
public:
    CArray() = default;
    CArray(const CArray& other) : CObject(), m_data(other.m_data), m_nGrowBy(other.m_nGrowBy) {}
    CArray& operator=(const CArray& other)
    {
        if (this != &other)
            m_data = other.m_data;
        return *this;
    }
    ~CArray() override = default;

    INT_PTR GetSize() const noexcept { return static_cast<INT_PTR>(m_data.size()); }
    INT_PTR GetCount() const noexcept { return GetSize(); }
    INT_PTR GetUpperBound() const noexcept { return GetSize() - 1; }
    BOOL IsEmpty() const noexcept { return m_data.empty(); }

    // Resizes to `newSize` elements (new ones value-initialised); a `growBy`
    // of -1 keeps the current growth step.
    void SetSize(INT_PTR newSize, INT_PTR growBy = -1)
    {
        if (newSize < 0)
            AfxThrowInvalidArgException();
        if (growBy >= 0)
            m_nGrowBy = growBy;
        // Reserve runs before resize so the growth rule applies; resize value-initialises the new
        // elements, so an int array grows with zeros.
        Reserve(newSize);
        m_data.resize(static_cast<std::size_t>(newSize));
    }
    void FreeExtra() { m_data.shrink_to_fit(); }
    void RemoveAll() noexcept { m_data.clear(); }

    const TYPE& GetAt(INT_PTR index) const { return m_data[Checked(index)]; }
    TYPE& GetAt(INT_PTR index) { return m_data[Checked(index)]; }
    void SetAt(INT_PTR index, ARG_TYPE element) { m_data[Checked(index)] = element; }
    TYPE& ElementAt(INT_PTR index) { return m_data[Checked(index)]; }
    const TYPE& ElementAt(INT_PTR index) const { return m_data[Checked(index)]; }
    const TYPE& operator[](INT_PTR index) const { return GetAt(index); }
    TYPE& operator[](INT_PTR index) { return GetAt(index); }
    const TYPE* GetData() const noexcept { return m_data.data(); }
    TYPE* GetData() noexcept { return m_data.data(); }

    void SetAtGrow(INT_PTR index, ARG_TYPE element)
    {
        if (index < 0)
            AfxThrowInvalidArgException();
        TYPE copy(element);   // the element may live in this array
        // Growing past the end fills the gap first: SetAtGrow(5, v) on a 2-element array
        // value-initialises elements 2 to 4 and stores v at 5.
        if (index >= GetSize())
            SetSize(index + 1);
        m_data[static_cast<std::size_t>(index)] = std::move(copy);
    }

    INT_PTR Add(ARG_TYPE element)
    {
        TYPE copy(element);
        Reserve(GetSize() + 1);
        m_data.push_back(std::move(copy));
        return GetSize() - 1;
    }

    INT_PTR Append(const CArray& source)
    {
        const INT_PTR oldSize = GetSize();
        // Copying the source first lets a.Append(a) double the array instead of reading storage
        // the insertion moves; the return value is the index of the first appended element.
        std::vector<TYPE> copy(source.m_data);
        Reserve(oldSize + static_cast<INT_PTR>(copy.size()));
        m_data.insert(m_data.end(), std::make_move_iterator(copy.begin()), std::make_move_iterator(copy.end()));
        return oldSize;
    }

    void Copy(const CArray& source)
    {
        if (this != &source)
            m_data = source.m_data;
    }

    // Inserting beyond the end grows the array up to the index first.
    void InsertAt(INT_PTR index, ARG_TYPE element, INT_PTR count = 1)
    {
        if (index < 0 || count < 0)
            AfxThrowInvalidArgException();
        if (count == 0)
            return;
        TYPE copy(element);
        // For a size of 2, InsertAt(5, v, 2) first grows the array to 5 elements, then inserts two
        // copies at index 5, giving 7.
        if (index > GetSize())
            SetSize(index);
        Reserve(GetSize() + count);
        m_data.insert(m_data.begin() + index, static_cast<std::size_t>(count), copy);
    }

    void InsertAt(INT_PTR startIndex, const CArray* newArray)
    {
        if (newArray == nullptr || startIndex < 0)
            AfxThrowInvalidArgException();
        std::vector<TYPE> copy(newArray->m_data);
        if (copy.empty())
            return;
        if (startIndex > GetSize())
            SetSize(startIndex);
        Reserve(GetSize() + static_cast<INT_PTR>(copy.size()));
        m_data.insert(m_data.begin() + startIndex, std::make_move_iterator(copy.begin()), std::make_move_iterator(copy.end()));
    }

    void RemoveAt(INT_PTR index, INT_PTR count = 1)
    {
        // index may equal the size when count is 0, which removes nothing; a range running past
        // the end throws rather than being clipped.
        if (index < 0 || count < 0 || index > GetSize() || count > GetSize() - index)
            AfxThrowInvalidArgException();
        m_data.erase(m_data.begin() + index, m_data.begin() + index + count);
    }

    // Range-for over the elements.
    auto begin() noexcept { return m_data.begin(); }
    auto end() noexcept { return m_data.end(); }
    auto begin() const noexcept { return m_data.begin(); }
    auto end() const noexcept { return m_data.end(); }

private:
    std::size_t Checked(INT_PTR index) const
    {
        if (index < 0 || index >= GetSize())
            AfxThrowInvalidArgException();
        return static_cast<std::size_t>(index);
    }

    // Grows the capacity by at least the grow-by step, and geometrically, so
    // filling a large array element by element stays linear.
    void Reserve(INT_PTR needed)
    {
        if (needed <= static_cast<INT_PTR>(m_data.capacity()))
            return;
        // With no grow-by step set, a 10-element array that needs 11 reserves max(11, 10 + 4, 10 +
        // 5) = 15, so the next four Adds do not reallocate.
        const INT_PTR step = m_nGrowBy > 0 ? m_nGrowBy : 4;
        const INT_PTR target = std::max({needed, GetSize() + step, GetSize() + GetSize() / 2});
        m_data.reserve(static_cast<std::size_t>(target));
    }

    std::vector<TYPE> m_data;
    INT_PTR m_nGrowBy = -1;   // capacity step; -1 chooses one from the size
};
