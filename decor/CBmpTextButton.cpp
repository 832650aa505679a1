/*
 * Implements a button that is configured by its window text: the text is split and parsed into
 * flags, a bitmap and a caption, and once the window exists only the caption is kept as the window
 * text. The bitmap sits in a shared holder that "#id" siblings point to, and a process-wide
 * CommonSettings supplies a style text and colours for buttons below one parent. A class hook
 * attaches a self-deleting object to windows made by class name, while PreSubclassWindow and
 * OnCreate parse the text of windows that already have one. One timer drives the column animation,
 * and a tool tip window is made on demand and fed mouse messages from WindowProc.
 */
#include "decor/CBmpTextButton.h"

#include <algorithm>
#include <cstring>

#include "decor/BmpTextFlagParser.h"
#include "frame/ClassRegistration.h"
#include "platform/ui/Ui.h"

// Sections: the window class and its hook; the configuration text; bitmaps;
// animation; colours and look; the tool tip; drawing (Painter).
//
// A new text flows: WM_SETTEXT -> OnSetText -> OnNewText -> SplitText,
// ParseBitmapName (common flags, own flags) -> LoadNamedBitmap or
// ShareSiblingBitmap -> SizeToContent (on "A") -> the caption alone becomes the
// window text -> repaint -> DrawItem -> Painter.

namespace
{
constexpr UINT_PTR kAnimationTimer = 0x5654;
constexpr UINT kTipToolId = 1;
// Pixels SizeToContent adds to width and height unless the button is frameless.
constexpr int kFrameMargin = 4;

// What SetCommonStyles and SetCommonColors leave for all buttons of a dialog.
struct CommonSettings
{
    CString styleText;
    HWND styleParent = nullptr;
    bool hasStyleText = false;
    std::array<COLORREF, CBmpTextButton::ColourSlots> colours{};
    int colourCount = 0;
    HWND colourParent = nullptr;
};

// One set for the whole process: a later call of SetCommonStyles or SetCommonColors replaces the
// earlier one for every dialog.
CommonSettings& Common()
{
    static CommonSettings settings;
    return settings;
}

// A control id after "#": decimal digits only, within the id range.
bool ParseControlId(const CString& text, int& id)
{
    // Nine digits at most keep value * 10 + 9 below INT_MAX: 999999999 fits, while a tenth digit
    // could overflow. Leading zeros pass, so "007" gives 7.
    if (text.IsEmpty() || text.GetLength() > 9)
        return false;
    int value = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char ch = text.GetAt(i);
        if (ch < '0' || ch > '9')
            return false;
        value = value * 10 + (ch - '0');
    }
    id = value;
    return true;
}
}

IMPLEMENT_DYNAMIC(CBmpTextButton, CButton)

CBmpTextButton::CBmpTextButton() = default;

CBmpTextButton::~CBmpTextButton() = default;

// ---- Window class ---------------------------------------------------------------

namespace
{
// Windows of the class get their object from the first message on, also those
// made before anyone called RegisterBmpBttnClass: the library registers the
// class when it loads, and the hook is in place from then on as well.
[[maybe_unused]] const bool g_hookInstalled = (VxSetBmpBttnHook(&CBmpTextButton::HookProc), true);
}

BOOL CBmpTextButton::RegisterBmpBttnClass(HINSTANCE instance)
{
    VxSetBmpBttnHook(&CBmpTextButton::HookProc);
    return VxRegisterBmpBttnClass(instance) ? TRUE : FALSE;
}

LRESULT CALLBACK CBmpTextButton::HookProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    WNDPROC button = VxBmpBttnButtonProc() ? VxBmpBttnButtonProc() : &DefWindowProcA;
    // A window that already has its object, attached here or subclassed by code, goes straight to
    // the button procedure, so no window gets a second object.
    if (CWnd::FromHandlePermanent(hWnd))
        return CallWindowProcA(button, hWnd, message, wParam, lParam);

    // The first message of a window made from a template or by class name:
    // it gets an object of its own that goes with the window.
    auto* object = new CBmpTextButton;
    object->m_autoDelete = true;
    if (!object->Attach(hWnd)) {
        delete object;
        return CallWindowProcA(button, hWnd, message, wParam, lParam);
    }
    // MFC's default handling calls m_pfnSuper, so messages the object does not handle still reach
    // the button procedure.
    object->m_pfnSuper = button;
    // From here on the window's messages reach the object through AfxWndProc, and the hook no
    // longer sees them.
    SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc));
    object->SetStyleBits(WS_CHILD | BS_OWNERDRAW);
    // The message that triggered the attach is handed to the object rather than dropped.
    return AfxCallWndProc(object, hWnd, message, wParam, lParam);
}

