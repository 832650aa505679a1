// vxdemo: the showcase application of the toolkit. Each screen is a window of
// standard and formatted controls. With a display (SDL) the windows are
// interactive; headless, or with --screenshot, every screen is written as a
// PNG file and the program reports what it wrote.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "demo/DemoPages.h"
#include "platform/backend/Backend.h"
#include "platform/backend/SdlDisplay.h"
#include "platform/backend/WindowedMessageBox.h"
#include "platform/core/ModuleRegistry.h"
#include "vxtool.h"

// The showcase's own texts and menus (compiled from demo.rc).
const VxResourceTable& DemoResources();

namespace
{
// Control ids of the gallery.
enum : int
{
    IDC_NAME = 1001,
    IDC_CITY,
    IDC_NOTES,
    IDC_COUNTRY,
    IDC_CATEGORIES,
    IDC_NEWSLETTER,
    IDC_INVOICE_MAIL,
    // CheckRadioButton in OnInitDialog treats every id from IDC_PAY_TRANSFER to IDC_PAY_CASH as
    // one range, so these three must stay consecutive and in this order.
    IDC_PAY_TRANSFER,
    IDC_PAY_DEBIT,
    IDC_PAY_CASH,
    IDC_PAYMENT_GROUP,
    IDC_MESSAGE,
    IDC_COUNT,
    IDC_COUNT_SPIN,
};

// Resources of the showcase (demo.rc).
enum : UINT
{
    // These values must match the identifiers in the compiled resources. ShowContextMenu compares
    // the menu's returned command against the ID_GALLERY values, which count on from 30101.
    IDS_RECORDS = 30001,
    IDS_MODE = 30002,
    IDR_GALLERY_MENU = 30100,
    ID_GALLERY_COPY = 30101,
    ID_GALLERY_PASTE,
    ID_GALLERY_GRID,
    ID_GALLERY_DELETE,
    ID_GALLERY_ABOUT,
};

// OnTimer tells this timer apart by its id and hands every other timer to CDialog.
constexpr UINT_PTR kMenuPictureTimer = 7;

// Texts are code page 1252 (the system's own strings).
const char* const kCountries[] = {"Deutschland", "\xD6sterreich", "Schweiz", "Luxemburg"};
const char* const kCategories[] = {"Gro\xDFhandel", "Einzelhandel", "Handwerk", "Dienstleistung", "Beh\xF6rde"};

vx::ui::DialogItemTemplate Item(const char* className, const char* text, int id, DWORD style, int x, int y, int cx,
                                int cy)
{
    vx::ui::DialogItemTemplate item;
    item.className = className;
    item.text = text;
    item.id = id;
    // WS_VISIBLE is added to every item here, so callers pass only the remaining style bits.
    item.style = WS_VISIBLE | style;
    item.x = x;
    item.y = y;
    item.cx = cx;
    item.cy = cy;
    return item;
}

vx::ui::DialogTemplate GalleryTemplate()
{
    vx::ui::DialogTemplate t;
    t.caption = "Galerie";
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    t.cx = 280;
    t.cy = 202;   // room for the status bar below the buttons
    auto& items = t.items;
    items.push_back(Item("STATIC", "&Name:", -1, SS_LEFT, 7, 9, 40, 8));
    items.push_back(Item("EDIT", "Erika Mustermann", IDC_NAME, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 50, 7, 100, 12));
    items.push_back(Item("STATIC", "&Ort:", -1, SS_LEFT, 7, 25, 40, 8));
    items.push_back(Item("EDIT", "M\xFCnchen", IDC_CITY, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 50, 23, 100, 12));
    items.push_back(Item("STATIC", "&Land:", -1, SS_LEFT, 7, 41, 40, 8));
    // For a combo box the height includes the drop-down list, so 60 leaves room for the countries
    // when the list opens.
    items.push_back(Item("COMBOBOX", "", IDC_COUNTRY, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 50, 39, 100, 60));
    items.push_back(Item("STATIC", "&Bemerkung:", -1, SS_LEFT, 7, 57, 42, 8));
    items.push_back(Item("EDIT", "Lieferung bitte\r\nnur vormittags.", IDC_NOTES,
                         ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | WS_BORDER | WS_TABSTOP, 50, 55, 100, 28));
    items.push_back(Item("BUTTON", "&Newsletter abonnieren", IDC_NEWSLETTER, BS_AUTOCHECKBOX | WS_TABSTOP, 7, 90, 110,
                         10));
    items.push_back(Item("BUTTON", "&Rechnung per E-Mail", IDC_INVOICE_MAIL, BS_AUTOCHECKBOX | WS_TABSTOP, 7, 103,
                         110, 10));
    items.push_back(Item("BUTTON", "Zahlungsart", IDC_PAYMENT_GROUP, BS_GROUPBOX, 160, 7, 112, 54));
    // WS_GROUP on the first radio button starts the group that arrow keys move through; the next
    // control with WS_GROUP, the label below, ends it.
    items.push_back(Item("BUTTON", "\xDC&berweisung", IDC_PAY_TRANSFER, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP,
                         167, 19, 100, 10));
    items.push_back(Item("BUTTON", "&Lastschrift", IDC_PAY_DEBIT, BS_AUTORADIOBUTTON, 167, 32, 100, 10));
    items.push_back(Item("BUTTON", "&Barzahlung", IDC_PAY_CASH, BS_AUTORADIOBUTTON, 167, 45, 100, 10));
    items.push_back(Item("STATIC", "&Kategorie:", -1, SS_LEFT | WS_GROUP, 160, 66, 60, 8));
    items.push_back(Item("LISTBOX", "", IDC_CATEGORIES, LBS_NOTIFY | WS_BORDER | WS_VSCROLL | WS_TABSTOP, 160, 77, 112,
                         50));
    items.push_back(Item("STATIC", "&Anzahl:", -1, SS_LEFT, 7, 120, 40, 8));
    items.push_back(Item("EDIT", "", IDC_COUNT, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 50, 118, 36, 12));
    // UDS_AUTOBUDDY takes the control just before this one in the template as its buddy, so the
    // spin must follow the IDC_COUNT edit. UDS_SETBUDDYINT writes its position into that edit as a
    // number.
    items.push_back(Item("msctls_updown32", "", IDC_COUNT_SPIN,
                         UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_NOTHOUSANDS, 86, 118,
                         10, 12));
    items.push_back(Item("STATIC", "", -1, SS_ETCHEDFRAME - 2, 7, 135, 265, 2));
    items.push_back(Item("STATIC", "Alle Angaben sind freiwillig.", -1, SS_CENTER, 7, 142, 265, 8));
    items.push_back(Item("BUTTON", "OK", IDOK, BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP, 68, 168, 60, 14));
    items.push_back(Item("BUTTON", "Abbrechen", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 134, 168, 60, 14));
    items.push_back(Item("BUTTON", "&Meldung...", IDC_MESSAGE, BS_PUSHBUTTON | WS_TABSTOP, 212, 168, 60, 14));
    return t;
}

// The box behind "Meldung...".
const char* const kMessageText = "Die Angaben wurden gepr\xFC" "ft. Sollen sie gespeichert werden?";
const char* const kMessageCaption = "Galerie";
constexpr UINT kMessageStyle = MB_YESNO | MB_ICONQUESTION;

// The menu's texts without the key mark and the shortcut, for the status bar.
CString PlainMenuText(CMenu& menu, UINT id)
{
    CString text;
    menu.GetMenuString(id, text, MF_BYCOMMAND);
    const int tab = text.Find('\t');
    if (tab >= 0)
        text = text.Left(tab);
    text.Remove('&');
    return text;
}

// The gallery of standard controls; "Meldung..." shows a message box, the
// right mouse button a context menu, the status bar what was chosen.
class CGalleryDialog : public CDialog
{
public:
    // Headless pictures: where the open context menu is written.
    std::string m_menuPicture;

