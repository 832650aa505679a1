// The numbered label lists of list and cycle cells. List 0 exists from
// construction on; a number outside the lists raises the invalid-argument
// exception.
#include "sheet/CVelSheet.h"

#include <limits>

#include "sheet/VelSheetInternal.h"

std::vector<VSS_LABELITEM>& CVelSheet::List(short list)
{
    if (list < 0 || static_cast<std::size_t>(list) >= m_labelLists.size())
        AfxThrowInvalidArgException();
    return m_labelLists[static_cast<std::size_t>(list)];
}

const std::vector<VSS_LABELITEM>& CVelSheet::List(short list) const
{
    if (list < 0 || static_cast<std::size_t>(list) >= m_labelLists.size())
        AfxThrowInvalidArgException();
    return m_labelLists[static_cast<std::size_t>(list)];
}

// Any list number above the largest short is rejected here, because List takes a short. The search
// runs from the back, so with duplicate values the last item wins: for items valued {0, 5, 5},
// value 5 returns the third text and value 9 matches nothing and returns the first. An empty list
// throws, because it has no first item to fall back on.
const CString& CVelSheet::ListText(unsigned short list, std::int32_t value) const
{
    if (list > static_cast<unsigned short>(std::numeric_limits<short>::max()))
        AfxThrowInvalidArgException();
    const std::vector<VSS_LABELITEM>& items = List(static_cast<short>(list));
    if (items.empty())
        AfxThrowInvalidArgException();
    // The `i-- > 0` test counts down to index 0 without the unsigned index wrapping around.
    for (std::size_t i = items.size(); i-- > 0;) {
        if (items[i].lValue == value)
            return items[i].strText;
    }
    return items.front().strText;
}

// The size is checked before appending because the new number equals the old size, so the last
// number handed out is 32767.
int CVelSheet::iNewLabelList(short attribute)
{
    // List numbers are 16-bit.
    if (m_labelLists.size() > static_cast<std::size_t>(std::numeric_limits<short>::max()))
        AfxThrowInvalidArgException();
    m_labelLists.emplace_back();
    // Lists and attributes grow together, so one number indexes both vectors.
    m_labelListAttributes.push_back(attribute);
    return static_cast<int>(m_labelLists.size() - 1);
}

void CVelSheet::vAddCycleItemToList(short list, CString text, long value, HBITMAP bmpEdit, HBITMAP bmpReadOnly)
{
    std::vector<VSS_LABELITEM>& items = List(list);
    VSS_LABELITEM item;
    item.strText = text;
    item.lValue = VelSheetInt32(value);
    item.hBmpEdit = bmpEdit;
    item.hBmpReadOnly = bmpReadOnly;
    // New items start active.
    item.bActive = 1;
    items.push_back(item);
}

void CVelSheet::vAddLabelToList(short list, CString text, long value)
{
    vAddCycleItemToList(list, text, value, nullptr, nullptr);
}

void CVelSheet::vResetLabelList(short list)
{
    List(list).clear();
}

void CVelSheet::vActivateLabel(short list, long value, short active)
{
    for (VSS_LABELITEM& item : List(list)) {
        // A value of -1 affects every item in the list.
        if (value == -1 || item.lValue == value)
            item.bActive = active;
    }
}

int CVelSheet::iGetLabelListCount() const
{
    return static_cast<int>(m_labelLists.size());
}

int CVelSheet::iGetLabelCount(short list) const
{
    return static_cast<int>(List(list).size());
}

short CVelSheet::nGetLabelListAttribute(short list) const
{
    // This call only validates the number; the attribute vector stays parallel to the lists.
    List(list);
    return m_labelListAttributes[static_cast<std::size_t>(list)];
}

const VSS_LABELITEM& CVelSheet::GetLabel(short list, int index) const
{
    const std::vector<VSS_LABELITEM>& items = List(list);
    if (index < 0 || static_cast<std::size_t>(index) >= items.size())
        AfxThrowInvalidArgException();
    return items[static_cast<std::size_t>(index)];
}

// After this even list 0 is gone, so List throws for every number until iNewLabelList runs again.
void CVelSheet::vReleaseLabelLists()
{
    m_labelLists.clear();
    m_labelListAttributes.clear();
}
