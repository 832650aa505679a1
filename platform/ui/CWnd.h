#pragma once

#include "platform/core/CString.h"
#include "platform/core/VxHostExport.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/CCmdTarget.h"
#include "platform/ui/UiConstants.h"
#include "platform/ui/UiStructs.h"

class CDC;
class CFont;
class CMenu;
class CScrollBar;

// A window object: attached to at most one window (m_hWnd) and receiving its
// messages. How a message travels:
//
//   SendMessage / DispatchMessage
//     -> AfxWndProc (the procedure of every window with a permanent object)
//        -> WindowProc (virtual)
//           -> OnWndMsg: the message maps (ON_MESSAGE, ON_REGISTERED_MESSAGE,
//              ON_COMMAND, ON_NOTIFY, reflection), then the typed virtual
//              handlers (OnPaint, OnKeyDown, ...)
//           -> DefWindowProc when nothing handled it: the procedure the window
//              had before it was subclassed (a control class), else the
//              system's default.
//
// The base implementation of every typed handler is Default(): the current
// message goes on to DefWindowProc with its original parameters.
//
// Objects and windows: a window made through Create/CreateEx, or taken over
// with SubclassWindow/SubclassDlgItem/Attach, maps to its object permanently
// until it is destroyed or detached. FromHandle of another window gives a
// temporary object, valid until the message loop goes idle. After
// WM_NCDESTROY the object is detached and PostNcDestroy runs (self-deleting
// objects delete themselves there).
class VXHOST_API CWnd : public CCmdTarget
{
    DECLARE_DYNCREATE(CWnd)

public:
    CWnd() = default;
    explicit CWnd(HWND hWnd);
    // Destroys a window still attached (with a warning on stderr).
    ~CWnd() override;

    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND m_hWnd = nullptr;

    // The insert-after places of SetWindowPos.
    static const CWnd wndTop;
    static const CWnd wndBottom;
    static const CWnd wndTopMost;
    static const CWnd wndNoTopMost;

    // Both answer null when called through a null object pointer, as code
    // written for the framework expects (pWnd->GetSafeHwnd() with no window).
    operator HWND() const noexcept { return GetSafeHwnd(); }
    HWND GetSafeHwnd() const noexcept;
    // The same for a pointer that may be null, without calling through it
    // (what sanitizer builds and new code should use).
    static HWND PASCAL SafeHwnd(const CWnd* pWnd) noexcept { return pWnd != nullptr ? pWnd->m_hWnd : nullptr; }
    bool operator==(const CWnd& other) const noexcept { return other.m_hWnd == m_hWnd; }

    // ---- Objects and handles -------------------------------------------------
    // The permanent object of a window, else a temporary one (null for null or
    // an invalid handle).
    static CWnd* PASCAL FromHandle(HWND hWnd);
    static CWnd* PASCAL FromHandlePermanent(HWND hWnd);
    // Frees the temporary objects (the message loop does it when idle).
    static void PASCAL DeleteTempMap();

    BOOL Attach(HWND hWndNew);
    HWND Detach();
    // Takes the window over: its procedure becomes the object's, the old one
    // is kept for DefWindowProc.
    BOOL SubclassWindow(HWND hWnd);
    BOOL SubclassDlgItem(UINT nID, CWnd* pParent);
    HWND UnsubclassWindow();

