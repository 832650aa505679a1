/*
 * Helpers shared by the decor tests: a top-level window that records every message passed to its
 * object, a bitmap built from a colour function, and a check for bluish pixels that also accepts
 * anti-aliased text.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gfx/Gfx.h"
#include "platform/ui/Ui.h"

namespace decortest
{
// A visible top-level window that records the messages its object receives.
class RecordingWindow : public CWnd
{
public:
    struct Message
    {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };

    bool Open(int width, int height)
    {
        // COLOR_BTNFACE + 1 is the usual way to pass a system colour as a class brush;
        // WS_CLIPCHILDREN keeps the window from painting over its children.
        return CreateEx(0, AfxRegisterWndClass(0, nullptr, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)),
                        "Test", WS_OVERLAPPED | WS_CLIPCHILDREN | WS_VISIBLE, 0, 0, width, height, nullptr,
                        nullptr) != FALSE;
    }

    // Returns copies of the recorded messages with that id, in arrival order.
    std::vector<Message> Received(UINT message) const
    {
        std::vector<Message> found;
        for (const Message& m : m_messages) {
            if (m.message == message)
                found.push_back(m);
        }
        return found;
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Each message is recorded before the framework handles it, whether or not it is acted on.
        m_messages.push_back(Message{message, wParam, lParam});
        return CWnd::WindowProc(message, wParam, lParam);
    }

private:
    std::vector<Message> m_messages;
};

// A 32-bit bitmap whose pixels `colourAt(x, y)` gives (0x00RRGGBB).
template <typename ColourAt>
HBITMAP MakeBitmap(int width, int height, ColourAt colourAt)
{
    // Rows are stored top to bottom at index y * width + x, the layout CreateBitmap takes for 32
    // bits per pixel.
    std::vector<std::uint32_t> bits(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            bits[static_cast<std::size_t>(y * width + x)] = colourAt(x, y);
    }
    return CreateBitmap(width, height, 1, 32, bits.data());
}

inline bool IsBluish(COLORREF colour)
{
    // Blue must exceed red by more than 40 and green by more than 20, so greys and the face colour
    // fail while RGB(0, 0, 0xC0) and its blended edges pass.
    return GetBValue(colour) > GetRValue(colour) + 40 && GetBValue(colour) > GetGValue(colour) + 20;
}
}
