#pragma once

class CWnd;

// The pages of the showcase. Each builds its controls inside `parent`; with a
// PNG path the page is painted and written there.
void DemoEditPage(CWnd* parent, const char* screenshotPng);
// Opens the drop-down calendar of the page's date field and writes the page
// with it as PNG; false when that could not be done.
bool DemoCalendarPicture(CWnd* page, const char* pngPath);
