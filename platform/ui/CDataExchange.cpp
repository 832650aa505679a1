/*
 * Implements dialog data exchange and CWnd::UpdateData. Each DDX_ function first fetches its
 * control with PrepareCtrl or PrepareEditCtrl, which also remembers it in m_idLastControl, then
 * either writes the member into the control (loading) or reads, parses and range-checks the
 * control into the member (saving). A bad value goes through FailWith: a message box, then Fail,
 * which moves the focus to the remembered control and throws a CUserException. UpdateData builds
 * the exchange, runs DoDataExchange and turns that exception into FALSE. Because the DDV_ checks
 * use the remembered control, each must follow the DDX_ call of its control.
 */
#include "platform/core/MisuseReport.h"
#include "platform/ui/CDataExchange.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/core/CUserException.h"
#include "platform/core/AfxExceptions.h"
#include "platform/core/NumberText.h"
#include "platform/sys/MessageBox.h"
#include "platform/ui/DialogApi.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/MessageApi.h"
#include "platform/ui/WindowApi.h"

// The messages of a failed exchange (the framework's own German texts).
namespace
{
constexpr const char* kEnterInteger = "Geben Sie eine ganze Zahl ein.";
constexpr const char* kEnterNumber = "Geben Sie eine Zahl ein.";
constexpr const char* kEnterPositive = "Geben Sie eine positive ganze Zahl ein.";

// Fail never returns, so a caller's next line after FailWith runs only when the value was good.
void FailWith(CDataExchange* pDX, const char* text)
{
    AfxMessageBox(text, MB_ICONEXCLAMATION);
    pDX->Fail();
}

CString ControlText(HWND control)
{
    // The buffer is sized from the reported length plus the terminator; copied is used as the real
    // length because the text can change or come back shorter, e.g. "12" gives length 2, a 3-char
    // buffer and a 2-char CString.
    const int length = GetWindowTextLengthA(control);
    std::string buffer(static_cast<std::size_t>(length) + 1, '\0');
    const int copied = GetWindowTextA(control, buffer.data(), length + 1);
    return CString(buffer.data(), copied);
}

// Whole numbers with optional blanks around them; the whole text must be the number.
bool ParseWhole(const CString& text, long long& value)
{
    // Leading blanks and tabs are skipped, and an empty or all-blank field is refused rather than
    // read as zero.
    const char* begin = text.GetString();
    while (*begin == ' ' || *begin == '\t')
        ++begin;
    if (*begin == '\0')
        return false;
    char* end = nullptr;
    // errno is cleared so ERANGE reports only this conversion; strtoll saturates on overflow and
    // ERANGE is what marks it.
    errno = 0;
    value = std::strtoll(begin, &end, 10);
    while (*end == ' ' || *end == '\t')
        ++end;
    // Trailing blanks are allowed but nothing else: "42 " passes, "42a" and "-" fail, the latter
    // because no digit was read and end stayed at begin.
    return errno != ERANGE && *end == '\0' && end != begin;
}
}

CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd)
{
}

HWND CDataExchange::PrepareCtrl(int nIDC)
{
    // With no dialog window the control stays null and the exchange fails just as for a missing
    // id.
    HWND control = nullptr;
    if (m_pDlgWnd != nullptr)
        control = ::GetDlgItem(CWnd::SafeHwnd(m_pDlgWnd), nIDC);
    if (control == nullptr) {
        vx::ReportMisuse("vxhost: dialog data exchange: no control with id %d", nIDC);
        Fail();
    }
    // Reset on every preparation so only PrepareEditCtrl marks the control as an edit; that flag
    // decides text selection in Fail and the limit in DDV_MaxChars.
    m_idLastControl = control;
    m_bEditLastControl = FALSE;
    return control;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC)
{
    HWND control = PrepareCtrl(nIDC);
    m_bEditLastControl = TRUE;
    return control;
}

void CDataExchange::Fail()
{
    // The focus moves only while saving, and only to a control that still exists.
    if (m_bSaveAndValidate && m_idLastControl != nullptr && ::IsWindow(m_idLastControl)) {
        // The user is taken to the field that was wrong, its text selected.
        ::SetFocus(m_idLastControl);
        if (m_bEditLastControl)
            ::SendMessageA(m_idLastControl, EM_SETSEL, 0, -1);
    }
    AfxThrowUserException();
    std::abort();   // not reached: the call above throws
}

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value)
{
    // Prepared as an edit so a following DDV_MaxChars can set the edit's length limit when
    // loading.
    HWND control = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = ControlText(control);
    else
        ::SetWindowTextA(control, value.GetString());
}

namespace
{
template <typename Number>
void ExchangeWhole(CDataExchange* pDX, int nIDC, Number& value, long long minimum, long long maximum,
                   const char* message)
{
    HWND control = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        long long parsed = 0;
        // Limits are checked in long long before narrowing, e.g. for UINT "-1" fails the minimum 0
        // and "4294967296" fails UINT32_MAX.
        if (!ParseWhole(ControlText(control), parsed) || parsed < minimum || parsed > maximum)
            FailWith(pDX, message);
        // The cast sees only in-range values, as a failed check has already thrown.
        value = static_cast<Number>(parsed);
    } else {
        char text[32];
        // A minimum of 0 marks an unsigned member, printed with %llu; 32 chars hold any 64-bit
        // number with sign and terminator.
        if (minimum < 0)
            std::snprintf(text, sizeof text, "%lld", static_cast<long long>(value));
        else
            std::snprintf(text, sizeof text, "%llu", static_cast<unsigned long long>(value));
        ::SetWindowTextA(control, text);
    }
}
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value)
{
    ExchangeWhole(pDX, nIDC, value, INT32_MIN, INT32_MAX, kEnterInteger);
}

