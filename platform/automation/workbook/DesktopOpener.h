#pragma once

#include <string>

namespace vx::workbook
{
// Opens a saved file with the desktop's program for it (the "Programm"
// setting, "xdg-open" by default) and does not wait for it. The file name is
// passed as an argument of its own, never through a shell.
class DesktopOpener
{
public:
    // False when the program could not be started.
    static bool Open(const std::string& program, const std::string& hostPath);
};
}
