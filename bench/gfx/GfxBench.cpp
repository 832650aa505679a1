// Speed of the drawing paths the grid uses on every paint: measuring cell
// texts, filling cell backgrounds, drawing cell texts and copying bitmaps.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/gfx/Gfx.h"

namespace
{
// A memory DC with a compatible bitmap of the given size and an 11-unit Tahoma font selected. The
// negative height asks GDI for that character height rather than a cell height.
class Canvas
{
public:
    Canvas(int width, int height)
    {
        m_dc = CreateCompatibleDC(nullptr);
        m_bitmap = CreateCompatibleBitmap(m_dc, width, height);
        m_previous = SelectObject(m_dc, m_bitmap);
        m_font = CreateFontA(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Tahoma");
        SelectObject(m_dc, m_font);
    }
    ~Canvas()
    {
        // The earlier bitmap is selected back before the bitmap and DC are deleted, so the bitmap
        // is no longer selected when DeleteObject is called on it.
        SelectObject(m_dc, m_previous);
        DeleteObject(m_bitmap);
        DeleteDC(m_dc);
        DeleteObject(m_font);
    }
    HDC Dc() const { return m_dc; }

private:
    HDC m_dc = nullptr;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_previous = nullptr;
    HFONT m_font = nullptr;
};

std::vector<std::string> CellTexts(int count)
{
    std::vector<std::string> texts;
    for (int i = 0; i < count; ++i)
        texts.push_back(std::to_string(i * 7919 % 100000) + ",00 Buchung " + std::to_string(i));
    return texts;
}

void TextExtentRepeated(benchmark::State& state)
{
    Canvas canvas(16, 16);
    // Only 50 texts are cycled here. TextExtentFresh cycles 100,000, so the pair compares
    // measuring the same few strings against mostly distinct ones.
    const auto texts = CellTexts(50);
    SIZE size{};
    std::size_t i = 0;
    for (auto _ : state) {
        const std::string& text = texts[i++ % texts.size()];
        GetTextExtentPoint32A(canvas.Dc(), text.c_str(), static_cast<int>(text.size()), &size);
        benchmark::DoNotOptimize(size);
    }
}
BENCHMARK(TextExtentRepeated);

void TextExtentFresh(benchmark::State& state)
{
    Canvas canvas(16, 16);
    const auto texts = CellTexts(100000);
    SIZE size{};
    std::size_t i = 0;
    for (auto _ : state) {
        const std::string& text = texts[i++ % texts.size()];
        GetTextExtentPoint32A(canvas.Dc(), text.c_str(), static_cast<int>(text.size()), &size);
        benchmark::DoNotOptimize(size);
    }
}
BENCHMARK(TextExtentFresh);

void PaintGridCells(benchmark::State& state)
{
    // A screen of 30 rows x 8 columns: background, grid lines, right-aligned text.
    Canvas canvas(800, 600);
    const auto texts = CellTexts(240);
    // The brush and pen are made once, outside timing, and only the painting is measured.
    HBRUSH background = CreateSolidBrush(RGB(247, 247, 247));
    HPEN grid = CreatePen(PS_SOLID, 1, RGB(0xEE, 0xEE, 0xEE));
    SelectObject(canvas.Dc(), grid);
    // TRANSPARENT stops DrawTextA from painting its own background over the filled cell.
    SetBkMode(canvas.Dc(), TRANSPARENT);
    for (auto _ : state) {
        for (int row = 0; row < 30; ++row) {
            for (int column = 0; column < 8; ++column) {
                // Cells are 100 × 20 pixels, so 8 columns and 30 rows exactly fill the 800 × 600
                // canvas.
                RECT cell{column * 100, row * 20, column * 100 + 100, row * 20 + 20};
                FillRect(canvas.Dc(), &cell, background);
                MoveToEx(canvas.Dc(), cell.left, cell.bottom - 1, nullptr);
                LineTo(canvas.Dc(), cell.right, cell.bottom - 1);
                // The text rectangle is inset by 2 pixels on the left and right so right-aligned
                // text does not touch the border.
                InflateRect(&cell, -2, 0);
                // row × 8 + column gives each of the 240 cells its own text.
                const std::string& text = texts[static_cast<std::size_t>(row * 8 + column)];
                DrawTextA(canvas.Dc(), text.c_str(), static_cast<int>(text.size()), &cell,
                          DT_SINGLELINE | DT_RIGHT | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
            }
        }
    }
    DeleteObject(background);
    DeleteObject(grid);
}
BENCHMARK(PaintGridCells)->Unit(benchmark::kMillisecond);

void XorCursorFrame(benchmark::State& state)
{
    Canvas canvas(800, 600);
    const RECT frame{100, 100, 400, 120};
    for (auto _ : state) {
        // DrawFocusRect draws its frame by XOR and InvertRect inverts the same area, so repeated
        // iterations toggle pixels rather than build anything up.
        DrawFocusRect(canvas.Dc(), &frame);
        InvertRect(canvas.Dc(), &frame);
    }
}
BENCHMARK(XorCursorFrame);

void BlitScreen(benchmark::State& state)
{
    Canvas source(800, 600);
    Canvas target(800, 600);
    for (auto _ : state)
        BitBlt(target.Dc(), 0, 0, 800, 600, source.Dc(), 0, 0, SRCCOPY);
}
BENCHMARK(BlitScreen)->Unit(benchmark::kMillisecond);
}
