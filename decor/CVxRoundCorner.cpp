/*
 * Implements a panel that paints a styled rounded background, its window text as caption and a
 * right-aligned row of bitmap title buttons, and turns clicks on those buttons into posted
 * messages. SetStyle fills the style object that OnPaint passes to DrawRoundCorner, and
 * AddTitleButton appends buttons that GetTitleButtonRect lays out right to left. Painting,
 * hit-testing and the cursor all go through GetTitleButtonRect, so a change to the layout there
 * moves all three. Mouse moves set each button's hot flag and arm leave tracking, and the leave
 * message clears the flags. A press stores a button index, and the release must land on that same
 * button before anything is posted.
 */
#include "decor/CVxRoundCorner.h"

#include "decor/DrawRoundCorner.h"
#include "decor/StyleParser.h"
#include "decor/internal/WideText.h"
#include "frame/ClassRegistration.h"
#include "platform/gfx/gdiplus/GdiPlus.h"
#include "platform/ui/Ui.h"

namespace
{
constexpr char kClassName[] = "VxRoundCorner";
constexpr COLORREF kTransparentKey = RGB(255, 0, 255);
constexpr Gdiplus::ARGB kCaptionColour = 0xFF365092;
// Caption inset from the top-left corner and the title row's right margin.
constexpr int kCaptionLeft = 10;
constexpr int kCaptionTop = 6;
constexpr int kTitleRowRight = 10;
}

IMPLEMENT_DYNAMIC(CVxRoundCorner, CStatic)

CVxRoundCorner::CVxRoundCorner() : m_pStyle(std::make_unique<RoundCornerStyle>())
{
}

CVxRoundCorner::~CVxRoundCorner() = default;

BOOL CVxRoundCorner::RegisterControlClass(HINSTANCE instance)
{
    // No icon, no cursor, background brush value 5; a failure shows the
    // registration box and still counts as done.
    return VxRegisterOwnClass(instance, kClassName, CS_OWNDC, &DefWindowProcA, nullptr, nullptr,
                              reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(5)), true);
}

BOOL CVxRoundCorner::Create(LPCSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    // The class must exist before CWnd::Create can name it; its result is not checked, since a
    // failed registration also answers non-zero.
    RegisterControlClass(nullptr);
    return CWnd::Create(kClassName, caption, style, rect, parent, id);
}

void CVxRoundCorner::SetStyle(CString text)
{
    // Only the fields the text names are changed, and the panel repaints only once it has a
    // window, so the style may be set before Create.
    ParseStyle(*m_pStyle, text);
    if (GetSafeHwnd())
        Invalidate();
}

void CVxRoundCorner::AddTitleButton(UINT id, HBITMAP normal, HBITMAP hot, CWnd* target)
{
    auto button = std::make_unique<TitleButton>();
    button->normalBitmap = normal;
    button->hotBitmap = hot;
    button->id = id;
    button->target = target ? target->GetSafeHwnd() : nullptr;
    BITMAP info{};
    // Size comes from the normal bitmap alone, and the hot bitmap is drawn at that size. Without a
    // readable normal bitmap the size stays 0, so the button is neither drawn nor hit.
    if (normal && GetObjectA(normal, sizeof(info), &info)) {
        button->width = info.bmWidth;
        button->height = info.bmHeight;
    }
    m_titleButtons.push_back(std::move(button));
    if (GetSafeHwnd())
        Invalidate();
}

// For example, in a client 200 wide with buttons 16 and 20 wide, button 0 spans 174..190 and
// button 1 spans 153..173, since each next right edge is the previous left minus 1. Each button is
// centred vertically in the client.
CRect CVxRoundCorner::GetTitleButtonRect(int index) const
{
    if (index < 0 || index >= GetTitleButtonCount() || !GetSafeHwnd())
        return CRect();
    CRect client;
    GetClientRect(&client);
    int right = client.right - kTitleRowRight;
    // The loop has no exit test of its own; it always reaches `index`, because the range was
    // checked above.
    for (int i = 0;; ++i) {
        const TitleButton& button = *m_titleButtons[static_cast<std::size_t>(i)];
        const int left = right - button.width;
        if (i == index) {
            const int top = client.top + (client.Height() - button.height) / 2;
            return CRect(left, top, right, top + button.height);
        }
        right = left - 1;
    }
}

