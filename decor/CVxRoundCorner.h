#pragma once

#include <memory>
#include <vector>

#include "decor/RoundCornerStyle.h"
#include "frame/VxToolExport.h"
#include "platform/core/Resources.h"
#include "platform/gfx/Gfx.h"
#include "platform/ui/Ui.h"

// A static panel drawn from a style attribute text: a rounded, gradient-filled
// rectangle with borders, the window text as caption at its top left, and a
// row of small title buttons at its right. The grid places one above itself
// and two behind its filter bar. It is a static control in type only: it
// paints and hit-tests everything itself, and the window is a child of its own
// class that takes clicks (SS_NOTIFY, as a static control would need).
class VXTOOL_API CVxRoundCorner : public CStatic
{
    DECLARE_DYNAMIC(CVxRoundCorner)

public:
    // Posted to a title button's target on a click: wParam 0, lParam the
    // button's command identifier.
    static constexpr UINT TitleButtonMessage = 1596;

    CVxRoundCorner();
    ~CVxRoundCorner() override;

    // Registers the window class "VxRoundCorner" for `instance` (null: the
    // current resource instance) unless it exists. A failure shows the
    // registration box and still answers non-zero.
    static BOOL RegisterControlClass(HINSTANCE instance = nullptr);

    // Creates the panel window of class "VxRoundCorner".
    BOOL Create(LPCSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id = 0xFFFF);
    using CWnd::Create;

    // Applies an attribute text to the panel's style (fields it names only).
    void SetStyle(CString text);
    const RoundCornerStyle& GetRoundCornerStyle() const { return *m_pStyle; }

    // Adds a title button; `hot` (may be null) shows while the pointer is over
    // it, `target` (null: the parent at the time of the click) receives the
    // click message. The bitmaps stay the caller's; magenta in them is not
    // drawn.
    void AddTitleButton(UINT id, HBITMAP normal, HBITMAP hot, CWnd* target = nullptr);

    // Where title button `index` stands in client coordinates (empty when none).
    CRect GetTitleButtonRect(int index) const;
    int GetTitleButtonCount() const { return static_cast<int>(m_titleButtons.size()); }
    bool IsTitleButtonHot(int index) const;

protected:
    // One button of the title row.
    struct TitleButton
    {
        HBITMAP normalBitmap = nullptr;
        HBITMAP hotBitmap = nullptr;
        BYTE hot = 0;
        UINT id = 0;
        int width = 0;            // bitmap width in pixels
        int height = 0;           // bitmap height in pixels
        HWND target = nullptr;    // null: the parent at the time of the click
    };

    void PreSubclassWindow() override;
    int OnCreate(LPCREATESTRUCT createStruct) override;
    void OnPaint() override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnMouseLeave() override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) override;
    void OnCaptureChanged(CWnd* wnd) override;

private:
    void DrawCaption(HDC dc, const CRect& client);
    void DrawTitleButtons(HDC dc);
    int TitleButtonAt(CPoint point) const;
    void ArmLeaveTracking();

    std::unique_ptr<RoundCornerStyle> m_pStyle;
    std::vector<std::unique_ptr<TitleButton>> m_titleButtons;
    bool m_bTrackingLeave = false;
    int m_pressedButton = -1;   // the button a left press began on, until release
};