    CStatusBar& StatusBar() { return m_status; }

    // Opens the context menu at a screen point and carries out the choice.
    void ShowContextMenu(CPoint screen)
    {
        CMenu menu;
        // Without the menu resource or its first submenu, nothing is shown and nothing changes.
        if (!menu.LoadMenu(IDR_GALLERY_MENU))
            return;
        CMenu* popup = menu.GetSubMenu(0);
        if (popup == nullptr)
            return;
        // The grid item's check mark mirrors m_grid, and paste is enabled only while the clipboard
        // holds CF_TEXT; both are set fresh before each showing.
        popup->CheckMenuItem(ID_GALLERY_GRID, MF_BYCOMMAND | (m_grid ? MF_CHECKED : MF_UNCHECKED));
        popup->EnableMenuItem(ID_GALLERY_PASTE,
                              MF_BYCOMMAND | (::IsClipboardFormatAvailable(CF_TEXT) ? MF_ENABLED : MF_GRAYED));
        // The timer must be set before TrackPopupMenu, which does not return until the menu
        // closes. The timer fires while the menu is open, and OnTimer writes the picture and
        // closes the menu.
        if (!m_menuPicture.empty())
            SetTimer(kMenuPictureTimer, 30, nullptr);
        const UINT chosen = static_cast<UINT>(
            popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, screen.x, screen.y, this));
        // With TPM_RETURNCMD the choice comes back as the return value. A value of 0 means the
        // menu closed without a choice, as after the Escape sent from OnTimer.
        if (chosen == 0)
            return;
        // Only the grid item changes state and only the about item acts on its own; every choice
        // is then named in pane 0 of the status bar.
        if (chosen == ID_GALLERY_GRID)
            m_grid = !m_grid;
        if (chosen == ID_GALLERY_ABOUT)
            MessageBox("VxTool: Werkzeugkasten f\xFCr kaufm\xE4nnische Anwendungen", "\xDC" "ber VxTool",
                       MB_OK | MB_ICONINFORMATION);
        m_status.SetPaneText(0, "Gew\xE4hlt: " + PlainMenuText(*popup, chosen));
    }

    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        // The tool tips see mouse movement only through RelayEvent, and only once m_tips has a
        // window.
        if (m_tips.GetSafeHwnd() != nullptr)
            m_tips.RelayEvent(pMsg);
        return CDialog::PreTranslateMessage(pMsg);
    }

    void OnContextMenu(CWnd* /*pWnd*/, CPoint pos) override
    {
        // A position of (-1, -1) comes with a menu request from the keyboard. The menu then opens
        // 40 right and 60 down from the dialog's top-left corner.
        if (pos.x == -1 && pos.y == -1) {
            // From the keyboard (Shift+F10): below the focused control.
            CRect rect;
            GetWindowRect(&rect);
            pos = CPoint(rect.left + 40, rect.top + 60);
        }
        ShowContextMenu(pos);
    }

    void OnTimer(UINT_PTR nIDEvent) override
    {
        // Any other timer goes to the base class unchanged.
        if (nIDEvent != kMenuPictureTimer) {
            CDialog::OnTimer(nIDEvent);
            return;
        }
        // The menu is open now: write the screen with it, then close it.
        KillTimer(kMenuPictureTimer);
        CRect rect;
        // Only the dialog's own window rectangle is captured, and the outcome is kept for
        // MenuPictureWritten.
        GetWindowRect(&rect);
        m_menuPictureWritten = vx::backend::CaptureScreen(rect, m_menuPicture.c_str());
        vx::ui::sim::DeferInput later;
        // Closing the menu with Escape makes TrackPopupMenu return 0, so ShowContextMenu ends
        // without a choice.
        vx::ui::sim::KeyPress(VK_ESCAPE);
    }

    // Holds the outcome of the latest capture; it is false before any capture.
    bool MenuPictureWritten() const { return m_menuPictureWritten; }

    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        // UDM_SETRANGE32 takes the lower bound in wParam and the upper bound in lParam, which
        // gives 1 to 99. The start position 3 reaches the count edit through UDS_SETBUDDYINT.
        SendDlgItemMessage(IDC_COUNT_SPIN, UDM_SETRANGE32, 1, 99);
        SendDlgItemMessage(IDC_COUNT_SPIN, UDM_SETPOS32, 0, 3);
        // ID_SEPARATOR makes pane 0 the free message pane that later shows the chosen menu text.
        // The other two panes take their texts from string resources, and the 3 passed below is
        // this array's length.
        static const UINT indicators[] = {ID_SEPARATOR, IDS_RECORDS, IDS_MODE};
        if (m_status.Create(this) && m_status.SetIndicators(indicators, 3))
            m_status.SetPaneText(0, "Bereit");
        if (m_tips.Create(this)) {
            m_tips.AddTool(GetDlgItem(IDC_MESSAGE), "Zeigt eine R\xFC" "ckfrage als Meldung");
            m_tips.AddTool(GetDlgItem(IDC_NAME), "Vor- und Nachname");
            m_tips.Activate(TRUE);
        }
        for (const char* country : kCountries)
            SendDlgItemMessage(IDC_COUNTRY, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(country));
        // Index 0 selects the first entry of kCountries; LB_SETCURSEL below selects index 2, the
        // third category.
        SendDlgItemMessage(IDC_COUNTRY, CB_SETCURSEL, 0, 0);
        for (const char* category : kCategories)
            SendDlgItemMessage(IDC_CATEGORIES, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(category));
        SendDlgItemMessage(IDC_CATEGORIES, LB_SETCURSEL, 2, 0);
        CheckDlgButton(IDC_NEWSLETTER, BST_CHECKED);
        // Checks IDC_PAY_DEBIT and clears the other buttons in the id range.
        CheckRadioButton(IDC_PAY_TRANSFER, IDC_PAY_CASH, IDC_PAY_DEBIT);
        return TRUE;
    }

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (LOWORD(wParam) == IDC_MESSAGE && HIWORD(wParam) == BN_CLICKED) {
            MessageBox(kMessageText, kMessageCaption, kMessageStyle);
            return TRUE;
        }
        return CDialog::OnCommand(wParam, lParam);
    }

