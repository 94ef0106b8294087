// Main of the tests that need no display: wx's base library only.
#include "tests/support/test_environment.h"

#include <gtest/gtest.h>
#include <wx/init.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    riz::test::SetUpTestEnvironment();
    wxInitializer wx;
    if (!wx.IsOk())
        return 2;
    return RUN_ALL_TESTS();
}
