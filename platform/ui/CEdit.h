#pragma once

#include "platform/ui/CWnd.h"

// An edit control ("EDIT"), driven through its EM_ messages and the
// clipboard messages.
class VXHOST_API CEdit : public CWnd
{
    DECLARE_DYNAMIC(CEdit)

public:
    using CWnd::Create;

    CEdit() = default;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // Start in the low word, end in the high word.
    DWORD GetSel() const;
    void GetSel(int& nStartChar, int& nEndChar) const;
    void SetSel(DWORD dwSelection, BOOL bNoScroll = FALSE);
    void SetSel(int nStartChar, int nEndChar, BOOL bNoScroll = FALSE);
    void ReplaceSel(LPCSTR lpszNewText, BOOL bCanUndo = FALSE);

    void LimitText(int nChars = 0);
    void SetLimitText(UINT nMax);
    UINT GetLimitText() const;

    BOOL Undo();
    BOOL CanUndo() const;
    void EmptyUndoBuffer();
    void Cut();
    void Copy();
    void Paste();
    void Clear();

    BOOL SetReadOnly(BOOL bReadOnly = TRUE);
    int GetLineCount() const;
    BOOL GetModify() const;
    void SetModify(BOOL bModified = TRUE);
};