void CBmpTextButton::PreSubclassWindow()
{
    CButton::PreSubclassWindow();
    // Replacing the button type with BS_OWNERDRAW makes the system button ask for DrawItem instead
    // of drawing itself.
    ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
    // A window taken over after its creation already carries its text.
    if (GetWindowTextLength() > 0)
        OnNewText(nullptr);
}

int CBmpTextButton::OnCreate(LPCREATESTRUCT createStruct)
{
    if (CButton::OnCreate(createStruct) == -1)
        return -1;
    ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
    OnNewText(nullptr);
    return 0;
}

// Timer and tip window go while the button window still exists; the tip was made with this window
// as its owner.
void CBmpTextButton::OnDestroy()
{
    if (m_animation.running)
        KillTimer(kAnimationTimer);
    m_animation.running = false;
    if (::IsWindow(m_toolTip))
        ::DestroyWindow(m_toolTip);
    m_toolTip = nullptr;
    CButton::OnDestroy();
}

void CBmpTextButton::PostNcDestroy()
{
    CButton::PostNcDestroy();
    if (m_autoDelete)
        delete this;
}

LRESULT CBmpTextButton::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST)
        RelayToTip(MSG{GetSafeHwnd(), message, wParam, lParam, 0, {}});
    switch (message) {
    // WM_SETTEXT is taken here so that the configuration text is parsed and only the caption is
    // stored as the window text.
    case WM_SETTEXT:
        return OnSetText(wParam, lParam);
    case BM_GETCHECK:
        return OnGetCheck(wParam, lParam);
    case BM_SETCHECK:
        return OnSetCheck(wParam, lParam);
    default:
        return CButton::WindowProc(message, wParam, lParam);
    }
}

// ---- Text and flags ----------------------------------------------------------------

LRESULT CBmpTextButton::OnSetText(WPARAM, LPARAM lParam)
{
    // A null text sets an empty one, as for any window.
    const char* text = reinterpret_cast<const char*>(lParam);
    OnNewText(text ? text : "");
    return TRUE;
}

void CBmpTextButton::OnNewText(const char* text)
{
    // A nested call returns without change. When A names "#B" and B names "#A", B's call back into
    // A returns at once, so both end up sharing the bitmap A held before, none on a first parse.
    if (m_inNewText)
        return;
    m_inNewText = true;

    CString full;
    if (text) {
        full = text;
    } else if (GetSafeHwnd()) {
        char buffer[MaxTextLength + 1] = {};
        GetWindowText(buffer, MaxTextLength + 1);
        full = buffer;
    }

    CString caption;
    CString flagsAndName;
    BmpTextFlagParser::SplitText(full, caption, flagsAndName);
    int autoSize = 0;
    const CString name = ParseBitmapName(flagsAndName, autoSize);
    // An empty name leaves the current bitmap in place; a name whose load fails leaves the button
    // without one.
    if (!name.IsEmpty()) {
        if (name.GetAt(0) == '#')
            ShareSiblingBitmap(name.Mid(1));
        else
            LoadNamedBitmap(name);
    }
    if (autoSize)
        SizeToContent();

    m_caption = caption;
    if (GetSafeHwnd()) {
        // CButton::DefWindowProc stores the caption without passing through WindowProc, so
        // OnSetText is not entered again.
        CButton::DefWindowProc(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(m_caption.GetString()));
        UpdateTipTool();
        Invalidate();
    }
    m_inNewText = false;
}