private:
    CStatusBar m_status;
    CToolTipCtrl m_tips;
    bool m_grid = true;
    bool m_menuPictureWritten = false;
};

// Where the screens go: PNG files (headless or --screenshot) or the screen.
class Screens
{
public:
    Screens(vx::backend::SdlDisplay* display, std::filesystem::path dir, bool capture)
        : m_display(display), m_dir(std::move(dir)), m_capture(capture)
    {
    }

    // Writes an area of the screen (a dialog with what is open over it).
    bool AddArea(const RECT& area, const char* fileName)
    {
        // On screen without capture there is nothing to write, which counts as success.
        if (!m_capture)
            return true;
        return Report((m_dir / fileName).string(), vx::backend::CaptureScreen(area, (m_dir / fileName).string().c_str()));
    }

    std::string PathOf(const char* fileName) const { return (m_dir / fileName).string(); }

    // Success is printed to standard output and failure to standard error. The return value is
    // written unchanged, so callers can chain it into their result.
    bool Report(const std::string& path, bool written)
    {
        if (!written) {
            std::fprintf(stderr, "vxdemo: %s konnte nicht geschrieben werden\n", path.c_str());
            return false;
        }
        std::printf("vxdemo: %s geschrieben\n", path.c_str());
        return true;
    }

    // Shows a finished screen; false when its picture could not be written.
    bool Add(HWND window, const char* fileName)
    {
        // A window that cannot be shown counts as failed and is not captured.
        if (m_display != nullptr && !m_display->Show(window)) {
            std::fprintf(stderr, "vxdemo: Fenster %s konnte nicht angezeigt werden\n", fileName);
            return false;
        }
        if (!m_capture)
            return true;
        const std::string path = (m_dir / fileName).string();
        // With a display the picture is taken from what it shows; headless, it is drawn from the
        // window itself.
        const bool written = m_display != nullptr ? m_display->CaptureShown(window, path.c_str())
                                                  : vx::backend::CaptureWindow(window, path.c_str());
        return Report(path, written);
    }

private:
    vx::backend::SdlDisplay* m_display;
    std::filesystem::path m_dir;
    bool m_capture;
};