    // ---- Creation and destruction -------------------------------------------
    virtual BOOL Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                        CWnd* pParentWnd, UINT nID, void* pContext = nullptr);
    virtual BOOL CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle,
                          int x, int y, int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu,
                          LPVOID lpParam = nullptr);
    virtual BOOL CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle,
                          const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam = nullptr);
    virtual BOOL DestroyWindow();
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    virtual void PreSubclassWindow();
    // Called after WM_NCDESTROY when the object has been detached.
    virtual void PostNcDestroy();

    // ---- Message handling ----------------------------------------------------
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    BOOL SendNotifyMessage(UINT message, WPARAM wParam, LPARAM lParam) const;
    void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, BOOL bDeep = TRUE,
                                  BOOL bOnlyPerm = FALSE) const;
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // The message being handled now (the one Default() passes on).
    static const MSG* PASCAL GetCurrentMessage();

    // ---- Styles, ids, text ---------------------------------------------------
    DWORD GetStyle() const;
    DWORD GetExStyle() const;
    BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    BOOL ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    static BOOL PASCAL ModifyStyle(HWND hWnd, DWORD dwRemove, DWORD dwAdd, UINT nFlags);
    static BOOL PASCAL ModifyStyleEx(HWND hWnd, DWORD dwRemove, DWORD dwAdd, UINT nFlags);
    int GetDlgCtrlID() const;
    int SetDlgCtrlID(int nID);
    void SetWindowText(LPCSTR lpszString);
    int GetWindowText(LPSTR lpszStringBuf, int nMaxCount) const;
    void GetWindowText(CString& rString) const;
    int GetWindowTextLength() const;
    void SetFont(CFont* pFont, BOOL bRedraw = TRUE);
    // The font the window reports (WM_GETFONT), as a gfx font object.
    CFont* GetFont() const;

    // ---- Relations -----------------------------------------------------------
    CWnd* GetParent() const;
    CWnd* SetParent(CWnd* pWndNewParent);
    CWnd* GetOwner() const;
    void SetOwner(CWnd* pOwnerWnd);
    CWnd* GetTopLevelParent() const;
    CWnd* GetTopLevelOwner() const;
    CWnd* GetParentOwner() const;
    CWnd* GetWindow(UINT nCmd) const;
    CWnd* GetTopWindow() const;
    CWnd* GetNextWindow(UINT nFlag = GW_HWNDNEXT) const;
    CWnd* GetDlgItem(int nID) const;
    void GetDlgItem(int nID, HWND* phWnd) const;
    BOOL IsChild(const CWnd* pWnd) const;
    CWnd* ChildWindowFromPoint(POINT point) const;
    CWnd* ChildWindowFromPoint(POINT point, UINT nFlags) const;
    static CWnd* PASCAL WindowFromPoint(POINT point);
    static CWnd* PASCAL GetDesktopWindow();
    static CWnd* PASCAL FindWindow(LPCSTR lpszClassName, LPCSTR lpszWindowName);
    CWnd* GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious = FALSE) const;
    CWnd* GetNextDlgGroupItem(CWnd* pWndCtl, BOOL bPrevious = FALSE) const;

    // Dialog-item helpers.
    UINT GetDlgItemInt(int nID, BOOL* lpTrans = nullptr, BOOL bSigned = TRUE) const;
    void SetDlgItemInt(int nID, UINT nValue, BOOL bSigned = TRUE);
    int GetDlgItemText(int nID, LPSTR lpStr, int nMaxCount) const;
    int GetDlgItemText(int nID, CString& rString) const;
    void SetDlgItemText(int nID, LPCSTR lpszString);
    LRESULT SendDlgItemMessage(int nID, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    void CheckDlgButton(int nIDButton, UINT nCheck);
    UINT IsDlgButtonChecked(int nIDButton) const;
    void CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton);
    int GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton) const;

    // ---- State ---------------------------------------------------------------
    BOOL ShowWindow(int nCmdShow);
    BOOL IsWindowVisible() const;
    BOOL IsWindowEnabled() const;
    BOOL EnableWindow(BOOL bEnable = TRUE);
    BOOL IsIconic() const;
    BOOL IsZoomed() const;
    BOOL AnimateWindow(DWORD dwTime, DWORD dwFlags);

    // ---- Geometry ------------------------------------------------------------
    void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
    void MoveWindow(LPCRECT lpRect, BOOL bRepaint = TRUE);
    BOOL SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
    void GetWindowRect(LPRECT lpRect) const;
    void GetClientRect(LPRECT lpRect) const;
    void ClientToScreen(LPPOINT lpPoint) const;
    void ClientToScreen(LPRECT lpRect) const;
    void ScreenToClient(LPPOINT lpPoint) const;
    void ScreenToClient(LPRECT lpRect) const;
    void MapWindowPoints(CWnd* pwndTo, LPRECT lpRect) const;
    void MapWindowPoints(CWnd* pwndTo, LPPOINT lpPoint, UINT nCount) const;
    void CenterWindow(CWnd* pAlternateOwner = nullptr);
    void BringWindowToTop();
    // Converts dialog units of the window's dialog font to pixels.
    void MapDialogRect(LPRECT lpRect) const;

    // ---- Painting ------------------------------------------------------------
    void Invalidate(BOOL bErase = TRUE);
    void InvalidateRect(LPCRECT lpRect, BOOL bErase = TRUE);
    void InvalidateRgn(HRGN hRgn, BOOL bErase = TRUE);
    void ValidateRect(LPCRECT lpRect);
    void ValidateRgn(HRGN hRgn);
    void UpdateWindow();
    BOOL RedrawWindow(LPCRECT lpRectUpdate = nullptr, HRGN hRgnUpdate = nullptr,
                      UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    BOOL GetUpdateRect(LPRECT lpRect, BOOL bErase = FALSE);
    void SetRedraw(BOOL bRedraw = TRUE);
    void ScrollWindow(int xAmount, int yAmount, LPCRECT lpRect = nullptr, LPCRECT lpClipRect = nullptr);
    int ScrollWindowEx(int dx, int dy, LPCRECT lpRectScroll, LPCRECT lpRectClip, HRGN hRgnUpdate,
                       LPRECT lpRectUpdate, UINT flags);
    HDC BeginPaint(LPPAINTSTRUCT lpPaint);
    void EndPaint(LPPAINTSTRUCT lpPaint);
    CDC* GetDC();
    CDC* GetWindowDC();
    int ReleaseDC(CDC* pDC);

    // ---- Scroll bars ---------------------------------------------------------
    int SetScrollPos(int nBar, int nPos, BOOL bRedraw = TRUE);
    int GetScrollPos(int nBar) const;
    void SetScrollRange(int nBar, int nMinPos, int nMaxPos, BOOL bRedraw = TRUE);
    void GetScrollRange(int nBar, LPINT lpMinPos, LPINT lpMaxPos) const;
    BOOL SetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, BOOL bRedraw = TRUE);
    BOOL GetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, UINT nMask = SIF_ALL);
    int GetScrollLimit(int nBar);
    void ShowScrollBar(UINT nBar, BOOL bShow = TRUE);
    BOOL EnableScrollBar(int nSBFlags, UINT nArrowFlags = ESB_ENABLE_BOTH);

    // ---- Timers, focus, capture, caret ---------------------------------------
    UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse, void (*lpfnTimer)(HWND, UINT, UINT_PTR, DWORD) = nullptr);
    BOOL KillTimer(UINT_PTR nIDEvent);
    CWnd* SetFocus();
    static CWnd* PASCAL GetFocus();
    CWnd* SetActiveWindow();
    static CWnd* PASCAL GetActiveWindow();
    BOOL SetForegroundWindow();
    static CWnd* PASCAL GetForegroundWindow();
    CWnd* SetCapture();
    static CWnd* PASCAL GetCapture();
    void CreateSolidCaret(int nWidth, int nHeight);
    void CreateGrayCaret(int nWidth, int nHeight);
    static void PASCAL SetCaretPos(POINT point);
    static CPoint PASCAL GetCaretPos();
    void ShowCaret();
    void HideCaret();
    BOOL OpenClipboard();
    CWnd* GetLastActivePopup() const;
    BOOL FlashWindow(BOOL bInvert);

    // ---- Message boxes -------------------------------------------------------
    int MessageBox(LPCSTR lpszText, LPCSTR lpszCaption = nullptr, UINT nType = 0x00000000u);

    // ---- Data exchange and dialogs -------------------------------------------
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
    virtual void DoDataExchange(class CDataExchange* pDX);
    BOOL ExecuteDlgInit(LPCSTR lpszResourceName);

    // ---- The procedure chain -------------------------------------------------
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // A parent hands a child's notification back to the child first.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    BOOL ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    static BOOL PASCAL ReflectLastMsg(HWND hWndChild, LRESULT* pResult = nullptr);
    // Passes the current message to DefWindowProc unchanged.
    LRESULT Default();
    // The address that procedures of subclassed windows must have.
    virtual WNDPROC* GetSuperWndProcAddr();

    // The procedure the window had before the object took it over.
    WNDPROC m_pfnSuper = nullptr;

