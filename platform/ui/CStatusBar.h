#pragma once

#include <vector>

#include "platform/core/CString.h"
#include "platform/ui/CWnd.h"

// A status bar ("msctls_statusbar32") made of panes, each known by a command
// id. The panes are laid out from the right: every pane has its width, the
// stretch pane (SBPS_STRETCH) takes what is left, and the layout is redone
// whenever the bar changes size (the bar follows its parent's size itself).
class VXHOST_API CStatusBar : public CWnd
{
    DECLARE_DYNAMIC(CStatusBar)

public:
    using CWnd::Create;
    using CWnd::CreateEx;

    CStatusBar() = default;

    // The CBRS_ bits of dwStyle are the bar's own and do not reach the window.
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, UINT nID = AFX_IDW_STATUS_BAR);
    BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = 0, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
                  UINT nID = AFX_IDW_STATUS_BAR);

    // One pane per id; its text is the string of that id, ID_SEPARATOR gives
    // an empty stretch pane. Null ids give that many separators.
    BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);

    int CommandToIndex(UINT nIDFind) const;
    UINT GetItemID(int nIndex) const;
    void GetItemRect(int nIndex, LPRECT lpRect) const;
    int GetCount() const;

    void SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth);
    void GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const;
    UINT GetPaneStyle(int nIndex) const;
    void SetPaneStyle(int nIndex, UINT nStyle);
    BOOL SetPaneText(int nIndex, LPCSTR lpszNewText, BOOL bUpdate = TRUE);
    CString GetPaneText(int nIndex) const;
    void GetPaneText(int nIndex, CString& rString) const;

    // The bar's style bits (CBRS_...).
    DWORD GetBarStyle() const { return m_dwBarStyle; }

protected:
    void OnSize(UINT nType, int cx, int cy) override;
    void OnPaint() override;
    // Draws the bar: panes, texts and the size grip. A derived bar draws its
    // own additions here, before or after the base.
    virtual void DoPaint(CDC* pDC);

private:
    struct Pane
    {
        UINT nID = 0;
        UINT nStyle = SBPS_NORMAL;
        int cxText = 0;          // width of the text area in pixels
        CString strText;
    };

    bool IsPane(int nIndex) const;
    int TextWidth(const CString& text) const;
    // Hands the panes' edges and texts to the control.
    void UpdateAllPanes(bool updateTexts);
    void SendPaneText(int nIndex);

    std::vector<Pane> m_panes;
    DWORD m_dwBarStyle = 0;
};
