#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "tests/support/TestHome.h"

int main(int argc, char** argv)
{
    // The home must exist before the libraries read any setting.
    vxtest::TestHome();
    // The locale pass: like a host program on a German system the process
    // takes the locale of its environment, and it must really have it (a
    // decimal comma), or the pass would prove nothing.
    if (const char* wanted = std::getenv("VX_TEST_LOCALE"); wanted != nullptr && *wanted != '\0') {
        if (std::setlocale(LC_ALL, "") == nullptr || std::strcmp(std::localeconv()->decimal_point, ",") != 0) {
            std::fprintf(stderr, "The locale %s with a decimal comma could not be set.\n", wanted);
            return 1;
        }
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
