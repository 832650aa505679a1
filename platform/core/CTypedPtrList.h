/*
 * Wraps the base list's element access in static_casts to TYPE and passes TYPE values unchanged to
 * the base setters and adders; the cast checks nothing at run time, so the list must hold only
 * TYPE elements.
 */
#pragma once

#include "platform/core/BasicTypes.h"

// A pointer list (CPtrList or CObList underneath) that hands out pointers of
// the element type.
template <typename BASE_CLASS, typename TYPE>
class CTypedPtrList : public BASE_CLASS
{
public:
    TYPE GetHead() const { return static_cast<TYPE>(BASE_CLASS::GetHead()); }
    TYPE GetTail() const { return static_cast<TYPE>(BASE_CLASS::GetTail()); }
    TYPE RemoveHead() { return static_cast<TYPE>(BASE_CLASS::RemoveHead()); }
    TYPE RemoveTail() { return static_cast<TYPE>(BASE_CLASS::RemoveTail()); }
    // Advances position the way the base GetNext does; only the returned element is cast.
    TYPE GetNext(POSITION& position) const { return static_cast<TYPE>(BASE_CLASS::GetNext(position)); }
    TYPE GetPrev(POSITION& position) const { return static_cast<TYPE>(BASE_CLASS::GetPrev(position)); }
    TYPE GetAt(POSITION position) const { return static_cast<TYPE>(BASE_CLASS::GetAt(position)); }
    void SetAt(POSITION position, TYPE element) { BASE_CLASS::SetAt(position, element); }
    POSITION AddHead(TYPE element) { return BASE_CLASS::AddHead(element); }
    POSITION AddTail(TYPE element) { return BASE_CLASS::AddTail(element); }
};
