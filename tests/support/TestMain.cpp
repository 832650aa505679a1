#include <gtest/gtest.h>

#include "tests/support/TestHome.h"

int main(int argc, char** argv)
{
    // The home must exist before the libraries read any setting.
    vxtest::TestHome();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
