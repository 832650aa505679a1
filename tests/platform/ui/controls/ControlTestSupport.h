#pragma once

#include <functional>
#include <vector>

#include "platform/gfx/Gfx.h"
#include "tests/platform/ui/UiTestSupport.h"

// A top-level window object that hands its WM_NOTIFY messages to the test,
// and keeps the codes it saw.
namespace controltest
{
class NotifyFrame : public CWnd
{
public:
    // Return true when the test answered the notification (in `result`).
    std::function<bool(NMHDR*, LRESULT&)> onNotify;
    std::vector<UINT> codes;

    BOOL CreateTop(DWORD style = WS_OVERLAPPED | WS_VISIBLE, RECT rect = RECT{100, 100, 500, 400})
    {
        LPCSTR cls = AfxRegisterWndClass(0, LoadCursorA(nullptr, IDC_ARROW),
                                         reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_BTNFACE + 1)));
        return CreateEx(0, cls, "Fenster", style, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                        nullptr, nullptr);
    }
    std::size_t Count(UINT code) const
    {
        std::size_t count = 0;
        for (UINT seen : codes)
            count += seen == code ? 1 : 0;
        return count;
    }

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        if (header != nullptr) {
            codes.push_back(header->code);
            LRESULT result = 0;
            if (onNotify && onNotify(header, result)) {
                *pResult = result;
                return TRUE;
            }
        }
        return CWnd::OnNotify(wParam, lParam, pResult);
    }
};

// A dark pixel of text or a frame (0xFFFFFFFF: outside the window).
inline bool IsDark(COLORREF colour)
{
    return colour != 0xFFFFFFFFu && GetRValue(colour) < 80 && GetGValue(colour) < 80 && GetBValue(colour) < 80;
}

// Drawn controls in one top-level window, probed pixel by pixel after painting.
class DrawnControlTest : public uitest::UiTest
{
protected:
    HWND Make(const char* className, const char* text, DWORD style, RECT rect, int id = 100)
    {
        if (m_top == nullptr)
            m_top = MakeTopLevel();
        HWND control = CreateWindowExA(0, className, text, WS_CHILD | WS_VISIBLE | style, rect.left, rect.top,
                                       rect.right - rect.left, rect.bottom - rect.top, m_top,
                                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
        vx::ui::PaintAll();
        return control;
    }
    // Dark pixels in a client rectangle of the control.
    int DarkPixels(HWND control, RECT area)
    {
        int count = 0;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                count += IsDark(vx::ui::ClientPixel(control, x, y)) ? 1 : 0;
        return count;
    }
    HWND m_top = nullptr;
};
}
