/*
 * Declares a report-view list control as a CWnd subclass. Each method stands for one list-view
 * operation on columns, items and their sub-item cells, selection, hit testing, scrolling or
 * colours. Cells are addressed by an item index plus a sub-item index.
 */
#pragma once

#include "platform/core/CString.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/ListViewApi.h"

// A list-view control ("SysListView32") in report view, driven through its
// LVM_ messages: columns, items with sub-item texts and data, selection and
// scrolling. The header row is part of the control (no header window).
class VXHOST_API CListCtrl : public CWnd
{
    // Gives the class runtime type information, so IsKindOf can recognize a CListCtrl.
    DECLARE_DYNAMIC(CListCtrl)

public:
    using CWnd::Create;

    CListCtrl() = default;

    // The using declaration above keeps CWnd's other Create forms callable, since this
    // four-argument form would otherwise hide them.
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // ---- Columns -----------------------------------------------------------------
    int InsertColumn(int nCol, const LVCOLUMN* pColumn);
    // The LVCOLUMN overload above takes every field; this one builds the column from plain
    // arguments, with nWidth and nSubItem defaulting to -1.
    int InsertColumn(int nCol, LPCSTR lpszColumnHeading, int nFormat = LVCFMT_LEFT, int nWidth = -1,
                     int nSubItem = -1);
    BOOL DeleteColumn(int nCol);
    BOOL GetColumn(int nCol, LVCOLUMN* pColumn) const;
    BOOL SetColumn(int nCol, const LVCOLUMN* pColumn);
    int GetColumnWidth(int nCol) const;
    BOOL SetColumnWidth(int nCol, int cx);

    // ---- Items ---------------------------------------------------------------------
    int GetItemCount() const;
    int InsertItem(const LVITEM* pItem);
    int InsertItem(int nItem, LPCSTR lpszItem);
    BOOL GetItem(LVITEM* pItem) const;
    BOOL SetItem(const LVITEM* pItem);
    // Two ways to read a cell: this one returns a new CString, and the next copies into a caller
    // buffer of nLen characters and returns an int.
    CString GetItemText(int nItem, int nSubItem) const;
    int GetItemText(int nItem, int nSubItem, LPSTR lpszText, int nLen) const;
    BOOL SetItemText(int nItem, int nSubItem, LPCSTR lpszText);
    // DWORD_PTR is pointer sized, so the per-item value can hold a pointer to caller data.
    DWORD_PTR GetItemData(int nItem) const;
    BOOL SetItemData(int nItem, DWORD_PTR dwData);
    UINT GetItemState(int nItem, UINT nMask) const;
    BOOL SetItemState(int nItem, UINT nState, UINT nMask);
    BOOL DeleteItem(int nItem);
    BOOL DeleteAllItems();
    int GetNextItem(int nItem, int nFlags) const;
    UINT GetSelectedCount() const;
    // The selected items: a position for the first, then each in turn.
    POSITION GetFirstSelectedItemPosition() const;
    int GetNextSelectedItem(POSITION& pos) const;
    int GetSelectionMark() const;
    int SetSelectionMark(int iIndex);
    int FindItem(LVFINDINFO* pFindInfo, int nStart = -1) const;
    // Under the list-view sort callback type, each comparator call gets two items' data values
    // plus dwData as its third argument.
    BOOL SortItems(PFNLVCOMPARE pfnCompare, DWORD_PTR dwData);

    // ---- View --------------------------------------------------------------------------
    BOOL GetItemRect(int nItem, LPRECT lpRect, UINT nCode) const;
    // Unlike GetItemRect, this takes the rectangle by reference, so there is no null case.
    BOOL GetSubItemRect(int iItem, int iSubItem, int nArea, RECT& ref) const;
    int HitTest(LVHITTESTINFO* pHitTestInfo) const;
    // A convenience form of the LVHITTESTINFO overload above; pFlags may be left null.
    int HitTest(POINT pt, UINT* pFlags = nullptr) const;
    int SubItemHitTest(LVHITTESTINFO* pInfo) const;
    BOOL EnsureVisible(int nItem, BOOL bPartialOK);
    BOOL Scroll(SIZE size);
    int GetTopIndex() const;
    int GetCountPerPage() const;
    DWORD GetExtendedStyle() const;
    DWORD SetExtendedStyle(DWORD dwNewStyle);
    COLORREF GetBkColor() const;
    BOOL SetBkColor(COLORREF cr);
    COLORREF GetTextColor() const;
    BOOL SetTextColor(COLORREF cr);
    COLORREF GetTextBkColor() const;
    BOOL SetTextBkColor(COLORREF cr);
};