CString CBmpTextButton::ParseBitmapName(const char* flagsAndName, int& autoSize)
{
    const bool hasWindow = GetSafeHwnd() != nullptr;
    // Starts from the stored flags but takes the style from the live window; without a window the
    // style bits are worked out from 0 and never applied.
    BmpTextFlags flags = m_flags;
    flags.style = hasWindow ? GetStyle() : 0;
    const DWORD styleBefore = flags.style;
    const bool themeBefore = flags.useTheme;

    // The "<" and ">" counts restart only when there is flag text; an empty part keeps the earlier
    // marks.
    if (flagsAndName && *flagsAndName) {
        flags.lessCount = 0;
        flags.greaterCount = 0;
    }
    const CommonSettings& common = Common();
    // The common style text is parsed first, so the button's own flags override it; the name it
    // yields is dropped.
    if (common.hasStyleText && IsBelow(common.styleParent))
        BmpTextFlagParser::Parse(common.styleText, flags, autoSize);
    const CString name = BmpTextFlagParser::Parse(flagsAndName, flags, autoSize);

    m_flags = flags;
    // Only changed bits are applied: from BS_FLAT | WS_TABSTOP, "+F" removes BS_FLAT and adds
    // nothing.
    if (hasWindow && flags.style != styleBefore)
        ModifyStyle(styleBefore & ~flags.style, flags.style & ~styleBefore);
    if (hasWindow && flags.useTheme != themeBefore)
        Invalidate();
    return name;
}

void CBmpTextButton::SetCommonStyles(const char* flags, CWnd* parent)
{
    CommonSettings& common = Common();
    // The text is only stored: buttons take it up on their next parse, and a null text turns it
    // off.
    common.hasStyleText = flags != nullptr;
    common.styleText = flags ? flags : "";
    common.styleParent = parent ? parent->GetSafeHwnd() : nullptr;
}

void CBmpTextButton::SetCommonColors(COLORREF* colours, int count, CWnd* parent)
{
    CommonSettings& common = Common();
    // Null colours use none, and 9 colours use the first 6; GetColor reads these on each call, not
    // at parse time.
    common.colourCount = colours ? std::clamp(count, 0, ColourSlots) : 0;
    common.colours.fill(UnsetColour);
    for (int i = 0; i < common.colourCount; ++i)
        common.colours[static_cast<std::size_t>(i)] = colours[i];
    common.colourParent = parent ? parent->GetSafeHwnd() : nullptr;
}

bool CBmpTextButton::IsBelow(HWND parent) const
{
    return parent && GetSafeHwnd() && ::IsChild(parent, GetSafeHwnd());
}

// ---- Bitmap ------------------------------------------------------------------------

void CBmpTextButton::LoadNamedBitmap(const CString& name)
{
    // Reset first: a failed load leaves no bitmap, and siblings sharing the old holder keep it,
    // since a fresh holder is built.
    m_bitmap.reset();
    auto holder = std::make_shared<SharedBitmap>();
    if (!holder->bitmap.LoadBitmap(name.GetString()))
        return;
    holder->bitmap.GetObject(sizeof(holder->info), &holder->info);
    m_bitmap = std::move(holder);
}

void CBmpTextButton::ShareSiblingBitmap(const CString& reference)
{
    int id = 0;
    CWnd* parent = GetSafeHwnd() ? GetParent() : nullptr;
    if (!parent || !ParseControlId(reference, id))
        return;
    HWND siblingWnd = ::GetDlgItem(parent->GetSafeHwnd(), id);
    // Only a sibling that is a CBmpTextButton object is used; a plain button or an unknown id
    // changes nothing.
    auto* sibling = dynamic_cast<CBmpTextButton*>(CWnd::FromHandlePermanent(siblingWnd));
    if (!sibling || sibling == this)
        return;
    // A sibling with no bitmap yet parses its own text first; this finds a name only while its
    // window text still holds one.
    if (!sibling->m_bitmap)
        sibling->OnNewText(nullptr);
    m_bitmap = sibling->m_bitmap;
}

void CBmpTextButton::SetBitmap(CBitmap* bitmap, int columns)
{
    m_bitmap.reset();
    if (bitmap && bitmap->GetSafeHandle()) {
        auto holder = std::make_shared<SharedBitmap>();
        holder->bitmap.Attach(bitmap->Detach());
        holder->bitmap.GetObject(sizeof(holder->info), &holder->info);
        m_bitmap = std::move(holder);
    }
    SetBitmapColumns(columns);
}

CBitmap* CBmpTextButton::GetBitmap() const
{
    return m_bitmap ? &m_bitmap->bitmap : nullptr;
}

BOOL CBmpTextButton::GetBitmapInfo(BITMAP& info) const
{
    info = m_bitmap ? m_bitmap->info : BITMAP{};
    return m_bitmap != nullptr;
}

void CBmpTextButton::SetBitmapColumns(int columns)
{
    // At least one column keeps the division in SizeToContent from being by zero; the current
    // column is pulled back, so 3 columns from column 5 leave column 2.
    m_bitmapColumns = std::max(columns, 1);
    m_currentColumn = std::clamp(m_currentColumn, 0, m_bitmapColumns - 1);
    if (GetSafeHwnd())
        Invalidate();
}

