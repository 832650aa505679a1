/*
 * Implements the amount edit, whose value always passes through its text. SetValue and ShowValue
 * format the value to m_nNK places, clean it and show it, and GetValue parses TypedText with
 * m_cDez as the decimal separator. The range is clamped to values the field can actually display,
 * for spin steps and when the user leaves the field. A currency button takes the right part of the
 * field's space and gives it back when removed. The DDX helpers apply optional limits before
 * reading or writing the value. When this file's statics are initialized it registers the factory
 * for TypeAmount windows, and insert mode is one static shared by all instances.
 */
#include "edit/CVelFloatEdit.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "edit/CCurrencyButton.h"
#include "edit/internal/DlgItemControl.h"
#include "edit/EditClassFactory.h"
#include "platform/ui/Ui.h"

IMPLEMENT_DYNAMIC(CVelFloatEdit, CVelNumEdit)

int CVelFloatEdit::s_bInsertMode = 1;

namespace
{
// Installed below through a comma expression, so the registration happens when this file's statics
// are initialized.
CVelEdit* MakeFloatExport()
{
    return new CVelFloatExport;
}

// "VelFloat" windows get their companion object from here on.
[[maybe_unused]] const bool g_floatFactoryInstalled =
    (vx::edit::SetEditFactory(CVelEdit::TypeAmount, &MakeFloatExport), true);

// This is the upper bound the DDX helpers use for a non-negative range without limits.
constexpr double kWidestRange = 9.9e90;
constexpr double kDefaultStep = 0.1;
}

CVelFloatEdit::CVelFloatEdit()
{
    m_nType = TypeAmount;
    m_bSeparator = 1;   // amounts are grouped in thousands unless switched off
}

CVelFloatEdit::~CVelFloatEdit()
{
    // OnDestroy and RemoveCurrencyButton set the pointer to null after deleting, so this delete
    // never repeats theirs.
    delete m_pCurBtn;
}

void CVelFloatEdit::InsertMode(int insert)
{
    s_bInsertMode = insert ? 1 : 0;
}

void CVelFloatEdit::SetInsertMode(int insert)
{
    // Although it is an instance method, it changes the mode for every instance.
    s_bInsertMode = insert ? 1 : 0;
}

int CVelFloatEdit::GetInsertMode()
{
    return s_bInsertMode;
}

// ---- Range and value ----------------------------------------------------------------

int CVelFloatEdit::SetRange(double minimum, double maximum, double step)
{
    // NaN bounds are rejected, but infinite bounds are accepted and minimum above maximum is not
    // checked. A non-finite step becomes 0.1.
    if (std::isnan(minimum) || std::isnan(maximum))
        return 0;
    m_dMin = minimum;
    m_dMax = maximum;
    m_dStep = std::isfinite(step) ? step : kDefaultStep;
    m_nVK = std::max(vx::edit::IntegerDigits(minimum), vx::edit::IntegerDigits(maximum)) + 1;
    DynMaske();
    return 1;
}

void CVelFloatEdit::GetRange(double& minimum, double& maximum) const
{
    minimum = m_dMin;
    maximum = m_dMax;
}

int CVelFloatEdit::GetValue(double* value, int validate)
{
    if (value == nullptr)
        return 0;
    *value = vx::edit::ParseAmountText(static_cast<const char*>(TypedText()), m_cDez);
    return validate ? Validate(value) : 1;
}

int CVelFloatEdit::SetValue(double value)
{
    if (!std::isfinite(value))
        return 0;
    EnsureMask();
    // When the user is in the field and both values format alike, the typed text and caret are
    // left untouched. For example, with two places, typed 1.5 and SetValue(1.499) both give 1.50.
    if (m_hWnd != nullptr && ::GetFocus() == m_hWnd && !TypedText().IsEmpty()) {
        double shown = 0.0;
        GetValue(&shown, 0);
        const bool trim = (m_dwBehaviorMode & BehaviorNoTrailingZeros) != 0;
        if (vx::edit::FormatAmountText(shown, m_nNK, m_cDez, trim) ==
            vx::edit::FormatAmountText(value, m_nNK, m_cDez, trim))
            return 1;   // the user's own text stays as typed
    }
    ShowValue(value, -1);
    return 1;
}

