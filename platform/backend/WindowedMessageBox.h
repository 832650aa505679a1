#pragma once

#include "platform/sys/MessageBox.h"
#include "platform/ui/DialogTemplate.h"

// The message box as a real dialog on the SDL display: icon, text and the
// buttons of the style, Enter for the default button, Escape where the box
// has a way to cancel.
namespace vx::backend
{
class SdlDisplay;

// The box's dialog: icon, wrapped text and the buttons of the style, the
// default one marked (texts in code page 1252).
vx::ui::DialogTemplate MessageBoxTemplate(const vx::MessageBoxRecord& box);
// Shows the box on `display` and returns the button that closed it.
int PresentMessageBox(SdlDisplay& display, const vx::MessageBoxRecord& box);
// The German label of a button (IDOK, IDCANCEL, ...).
const char* MessageBoxButtonText(int id);
// Installs the box as the system's presenter for as long as it lives.
class ScopedWindowedMessageBoxes
{
public:
    explicit ScopedWindowedMessageBoxes(SdlDisplay& display);
    ~ScopedWindowedMessageBoxes();
    ScopedWindowedMessageBoxes(const ScopedWindowedMessageBoxes&) = delete;
    ScopedWindowedMessageBoxes& operator=(const ScopedWindowedMessageBoxes&) = delete;

private:
    vx::MessageBoxPresenter m_previous;
};
}
