#pragma once

#include "platform/core/CString.h"
#include "platform/ui/CWnd.h"

// A list box ("LISTBOX"), driven through its LB_ messages.
class VXHOST_API CListBox : public CWnd
{
    DECLARE_DYNAMIC(CListBox)

public:
    using CWnd::Create;

    CListBox() = default;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int nSelect);
    int AddString(LPCSTR lpszItem);
    int InsertString(int nIndex, LPCSTR lpszItem);
    int DeleteString(UINT nIndex);
    void ResetContent();
    int FindString(int nStartAfter, LPCSTR lpszItem) const;
    int FindStringExact(int nIndexStart, LPCSTR lpszFind) const;
    int SelectString(int nStartAfter, LPCSTR lpszItem);
    int GetText(int nIndex, LPSTR lpszBuffer) const;
    void GetText(int nIndex, CString& rString) const;
    int GetTextLen(int nIndex) const;
    DWORD_PTR GetItemData(int nIndex) const;
    int SetItemData(int nIndex, DWORD_PTR dwItemData);
    void* GetItemDataPtr(int nIndex) const;
    int SetItemDataPtr(int nIndex, void* pData);
    int GetTopIndex() const;
    int SetTopIndex(int nIndex);
    // Selection state of one item and the selected items; in a single-
    // selection list the selected item is the current one.
    int GetSel(int nIndex) const;
    int GetSelCount() const;
    int GetSelItems(int nMaxItems, LPINT rgIndex) const;

    int GetItemHeight(int nIndex) const;
    int SetItemHeight(int nIndex, UINT cyItemHeight);

    // Owner-drawn lists: the parent hands WM_DRAWITEM, WM_MEASUREITEM and
    // WM_DELETEITEM back to the control object, which answers here. The base
    // draws nothing and keeps the height asked about.
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;
    virtual void DeleteItem(LPDELETEITEMSTRUCT lpDeleteItemStruct);
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};
