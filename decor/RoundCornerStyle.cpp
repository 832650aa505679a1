/*
 * Gives each style record a process-wide instance number and the token of one shared GDI+
 * start-up, and copies the look fields between records. Construction and copying draw a fresh
 * number, while assignment moves only the look, so a record keeps its number for life.
 */
#include "decor/RoundCornerStyle.h"

#include <atomic>

namespace
{
std::atomic<LONG> g_instanceCounter{0};

LONG DrawInstanceNumber()
{
    // Pre-increment returns the new value, so the first record gets 1 and records made at once on
    // different threads still get different numbers.
    return ++g_instanceCounter;
}

// Every record keeps the token of the one start-up of the drawing library that
// all records share.
ULONG_PTR SharedGdiplusToken()
{
    // A function-local static runs the start-up once per process, even under concurrent first
    // calls; a failed start-up yields 0 and is not tried again.
    static const ULONG_PTR token = [] {
        ULONG_PTR started = 0;
        Gdiplus::GdiplusStartupInput input;
        if (Gdiplus::GdiplusStartup(&started, &input, nullptr) != Gdiplus::Ok)
            return ULONG_PTR{0};
        return started;
    }();
    return token;
}
}

RoundCornerStyle::RoundCornerStyle()
    : instanceNumber(DrawInstanceNumber()), gdiplusToken(SharedGdiplusToken())
{
}

RoundCornerStyle::RoundCornerStyle(const RoundCornerStyle& other)
    : instanceNumber(DrawInstanceNumber()), gdiplusToken(other.gdiplusToken)
{
    CopyLook(other);
}

RoundCornerStyle& RoundCornerStyle::operator=(const RoundCornerStyle& other)
{
    if (this != &other)
        CopyLook(other);
    return *this;
}

void RoundCornerStyle::CopyLook(const RoundCornerStyle& other)
{
    radiusTopLeft = other.radiusTopLeft;
    radiusTopRight = other.radiusTopRight;
    radiusBottomLeft = other.radiusBottomLeft;
    radiusBottomRight = other.radiusBottomRight;
    normalFill = other.normalFill;
    highlightFill = other.highlightFill;
    normalBorderTop = other.normalBorderTop;
    normalBorderBottom = other.normalBorderBottom;
    normalBorderLeft = other.normalBorderLeft;
    normalBorderRight = other.normalBorderRight;
    highlightBorderTop = other.highlightBorderTop;
    highlightBorderBottom = other.highlightBorderBottom;
    highlightBorderLeft = other.highlightBorderLeft;
    highlightBorderRight = other.highlightBorderRight;
    imagePosX = other.imagePosX;
    imagePosY = other.imagePosY;
    imageWidth = other.imageWidth;
    imageHeight = other.imageHeight;
    imageAlpha = other.imageAlpha;
    imageGray = other.imageGray;
    imageSource = other.imageSource;
}
