// The search history of the standard search box: an XML file in the user's
// application-data folder with one SearchText per text searched, and the
// list under the search box that offers the stored texts beginning with what
// is typed.
//
// The file is read, changed and replaced as a whole while the folder is
// locked, so two programs saving at once take turns; it is replaced through a
// temporary file, so a crash while saving leaves the old file. A file that
// cannot be read (damaged, or not ours) counts as empty and is replaced on
// the next save.
#include "sheet/CVelSheet.h"

#include "platform/sys/AtomicFile.h"
#include "platform/sys/FileApi.h"
#include "platform/sys/HostPath.h"
#include "platform/sys/SpecialFolders.h"
#include "platform/ui/CEdit.h"
#include "platform/ui/CListBox.h"

namespace
{
constexpr const char* kHistoryBelowAppData = "Velmora\\FilterHistory\\FilterHistory.xml";
constexpr int kListWidth = 200;
constexpr int kListHeight = 50;

bool FileExists(const CString& path)
{
    const DWORD attributes = GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The folder of a file path (without the last backslash).
CString FolderOf(const CString& path)
{
    const int slash = path.ReverseFind('\\');
    return slash < 0 ? CString() : path.Left(slash);
}

// Makes the folder and its parent; TRUE when the folder is there.
BOOL EnsureFolder(const CString& folder)
{
    CreateDirectoryA(FolderOf(folder), nullptr);
    CreateDirectoryA(folder, nullptr);
    const DWORD attributes = GetFileAttributesA(folder);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The stored texts; none for a missing, damaged or foreign file.
std::vector<CString> ReadHistory(const CString& path, CXmlDocument& document)
{
    std::vector<CString> texts;
    if (!FileExists(path) || !document.load(path) || document.documentElement().tagName() != "Data")
        return texts;
    for (const CXmlNode& entry : document.selectNodes("/Data/SearchText"))
        texts.push_back(entry.text());
    return texts;
}

// Control characters cannot stand in an XML file; a text holding them is not kept.
bool IsStorable(const CString& text)
{
    for (char ch : text.View()) {
        if (static_cast<unsigned char>(ch) < 0x20 && ch != '\t')
            return false;
    }
    return !text.IsEmpty();
}
}

CString CVelSheet::GetHistoryFilePath()
{
    char folder[MAX_PATH] = {};
    if (FAILED(SHGetFolderPathA(nullptr, CSIDL_APPDATA | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT, folder)))
        return CString();
    CString path;
    path.Format("%s\\%s", folder, kHistoryBelowAppData);
    return path;
}

void CVelSheet::ShowStdHistory(int on)
{
    m_filter.bHistoryOn = on;
}

int CVelSheet::IsStdHistory()
{
    return m_filter.bHistoryOn;
}

void CVelSheet::SaveStdSearch(CString text)
{
    if (!m_filter.bHistoryOn || !IsStorable(text))
        return;
    const CString path = GetHistoryFilePath();
    const CString folder = FolderOf(path);
    std::string hostFolder;
    if (path.IsEmpty() || !EnsureFolder(folder) || !vx::TryToHostPath(folder, hostFolder))
        return;
    const vx::DirectoryLock lock(hostFolder);

    CXmlDocument document;
    for (const CString& stored : ReadHistory(path, document)) {
        if (stored.CompareNoCase(text) == 0)
            return;
    }
    CXmlElement root = document.documentElement();
    if (root.IsNull() || root.tagName() != "Data") {
        document = CXmlDocument();
        document.appendChild(document.createProcessingInstruction("xml", "version='1.0' encoding=\"iso-8859-1\""));
        root = document.appendChild(document.createElement("Data"));
    }
    root.appendElement("SearchText", text);
    document.save(path);
}

void CVelSheet::PopulateListBox()
{
    CListBox* list = m_filter.pHistoryList;
    CEdit* box = m_filter.pSearchBox;
    if (!m_filter.bHistoryOn || list == nullptr || list->GetSafeHwnd() == nullptr || box == nullptr
        || box->GetSafeHwnd() == nullptr)
        return;
    const CString typed = m_filter.GetSearchText();
    const CString path = GetHistoryFilePath();
    if (path.IsEmpty() || !FileExists(path))
        return;
    list->ResetContent();
    list->SetWindowPos(nullptr, 0, 0, kListWidth, kListHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    CXmlDocument document;
    for (const CString& stored : ReadHistory(path, document)) {
        if (stored.Left(typed.GetLength()).CollateNoCase(typed) == 0)
            list->AddString(stored);
    }
    if (list->GetCount() == 0) {
        ShowListBox(0);
        return;
    }
    // Right under the search box.
    RECT boxRect{};
    box->GetWindowRect(&boxRect);
    if (CWnd* parent = list->GetParent())
        parent->ScreenToClient(&boxRect);
    list->SetWindowPos(nullptr, boxRect.left, boxRect.bottom, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ShowListBox(1);
}

void CVelSheet::ClearHistory()
{
    if (!m_filter.bHistoryOn)
        return;
    const CString path = GetHistoryFilePath();
    if (!path.IsEmpty() && FileExists(path))
        DeleteFileA(path);
}

void CVelSheet::ShowListBox(int show)
{
    CListBox* list = m_filter.pHistoryList;
    if (list == nullptr || list->GetSafeHwnd() == nullptr)
        return;
    CWnd* parent = GetSafeHwnd() != nullptr ? GetParent() : nullptr;
    if (show) {
        // The list lies over the grid: nothing below repaints while it comes up.
        if (GetSafeHwnd() != nullptr)
            SetRedraw(FALSE);
        if (parent != nullptr)
            parent->SetRedraw(FALSE);
        list->SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
        if (parent != nullptr)
            parent->SetRedraw(TRUE);
        if (GetSafeHwnd() != nullptr)
            SetRedraw(TRUE);
        return;
    }
    list->ShowWindow(SW_HIDE);
    if (GetSafeHwnd() != nullptr)
        Invalidate(TRUE);
}

void CVelSheet::SetListBoxCurSel(int next)
{
    CListBox* list = m_filter.pHistoryList;
    if (list == nullptr || list->GetSafeHwnd() == nullptr || !list->IsWindowVisible() || list->GetCount() == 0)
        return;
    const int current = list->GetCurSel();
    const int wanted = next == 1 ? std::min(current + 1, list->GetCount() - 1) : std::max(current - 1, 0);
    list->SetCurSel(wanted);
    SetStdSearchText();
    CEdit* box = m_filter.pSearchBox;
    if (box != nullptr && box->GetSafeHwnd() != nullptr) {
        box->SetFocus();
        const int end = box->GetWindowTextLength();
        box->SetSel(end, end);
    }
}

void CVelSheet::SetStdSearchText()
{
    CListBox* list = m_filter.pHistoryList;
    if (list == nullptr || list->GetSafeHwnd() == nullptr || list->GetCurSel() < 0)
        return;
    CString text;
    list->GetText(list->GetCurSel(), text);
    m_filter.SetSearchText(text);
}

void CVelSheet::SetStdBoxFocus()
{
    CEdit* box = m_filter.pSearchBox;
    if (m_filter.bHistoryOn && box != nullptr && box->GetSafeHwnd() != nullptr && box->IsWindowVisible())
        vFocusSearchBox();
}

CListBox* CVelSheet::GetListBox()
{
    return m_filter.pHistoryList;
}