// Pictures of what opens over the gallery: the country list, the context
// menu and a tool tip, each as the screen shows it.
bool GalleryPopupPictures(CGalleryDialog& gallery, Screens& screens)
{
    namespace sim = vx::ui::sim;
    // Each step is written as call && ok, so every picture is still attempted after an earlier one
    // failed.
    bool ok = true;
    CRect dialog;
    gallery.GetWindowRect(&dialog);
    // The dialog and whatever is open over it (a list or a tip may reach past it).
    const auto shown = [&dialog] {
        CRect area = dialog;
        for (HWND hWnd : vx::ui::TopLevelWindows()) {
            CRect rect;
            if (::IsWindowVisible(hWnd) && ::GetWindowRect(hWnd, &rect))
                area |= rect;
        }
        area.InflateRect(0, 0, 8, 8);
        return area;
    };

    HWND country = gallery.GetDlgItem(IDC_COUNTRY)->m_hWnd;
    ::SendMessageA(country, CB_SHOWDROPDOWN, TRUE, 0);
    // The list is opened by message before this picture and closed after it, so the following
    // pictures show the dialog without it.
    ok = screens.AddArea(shown(), "galerie-liste.png") && ok;
    ::SendMessageA(country, CB_SHOWDROPDOWN, FALSE, 0);

    // A nonempty m_menuPicture arms the timer in ShowContextMenu, which returns only after OnTimer
    // has written the picture and closed the menu. Clearing it afterwards keeps later right clicks
    // from capturing.
    gallery.m_menuPicture = screens.PathOf("galerie-menue.png");
    gallery.ShowContextMenu(CPoint(dialog.left + 120, dialog.top + 60));
    ok = screens.Report(gallery.m_menuPicture, gallery.MenuPictureWritten()) && ok;
    gallery.m_menuPicture.clear();

    // The pointer rests on "Meldung..." until the tip shows.
    HWND message = gallery.GetDlgItem(IDC_MESSAGE)->m_hWnd;
    // The point is in the button's client coordinates, and the clock is moved on by 800 before the
    // picture is taken.
    sim::MouseMove(message, POINT{20, 8});
    sim::AdvanceClock(800);
    ok = screens.AddArea(shown(), "galerie-tipp.png") && ok;
    sim::MouseMove(gallery.m_hWnd, POINT{5, 5});
    return ok;
}