void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value)
{
    ExchangeWhole(pDX, nIDC, value, 0, UINT32_MAX, kEnterPositive);
}

void DDX_Text(CDataExchange* pDX, int nIDC, long& value)
{
    // long is held to the 32-bit range whatever its width, so larger text is refused with the
    // integer message.
    ExchangeWhole(pDX, nIDC, value, INT32_MIN, INT32_MAX, kEnterInteger);
}

void DDX_Text(CDataExchange* pDX, int nIDC, double& value)
{
    HWND control = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        CString text = ControlText(control);
        // Surrounding blanks go first, so " 3,25 " becomes "3.25" after the replace.
        text.Trim();
        // Either separator is taken for the decimal point, whatever the
        // process locale says.
        text.Replace(',', '.');
        double parsed = 0.0;
        std::size_t consumed = 0;
        const bool read = vx::ParseDouble(text.GetString(), parsed, &consumed);
        // The whole text must be consumed, so "1.5x" fails, and infinities or NaN are refused too.
        if (!read || consumed != static_cast<std::size_t>(text.GetLength()) || !std::isfinite(parsed))
            FailWith(pDX, kEnterNumber);
        value = parsed;
    } else {
        CString text;
        // %.15g keeps up to 15 significant digits, so 0.1 is shown as "0.1" rather than with
        // binary noise.
        text.Format("%.15g", value);
        ::SetWindowTextA(control, text);
    }
}

void DDX_Check(CDataExchange* pDX, int nIDC, int& value)
{
    HWND control = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        // The reply is 0 unchecked, 1 checked or 2 indeterminate, stored as is.
        value = static_cast<int>(::SendMessageA(control, BM_GETCHECK, 0, 0));
    } else {
        if (value < 0 || value > 2)
            value = 0;   // out of range: shown as unchecked, as the framework does
        ::SendMessageA(control, BM_SETCHECK, static_cast<WPARAM>(value), 0);
    }
}

void DDX_Radio(CDataExchange* pDX, int nIDC, int& value)
{
    HWND control = pDX->PrepareCtrl(nIDC);
    // The group: this button and the radio buttons after it up to the next WS_GROUP.
    if (pDX->m_bSaveAndValidate)
        value = -1;
    int index = 0;
    // index advances for every sibling walked, non-radio windows included, so radio, label, radio
    // gives the radios indices 0 and 2.
    for (HWND button = control; button != nullptr; button = ::GetWindow(button, GW_HWNDNEXT), ++index) {
        // The first button's own WS_GROUP does not end the walk; only a later one does.
        if (button != control && (::GetWindowLongA(button, GWL_STYLE) & WS_GROUP))
            break;
        if (!(::SendMessageA(button, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON))
            continue;
        if (pDX->m_bSaveAndValidate) {
            if (::SendMessageA(button, BM_GETCHECK, 0, 0) == BST_CHECKED)
                value = index;
        } else {
            ::SendMessageA(button, BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED, 0);
        }
    }
}

void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    HWND control = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        index = static_cast<int>(::SendMessageA(control, CB_GETCURSEL, 0, 0));
    else
        ::SendMessageA(control, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND control = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        // Saving reads the window text, not a list entry, so typed text in the edit part is kept.
        value = ControlText(control);
    } else if (::SendMessageA(control, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                              reinterpret_cast<LPARAM>(value.GetString())) == CB_ERR) {
        ::SetWindowTextA(control, value.GetString());
    }
}

void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    HWND control = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        index = static_cast<int>(::SendMessageA(control, LB_GETCURSEL, 0, 0));
    else
        ::SendMessageA(control, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
    // A control already attached is left alone, so repeated exchanges subclass only once.
    if (rControl.GetSafeHwnd() != nullptr)
        return;
    HWND control = pDX->PrepareCtrl(nIDC);
    if (!rControl.SubclassWindow(control)) {
        vx::ReportMisuse("vxhost: dialog data exchange: control %d already has an object", nIDC);
        pDX->Fail();
    }
}

void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars)
{
    // Saving refuses longer text; loading instead sets EM_LIMITTEXT on the last prepared edit,
    // which must be the one this check belongs to.
    if (pDX->m_bSaveAndValidate && value.GetLength() > nChars) {
        CString text;
        text.Format("Geben Sie nicht mehr als %d Zeichen ein.", nChars);
        FailWith(pDX, text.GetString());
    } else if (!pDX->m_bSaveAndValidate && pDX->m_idLastControl != nullptr && pDX->m_bEditLastControl) {
        ::SendMessageA(pDX->m_idLastControl, EM_LIMITTEXT, static_cast<WPARAM>(nChars), 0);
    }
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal)
{
    // Checks only when saving, against the value the preceding DDX_ call has already stored.
    if (pDX->m_bSaveAndValidate && (value < minVal || value > maxVal)) {
        CString text;
        text.Format("Geben Sie eine ganze Zahl zwischen %d und %d ein.", minVal, maxVal);
        FailWith(pDX, text.GetString());
    }
}

BOOL CWnd::UpdateData(BOOL bSaveAndValidate)
{
    CDataExchange exchange(this, bSaveAndValidate);
    try {
        DoDataExchange(&exchange);
        return TRUE;
    } catch (CUserException* e) {
        // The user has been told already (and taken to the field).
        e->Delete();
        return FALSE;
    } catch (CException* e) {
        e->ReportError();
        e->Delete();
        return FALSE;
    }
}
