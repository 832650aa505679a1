/*
 * Runs dialogs built from templates, either modal through DoModal and its own message loop, or
 * modeless through Create and CreateIndirect. A template set with SetTemplate wins over a resource
 * name. Before CreateDialogIndirectParamA the object is hooked to the coming window, so
 * WM_INITDIALOG reaches OnWndMsg and then OnInitDialog, which loads the controls. m_bModal,
 * m_bContinueModal and m_nModalResult are shared by DoModal, RunModalLoop and EndDialog: EndDialog
 * sets the result and clears the flag, the loop sees it and DoModal returns the result. OK and
 * Cancel clicks reach OnOK and OnCancel through OnCmdMsg when no map entry takes them.
 */
#include "platform/core/MisuseReport.h"
#include "platform/ui/CDialog.h"

#include <cstdio>

#include "platform/core/Resources.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogApi.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/MessageApi.h"
#include "platform/ui/WindowApi.h"

// DoModal, step by step:
//   1. find the owner (the parent's top-level window, else the main window)
//      and disable it;
//   2. make the window from the template (the object joins it at creation,
//      so it sees WM_INITDIALOG -> OnInitDialog -> UpdateData(FALSE));
//   3. show it and run the loop until EndDialog (or WM_QUIT, or a loop that
//      can never get another message: then -1);
//   4. hide it, enable and activate the owner again, destroy the window.

IMPLEMENT_DYNAMIC(CDialog, CWnd)

CDialog::CDialog() = default;

// A numeric id serves both as the template name and as the help id; the string constructor leaves
// the help id unset.
CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_lpszTemplateName(MAKEINTRESOURCE(nIDTemplate)), m_nIDHelp(nIDTemplate), m_pParentWnd(pParentWnd)
{
}

CDialog::CDialog(LPCSTR lpszTemplateName, CWnd* pParentWnd)
    : m_lpszTemplateName(lpszTemplateName), m_pParentWnd(pParentWnd)
{
}

CDialog::~CDialog()
{
    // Only a live window this object still owns is destroyed, so a handle that was destroyed
    // already or taken over by another object is not touched.
    if (m_hWnd != nullptr && ::IsWindow(m_hWnd) && FromHandlePermanent(m_hWnd) == this)
        DestroyWindow();
}

void CDialog::SetTemplate(const vx::ui::DialogTemplate& dialogTemplate)
{
    // A copy is kept, so later changes to the caller's template have no effect; it then takes
    // priority over any name.
    m_template = std::make_shared<vx::ui::DialogTemplate>(dialogTemplate);
}

BOOL CDialog::InitModalIndirect(const vx::ui::DialogTemplate& dialogTemplate, CWnd* pParentWnd)
{
    SetTemplate(dialogTemplate);
    m_pParentWnd = pParentWnd;
    return TRUE;
}

std::shared_ptr<const vx::ui::DialogTemplate> CDialog::ResolveTemplate() const
{
    if (m_template)
        return m_template;
    if (m_lpszTemplateName == nullptr)
        return nullptr;
    // First the module chosen for a "DIALOG" resource of this name, then a retry with a null
    // module; null when neither has it.
    auto found = vx::ui::DialogTemplate::Load(AfxFindResourceHandle(m_lpszTemplateName, "DIALOG"), m_lpszTemplateName);
    if (!found)
        found = vx::ui::DialogTemplate::Load(nullptr, m_lpszTemplateName);
    return found;
}

CWnd* CDialog::PreModal()
{
    // Explicit parent first, else the main window; from its top-level window the most recently
    // active popup is taken, so a dialog opened from another dialog is owned by that dialog.
    HWND parent = CWnd::SafeHwnd(m_pParentWnd);
    if (parent == nullptr)
        parent = AfxGetMainWnd();
    if (parent != nullptr)
        parent = ::GetLastActivePopup(::GetAncestor(parent, GA_ROOT));
    return parent != nullptr ? CWnd::FromHandle(parent) : nullptr;
}

