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
    // The first character of a line (-1: the caret's line); -1 past the last line.
    int LineIndex(int nLine = -1) const;
    // The length of the line holding character nLine (-1: the unselected
    // characters of the selection's lines).
    int LineLength(int nLine = -1) const;
    // Copies a line without its break and returns the count copied. The
    // first WORD of lpszBuffer holds its size; the second form sets it and
    // ends the text with a NUL when there is room.
    int GetLine(int nIndex, LPSTR lpszBuffer) const;
    int GetLine(int nIndex, LPSTR lpszBuffer, int nMaxLength) const;
    int LineFromChar(int nIndex = -1) const;
    int GetFirstVisibleLine() const;
    void LineScroll(int nLines, int nChars = 0);
    CPoint PosFromChar(UINT nChar) const;
    // Character in the low word, line in the high word.
    int CharFromPos(CPoint pt) const;
    void GetRect(LPRECT lpRect) const;
    void SetRect(LPCRECT lpRect);
    BOOL GetModify() const;
    void SetModify(BOOL bModified = TRUE);
};