bool CVxRoundCorner::IsTitleButtonHot(int index) const
{
    return index >= 0 && index < GetTitleButtonCount() && m_titleButtons[static_cast<std::size_t>(index)]->hot;
}

void CVxRoundCorner::PreSubclassWindow()
{
    CStatic::PreSubclassWindow();
    // Clicks reach a static control only with the notify style.
    ModifyStyle(0, SS_NOTIFY);
}

int CVxRoundCorner::OnCreate(LPCREATESTRUCT createStruct)
{
    if (CStatic::OnCreate(createStruct) == -1)
        return -1;
    // The same style is added for windows this class creates, since PreSubclassWindow covers only
    // subclassed ones.
    ModifyStyle(0, SS_NOTIFY);
    return 0;
}

void CVxRoundCorner::OnPaint()
{
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(&paint);
    if (!dc)
        return;
    CRect client;
    GetClientRect(&client);
    // Nothing in the library shows the highlighted state of a panel.
    DrawRoundCorner(*m_pStyle, client.left, client.top, client.right, client.bottom, dc, false);
    // Caption and buttons are painted after the background, and the buttons last, so they lie over
    // any caption text that runs that far.
    DrawCaption(dc, client);
    DrawTitleButtons(dc);
    EndPaint(&paint);
}

void CVxRoundCorner::DrawCaption(HDC dc, const CRect& client)
{
    CString caption;
    GetWindowText(caption);
    if (caption.IsEmpty())
        return;
    Gdiplus::Graphics graphics(dc);
    Gdiplus::FontFamily family(L"Tahoma");
    Gdiplus::Font font(&family, 8.0f, Gdiplus::FontStyleBold, Gdiplus::UnitPoint);
    Gdiplus::SolidBrush brush{Gdiplus::Color(kCaptionColour)};
    // The caption area reaches the client's right and bottom edges, offset by the caption insets.
    const Gdiplus::RectF area(static_cast<Gdiplus::REAL>(client.left + kCaptionLeft),
                              static_cast<Gdiplus::REAL>(client.top + kCaptionTop),
                              static_cast<Gdiplus::REAL>(client.Width() - kCaptionLeft),
                              static_cast<Gdiplus::REAL>(client.Height() - kCaptionTop));
    const std::wstring text = WideText(caption);
    graphics.DrawString(text.c_str(), static_cast<INT>(text.size()), &font, area, nullptr, &brush);
}

void CVxRoundCorner::DrawTitleButtons(HDC dc)
{
    // A single memory DC serves every button; each bitmap is swapped in and the previous one
    // restored before the next.
    HDC memory = CreateCompatibleDC(dc);
    if (!memory)
        return;
    for (int i = 0; i < GetTitleButtonCount(); ++i) {
        const TitleButton& button = *m_titleButtons[static_cast<std::size_t>(i)];
        // The hot bitmap is used only while the button is hot and has one; otherwise the normal
        // bitmap is drawn.
        HBITMAP bitmap = (button.hot && button.hotBitmap) ? button.hotBitmap : button.normalBitmap;
        if (!bitmap || button.width <= 0 || button.height <= 0)
            continue;
        const CRect place = GetTitleButtonRect(i);
        HGDIOBJ previous = SelectObject(memory, bitmap);
        TransparentBlt(dc, place.left, place.top, button.width, button.height, memory, 0, 0, button.width,
                       button.height, kTransparentKey);
        SelectObject(memory, previous);
    }
    DeleteDC(memory);
}