void CDialog::PostModal()
{
}

INT_PTR CDialog::DoModal()
{
    auto dialogTemplate = ResolveTemplate();
    if (!dialogTemplate) {
        vx::ReportMisuse("vxhost: dialog template not found");
        return -1;
    }
    CWnd* owner = PreModal();
    HWND ownerWindow = CWnd::SafeHwnd(owner);
    // Only an owner this call disabled is enabled again afterwards; one that was already disabled
    // stays so.
    const bool enableOwner = ownerWindow != nullptr && ::IsWindowEnabled(ownerWindow);
    if (enableOwner)
        ::EnableWindow(ownerWindow, FALSE);

    // -1 is the result if the loop ends without EndDialog.
    m_nModalResult = -1;
    m_bModal = true;
    m_bContinueModal = true;
    // A copy gets WS_VISIBLE so the shared template keeps its own style.
    vx::ui::DialogTemplate shown = *dialogTemplate;
    shown.style |= WS_VISIBLE;
    AfxHookWindowCreate(this);
    HWND dialog = ::CreateDialogIndirectParamA(AfxGetInstanceHandle(), &shown, ownerWindow, nullptr, 0);
    if (!AfxUnhookWindowCreate())
        PostNcDestroy();
    // OnInitDialog may already have called EndDialog, clearing the flag; then no loop runs and its
    // result is returned.
    if (dialog != nullptr && m_bContinueModal)
        RunModalLoop();

    if (m_hWnd != nullptr)
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                       SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
    // The owner is enabled before the dialog is destroyed, since a disabled window cannot take the
    // activation back.
    if (enableOwner && ::IsWindow(ownerWindow))
        ::EnableWindow(ownerWindow, TRUE);
    // Activation is handed to the owner only when it is still on the dialog or nowhere, so a
    // window the user switched to keeps it.
    if (ownerWindow != nullptr && ::IsWindow(ownerWindow) && (::GetActiveWindow() == m_hWnd || ::GetActiveWindow() == nullptr))
        ::SetActiveWindow(ownerWindow);
    if (m_hWnd != nullptr)
        DestroyWindow();
    m_bModal = false;
    PostModal();
    return m_nModalResult;
}

int CDialog::RunModalLoop()
{
    while (m_bContinueModal) {
        // A window destroyed from elsewhere ends the loop with whatever result was set.
        if (m_hWnd == nullptr || !::IsWindow(m_hWnd))
            break;
        if (!AfxPumpMessage()) {
            // WM_QUIT (kept for the outer loop) or no input ever: the dialog fails.
            m_nModalResult = -1;
            m_bContinueModal = false;
            break;
        }
        // Idle: temporary objects go once the queue runs dry.
        if (GetQueueStatus(QS_ALLINPUT) == 0)
            CWnd::DeleteTempMap();
    }
    return m_nModalResult;
}

void CDialog::EndDialog(int nResult)
{
    // The result is stored before the flag is cleared, so the loop never returns a stale value.
    m_nModalResult = nResult;
    if (m_bContinueModal) {
        m_bContinueModal = false;
        ::PostMessageA(m_hWnd, WM_NULL, 0, 0);   // wakes the loop
    }
    if (m_hWnd != nullptr)
        ::EndDialog(m_hWnd, nResult);
    // A modeless dialog is only hidden; its window and object remain.
    if (!m_bModal && m_hWnd != nullptr)
        ShowWindow(SW_HIDE);
}

BOOL CDialog::CreateIndirect(const vx::ui::DialogTemplate& dialogTemplate, CWnd* pParentWnd)
{
    // One window per object: a second create fails.
    if (m_hWnd != nullptr)
        return FALSE;
    m_pParentWnd = pParentWnd;
    AfxHookWindowCreate(this);
    HWND dialog = ::CreateDialogIndirectParamA(AfxGetInstanceHandle(), &dialogTemplate, CWnd::SafeHwnd(pParentWnd),
                                               nullptr, 0);
    if (!AfxUnhookWindowCreate())
        PostNcDestroy();
    return dialog != nullptr ? TRUE : FALSE;
}

