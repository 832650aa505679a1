// Dialog data exchange with the date edits: DDX_VelDatum and DDX_VelGebDatum
// in all their forms. Each finds the control, sets the range where limits are
// given, then reads the value (saving) or shows it (loading).
#include "edit/CVelDateEdit.h"
#include "edit/CVelGebDateEdit.h"
#include "frame/NumberFormatAndChecks.h"
#include "platform/ui/Ui.h"

namespace
{
// Returns null for a null pDX or an item that is not of type Edit. Every caller then leaves the
// member unchanged.
template <class Edit>
Edit* DateEditOf(CDataExchange* pDX, int nIDC)
{
    if (pDX == nullptr)
        return nullptr;
    // PrepareEditCtrl records the control in the exchange, so a later failure in the same exchange
    // returns focus to it.
    HWND item = pDX->PrepareEditCtrl(nIDC);
    Edit* edit = DYNAMIC_DOWNCAST(Edit, CWnd::FromHandlePermanent(item));
    // An item that is not such an edit is the dialog's mistake: reported, and
    // the member left alone.
    VX_ASSERT(edit != nullptr);
    return edit;
}

// Limits count unless both are 0 or they are out of order.
void ApplyLimits(CVelDateEditBase& edit, const CDate* minimum, const CDate* maximum)
{
    if (minimum == nullptr || maximum == nullptr)
        return;
    if ((*minimum == 0L && *maximum == 0L) || *minimum > *maximum)
        return;
    edit.SetRange(*minimum, *maximum);
}

void ExchangeDate(CDataExchange* pDX, int nIDC, CDate& value, const CDate* minimum, const CDate* maximum,
                  int validate)
{
    CVelDateEdit* edit = DateEditOf<CVelDateEdit>(pDX, nIDC);
    if (edit == nullptr)
        return;
    // The limits are applied before reading, so GetValue validates against the new range rather
    // than the previous one.
    ApplyLimits(*edit, minimum, maximum);
    if (pDX->m_bSaveAndValidate)
        edit->GetValue(&value, validate);
    else
        edit->SetValue(value);
}

void ExchangeDate(CDataExchange* pDX, int nIDC, VX_DATE& value, const CDate* minimum, const CDate* maximum,
                  int validate)
{
    // The value is copied back in both directions, so on loading it is rewritten with its own
    // round trip through CDate.
    CDate date(value);
    ExchangeDate(pDX, nIDC, date, minimum, maximum, validate);
    value = date;
}

// Day and month travel with the value both ways: filled by GetValue on saving, handed to SetValue
// on loading.
void ExchangeBirthDate(CDataExchange* pDX, int nIDC, CDate& value, const CDate* minimum, const CDate* maximum,
                       int validate, long& day, long& month)
{
    CVelGebDateEdit* edit = DateEditOf<CVelGebDateEdit>(pDX, nIDC);
    if (edit == nullptr)
        return;
    ApplyLimits(*edit, minimum, maximum);
    if (pDX->m_bSaveAndValidate)
        edit->GetValue(&value, day, month, validate);
    else
        edit->SetValue(value, day, month);
}

void ExchangeBirthDate(CDataExchange* pDX, int nIDC, VX_DATE& value, const CDate* minimum, const CDate* maximum,
                       int validate, long& day, long& month)
{
    CDate date(value);
    ExchangeBirthDate(pDX, nIDC, date, minimum, maximum, validate, day, month);
    value = date;
}
}

// ---- Dates ---------------------------------------------------------------------------

void DDX_VelDatum(CDataExchange* pDX, int nIDC, CDate& value)
{
    // Forms without limits pass null pointers, so any range set earlier on the edit stays in
    // force.
    ExchangeDate(pDX, nIDC, value, nullptr, nullptr, 0);
}

void DDX_VelDatum(CDataExchange* pDX, int nIDC, CDate& value, int validate)
{
    ExchangeDate(pDX, nIDC, value, nullptr, nullptr, validate);
}

void DDX_VelDatum(CDataExchange* pDX, int nIDC, CDate& value, CDate minimum, CDate maximum)
{
    // The limits are local copies, and their addresses are valid only for this call.
    ExchangeDate(pDX, nIDC, value, &minimum, &maximum, 0);
}

void DDX_VelDatum(CDataExchange* pDX, int nIDC, CDate& value, CDate minimum, CDate maximum, int validate)
{
    ExchangeDate(pDX, nIDC, value, &minimum, &maximum, validate);
}

