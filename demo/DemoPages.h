#pragma once

class CWnd;

// The pages of the showcase. Each builds its controls inside `parent`; with a
// PNG path the page is painted and written there.
void DemoEditPage(CWnd* parent, const char* screenshotPng);