BOOL CDialog::Create(LPCSTR lpszTemplateName, CWnd* pParentWnd)
{
    // If SetTemplate was called before, ResolveTemplate returns that template and this name is not
    // used.
    m_lpszTemplateName = lpszTemplateName;
    auto dialogTemplate = ResolveTemplate();
    if (!dialogTemplate)
        return FALSE;
    return CreateIndirect(*dialogTemplate, pParentWnd);
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd)
{
    m_nIDHelp = nIDTemplate;
    return Create(MAKEINTRESOURCE(nIDTemplate), pParentWnd);
}

BOOL CDialog::OnInitDialog()
{
    // Loads the members into the controls.
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    // On a failed exchange the dialog stays open with the focus on the bad field.
    if (!UpdateData(TRUE))
        return;   // the user was told what is wrong; the dialog stays
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg == nullptr || m_hWnd == nullptr)
        return FALSE;
    // Only keyboard messages go to IsDialogMessageA, giving Tab, arrow, Enter and Escape handling;
    // others return FALSE for normal dispatch.
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST)
        return ::IsDialogMessageA(m_hWnd, pMsg);
    return FALSE;
}

BOOL CDialog::OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo)
{
    // The maps are asked first, so an ON_BN_CLICKED entry for IDOK or IDCANCEL replaces OnOK or
    // OnCancel.
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    // OK and Cancel reach the virtual handlers unless a map took them.
    if (nCode == BN_CLICKED && (nID == IDOK || nID == IDCANCEL)) {
        if (nID == IDOK)
            OnOK();
        else
            OnCancel();
        return TRUE;
    }
    return FALSE;
}

BOOL CDialog::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_INITDIALOG) {
        LRESULT mapped = 0;
        // A map entry for WM_INITDIALOG is the class's own business.
        if (CWnd::OnWndMsg(message, wParam, lParam, &mapped)) {
            if (pResult != nullptr)
                *pResult = mapped;
            return TRUE;
        }
        // OnInitDialog's value becomes the WM_INITDIALOG reply; TRUE lets the system put the focus
        // on the first control.
        const BOOL focus = OnInitDialog();
        if (pResult != nullptr)
            *pResult = focus;
        return TRUE;
    }
    return CWnd::OnWndMsg(message, wParam, lParam, pResult);
}

DWORD CDialog::GetDefID() const
{
    // The high word is DC_HASDEFID when a default button exists, the low word its id.
    return static_cast<DWORD>(::SendMessageA(m_hWnd, DM_GETDEFID, 0, 0));
}

void CDialog::SetDefID(UINT nID)
{
    ::SendMessageA(m_hWnd, DM_SETDEFID, nID, 0);
}

// WM_NEXTDLGCTL with wParam 0 and lParam 0 moves the focus to the next tab stop.
void CDialog::NextDlgCtrl() const
{
    ::SendMessageA(m_hWnd, WM_NEXTDLGCTL, 0, 0);
}

// wParam 1 with lParam 0 moves to the previous tab stop.
void CDialog::PrevDlgCtrl() const
{
    ::SendMessageA(m_hWnd, WM_NEXTDLGCTL, 1, 0);
}

// lParam 1 makes wParam a window handle, so the focus goes straight to that control.
void CDialog::GotoDlgCtrl(CWnd* pWndCtrl)
{
    ::SendMessageA(m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(CWnd::SafeHwnd(pWndCtrl)), 1);
}

// Converts dialog units to pixels using this dialog's font.
void CDialog::MapDialogRect(LPRECT lpRect) const
{
    ::MapDialogRect(m_hWnd, lpRect);
}
