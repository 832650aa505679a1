#pragma once

#include "platform/core/CString.h"
#include "platform/ui/CWnd.h"

// A tool tip window ("tooltips_class32"), driven through its TTM_ messages.
// A tool is a window (no rectangle and no id given: its whole area) or a
// rectangle of a window under an id; the default rectangle of an id tool is
// the window's client area when it is added. The tip follows the mouse
// messages its owner passes on with RelayEvent.
class VXHOST_API CToolTipCtrl : public CWnd
{
    DECLARE_DYNAMIC(CToolTipCtrl)

public:
    using CWnd::Create;

    CToolTipCtrl() = default;

    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = 0);

    // Text LPSTR_TEXTCALLBACK asks the tool's window (TTN_NEEDTEXT) each time.
    BOOL AddTool(CWnd* pWnd, LPCSTR lpszText = LPSTR_TEXTCALLBACK, LPCRECT lpRectTool = nullptr, UINT_PTR nIDTool = 0);
    BOOL AddTool(CWnd* pWnd, UINT nIDText, LPCRECT lpRectTool = nullptr, UINT_PTR nIDTool = 0);
    void DelTool(CWnd* pWnd, UINT_PTR nIDTool = 0);
    void UpdateTipText(LPCSTR lpszText, CWnd* pWnd, UINT_PTR nIDTool = 0);
    void UpdateTipText(UINT nIDText, CWnd* pWnd, UINT_PTR nIDTool = 0);
    void SetToolRect(CWnd* pWnd, UINT_PTR nIDTool, LPCRECT lpRect);
    void GetText(CString& str, CWnd* pWnd, UINT_PTR nIDTool = 0) const;
    int GetToolCount() const;

    void RelayEvent(LPMSG lpMsg);
    void Activate(BOOL bActivate);
    // All three delays from the initial one.
    void SetDelayTime(UINT nDelay);
    // One delay (TTDT_INITIAL, TTDT_AUTOPOP, TTDT_RESHOW); -1 restores its default.
    void SetDelayTime(DWORD dwDuration, int iTime);
    int GetDelayTime(DWORD dwDuration) const;
    int SetMaxTipWidth(int iWidth);
    int GetMaxTipWidth() const;
    void Pop();
    void Update();

private:
    TOOLINFOA ToolInfo(CWnd* pWnd, UINT_PTR nIDTool) const;
};
