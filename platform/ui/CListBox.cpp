/*
 * Wraps a list box, mostly with one LB_ message per method and the result cast to the caller's
 * type. Three methods build on the others. The CString form of GetText sizes its buffer with
 * GetTextLen. GetSelItems asks GetSel about every item in turn. OnChildNotify routes the
 * owner-draw messages the parent reflects back to the virtual DrawItem, MeasureItem and
 * DeleteItem, which do nothing in this class.
 */
#include "platform/ui/CListBox.h"

#include "platform/ui/MessageApi.h"

#include <vector>

IMPLEMENT_DYNAMIC(CListBox, CWnd)

BOOL CListBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("LISTBOX", nullptr, dwStyle, rect, pParentWnd, nID);
}

int CListBox::GetCount() const
{
    return static_cast<int>(SendMessage(LB_GETCOUNT));
}

int CListBox::GetCurSel() const
{
    return static_cast<int>(SendMessage(LB_GETCURSEL));
}

int CListBox::SetCurSel(int nSelect)
{
    return static_cast<int>(SendMessage(LB_SETCURSEL, static_cast<WPARAM>(nSelect)));
}

int CListBox::AddString(LPCSTR lpszItem)
{
    return static_cast<int>(SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(lpszItem)));
}

int CListBox::InsertString(int nIndex, LPCSTR lpszItem)
{
    return static_cast<int>(SendMessage(LB_INSERTSTRING, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpszItem)));
}

int CListBox::DeleteString(UINT nIndex)
{
    return static_cast<int>(SendMessage(LB_DELETESTRING, nIndex));
}

void CListBox::ResetContent()
{
    SendMessage(LB_RESETCONTENT);
}

int CListBox::FindString(int nStartAfter, LPCSTR lpszItem) const
{
    return static_cast<int>(SendMessage(LB_FINDSTRING, static_cast<WPARAM>(nStartAfter), reinterpret_cast<LPARAM>(lpszItem)));
}

int CListBox::FindStringExact(int nIndexStart, LPCSTR lpszFind) const
{
    return static_cast<int>(SendMessage(LB_FINDSTRINGEXACT, static_cast<WPARAM>(nIndexStart), reinterpret_cast<LPARAM>(lpszFind)));
}

int CListBox::SelectString(int nStartAfter, LPCSTR lpszItem)
{
    return static_cast<int>(SendMessage(LB_SELECTSTRING, static_cast<WPARAM>(nStartAfter), reinterpret_cast<LPARAM>(lpszItem)));
}

int CListBox::GetText(int nIndex, LPSTR lpszBuffer) const
{
    return static_cast<int>(SendMessage(LB_GETTEXT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpszBuffer)));
}

void CListBox::GetText(int nIndex, CString& rString) const
{
    const int length = GetTextLen(nIndex);
    // A negative length means the length query failed. In that case the string is emptied instead
    // of a buffer being sized from the bad value.
    if (length < 0) {
        rString.Empty();
        return;
    }
    // One extra zeroed char holds the terminator. For example, a length of 5 allocates 6 chars.
    std::vector<char> buffer(static_cast<std::size_t>(length) + 1, '\0');
    const int copied = GetText(nIndex, buffer.data());
    // The count GetText returns, not the earlier length, sets the string's size. A negative count
    // yields an empty string.
    rString = copied >= 0 ? CString(buffer.data(), copied) : CString();
}

int CListBox::GetTextLen(int nIndex) const
{
    return static_cast<int>(SendMessage(LB_GETTEXTLEN, static_cast<WPARAM>(nIndex)));
}

DWORD_PTR CListBox::GetItemData(int nIndex) const
{
    return static_cast<DWORD_PTR>(SendMessage(LB_GETITEMDATA, static_cast<WPARAM>(nIndex)));
}

int CListBox::SetItemData(int nIndex, DWORD_PTR dwItemData)
{
    return static_cast<int>(SendMessage(LB_SETITEMDATA, static_cast<WPARAM>(nIndex), static_cast<LPARAM>(dwItemData)));
}

void* CListBox::GetItemDataPtr(int nIndex) const
{
    // Item data doubles as pointer storage: SetItemDataPtr stores the pointer as a DWORD_PTR, and
    // this cast turns it back.
    return reinterpret_cast<void*>(GetItemData(nIndex));
}

int CListBox::SetItemDataPtr(int nIndex, void* pData)
{
    return SetItemData(nIndex, reinterpret_cast<DWORD_PTR>(pData));
}

int CListBox::GetTopIndex() const
{
    return static_cast<int>(SendMessage(LB_GETTOPINDEX));
}

int CListBox::SetTopIndex(int nIndex)
{
    return static_cast<int>(SendMessage(LB_SETTOPINDEX, static_cast<WPARAM>(nIndex)));
}

int CListBox::GetSel(int nIndex) const
{
    return static_cast<int>(SendMessage(LB_GETSEL, static_cast<WPARAM>(nIndex)));
}

int CListBox::GetSelCount() const
{
    return static_cast<int>(SendMessage(LB_GETSELCOUNT));
}

int CListBox::GetSelItems(int nMaxItems, LPINT rgIndex) const
{
    // A null array or a non-positive maximum returns 0 without sending any message.
    if (rgIndex == nullptr || nMaxItems <= 0)
        return 0;
    int found = 0;
    const int count = GetCount();
    // The loop sends one GetSel per item and stops when it runs out of items or the array is full.
    // For example, with items 2, 5 and 7 selected and nMaxItems 2, rgIndex gets {2, 5} and the
    // method returns 2. A negative GetSel result is not counted.
    for (int i = 0; i < count && found < nMaxItems; ++i) {
        if (GetSel(i) > 0)
            rgIndex[found++] = i;
    }
    return found;
}

void CListBox::DrawItem(LPDRAWITEMSTRUCT) {}

void CListBox::MeasureItem(LPMEASUREITEMSTRUCT) {}

void CListBox::DeleteItem(LPDELETEITEMSTRUCT) {}

BOOL CListBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // A zero lParam would leave no struct to hand on, so that case goes to the base class along
    // with every other message.
    if (lParam == 0 || (message != WM_DRAWITEM && message != WM_MEASUREITEM && message != WM_DELETEITEM))
        return CWnd::OnChildNotify(message, wParam, lParam, pResult);
    if (message == WM_DRAWITEM)
        DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    else if (message == WM_MEASUREITEM)
        MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
    else
        DeleteItem(reinterpret_cast<LPDELETEITEMSTRUCT>(lParam));
    // The result is set only when a slot was given, and TRUE tells the caller the message was
    // handled here.
    if (pResult != nullptr)
        *pResult = TRUE;
    return TRUE;
}

int CListBox::GetItemHeight(int nIndex) const
{
    return static_cast<int>(SendMessage(LB_GETITEMHEIGHT, static_cast<WPARAM>(nIndex)));
}

int CListBox::SetItemHeight(int nIndex, UINT cyItemHeight)
{
    // The height goes in the low word of lParam, and the high word is 0.
    return static_cast<int>(SendMessage(LB_SETITEMHEIGHT, static_cast<WPARAM>(nIndex), MAKELPARAM(cyItemHeight, 0)));
}