protected:
    // ---- Typed handlers (the framework's signatures); the base calls Default() --
    afx_msg virtual int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg virtual BOOL OnNcCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg virtual void OnDestroy();
    afx_msg virtual void OnNcDestroy();
    afx_msg virtual void OnClose();
    afx_msg virtual void OnPaint();
    afx_msg virtual BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg virtual void OnNcPaint();
    afx_msg virtual void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg virtual LRESULT OnNcHitTest(CPoint point);
    afx_msg virtual void OnSize(UINT nType, int cx, int cy);
    afx_msg virtual void OnSizing(UINT nSide, LPRECT lpRect);
    afx_msg virtual void OnMove(int x, int y);
    afx_msg virtual void OnWindowPosChanging(WINDOWPOS* lpwndpos);
    afx_msg virtual void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    afx_msg virtual void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    afx_msg virtual void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg virtual void OnEnable(BOOL bEnable);
    afx_msg virtual void OnStyleChanging(int nStyleType, LPSTYLESTRUCT lpStyleStruct);
    afx_msg virtual void OnStyleChanged(int nStyleType, LPSTYLESTRUCT lpStyleStruct);
    afx_msg virtual void OnSettingChange(UINT uFlags, LPCSTR lpszSection);
    afx_msg virtual void OnSysColorChange();
    afx_msg virtual void OnCancelMode();

    afx_msg virtual void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg virtual void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg virtual void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg virtual void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg virtual void OnSysKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg virtual void OnSysChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg virtual UINT OnGetDlgCode();

    afx_msg virtual void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg virtual void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg virtual void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg virtual void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg virtual void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg virtual void OnRButtonUp(UINT nFlags, CPoint point);
    afx_msg virtual void OnRButtonDblClk(UINT nFlags, CPoint point);
    afx_msg virtual void OnMButtonDown(UINT nFlags, CPoint point);
    afx_msg virtual void OnMButtonUp(UINT nFlags, CPoint point);
    afx_msg virtual BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg virtual void OnMouseLeave();
    afx_msg virtual void OnMouseHover(UINT nFlags, CPoint point);
    afx_msg virtual int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    afx_msg virtual BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg virtual void OnCaptureChanged(CWnd* pWnd);
    afx_msg virtual void OnNcMouseMove(UINT nHitTest, CPoint point);
    afx_msg virtual void OnNcMouseLeave();
    afx_msg virtual void OnNcMouseHover(UINT nHitTest, CPoint point);
    afx_msg virtual void OnNcLButtonDown(UINT nHitTest, CPoint point);
    afx_msg virtual void OnNcLButtonUp(UINT nHitTest, CPoint point);
    afx_msg virtual void OnNcLButtonDblClk(UINT nHitTest, CPoint point);
    afx_msg virtual void OnNcRButtonDown(UINT nHitTest, CPoint point);
    afx_msg virtual void OnContextMenu(CWnd* pWnd, CPoint pos);

    afx_msg virtual void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    afx_msg virtual BOOL OnNcActivate(BOOL bActive);
    afx_msg virtual void OnSetFocus(CWnd* pOldWnd);
    afx_msg virtual void OnKillFocus(CWnd* pNewWnd);
    afx_msg virtual void OnTimer(UINT_PTR nIDEvent);
    afx_msg virtual void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg virtual void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);

    afx_msg virtual LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    afx_msg virtual LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);
    afx_msg virtual HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    // A control colouring itself (reflected WM_CTLCOLOR*); null: not handled.
    afx_msg virtual HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
    afx_msg virtual void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
    afx_msg virtual void OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct);
    afx_msg virtual void OnDeleteItem(int nIDCtl, LPDELETEITEMSTRUCT lpDeleteItemStruct);
    // An owner-drawn control drawing itself (reflected WM_DRAWITEM).
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    virtual void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct);
    afx_msg virtual void OnParentNotify(UINT message, LPARAM lParam);

    static const AFX_MSGMAP* GetThisMessageMap();
    const AFX_MSGMAP* GetMessageMap() const override;

private:
    // Per-message dispatch helpers.
    BOOL DispatchMapped(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    BOOL DispatchTyped(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    BOOL DispatchMouse(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    BOOL DispatchKeys(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    BOOL DispatchFrame(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    BOOL DispatchChildColour(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);

    friend LRESULT AfxCallWndProc(CWnd* pWnd, HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);
    friend class CWndMap;

    bool m_bTemporary = false;   // made by FromHandle for a foreign window
};

// The procedure of every window with a permanent object.
VXHOST_API LRESULT AfxWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);
VXHOST_API LRESULT AfxCallWndProc(CWnd* pWnd, HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);
// The next window made on this thread is attached to pWnd (used by CreateEx
// and by objects that want a system-made window, such as a message box).
VXHOST_API void AfxHookWindowCreate(CWnd* pWnd);
VXHOST_API BOOL AfxUnhookWindowCreate();
// Walks from the message's window up to its top-level window giving each
// permanent object PreTranslateMessage; TRUE when one took the message.
VXHOST_API BOOL AfxPreTranslateMessage(MSG* pMsg);
// One round of the message loop: get, pre-translate, translate, dispatch.
// FALSE when WM_QUIT arrived (or the loop cannot go on).
VXHOST_API BOOL AfxPumpMessage();