int CVelFloatEdit::Validate(double* value)
{
    if (value == nullptr)
        return 1;
    if (std::isnan(*value)) {
        *value = std::max(m_dMin, std::min(0.0, m_dMax));
        return 0;
    }
    // Validate uses the raw bounds, not ShownRange.
    if (*value < m_dMin) {
        *value = m_dMin;
        return 0;
    }
    if (*value > m_dMax) {
        *value = m_dMax;
        return 0;
    }
    return 1;
}

void CVelFloatEdit::ShowValue(double value, int caret)
{
    const bool trim = (m_dwBehaviorMode & BehaviorNoTrailingZeros) != 0;
    const auto parts = vx::edit::CleanNumber(vx::edit::FormatAmountText(value, m_nNK, m_cDez, trim), m_cDez, true);
    if (caret < 0)
        caret = parts.Length();
    ShowParts(parts, caret, caret, caret);
}

void CVelFloatEdit::ShownRange(double& minimum, double& maximum) const
{
    // A bound is rounded to the shown places and, where that took it outside
    // the range, moved one place inward; both through the text, so the
    // result is exactly what the field shows and reads back.
    const auto inward = [this](double bound, bool lower) {
        if (!std::isfinite(bound))
            return bound;
        const auto shown = [this](double value) {
            // Always uses '.' and no trimming, so the round trip does not depend on m_cDez.
            return vx::edit::ParseAmountText(vx::edit::FormatAmountText(value, m_nNK, '.', false), '.');
        };
        const double rounded = shown(bound);
        // For example, with two places a minimum of 0.123 that formats to 0.12 lies below the
        // bound and is moved up one place to 0.13.
        if (lower ? rounded >= bound : rounded <= bound)
            return rounded;
        // The exponent is capped at 17 places.
        const double unit = std::pow(10.0, -std::min(m_nNK, 17));
        return shown(lower ? rounded + unit : rounded - unit);
    };
    minimum = inward(m_dMin, true);
    maximum = inward(m_dMax, false);
    // Bounds closer together than one place can cross, and in that case the raw bounds are kept.
    if (minimum > maximum) {
        minimum = m_dMin;
        maximum = m_dMax;
    }
}

double CVelFloatEdit::ClampShown(double value) const
{
    double minimum = 0.0;
    double maximum = 0.0;
    ShownRange(minimum, maximum);
    if (std::isnan(value))
        return std::max(minimum, std::min(0.0, maximum));
    return value < minimum ? minimum : (value > maximum ? maximum : value);
}

void CVelFloatEdit::IncValue(double step)
{
    EnsureMask();
    double value = 0.0;
    GetValue(&value, 0);
    // The value is clamped to the shown range, so the stepped value reads back inside it. The
    // caret moves to the start.
    ShowValue(ClampShown(value + step), 0);
    m_bModify = 1;
    NotifyParent(EN_CHANGE);
}

void CVelFloatEdit::Inc(int step)
{
    if (m_hWnd == nullptr || !(GetStyle() & WS_VSCROLL))
        return;
    IncValue(step < 0 ? -m_dStep : m_dStep);
}

// ---- Leaving --------------------------------------------------------------------------

int CVelFloatEdit::ClampForLeaving()
{
    double value = 0.0;
    GetValue(&value, 0);
    const double clamped = ClampShown(value);
    if (clamped == value)
        return 0;
    ShowValue(clamped, 0);
    // Returns 1 when the value was lowered, -1 when it was raised, and 0 when it was already
    // inside the range.
    return clamped < value ? 1 : -1;
}

void CVelFloatEdit::ShowStandardForm()
{
    double value = 0.0;
    GetValue(&value, 0);
    // Rewrites the typed text in the formatted form of its own value.
    ShowValue(value, 0);
}

// ---- Currency button --------------------------------------------------------------------

