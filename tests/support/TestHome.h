#pragma once

#include <string>

namespace vxtest
{
// The private settings home of this test process ($VX_HOME), made fresh at start
// and removed at exit. Nothing a test writes reaches the user's files.
const std::string& TestHome();

// A fresh empty directory below the test home.
std::string MakeTempDir(const std::string& prefix = "dir");

// Empties the settings of the test home: both registry roots and the files of
// the Windows directory (WIN.INI and the other INI files). For tests that must
// not see what earlier tests of the same process left behind.
void ClearSettings();
}
