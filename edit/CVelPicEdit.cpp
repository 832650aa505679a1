#include <algorithm>
#include <cstring>

#include "edit/CVelPicEdit.h"

#include "platform/sys/Sys.h"
#include "platform/ui/Ui.h"

IMPLEMENT_DYNAMIC(CVelPicEdit, CVelEdit)

int CVelPicEdit::s_bInsertMode = 1;

namespace
{
constexpr UINT kInvalidInput = 16210;
}

CVelPicEdit::CVelPicEdit()
{
    m_nType = TypePicture;
}

void CVelPicEdit::InsertMode(int insert)
{
    s_bInsertMode = insert ? 1 : 0;
}

void CVelPicEdit::SetInsertMode(int insert)
{
    s_bInsertMode = insert ? 1 : 0;
}

int CVelPicEdit::GetInsertMode()
{
    return s_bInsertMode;
}

int CVelPicEdit::SetText(CString text)
{
    return SetText(static_cast<const char*>(text));
}

int CVelPicEdit::SetText(const char* text)
{
    if (Length() == 0 || text == nullptr)
        return 0;
    BuildDisplayStr(m_strMask, m_strData);
    const int count = std::min(Length(), static_cast<int>(std::strlen(text)));
    for (int i = 0; i < count; ++i) {
        // Each character as it stands, even one the placeholder would refuse
        // from the keyboard: a stored value is shown as it is, and IsValid
        // then flags it.
        if (IsInputPos(i))
            m_strData.SetAt(i, text[i]);
    }
    RefreshDisplay(1);
    return 1;
}

int CVelPicEdit::IsValid()
{
    if (Length() == 0)
        return 0;
    for (int i = 0; i < Length(); ++i) {
        if (!IsInputPos(i))
            continue;
        // The prompt marks an empty place, which only "X" (any character)
        // accepts as it is.
        char ch = m_strData[i] == m_cPrompt ? ' ' : m_strData[i];
        if (!IsCharValid(static_cast<UINT>(i), ch, m_strMask))
            return 0;
    }
    return 1;
}

void CVelPicEdit::OnKillFocus(CWnd* pNewWnd)
{
    CVelEdit::OnKillFocus(pNewWnd);
    if (!m_bNoWarning && !IsValid()) {
        NotifyParent(EN_CHANGE);
        // Only when the focus stays among the controls of the same parent:
        // leaving for another application or dialog shows nothing.
        HWND newFocus = pNewWnd != nullptr ? pNewWnd->GetSafeHwnd() : nullptr;
        HWND parent = m_hWnd != nullptr ? ::GetParent(m_hWnd) : nullptr;
        if (newFocus != nullptr && parent != nullptr && ::GetParent(newFocus) == parent) {
            CString text;
            text.LoadString(kInvalidInput);
            ::MessageBoxA(parent, text, nullptr, MB_ICONEXCLAMATION | MB_OK);
        }
    }
    NotifyParent(EN_KILLFOCUS);
}

// ---- Dialog data exchange ---------------------------------------------------------

namespace
{
CVelPicEdit* PicEditOf(CDataExchange* pDX, int nIDC)
{
    if (pDX == nullptr || pDX->m_pDlgWnd == nullptr)
        return nullptr;
    HWND item = nullptr;
    pDX->m_pDlgWnd->GetDlgItem(nIDC, &item);
    if (item == nullptr)
        return nullptr;
    return DYNAMIC_DOWNCAST(CVelPicEdit, CWnd::FromHandlePermanent(item));
}
}

void DDX_VelPicData(CDataExchange* pDX, int nIDC, CString& value)
{
    CVelPicEdit* edit = PicEditOf(pDX, nIDC);
    if (edit == nullptr || edit->m_hWnd == nullptr)
        return;
    if (pDX->m_bSaveAndValidate)
        edit->GetData(value, 0);
    else
        edit->SetData(value, 0, 0, 0);
}

void DDX_VelPicText(CDataExchange* pDX, int nIDC, CString& value)
{
    CVelPicEdit* edit = PicEditOf(pDX, nIDC);
    if (edit == nullptr || edit->m_hWnd == nullptr)
        return;
    if (pDX->m_bSaveAndValidate)
        edit->GetText(value);
    else
        edit->SetText(value);
}