void Usage()
{
    std::printf("Aufruf: vxdemo [--screenshot VERZEICHNIS]\n");
}
}

int main(int argc, char** argv)
{
    // The program's resources come first in the chain, before the library's.
    AfxSetResourceHandle(vx::ModuleRegistry::Register("vxdemo", &DemoResources(), reinterpret_cast<const void*>(&Usage)));
    std::string screenshotDir = "out";
    bool screenshotAsked = false;
    for (int i = 1; i < argc; ++i) {
        // A --screenshot with nothing after it falls through to the unknown-argument branch and
        // ends the program with 2.
        if (std::strcmp(argv[i], "--screenshot") == 0 && i + 1 < argc) {
            screenshotDir = argv[++i];
            screenshotAsked = true;
        } else if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            Usage();
            return 0;
        } else {
            std::fprintf(stderr, "vxdemo: unbekanntes Argument %s\n", argv[i]);
            Usage();
            // Exit codes are 0 for success or help, 2 for bad arguments and 1 for anything that
            // fails later.
            return 2;
        }
    }

    // A nonempty UnknownChoice is reported, and the program goes on without a display.
    if (vx::backend::UnknownChoice()[0] != '\0')
        std::fprintf(stderr, "vxdemo: VX_BACKEND=%s ist unbekannt, es wird ohne Anzeige gearbeitet\n",
                     vx::backend::UnknownChoice());
    vx::backend::SdlDisplay display;
    vx::backend::SdlDisplay* screen = nullptr;
    // Only the SDL choice tries to open a display; if that fails, the reason is printed and screen
    // stays null.
    if (vx::backend::Choose(true) == vx::backend::Kind::Sdl) {
        std::string reason;
        if (display.Open(&reason))
            screen = &display;
        else
            std::fprintf(stderr, "vxdemo: keine Anzeige (%s), es wird ohne Anzeige gearbeitet\n", reason.c_str());
    }
    // On screen, message boxes are real dialogs too.
    std::optional<vx::backend::ScopedWindowedMessageBoxes> windowedBoxes;
    // The optional lives until the end of main, so message boxes stay windowed through Run.
    if (screen != nullptr)
        windowedBoxes.emplace(*screen);
    // Without a screen every page becomes a picture; with one, only on request.
    const bool capture = screen == nullptr || screenshotAsked;

    const std::filesystem::path dir(screenshotDir);
    if (capture) {
        std::error_code error;
        // An existing directory is accepted. Any error, or a path that is not a directory
        // afterwards, stops the program before a window is made.
        std::filesystem::create_directories(dir, error);
        if (error || !std::filesystem::is_directory(dir)) {
            std::fprintf(stderr, "vxdemo: Verzeichnis %s kann nicht angelegt werden\n", screenshotDir.c_str());
            return 1;
        }
    }
    Screens screens(screen, dir, capture);
    bool ok = true;

    CGalleryDialog gallery;
    // The gallery is the only page whose failure ends the program; the later pages only set ok to
    // false.
    if (!gallery.CreateIndirect(GalleryTemplate(), nullptr)) {
        std::fprintf(stderr, "vxdemo: die Galerie konnte nicht erstellt werden\n");
        return 1;
    }
    gallery.ShowWindow(SW_SHOW);
    ok = screens.Add(gallery.m_hWnd, "galerie.png") && ok;
    if (capture)
        ok = GalleryPopupPictures(gallery, screens) && ok;

    // The edit page starts without items. DemoEditPage builds its controls inside it, and the null
    // path keeps it from writing a picture of its own.
    vx::ui::DialogTemplate editTemplate;
    editTemplate.caption = "Eingabefelder";
    editTemplate.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    editTemplate.x = 20;
    editTemplate.y = 20;
    editTemplate.cx = 230;
    editTemplate.cy = 100;
    CDialog editPage;
    if (editPage.CreateIndirect(editTemplate, nullptr)) {
        editPage.ShowWindow(SW_SHOW);
        DemoEditPage(&editPage, nullptr);
        ok = screens.Add(editPage.m_hWnd, "eingabefelder.png") && ok;
        if (capture)
            ok = screens.Report(screens.PathOf("kalender.png"),
                                DemoCalendarPicture(&editPage, screens.PathOf("kalender.png").c_str())) && ok;
    } else {
        std::fprintf(stderr, "vxdemo: die Seite der Eingabefelder konnte nicht erstellt werden\n");
        ok = false;
    }

    // The journal page; headless, its workbook goes next to the pictures.
    std::unique_ptr<CDialog> tablePage = DemoTablePage();
    if (tablePage != nullptr) {
        tablePage->ShowWindow(SW_SHOW);
        ok = screens.Add(tablePage->m_hWnd, "tabelle.png") && ok;
        if (capture && !DemoExportJournal(dir)) {
            std::fprintf(stderr, "vxdemo: das Buchungsjournal konnte nicht als Arbeitsmappe gespeichert werden\n");
            ok = false;
        }
    } else {
        ok = false;
    }

    // The message box as a picture of its own (on screen it comes on demand).
    if (capture) {
        // The box is built as an ordinary dialog from MessageBoxTemplate with the gallery's
        // constants, then captured and destroyed at once.
        vx::MessageBoxRecord box;
        box.text = kMessageText;
        box.caption = kMessageCaption;
        box.style = kMessageStyle;
        CDialog boxPage;
        if (boxPage.CreateIndirect(vx::backend::MessageBoxTemplate(box), nullptr)) {
            boxPage.ShowWindow(SW_SHOW);
            ok = screens.Add(boxPage.m_hWnd, "meldung.png") && ok;
            boxPage.DestroyWindow();
        } else {
            ok = false;
        }
    }

    // Interactive: the windows stay until the user closes them.
    if (screen != nullptr && !screenshotAsked && ok)
        screen->Run();

    // Windows are destroyed in the reverse order of their creation, each only if its window still
    // exists.
    if (tablePage != nullptr && tablePage->m_hWnd != nullptr)
        tablePage->DestroyWindow();
    if (editPage.m_hWnd != nullptr)
        editPage.DestroyWindow();
    if (gallery.m_hWnd != nullptr)
        gallery.DestroyWindow();
    return ok ? 0 : 1;
}
