#include "edit/CTrackMenu.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/core/Cp1252.h"
#include "platform/core/Resources.h"
#include "platform/gfx/Gfx.h"
#include "platform/ui/Ui.h"

namespace
{
constexpr int kItemHeight = 20;
constexpr int kSeparatorHeight = 7;
constexpr int kCheckColumn = 22;
constexpr int kPadding = 12;

std::vector<CTrackMenu::Item>& LastItems()
{
    static std::vector<CTrackMenu::Item> items;
    return items;
}

// The window of an open menu: paints the entries and answers hit tests;
// the tracking loop in CTrackMenu::Track drives it.
class CTrackMenuWindow : public CWnd
{
public:
    explicit CTrackMenuWindow(std::vector<CTrackMenu::Item>& items) : m_items(items) {}

    int ItemAt(CPoint client) const
    {
        int top = 1;
        for (size_t i = 0; i < m_items.size(); ++i) {
            const int height = m_items[i].id == 0 ? kSeparatorHeight : kItemHeight;
            if (client.y >= top && client.y < top + height)
                return m_items[i].id == 0 ? -1 : static_cast<int>(i);
            top += height;
        }
        return -1;
    }

    CSize Measure()
    {
        CClientDC dc(this);
        dc.SelectObject(::GetStockObject(DEFAULT_GUI_FONT));
        int width = 80;
        int height = 2;
        for (const auto& item : m_items) {
            height += item.id == 0 ? kSeparatorHeight : kItemHeight;
            if (item.id != 0)
                width = std::max<int>(width, dc.GetTextExtent(Visible(item.text)).cx + 40);
        }
        return CSize(width + kCheckColumn + kPadding * 2, height);
    }

    void SetHot(int index)
    {
        if (index != m_hot) {
            m_hot = index;
            Invalidate(FALSE);
            UpdateWindow();
        }
    }
    int Hot() const { return m_hot; }

protected:
    // The menu never takes the activation (or the focus) from its owner.
    int OnMouseActivate(CWnd*, UINT, UINT) override { return MA_NOACTIVATE; }

