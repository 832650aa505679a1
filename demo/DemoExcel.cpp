// The showcase page "Tabelle": a booking journal in a grid and a button that
// hands it to the spreadsheet server, which saves it as a workbook.
#include <filesystem>
#include <memory>

#include "demo/DemoPages.h"
#include "platform/automation/Automation.h"
#include "platform/sys/HostPath.h"
#include "platform/ui/Ui.h"
#include "sheet/Sheet.h"

namespace
{
// The button's command id; OnCommand matches it against the low word of wParam.
constexpr int IDC_EXPORT = 3001;

struct Booking
{
    const char* date;   // day.month
    const char* account;
    const char* text;
    double amount;
};

// Texts are code page 1252.
const Booking kBookings[] = {
    {"02.01", "1200", "Er\xF6" "ffnungsbilanz Bank", 15230.40},
    {"05.01", "4930", "B\xFC" "robedarf M\xFCller & S\xF6hne", -84.99},
    {"09.01", "8400", "Rechnung 2025-0017 Gro\xDF" "handel Nord", 4760.00},
    {"14.01", "4210", "Miete Januar", -1450.00},
    {"21.01", "1800", "Privatentnahme", -500.00},
    {"28.01", "8400", "Rechnung 2025-0021 =Sonderposten", 1234.50},
};

// Columns: 0 number, 1 date, 2 account (kept as text), 3 text, 4 amount.
void FillJournal(CVelSheet& sheet)
{
    // The row count comes from the array size; row 0 holds the headers and bookings fill rows 1 to
    // rows, which is six with the current table.
    const long rows = static_cast<long>(sizeof kBookings / sizeof kBookings[0]);
    // The maximum is column 4 and row rows, which covers the five columns plus the header row and
    // one row per booking.
    sheet.vSetMaxColRow(4, rows);
    const char* headers[] = {"Nr.", "Datum", "Konto", "Buchungstext", "Betrag"};
    for (long c = 0; c <= 4; ++c)
        sheet.vSetStringData(c, 0, headers[c]);
    sheet.vSetCDateFormat(1, -2, 4, 2);
    sheet.vSetStringFormat(2, -2, 10, 1);
    sheet.vSetStringFormat(3, -2, 60, 1);
    sheet.vSetDoubleFormat(4, -2, 2, 3);
    sheet.vSetColWidthInTenthChars(3, 300);
    for (long r = 1; r <= rows; ++r) {
        const Booking& booking = kBookings[r - 1];
        CString number;
        number.Format("%ld", r);
        sheet.vSetStringData(0, r, number);
        const CString date(booking.date);
        // The first two characters and everything from position 3 on go to CDate as numbers,
        // together with the year 2025. For "14.01" that gives 14 and 1, so every date must keep
        // two digits, a separator, then the second number.
        sheet.vSetCDateData(1, r, CDate(static_cast<short>(atoi(date.Left(2))), static_cast<short>(atoi(date.Mid(3))), 2025));
        sheet.vSetStringData(2, r, booking.account);
        sheet.vSetStringData(3, r, booking.text);
        sheet.vSetDoubleData(4, r, booking.amount);
    }
    sheet.SetExcelOptions(1 | 2 | 4);
    sheet.SetExcelHeader("Buchungsjournal Januar 2025");
}

class CTablePage : public CDialog
{
public:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        FillJournal(m_journal);
        return TRUE;
    }

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (LOWORD(wParam) == IDC_EXPORT && HIWORD(wParam) == BN_CLICKED) {
            // The server saves into the export folder and says so on failure.
            m_journal.ExportToExcel("Buchungsjournal");
            return TRUE;
        }
        return CDialog::OnCommand(wParam, lParam);
    }

private:
    CVelSheet m_journal;
};
}

std::unique_ptr<CDialog> DemoTablePage()
{
    vx::ui::DialogTemplate page;
    page.caption = "Tabelle";
    page.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    page.x = 40;
    page.y = 40;
    page.cx = 220;
    page.cy = 60;
    vx::ui::DialogItemTemplate note;
    note.className = "STATIC";
    // The count in this text is written literally and does not follow kBookings.
    note.text = "Buchungsjournal Januar 2025 (6 Buchungen)";
    note.id = -1;
    note.style = WS_VISIBLE | SS_LEFT;
    note.x = 7;
    note.y = 9;
    note.cx = 206;
    note.cy = 8;
    vx::ui::DialogItemTemplate button;
    button.className = "BUTTON";
    button.text = "Nach &Excel exportieren";
    button.id = IDC_EXPORT;
    button.style = WS_VISIBLE | BS_PUSHBUTTON | WS_TABSTOP;
    button.x = 7;
    button.y = 30;
    button.cx = 100;
    button.cy = 14;
    page.items = {note, button};
    auto dialog = std::make_unique<CTablePage>();
    // On failure the unique_ptr frees the dialog and the caller gets null.
    if (!dialog->CreateIndirect(page, nullptr))
        return nullptr;
    return dialog;
}

bool DemoExportJournal(const std::filesystem::path& folder)
{
    // The showcase writes next to its pictures and leaves the user's setting
    // as it was.
    const CString previous = vx::workbook::WorkbookSettings::ExportFolderSetting();
    std::error_code ignored;
    // A workbook from an earlier run is removed first, so no old file stays behind after a failed
    // export. The error_code overload keeps a missing file from throwing.
    std::filesystem::remove(folder / "Buchungsjournal.xlsx", ignored);
    // The setting gets the absolute form of folder, passed through FromHostPath.
    vx::workbook::WorkbookSettings::SetExportFolder(vx::FromHostPath(std::filesystem::absolute(folder).string()));
    // A separate sheet is filled here, so the export needs no page window.
    CVelSheet journal;
    FillJournal(journal);
    // Only a return value of 0 from ExportToExcel counts as written. The previous setting is
    // restored in either case.
    const bool written = journal.ExportToExcel("Buchungsjournal") == 0;
    vx::workbook::WorkbookSettings::SetExportFolder(previous);
    return written;
}
