#pragma once

#include <filesystem>
#include <memory>

class CDialog;
class CWnd;

// The pages of the showcase. Each builds its controls inside `parent`; with a
// PNG path the page is painted and written there.
void DemoEditPage(CWnd* parent, const char* screenshotPng);
// Opens the drop-down calendar of the page's date field and writes the page
// with it as PNG; false when that could not be done.
bool DemoCalendarPicture(CWnd* page, const char* pngPath);

// The "Tabelle" page: a booking journal and a button that exports it as a
// workbook into the export folder. Null when it could not be made.
std::unique_ptr<CDialog> DemoTablePage();
// Writes the journal as "Buchungsjournal.xlsx" into `folder`.
bool DemoExportJournal(const std::filesystem::path& folder);
