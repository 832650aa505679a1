// The showcase page of the formatted edits: picture fields (a German postcode
// and a tax number), a field with case rules, a read-only field and one with
// spin arrows; an amount, an integer with leading zeros and a time.
#include <string>

#include "demo/DemoPages.h"
#include "edit/Edit.h"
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

// The page grows to show every field it holds.
void GrowToFit(CWnd* parent, int bottom)
{
    CRect client;
    parent->GetClientRect(&client);
    if (client.bottom >= bottom)
        return;
    CRect window;
    parent->GetWindowRect(&window);
    parent->SetWindowPos(nullptr, 0, 0, window.Width(), window.Height() + bottom - client.bottom,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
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
    GrowToFit(parent, y + 2);
    if (screenshotPng != nullptr) {
        vx::ui::PaintAll();
        vx::ui::SaveWindowPng(parent->m_hWnd, screenshotPng);
    }
}
