/*
 * Widens each byte through the code page 1252 table, giving exactly one wide character per byte.
 */
#include "decor/internal/WideText.h"

#include "platform/core/Cp1252.h"

std::wstring WideText(const CString& text)
{
    std::wstring wide;
    wide.reserve(static_cast<std::size_t>(text.GetLength()));
    for (int i = 0; i < text.GetLength(); ++i)
        wide += static_cast<wchar_t>(vx::cp1252::ToUnicode(static_cast<unsigned char>(text.GetAt(i))));
    return wide;
}