void CBmpTextButton::SetBitmapColumn(int column)
{
    m_currentColumn = std::clamp(column, 0, m_bitmapColumns - 1);
    if (GetSafeHwnd())
        Invalidate();
}

void CBmpTextButton::SetTransparentBmpColor(COLORREF colour)
{
    m_transparentColour = colour;
    if (GetSafeHwnd())
        Invalidate();
}

void CBmpTextButton::SizeToContent()
{
    if (!m_bitmap || !GetSafeHwnd())
        return;
    const BITMAP& info = m_bitmap->info;
    // A 96 x 128 bitmap with 3 columns gives 32 x 32 without BS_TOP and 32 x 128 with it; the
    // frame margin makes that 36 x 36 or 36 x 132.
    int width = info.bmWidth / m_bitmapColumns;
    int height = (GetStyle() & BS_TOP) ? info.bmHeight : info.bmHeight / 4;
    if (!m_flags.frameless) {
        width += kFrameMargin;
        height += kFrameMargin;
    }
    SetWindowPos(nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// ---- Animation ---------------------------------------------------------------------

void CBmpTextButton::Animate(int firstColumn, int lastColumn, int interval, int passes)
{
    if (m_animation.running && GetSafeHwnd())
        KillTimer(kAnimationTimer);
    m_animation = Animation{};
    // A zero or negative interval, or no window, leaves it stopped; Animate(0, 0, 0, 0) is the
    // stop call.
    if (interval <= 0 || !GetSafeHwnd())
        return;
    m_animation.firstColumn = std::clamp(firstColumn, 0, m_bitmapColumns - 1);
    m_animation.lastColumn = std::clamp(lastColumn, 0, m_bitmapColumns - 1);
    m_animation.passes = std::max(passes, 0);
    // running follows SetTimer's success, but the first column is shown either way.
    m_animation.running = SetTimer(kAnimationTimer, static_cast<UINT>(interval)) != 0;
    SetBitmapColumn(m_animation.firstColumn);
}

void CBmpTextButton::DoAnimationStep()
{
    if (!m_animation.running)
        return;
    const int first = m_animation.firstColumn;
    const int last = m_animation.lastColumn;
    // Reaching the last column ends a pass. With columns 0 to 2 and 2 passes the shown columns run
    // 0, 1, 2, 0, 1, 2, and the sixth tick stops on 2.
    if (m_currentColumn == last) {
        ++m_animation.passesDone;
        if (m_animation.passes > 0 && m_animation.passesDone >= m_animation.passes) {
            Animate(0, 0, 0, 0);
            return;
        }
        SetBitmapColumn(first);
        return;
    }
    SetBitmapColumn(m_currentColumn + (first <= last ? 1 : -1));
}

void CBmpTextButton::OnTimer(UINT_PTR timerId)
{
    if (timerId == kAnimationTimer) {
        DoAnimationStep();
        return;
    }
    CButton::OnTimer(timerId);
}

// ---- Look -------------------------------------------------------------------------

void CBmpTextButton::SetColors(COLORREF* colours, int count)
{
    // All slots are unset first, so a shorter array unsets the rest and null clears them all.
    m_colours.fill(UnsetColour);
    const int used = colours ? std::clamp(count, 0, ColourSlots) : 0;
    for (int i = 0; i < used; ++i)
        m_colours[static_cast<std::size_t>(i)] = colours[i];
    if (GetSafeHwnd())
        Invalidate();
}

COLORREF CBmpTextButton::GetColor(int slot) const
{
    if (slot < 0 || slot >= ColourSlots)
        return UnsetColour;
    const auto index = static_cast<std::size_t>(slot);
    if (m_colours[index] != UnsetColour)
        return m_colours[index];
    const CommonSettings& common = Common();
    // A common colour counts only within the count given and for buttons below its parent.
    if (slot < common.colourCount && common.colours[index] != UnsetColour && IsBelow(common.colourParent))
        return common.colours[index];
    static const int systemColours[ColourSlots] = {COLOR_BTNFACE, COLOR_BTNFACE, COLOR_BTNTEXT,
                                                   COLOR_HOTLIGHT, COLOR_BTNSHADOW, COLOR_GRAYTEXT};
    return GetSysColor(systemColours[slot]);
}

void CBmpTextButton::SetStyleBits(DWORD bits)
{
    if (GetSafeHwnd())
        ModifyStyle(0, bits);
}

void CBmpTextButton::SetUseTheme(int useTheme)
{
    // A later parse keeps this value unless its flags include "T".
    m_flags.useTheme = useTheme != 0;
    if (GetSafeHwnd())
        Invalidate();
}

LRESULT CBmpTextButton::OnGetCheck(WPARAM, LPARAM)
{
    return m_checkState;
}

LRESULT CBmpTextButton::OnSetCheck(WPARAM wParam, LPARAM)
{
    const int state = static_cast<int>(wParam);
    // Any value other than checked or indeterminate, 5 for one, stores BST_UNCHECKED.
    m_checkState = (state == BST_CHECKED || state == BST_INDETERMINATE) ? state : BST_UNCHECKED;
    Invalidate();
    return 0;
}

void CBmpTextButton::OnMouseMove(UINT flags, CPoint point)
{
    if (!m_hot) {
        m_hot = true;
        Invalidate(FALSE);
    }
    // Leave tracking is requested once per entry; if the request fails, the next move asks again.
    if (!m_trackingLeave) {
        TRACKMOUSEEVENT track{};
        track.cbSize = sizeof(track);
        track.dwFlags = TME_LEAVE;
        track.hwndTrack = GetSafeHwnd();
        m_trackingLeave = TrackMouseEvent(&track) != FALSE;
    }
    CButton::OnMouseMove(flags, point);
}

void CBmpTextButton::OnMouseLeave()
{
    m_trackingLeave = false;
    if (m_hot) {
        m_hot = false;
        Invalidate(FALSE);
    }
    CButton::OnMouseLeave();
}

// ---- Tool tip ----------------------------------------------------------------------

void CBmpTextButton::SetTipText(UINT stringId)
{
    CString text;
    text.LoadString(stringId);
    SetTipText(text.GetString());
}

void CBmpTextButton::SetTipText(const char* text)
{
    m_tipText = text ? text : "";
    UpdateTipTool();
}

void CBmpTextButton::EnableToolTip(int enable)
{
    m_tipEnabled = enable != 0;
    if (::IsWindow(m_toolTip))
        ::SendMessage(m_toolTip, TTM_ACTIVATE, m_tipEnabled ? TRUE : FALSE, 0);
}

void CBmpTextButton::HideTip()
{
    if (::IsWindow(m_toolTip))
        ::SendMessage(m_toolTip, TTM_POP, 0, 0);
}

bool CBmpTextButton::SendToolInfo(UINT message, const RECT& rect)
{
    TOOLINFOA tool{};
    tool.cbSize = sizeof(tool);
    tool.hwnd = GetSafeHwnd();
    tool.uId = kTipToolId;
    tool.rect = rect;
    tool.lpszText = const_cast<LPSTR>(m_tipText.GetString());
    return ::SendMessage(m_toolTip, message, 0, reinterpret_cast<LPARAM>(&tool)) != 0;
}

void CBmpTextButton::UpdateTipTool()
{
    if (!GetSafeHwnd())
        return;
    // No text, no tip: one that shows goes at once, and none comes later.
    if (m_tipText.IsEmpty()) {
        if (::IsWindow(m_toolTip))
            ::DestroyWindow(m_toolTip);
        m_toolTip = nullptr;
        return;
    }
    CRect client;
    // The tool covers the whole client area; OnNewText calls this after SizeToContent, so the area
    // follows that resize.
    GetClientRect(&client);
    if (!::IsWindow(m_toolTip)) {
        // The tip window is owned by the button window and made only once there is text.
        m_toolTip = ::CreateWindowExA(0, "tooltips_class32", nullptr, WS_POPUP, 0, 0, 0, 0, GetSafeHwnd(),
                                      nullptr, AfxGetInstanceHandle(), nullptr);
        if (!m_toolTip)
            return;
        SendToolInfo(TTM_ADDTOOLA, client);
        ::SendMessage(m_toolTip, TTM_ACTIVATE, m_tipEnabled ? TRUE : FALSE, 0);
        return;
    }
    SendToolInfo(TTM_UPDATETIPTEXTA, client);
    SendToolInfo(TTM_NEWTOOLRECTA, client);
}

void CBmpTextButton::RelayToTip(const MSG& msg)
{
    if (::IsWindow(m_toolTip) && m_tipEnabled) {
        MSG copy = msg;
        ::SendMessage(m_toolTip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&copy));
    }
}
