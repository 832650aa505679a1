#pragma once

#include <functional>
#include <vector>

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
}
