/*
 * Wraps an edit control without keeping any state of its own. Each method sends one edit or
 * clipboard message through SendMessage and casts the result to the type the caller expects, so
 * every call reads or changes the live control. The only method that does more than one send of
 * its own is the sized GetLine: it writes the buffer's capacity into the buffer's first WORD, then
 * hands the buffer to the plain GetLine, which sends EM_GETLINE.
 */
#include "platform/ui/CEdit.h"

#include "platform/ui/MessageApi.h"

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNAMIC(CEdit, CWnd)

BOOL CEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("EDIT", nullptr, dwStyle, rect, pParentWnd, nID);
}

DWORD CEdit::GetSel() const
{
    return static_cast<DWORD>(SendMessage(EM_GETSEL));
}

void CEdit::GetSel(int& nStartChar, int& nEndChar) const
{
    DWORD start = 0;
    DWORD end = 0;
    // The control writes the selection through the two pointers into DWORD locals. They are
    // narrowed to int only afterwards, so the caller's int references are never written as DWORDs.
    SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    nStartChar = static_cast<int>(start);
    nEndChar = static_cast<int>(end);
}

void CEdit::SetSel(DWORD dwSelection, BOOL bNoScroll)
{
    // Each packed word goes through short before int, which sign-extends it. For example,
    // 0xFFFF0000 unpacks to start 0 and end -1, not end 65535.
    SetSel(static_cast<int>(static_cast<short>(LOWORD(dwSelection))), static_cast<int>(static_cast<short>(HIWORD(dwSelection))),
           bNoScroll);
}

void CEdit::SetSel(int nStartChar, int nEndChar, BOOL bNoScroll)
{
    SendMessage(EM_SETSEL, static_cast<WPARAM>(nStartChar), static_cast<LPARAM>(nEndChar));
    // The caret is scrolled into view unless the caller passes bNoScroll.
    if (!bNoScroll)
        SendMessage(EM_SCROLLCARET);
}

void CEdit::ReplaceSel(LPCSTR lpszNewText, BOOL bCanUndo)
{
    // A null text pointer is replaced by an empty string, so the control always receives a valid
    // string. bCanUndo travels in wParam.
    SendMessage(EM_REPLACESEL, static_cast<WPARAM>(bCanUndo), reinterpret_cast<LPARAM>(lpszNewText != nullptr ? lpszNewText : ""));
}

void CEdit::LimitText(int nChars)
{
    // A negative count is clamped to 0 before it is cast to WPARAM, so it can never wrap to a huge
    // unsigned limit. The default of 0 is passed through unchanged.
    SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(std::max(nChars, 0)));
}

void CEdit::SetLimitText(UINT nMax)
{
    SendMessage(EM_SETLIMITTEXT, nMax);
}

UINT CEdit::GetLimitText() const
{
    return static_cast<UINT>(SendMessage(EM_GETLIMITTEXT));
}

BOOL CEdit::Undo()
{
    return static_cast<BOOL>(SendMessage(EM_UNDO));
}

BOOL CEdit::CanUndo() const
{
    return static_cast<BOOL>(SendMessage(EM_CANUNDO));
}

void CEdit::EmptyUndoBuffer()
{
    SendMessage(EM_EMPTYUNDOBUFFER);
}

void CEdit::Cut()
{
    SendMessage(WM_CUT);
}

void CEdit::Copy()
{
    SendMessage(WM_COPY);
}

void CEdit::Paste()
{
    SendMessage(WM_PASTE);
}

void CEdit::Clear()
{
    SendMessage(WM_CLEAR);
}

BOOL CEdit::SetReadOnly(BOOL bReadOnly)
{
    return static_cast<BOOL>(SendMessage(EM_SETREADONLY, static_cast<WPARAM>(bReadOnly)));
}

int CEdit::GetLineCount() const
{
    return static_cast<int>(SendMessage(EM_GETLINECOUNT));
}

int CEdit::LineIndex(int nLine) const
{
    return static_cast<int>(SendMessage(EM_LINEINDEX, static_cast<WPARAM>(nLine)));
}

int CEdit::LineLength(int nLine) const
{
    return static_cast<int>(SendMessage(EM_LINELENGTH, static_cast<WPARAM>(nLine)));
}

int CEdit::GetLine(int nIndex, LPSTR lpszBuffer) const
{
    if (lpszBuffer == nullptr)
        return 0;
    return static_cast<int>(SendMessage(EM_GETLINE, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpszBuffer)));
}

int CEdit::GetLine(int nIndex, LPSTR lpszBuffer, int nMaxLength) const
{
    // The size travels in the buffer's first WORD, so it needs room for one.
    if (lpszBuffer == nullptr || nMaxLength < static_cast<int>(sizeof(WORD)))
        return 0;
    // The capacity must fit in the first WORD, so it is capped. For example, nMaxLength 100000
    // stores 65535. memcpy writes the WORD without assuming the char buffer is aligned for it.
    const WORD room = static_cast<WORD>(std::min(nMaxLength, 0xFFFF));
    std::memcpy(lpszBuffer, &room, sizeof room);
    const int copied = GetLine(nIndex, lpszBuffer);
    // The NUL is written only when the copy left room for it. With nMaxLength 10, a 4-character
    // line puts the NUL at index 4, while a 10-character copy gets no NUL.
    if (copied < nMaxLength)
        lpszBuffer[copied] = '\0';
    return copied;
}

int CEdit::LineFromChar(int nIndex) const
{
    return static_cast<int>(SendMessage(EM_LINEFROMCHAR, static_cast<WPARAM>(nIndex)));
}

int CEdit::GetFirstVisibleLine() const
{
    return static_cast<int>(SendMessage(EM_GETFIRSTVISIBLELINE));
}

void CEdit::LineScroll(int nLines, int nChars)
{
    // The argument order is swapped: nChars goes in wParam and nLines in lParam.
    SendMessage(EM_LINESCROLL, static_cast<WPARAM>(nChars), static_cast<LPARAM>(nLines));
}

CPoint CEdit::PosFromChar(UINT nChar) const
{
    const auto position = static_cast<DWORD>(SendMessage(EM_POSFROMCHAR, nChar));
    // Each word is cast through short so that negative coordinates survive. For example, a low
    // word of 0xFFF6 gives x = -10.
    return CPoint(static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position)));
}

int CEdit::CharFromPos(CPoint pt) const
{
    // MAKELPARAM puts x in the low word and y in the high word.
    return static_cast<int>(SendMessage(EM_CHARFROMPOS, 0, MAKELPARAM(pt.x, pt.y)));
}

void CEdit::GetRect(LPRECT lpRect) const
{
    SendMessage(EM_GETRECT, 0, reinterpret_cast<LPARAM>(lpRect));
}

void CEdit::SetRect(LPCRECT lpRect)
{
    SendMessage(EM_SETRECT, 0, reinterpret_cast<LPARAM>(lpRect));
}

BOOL CEdit::GetModify() const
{
    return static_cast<BOOL>(SendMessage(EM_GETMODIFY));
}

void CEdit::SetModify(BOOL bModified)
{
    SendMessage(EM_SETMODIFY, static_cast<WPARAM>(bModified));
}
