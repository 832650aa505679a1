/*
 * Text layout options held as plain values: flags, horizontal and vertical alignment, trimming and
 * hotkey prefix. No setter can fail, so each returns Ok.
 */
#pragma once

#include "platform/gfx/gdiplus/GdiplusTypes.h"

namespace Gdiplus
{
class VXHOST_API StringFormat
{
public:
    explicit StringFormat(INT formatFlags = 0, LANGID language = 0) : m_flags(formatFlags) {}

    static const StringFormat* GenericDefault();
    static const StringFormat* GenericTypographic();
    /* The caller owns the returned copy. */
    StringFormat* Clone() const { return new StringFormat(*this); }

    Status SetFormatFlags(INT flags) { m_flags = flags; return Ok; }
    INT GetFormatFlags() const noexcept { return m_flags; }
    Status SetAlignment(StringAlignment alignment) { m_alignment = alignment; return Ok; }
    StringAlignment GetAlignment() const noexcept { return m_alignment; }
    Status SetLineAlignment(StringAlignment alignment) { m_lineAlignment = alignment; return Ok; }
    StringAlignment GetLineAlignment() const noexcept { return m_lineAlignment; }
    Status SetTrimming(StringTrimming trimming) { m_trimming = trimming; return Ok; }
    StringTrimming GetTrimming() const noexcept { return m_trimming; }
    Status SetHotkeyPrefix(HotkeyPrefix prefix) { m_hotkeyPrefix = prefix; return Ok; }
    HotkeyPrefix GetHotkeyPrefix() const noexcept { return m_hotkeyPrefix; }
    /* Always Ok, since no setter here records a failure. */
    Status GetLastStatus() const noexcept { return Ok; }

private:
    INT m_flags = 0;
    StringAlignment m_alignment = StringAlignmentNear;
    StringAlignment m_lineAlignment = StringAlignmentNear;
    /* Trims by character unless changed; GenericTypographic sets it to none. */
    StringTrimming m_trimming = StringTrimmingCharacter;
    HotkeyPrefix m_hotkeyPrefix = HotkeyPrefixNone;
};
}
