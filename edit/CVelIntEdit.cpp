/*
 * Integer edit on the number base. SetRange derives the digit places from the range, GetValue
 * parses the typed text and can clamp it through Validate, and ShowValue formats a value and hands
 * its parts to ShowParts. IncValue steps with saturation on overflow, the leaving hooks clamp and
 * redraw in standard form, and ExchangeInt connects all of this to dialog data exchange.
 */
#include "edit/CVelIntEdit.h"

#include <algorithm>
#include <climits>

#include "edit/internal/DlgItemControl.h"
#include "edit/EditClassFactory.h"
#include "platform/ui/Ui.h"

IMPLEMENT_DYNAMIC(CVelIntEdit, CVelNumEdit)

int CVelIntEdit::s_bInsertMode = 1;

namespace
{
CVelEdit* MakeIntExport()
{
    return new CVelIntExport;
}

// "VelInt" windows get their companion object from here on.
[[maybe_unused]] const bool g_intFactoryInstalled =
    (vx::edit::SetEditFactory(CVelEdit::TypeInteger, &MakeIntExport), true);

unsigned long Magnitude(long value)
{
    // Negating in unsigned arithmetic gives LONG_MIN a magnitude without the signed overflow that
    // -value would cause.
    return value < 0 ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
}
}

CVelIntEdit::CVelIntEdit()
{
    m_nType = TypeInteger;
}

void CVelIntEdit::InsertMode(int insert)
{
    s_bInsertMode = insert ? 1 : 0;
}

void CVelIntEdit::SetInsertMode(int insert)
{
    s_bInsertMode = insert ? 1 : 0;
}

int CVelIntEdit::GetInsertMode()
{
    return s_bInsertMode;
}

// ---- Range and value ----------------------------------------------------------------

int CVelIntEdit::SetRange(long minimum, long maximum)
{
    m_lMin = minimum;
    m_lMax = maximum;
    // Example: -500..12000 gives max(3, 5) + 1 = 6 places, if IntegerDigits counts 3 digits for
    // 500 and 5 for 12000.
    m_nVK = std::max(vx::edit::IntegerDigits(Magnitude(minimum)), vx::edit::IntegerDigits(Magnitude(maximum))) + 1;
    // Regroups the present text under the new places; DynMaske does nothing while no mask is set.
    DynMaske();
    return 1;
}

void CVelIntEdit::GetRange(long& minimum, long& maximum) const
{
    minimum = m_lMin;
    maximum = m_lMax;
}

int CVelIntEdit::GetValue(long* value, int validate)
{
    if (value == nullptr)
        return 0;
    *value = vx::edit::ParseIntegerText(static_cast<const char*>(TypedText()));
    return validate ? Validate(value) : 1;
}

int CVelIntEdit::SetValue(long value)
{
    EnsureMask();
    // Only while this window has the focus and holds text. If that text already parses to the new
    // value, the text the user typed is not reformatted under them.
    if (m_hWnd != nullptr && ::GetFocus() == m_hWnd && !TypedText().IsEmpty()) {
        long shown = 0;
        GetValue(&shown, 0);
        if (shown == value)
            return 1;   // the user's own text stays as typed
    }
    // -1 puts the caret behind the last typed character.
    ShowValue(value, -1);
    return 1;
}

int CVelIntEdit::Validate(long* value)
{
    if (value == nullptr)
        return 1;
    if (*value < m_lMin) {
        *value = m_lMin;
        return 0;
    }
    if (*value > m_lMax) {
        *value = m_lMax;
        return 0;
    }
    return 1;
}

void CVelIntEdit::ShowValue(long value, int caret)
{
    // The text is padded to m_nMinLen digits, then split with decimals not allowed.
    const auto parts = vx::edit::CleanNumber(vx::edit::FormatIntegerText(value, m_nMinLen), m_cDez, false);
    if (caret < 0)
        caret = parts.Length();
    ShowParts(parts, caret, caret, caret);
}

void CVelIntEdit::IncValue(int step)
{
    EnsureMask();
    long value = 0;
    GetValue(&value, 0);
    long next = 0;
    // Saturates instead of wrapping: LONG_MAX plus a positive step stays LONG_MAX, and Validate
    // then clamps it into the range.
    if (__builtin_add_overflow(value, static_cast<long>(step), &next))
        next = step > 0 ? LONG_MAX : LONG_MIN;
    Validate(&next);
    ShowValue(next, -1);
    // Marked as a user change so the parent sees the field modified.
    m_bModify = 1;
    NotifyParent(EN_CHANGE);
}

void CVelIntEdit::Inc(int step)
{
    IncValue(step);
}

int CVelIntEdit::MaxIntegerDigits() const
{
    // A positive m_nMaxLen can only narrow the places: m_nVK 6 with m_nMaxLen 4 allows 4 digits,
    // while -1 or 0 leaves m_nVK.
    return m_nMaxLen >= 1 ? std::min(m_nVK, m_nMaxLen) : m_nVK;
}

// ---- Leaving --------------------------------------------------------------------------

int CVelIntEdit::ClampForLeaving()
{
    long value = 0;
    GetValue(&value, 0);
    long clamped = value;
    // Validate returns 1 for a value inside the range; then nothing is redrawn and 0 is reported.
    if (Validate(&clamped))
        return 0;
    ShowValue(clamped, 0);
    // A clamped value below the typed one was lowered to the maximum (1); otherwise it was raised
    // to the minimum (-1). OnKillFocus picks its message from this sign.
    return clamped < value ? 1 : -1;
}

void CVelIntEdit::ShowStandardForm()
{
    long value = 0;
    GetValue(&value, 0);
    ShowValue(value, 0);
}

// ---- Dialog data exchange ---------------------------------------------------------------

namespace
{
void ExchangeInt(CDataExchange* pDX, int nIDC, long& value, const long* minimum, const long* maximum, int validate)
{
    CVelIntEdit* edit = vx::edit::DlgItemControl<CVelIntEdit>(pDX, nIDC);
    if (edit == nullptr)
        return;
    // Both limits 0 means no range is given; an inverted pair is ignored rather than stored.
    if (minimum != nullptr && maximum != nullptr && !(*minimum == 0 && *maximum == 0) && *minimum <= *maximum)
        edit->SetRange(*minimum, *maximum);
    if (pDX->m_bSaveAndValidate)
        edit->GetValue(&value, validate);
    else
        edit->SetValue(value);
}
}

void DDX_VelInt(CDataExchange* pDX, int nIDC, long& value)
{
    ExchangeInt(pDX, nIDC, value, nullptr, nullptr, 0);
}

void DDX_VelInt(CDataExchange* pDX, int nIDC, long& value, int validate)
{
    ExchangeInt(pDX, nIDC, value, nullptr, nullptr, validate);
}

void DDX_VelInt(CDataExchange* pDX, int nIDC, long& value, long minimum, long maximum)
{
    ExchangeInt(pDX, nIDC, value, &minimum, &maximum, 0);
}

void DDX_VelInt(CDataExchange* pDX, int nIDC, long& value, long minimum, long maximum, int validate)
{
    ExchangeInt(pDX, nIDC, value, &minimum, &maximum, validate);
}