int CVxRoundCorner::TitleButtonAt(CPoint point) const
{
    // The first button in index order that contains the point wins.
    for (int i = 0; i < GetTitleButtonCount(); ++i) {
        if (GetTitleButtonRect(i).PtInRect(point))
            return i;
    }
    return -1;
}

void CVxRoundCorner::ArmLeaveTracking()
{
    // TME_LEAVE reports one leave and then stops. The flag keeps each move from re-arming it and
    // is cleared in OnMouseLeave, and a failed call leaves it false so the next move tries again.
    if (m_bTrackingLeave)
        return;
    TRACKMOUSEEVENT track{};
    track.cbSize = sizeof(track);
    track.dwFlags = TME_LEAVE;
    track.hwndTrack = GetSafeHwnd();
    m_bTrackingLeave = TrackMouseEvent(&track) != FALSE;
}

void CVxRoundCorner::OnMouseMove(UINT flags, CPoint point)
{
    const int over = TitleButtonAt(point);
    bool changed = false;
    for (int i = 0; i < GetTitleButtonCount(); ++i) {
        TitleButton& button = *m_titleButtons[static_cast<std::size_t>(i)];
        // At most the button under the pointer is hot; the repaint, which skips the erase, happens
        // only when some flag changed.
        const BYTE hot = i == over ? 1 : 0;
        changed = changed || button.hot != hot;
        button.hot = hot;
    }
    if (changed)
        Invalidate(FALSE);
    SetCursor(LoadCursor(nullptr, over >= 0 ? IDC_HAND : IDC_ARROW));
    ArmLeaveTracking();
    CStatic::OnMouseMove(flags, point);
}

void CVxRoundCorner::OnMouseLeave()
{
    m_bTrackingLeave = false;
    bool changed = false;
    for (auto& button : m_titleButtons) {
        changed = changed || button->hot;
        button->hot = 0;
    }
    if (changed)
        Invalidate(FALSE);
    CStatic::OnMouseLeave();
}

BOOL CVxRoundCorner::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message)
{
    if (hitTest != HTCLIENT)
        return CStatic::OnSetCursor(wnd, hitTest, message);
    CPoint point;
    GetCursorPos(&point);
    ScreenToClient(&point);
    SetCursor(LoadCursor(nullptr, TitleButtonAt(point) >= 0 ? IDC_HAND : IDC_ARROW));
    return TRUE;
}

void CVxRoundCorner::OnLButtonDown(UINT flags, CPoint point)
{
    // Capture is taken only when the press lands on a button, so the release arrives here even if
    // it happens outside the panel; a miss stores -1.
    m_pressedButton = TitleButtonAt(point);
    if (m_pressedButton >= 0)
        SetCapture();
    CStatic::OnLButtonDown(flags, point);
}

void CVxRoundCorner::OnLButtonUp(UINT flags, CPoint point)
{
    const int pressed = m_pressedButton;
    m_pressedButton = -1;
    if (GetCapture() == this)
        ReleaseCapture();
    // A click is a press and a release on the same button.
    if (pressed >= 0 && pressed == TitleButtonAt(point)) {
        const TitleButton& button = *m_titleButtons[static_cast<std::size_t>(pressed)];
        // A button without its own target posts to whatever window is the parent at the time of
        // the click; id 0 posts nothing.
        HWND target = button.target ? button.target : ::GetParent(GetSafeHwnd());
        if (button.id != 0 && ::IsWindow(target))
            ::PostMessage(target, TitleButtonMessage, 0, static_cast<LPARAM>(button.id));
    }
    CStatic::OnLButtonUp(flags, point);
}

void CVxRoundCorner::OnCaptureChanged(CWnd* wnd)
{
    // Losing capture cancels the pending press, so a later release cannot count as a click.
    m_pressedButton = -1;
    CStatic::OnCaptureChanged(wnd);
}