    void OnPaint() override
    {
        CPaintDC dc(this);
        CRect client;
        GetClientRect(&client);
        dc.FillSolidRect(&client, ::GetSysColor(COLOR_MENU));
        dc.Draw3dRect(&client, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNSHADOW));
        dc.SelectObject(::GetStockObject(DEFAULT_GUI_FONT));
        dc.SetBkMode(TRANSPARENT);
        int top = 1;
        for (size_t i = 0; i < m_items.size(); ++i) {
            const auto& item = m_items[i];
            if (item.id == 0) {
                const int y = top + kSeparatorHeight / 2;
                dc.FillSolidRect(4, y, client.Width() - 8, 1, ::GetSysColor(COLOR_BTNSHADOW));
                top += kSeparatorHeight;
                continue;
            }
            CRect row(1, top, client.right - 1, top + kItemHeight);
            const bool hot = static_cast<int>(i) == m_hot && item.enabled;
            if (hot)
                dc.FillSolidRect(&row, ::GetSysColor(COLOR_HIGHLIGHT));
            dc.SetTextColor(!item.enabled ? ::GetSysColor(COLOR_GRAYTEXT)
                                          : ::GetSysColor(hot ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
            if (item.checked)
                DrawCheck(dc, row, hot);
            DrawLabel(dc, row, item.text);
            top += kItemHeight;
        }
    }

private:
    static CString Visible(const CString& text)
    {
        CString shown = text;
        shown.Replace("&", "");
        shown.Replace("\t", "    ");
        return shown;
    }

    void DrawCheck(CDC& dc, const CRect& row, bool hot)
    {
        const COLORREF colour = ::GetSysColor(hot ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT);
        const int x = row.left + 6;
        const int y = row.top + kItemHeight / 2;
        for (int i = 0; i < 3; ++i)
            dc.FillSolidRect(x + i, y + i - 1, 1, 2, colour);
        for (int i = 0; i < 6; ++i)
            dc.FillSolidRect(x + 3 + i, y + 1 - i, 1, 2, colour);
    }

    void DrawLabel(CDC& dc, const CRect& row, const CString& text)
    {
        const int tab = text.Find('\t');
        CRect label(row.left + kCheckColumn, row.top, row.right - kPadding, row.bottom);
        dc.DrawText(tab >= 0 ? text.Left(tab) : text, &label, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        if (tab >= 0)
            dc.DrawText(text.Mid(tab + 1), &label, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }

    std::vector<CTrackMenu::Item>& m_items;
    int m_hot = -1;
};

char KeyLetter(const CString& text)
{
    const int amp = text.Find('&');
    if (amp < 0 || amp + 1 >= text.GetLength())
        return 0;
    const char c = text[amp + 1];
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string_view Trim(std::string_view line)
{
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
        line.remove_prefix(1);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r'))
        line.remove_suffix(1);
    return line;
}

// A quoted text with the escapes \t, \" and \\.
bool ParseQuoted(std::string_view text, std::string& out)
{
    text = Trim(text);
    if (text.size() < 2 || text.front() != '"' || text.back() != '"')
        return false;
    text = text.substr(1, text.size() - 2);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (++i >= text.size())
            return false;
        out += text[i] == 't' ? '\t' : text[i];
    }
    return true;
}
}

bool CTrackMenu::LoadMenu(UINT resourceId, int variant)
{
    std::size_t size = 0;
    const unsigned char* data = nullptr;
    HINSTANCE module = AfxFindResourceHandle(MAKEINTRESOURCEA(resourceId), "MENU");
    data = VxFindResourceData(module, MAKEINTRESOURCEA(resourceId), "MENU", &size);
    if (data == nullptr)
        return false;
    return LoadFromText(reinterpret_cast<const char*>(data), size, variant);
}

bool CTrackMenu::LoadFromText(const char* text, size_t length, int variant)
{
    if (text == nullptr)
        return false;
    std::vector<Item> items;
    int current = -1;
    bool found = false;
    std::string_view rest(text, length);
    while (!rest.empty()) {
        const size_t end = rest.find('\n');
        std::string_view line = Trim(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (line.empty() || line.front() == '#')
            continue;
        if (line.rfind("VARIANT", 0) == 0) {
            current = std::atoi(std::string(line.substr(7)).c_str());
            found = found || current == variant;
            continue;
        }
        if (current != variant)
            continue;
        if (line == "SEPARATOR") {
            items.push_back(Item{});
            continue;
        }
        if (line.rfind("ITEM", 0) != 0)
            return false;
        line = Trim(line.substr(4));
        const size_t space = line.find(' ');
        if (space == std::string_view::npos)
            return false;
        const long id = std::strtol(std::string(line.substr(0, space)).c_str(), nullptr, 10);
        std::string label;
        if (id <= 0 || id > 0xFFFF || !ParseQuoted(line.substr(space + 1), label))
            return false;
        Item item;
        item.id = static_cast<UINT>(id);
        item.text = CString(vx::cp1252::FromUtf8(label));
        items.push_back(item);
    }
    if (!found)
        return false;
    m_items = std::move(items);
    return true;
}

void CTrackMenu::AddItem(UINT id, const char* text, bool enabled, bool checked)
{
    Item item;
    item.id = id;
    item.text = text != nullptr ? text : "";
    item.enabled = enabled;
    item.checked = checked;
    m_items.push_back(item);
}

void CTrackMenu::AddSeparator()
{
    m_items.push_back(Item{});
}

void CTrackMenu::EnableItem(UINT id, bool enabled)
{
    for (auto& item : m_items)
        if (item.id == id)
            item.enabled = enabled;
}

void CTrackMenu::CheckItem(UINT id, bool checked)
{
    for (auto& item : m_items)
        if (item.id == id)
            item.checked = checked;
}

const std::vector<CTrackMenu::Item>& CTrackMenu::LastTracked()
{
    return LastItems();
}

UINT CTrackMenu::Track(CPoint screenPoint, CWnd* owner)
{
    LastItems() = m_items;
    if (m_items.empty())
        return 0;

    CTrackMenuWindow popup(m_items);
    LPCSTR cls = AfxRegisterWndClass(CS_SAVEBITS, ::LoadCursorA(nullptr, IDC_ARROW));
    HWND ownerWindow = owner != nullptr ? owner->GetSafeHwnd() : nullptr;
    if (!popup.CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, cls, "", WS_POPUP, screenPoint.x, screenPoint.y, 10, 10,
                        ownerWindow, nullptr))
        return 0;
    // Keep the whole menu on the screen.
    const CSize size = popup.Measure();
    const SIZE screen = vx::ui::ScreenSize();
    const int x = std::max(0, std::min<int>(screenPoint.x, screen.cx - size.cx));
    const int y = std::max(0, std::min<int>(screenPoint.y, screen.cy - size.cy));
    popup.SetWindowPos(&CWnd::wndTopMost, x, y, size.cx, size.cy, SWP_NOACTIVATE | SWP_SHOWWINDOW);
    popup.UpdateWindow();

    auto step = [&](int from, int direction) {
        const int count = static_cast<int>(m_items.size());
        for (int n = 1; n <= count; ++n) {
            const int i = ((from + direction * n) % count + count) % count;
            if (m_items[static_cast<size_t>(i)].id != 0 && m_items[static_cast<size_t>(i)].enabled)
                return i;
        }
        return from;
    };
    auto enabledAt = [&](int index) {
        return index >= 0 && m_items[static_cast<size_t>(index)].id != 0 && m_items[static_cast<size_t>(index)].enabled;
    };

    UINT chosen = 0;
    bool done = false;
    while (!done && ::IsWindow(popup.m_hWnd)) {
        MSG msg{};
        const BOOL got = ::GetMessageA(&msg, nullptr, 0, 0);
        if (got == 0) {
            ::PostQuitMessage(static_cast<int>(msg.wParam));   // for the real loop
            break;
        }
        if (got < 0)
            break;   // nothing can ever arrive
        switch (msg.message) {
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            if (msg.wParam == VK_ESCAPE || msg.wParam == VK_MENU || msg.wParam == VK_F10) {
                done = true;
            } else if (msg.wParam == VK_DOWN || msg.wParam == VK_UP) {
                popup.SetHot(step(popup.Hot() < 0 && msg.wParam == VK_UP ? 0 : popup.Hot(),
                                  msg.wParam == VK_DOWN ? 1 : -1));
            } else if (msg.wParam == VK_RETURN) {
                if (enabledAt(popup.Hot()))
                    chosen = m_items[static_cast<size_t>(popup.Hot())].id;
                done = true;
            } else {
                for (const auto& item : m_items)
                    if (item.id != 0 && item.enabled && KeyLetter(item.text) == static_cast<char>(msg.wParam)) {
                        chosen = item.id;
                        done = true;
                        break;
                    }
            }
            break;
        case WM_KEYUP:
        case WM_SYSKEYUP:
        case WM_CHAR:
        case WM_SYSCHAR:
            break;   // the menu has the keyboard while it is open
        case WM_MOUSEMOVE:
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDBLCLK:
        case WM_NCLBUTTONDOWN:
        case WM_NCRBUTTONDOWN: {
            CPoint point(GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam));
            const bool nonClient = msg.message == WM_NCLBUTTONDOWN || msg.message == WM_NCRBUTTONDOWN;
            if (!nonClient && msg.hwnd != nullptr)
                ::ClientToScreen(msg.hwnd, &point);
            popup.ScreenToClient(&point);
            CRect client;
            popup.GetClientRect(&client);
            const bool inside = msg.hwnd == popup.m_hWnd && client.PtInRect(point);
            const int index = inside ? popup.ItemAt(point) : -1;
            if (msg.message == WM_MOUSEMOVE) {
                popup.SetHot(enabledAt(index) ? index : -1);
            } else if (!inside && msg.message != WM_LBUTTONUP && msg.message != WM_RBUTTONUP) {
                done = true;   // a press elsewhere closes the menu
            } else if (msg.message == WM_LBUTTONUP || msg.message == WM_RBUTTONUP) {
                if (enabledAt(index)) {
                    chosen = m_items[static_cast<size_t>(index)].id;
                    done = true;
                }
            }
            break;
        }
        default:
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
            break;
        }
    }
    if (::IsWindow(popup.m_hWnd))
        popup.DestroyWindow();
    return chosen;
}
