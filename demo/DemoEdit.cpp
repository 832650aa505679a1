// The showcase page of the formatted edits: picture fields (a German postcode
// and a tax number), a field with case rules, a read-only field and one with
// spin arrows; an amount, an integer with leading zeros and a time; a date
// field with its calendar button, a birth date with an unknown day, and an
// open month calendar.
#include <algorithm>
#include <string>

#include "date/CMonthCalendar.h"
#include "demo/DemoPages.h"
#include "edit/Edit.h"
#include "platform/backend/Backend.h"
#include "platform/gfx/Gfx.h"
#include "platform/ui/Ui.h"

namespace
{
struct Field
{
    const char* label;
    const char* mask;
    const char* data;
    DWORD extraStyle;
    bool readOnly;
};

const Field kFields[] = {
    {"Postleitzahl", "99999", "10115", 0, false},
    {"Steuernummer", "99//999//99999", "2181508150", 0, false},
    {"Kennzeichen", "UUU-UU 9999", "", 0, false},
    {"Kundennummer", "K-99999", "4711", 0, true},
    {"Menge", "9999", "12", WS_VSCROLL, false},
};

void AddLabel(HWND parent, const char* text, int y)
{
    ::CreateWindowExA(0, "STATIC", text, WS_CHILD | WS_VISIBLE, 10, y + 3, 110, 18, parent, nullptr, nullptr,
                      nullptr);
}

// ---- Dates ------------------------------------------------------------------------
constexpr UINT kDateField = 3100;
constexpr UINT kBirthField = 3101;
constexpr UINT kCalendar = 3102;

// The page's calendar goes with its window.
class PageCalendar : public CMonthCalendar
{
protected:
    void PostNcDestroy() override
    {
        CMonthCalendar::PostNcDestroy();
        delete this;
    }
};

template <class Edit>
Edit* AddDateEdit(CWnd* parent, const char* label, UINT id, int y)
{
    AddLabel(parent->m_hWnd, label, y);
    auto* edit = new Edit;
    edit->m_bAutoDelete = 1;
    if (!edit->Create(WS_VISIBLE | WS_BORDER | WS_TABSTOP, CRect(130, y, 330, y + 24), parent, id)) {
        delete edit;
        return nullptr;
    }
    return edit;
}

// A date field with the calendar button, a birth date whose day is unknown,
// and an open calendar beside the fields; the page grows to hold them.
void AddDateBlock(CWnd* parent, int y)
{
    if (auto* date = AddDateEdit<CVelDateEdit>(parent, "Belegdatum", kDateField, y)) {
        date->ModifyBehaviorMode(CVelDateEditBase::CalendarButton, 0);
        date->SetValue(CDate(14, 3, 2025));
    }
    if (auto* birth = AddDateEdit<CVelGebDateEdit>(parent, "Geburtsdatum", kBirthField, y + 32))
        birth->SetValue(CDate(15, 5, 1960), 0, 5);

    auto* calendar = new PageCalendar;
    if (!calendar->Create(WS_VISIBLE | WS_BORDER | MCS_WEEKNUMBERS, CRect(350, 10, 500, 150), parent, kCalendar)) {
        delete calendar;
        return;
    }
    RECT needed{};
    calendar->SendMessage(MCM_GETMINREQRECT, 0, reinterpret_cast<LPARAM>(&needed));
    calendar->SetWindowPos(nullptr, 350, 10, needed.right + 2, needed.bottom + 2, SWP_NOZORDER | SWP_NOACTIVATE);
    SYSTEMTIME chosen = CMonthCalendar::TimeOf(CDate(14, 3, 2025));
    calendar->SendMessage(MCM_SETCURSEL, 0, reinterpret_cast<LPARAM>(&chosen));

    // The page takes what its controls need, with a margin.
    CRect needs(0, 0, 0, 0);
    for (CWnd* child = parent->GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT)) {
        CRect rect;
        child->GetWindowRect(&rect);
        parent->ScreenToClient(&rect);
        needs.UnionRect(&needs, &rect);
    }
    CRect client;
    parent->GetClientRect(&client);
    CRect window;
    parent->GetWindowRect(&window);
    const int width = window.Width() + std::max(0, needs.right + 10 - client.Width());
    const int height = window.Height() + std::max(0, needs.bottom + 10 - client.Height());
    parent->SetWindowPos(nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// ---- Numbers and times: an amount with its currency, an integer with a
// minimum length and a working time ----------------------------------------------

// Places a field made by the caller under its label; the field belongs to its
// window from then on.
bool PlaceField(CWnd* parent, CVelEdit* edit, const char* label, int& y, UINT& id)
{
    AddLabel(parent->m_hWnd, label, y);
    edit->m_bAutoDelete = 1;
    if (!edit->Create(WS_VISIBLE | WS_BORDER | WS_TABSTOP, CRect(130, y, 330, y + 24), parent, id++)) {
        delete edit;
        return false;
    }
    y += 32;
    return true;
}

void AddNumberFields(CWnd* parent, int& y, UINT& id)
{
    auto* amount = new CVelFloatEdit;
    if (PlaceField(parent, amount, "Betrag", y, id)) {
        amount->SetMask("9999999999,99");
        amount->SetValue(1234567.89);
        amount->ActivateCurrencyBtn(1, id++);
    }
    auto* number = new CVelIntEdit;
    if (PlaceField(parent, number, "Kostenstelle", y, id)) {
        number->SetRange(0, 99999);
        number->SetMinLen(5);
        number->SetValue(42);
    }
    auto* time = new CVelTimeEdit;
    if (PlaceField(parent, time, "Arbeitsbeginn", y, id))
        time->SetValue(7, 30);
}
}

// Builds the page inside `parent` (a top-level window or a dialog). The
// controls belong to their windows and go with them. With `screenshotPng`
// the page is painted and written there as PNG (headless showcase).
void DemoEditPage(CWnd* parent, const char* screenshotPng)
{
    if (parent == nullptr || parent->GetSafeHwnd() == nullptr)
        return;
    CVelEdit::RegisterControlClasses(nullptr);
    int y = 10;
    UINT id = 3000;
    for (const Field& field : kFields) {
        AddLabel(parent->m_hWnd, field.label, y);
        auto* edit = new CVelPicEdit;
        edit->m_bAutoDelete = 1;
        const DWORD style = WS_VISIBLE | WS_BORDER | WS_TABSTOP | field.extraStyle;
        if (!edit->Create(style, CRect(130, y, 330, y + 24), parent, id++)) {
            delete edit;
            continue;
        }
        edit->SetMask(field.mask);
        if (field.data[0] != 0)
            edit->SetData(field.data);
        edit->SetReadOnly(field.readOnly ? 1 : 0);
        y += 32;
    }
    AddNumberFields(parent, y, id);
    AddDateBlock(parent, y);
    if (screenshotPng != nullptr) {
        vx::ui::PaintAll();
        vx::ui::SaveWindowPng(parent->m_hWnd, screenshotPng);
    }
}

bool DemoCalendarPicture(CWnd* page, const char* pngPath)
{
    auto* date = page != nullptr ? DYNAMIC_DOWNCAST(CVelDateEdit, page->GetDlgItem(kDateField)) : nullptr;
    if (date == nullptr || pngPath == nullptr)
        return false;
    date->SetFocus();
    date->OnSelectDate();
    if (date->GetDropDown() == nullptr)
        return false;
    // The page with the calendar open under the field.
    CRect area;
    page->GetWindowRect(&area);
    CRect popup;
    date->GetDropDown()->GetWindowRect(&popup);
    area.UnionRect(&area, &popup);
    area.InflateRect(0, 0, 8, 8);
    vx::ui::PaintAll();
    const bool written = vx::backend::CaptureScreen(area, pngPath);
    date->CloseDropDown(CVelDateEditBase::DropDownEnd::Cancelled);
    return written;
}
