#pragma once

#include <string>

namespace vxtest
{
// The private settings home of this test process ($VX_HOME), made fresh at start
// and removed at exit. Nothing a test writes reaches the user's files.
const std::string& TestHome();

// A fresh empty directory below the test home.
std::string MakeTempDir(const std::string& prefix = "dir");
}