void DDX_VelDatum(CDataExchange* pDX, int nIDC, VX_DATE& value)
{
    ExchangeDate(pDX, nIDC, value, nullptr, nullptr, 0);
}

void DDX_VelDatum(CDataExchange* pDX, int nIDC, VX_DATE& value, int validate)
{
    ExchangeDate(pDX, nIDC, value, nullptr, nullptr, validate);
}

void DDX_VelDatum(CDataExchange* pDX, int nIDC, VX_DATE& value, long minimum, long maximum)
{
    // Long limits are turned into dates by the CDate constructor before the both-zero and order
    // checks.
    const CDate low(minimum);
    const CDate high(maximum);
    ExchangeDate(pDX, nIDC, value, &low, &high, 0);
}

void DDX_VelDatum(CDataExchange* pDX, int nIDC, VX_DATE& value, long minimum, long maximum, int validate)
{
    const CDate low(minimum);
    const CDate high(maximum);
    ExchangeDate(pDX, nIDC, value, &low, &high, validate);
}

void DDX_VelDatum(CDataExchange* pDX, int nIDC, VX_DATE& value, VX_DATE minimum, VX_DATE maximum)
{
    const CDate low(minimum);
    const CDate high(maximum);
    ExchangeDate(pDX, nIDC, value, &low, &high, 0);
}

void DDX_VelDatum(CDataExchange* pDX, int nIDC, VX_DATE& value, VX_DATE minimum, VX_DATE maximum, int validate)
{
    const CDate low(minimum);
    const CDate high(maximum);
    ExchangeDate(pDX, nIDC, value, &low, &high, validate);
}

// ---- Birth dates -----------------------------------------------------------------------

void DDX_VelGebDatum(CDataExchange* pDX, int nIDC, CDate& value, long& day, long& month)
{
    // The birth date forms mirror the date forms above, with day and month passed through on every
    // path.
    ExchangeBirthDate(pDX, nIDC, value, nullptr, nullptr, 0, day, month);
}

void DDX_VelGebDatum(CDataExchange* pDX, int nIDC, CDate& value, int validate, long& day, long& month)
{
    ExchangeBirthDate(pDX, nIDC, value, nullptr, nullptr, validate, day, month);
}

void DDX_VelGebDatum(CDataExchange* pDX, int nIDC, CDate& value, CDate minimum, CDate maximum, long& day,
                     long& month)
{
    ExchangeBirthDate(pDX, nIDC, value, &minimum, &maximum, 0, day, month);
}

void DDX_VelGebDatum(CDataExchange* pDX, int nIDC, CDate& value, CDate minimum, CDate maximum, int validate,
                     long& day, long& month)
{
    ExchangeBirthDate(pDX, nIDC, value, &minimum, &maximum, validate, day, month);
}

void DDX_VelGebDatum(CDataExchange* pDX, int nIDC, VX_DATE& value, long& day, long& month)
{
    ExchangeBirthDate(pDX, nIDC, value, nullptr, nullptr, 0, day, month);
}

void DDX_VelGebDatum(CDataExchange* pDX, int nIDC, VX_DATE& value, int validate, long& day, long& month)
{
    ExchangeBirthDate(pDX, nIDC, value, nullptr, nullptr, validate, day, month);
}

void DDX_VelGebDatum(CDataExchange* pDX, int nIDC, VX_DATE& value, long minimum, long maximum, long& day,
                     long& month)
{
    const CDate low(minimum);
    const CDate high(maximum);
    ExchangeBirthDate(pDX, nIDC, value, &low, &high, 0, day, month);
}

void DDX_VelGebDatum(CDataExchange* pDX, int nIDC, VX_DATE& value, long minimum, long maximum, int validate,
                     long& day, long& month)
{
    const CDate low(minimum);
    const CDate high(maximum);
    ExchangeBirthDate(pDX, nIDC, value, &low, &high, validate, day, month);
}

void DDX_VelGebDatum(CDataExchange* pDX, int nIDC, VX_DATE& value, VX_DATE minimum, VX_DATE maximum, long& day,
                     long& month)
{
    const CDate low(minimum);
    const CDate high(maximum);
    ExchangeBirthDate(pDX, nIDC, value, &low, &high, 0, day, month);
}

void DDX_VelGebDatum(CDataExchange* pDX, int nIDC, VX_DATE& value, VX_DATE minimum, VX_DATE maximum, int validate,
                     long& day, long& month)
{
    const CDate low(minimum);
    const CDate high(maximum);
    ExchangeBirthDate(pDX, nIDC, value, &low, &high, validate, day, month);
}