int CVelFloatEdit::ActivateCurrencyBtn(int activate, UINT buttonId)
{
    if (!activate) {
        RemoveCurrencyButton();
        return 1;
    }
    if (m_pCurBtn != nullptr)
        return 1;
    CWnd* parent = GetParent();
    if (m_hWnd == nullptr || parent == nullptr)
        return 0;
    // The button takes the right end of the field's place.
    CRect field;
    GetWindowRect(&field);
    parent->ScreenToClient(&field);
    // For example, a 200x24 field gets a button width of min(48, 100) = 48, so the field shrinks
    // to 152.
    const int width = std::min(field.Height() * 2, field.Width() / 2);
    auto button = std::make_unique<CCurrencyButton>();
    // The unique_ptr frees the button if Create fails, and the field keeps its size.
    if (!button->Create(CRect(field.right - width, field.top, field.right, field.bottom), parent, buttonId))
        return 0;
    SetWindowPos(nullptr, 0, 0, field.Width() - width, field.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_pCurBtn = button.release();
    return 1;
}

void CVelFloatEdit::RemoveCurrencyButton()
{
    if (m_pCurBtn == nullptr)
        return;
    // The width is given back only while both windows still exist.
    if (m_pCurBtn->m_hWnd != nullptr && m_hWnd != nullptr && ::IsWindow(m_hWnd)) {
        // The field gets its place back.
        CRect button;
        m_pCurBtn->GetWindowRect(&button);
        CRect field;
        GetWindowRect(&field);
        SetWindowPos(nullptr, 0, 0, field.Width() + button.Width(), field.Height(),
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (m_pCurBtn->m_hWnd != nullptr)
        m_pCurBtn->DestroyWindow();
    delete m_pCurBtn;
    m_pCurBtn = nullptr;
}

void CVelFloatEdit::OnDestroy()
{
    // The button goes with the field, without giving the place back.
    if (m_pCurBtn != nullptr) {
        if (m_pCurBtn->m_hWnd != nullptr)
            m_pCurBtn->DestroyWindow();
        delete m_pCurBtn;
        m_pCurBtn = nullptr;
    }
    CVelNumEdit::OnDestroy();
}

// ---- Dialog data exchange ---------------------------------------------------------------

namespace
{
struct AmountLimits
{
    double minimum;
    double maximum;
    int negativeAllowed;
};

void ExchangeFloat(CDataExchange* pDX, int nIDC, double& value, const AmountLimits* limits, int validate)
{
    CVelFloatEdit* edit = vx::edit::DlgItemControl<CVelFloatEdit>(pDX, nIDC);
    if (edit == nullptr)
        return;
    if (limits != nullptr) {
        double minimum = limits->minimum;
        const double maximum = limits->maximum;
        // Both limits at 0 means no limits were given.
        if (minimum == 0 && maximum == 0) {
            if (!limits->negativeAllowed)
                edit->SetRange(0, kWidestRange);
        } else {
            if (!limits->negativeAllowed && minimum < 0)
                minimum = 0;
            // For example, -5..-1 without negatives becomes 0..-1, and the range is left
            // untouched.
            if (!(maximum < minimum))
                edit->SetRange(minimum, maximum, kDefaultStep);
        }
    }
    if (pDX->m_bSaveAndValidate)
        edit->GetValue(&value, validate);
    else
        edit->SetValue(value);
}
}

void DDX_VelFloat(CDataExchange* pDX, int nIDC, double& value)
{
    ExchangeFloat(pDX, nIDC, value, nullptr, 0);
}

void DDX_VelFloat(CDataExchange* pDX, int nIDC, double& value, int validate)
{
    if (CVelFloatEdit* edit = vx::edit::DlgItemControl<CVelFloatEdit>(pDX, nIDC); edit != nullptr) {
        CString mask;
        edit->GetMask(mask);
        // The default mask is set only when the control has none.
        if (mask.IsEmpty())
            edit->SetMask("XXXXXX");
    }
    ExchangeFloat(pDX, nIDC, value, nullptr, validate);
}

void DDX_VelFloat(CDataExchange* pDX, int nIDC, double& value, double minimum, double maximum, int negativeAllowed)
{
    const AmountLimits limits{minimum, maximum, negativeAllowed};
    ExchangeFloat(pDX, nIDC, value, &limits, 0);
}

void DDX_VelFloat(CDataExchange* pDX, int nIDC, double& value, double minimum, double maximum, int negativeAllowed,
                  int validate)
{
    const AmountLimits limits{minimum, maximum, negativeAllowed};
    ExchangeFloat(pDX, nIDC, value, &limits, validate);
}
