#pragma once

#include <memory>

#include "platform/ui/CWnd.h"
#include "platform/ui/DialogTemplate.h"

// A dialog: a window made from a template (a resource "DIALOG" by id or
// name, or a template built in code), with the dialog manager's keyboard
// handling. DoModal runs its own message loop with the owner disabled and
// returns the EndDialog value (-1 when the dialog could not be made); Create
// makes a modeless dialog.
class VXHOST_API CDialog : public CWnd
{
    DECLARE_DYNAMIC(CDialog)

public:
    CDialog();
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    explicit CDialog(LPCSTR lpszTemplateName, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    // A template built in code (kept by the dialog).
    void SetTemplate(const vx::ui::DialogTemplate& dialogTemplate);
    BOOL InitModalIndirect(const vx::ui::DialogTemplate& dialogTemplate, CWnd* pParentWnd = nullptr);

    virtual INT_PTR DoModal();
    // The dialog's own Create does not hide the general one.
    using CWnd::Create;
    virtual BOOL Create(LPCSTR lpszTemplateName, CWnd* pParentWnd = nullptr);
    virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    BOOL CreateIndirect(const vx::ui::DialogTemplate& dialogTemplate, CWnd* pParentWnd = nullptr);
    void EndDialog(int nResult);

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    DWORD GetDefID() const;
    void SetDefID(UINT nID);
    void NextDlgCtrl() const;
    void PrevDlgCtrl() const;
    void GotoDlgCtrl(CWnd* pWndCtrl);
    void MapDialogRect(LPRECT lpRect) const;

    // Whether the modal loop is still running.
    BOOL ContinueModal() const { return m_bContinueModal; }

    LPCSTR m_lpszTemplateName = nullptr;   // MAKEINTRESOURCE(id) or a name
    UINT m_nIDHelp = 0;
    CWnd* m_pParentWnd = nullptr;

protected:
    // The template to make the window from: the one set in code, else the resource.
    std::shared_ptr<const vx::ui::DialogTemplate> ResolveTemplate() const;
    CWnd* PreModal();
    void PostModal();
    int RunModalLoop();

    int m_nModalResult = -1;
    bool m_bContinueModal = false;
    bool m_bModal = false;
    std::shared_ptr<const vx::ui::DialogTemplate> m_template;   // built in code
};
