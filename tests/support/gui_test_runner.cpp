#include "tests/support/gui_test_runner.h"

#include "tests/support/test_environment.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>

namespace riz::test {

int RunGuiTests(int argc, char** argv, wxApp* app) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) {
        delete app;
        return RUN_ALL_TESTS();
    }
    SetUpTestEnvironment();
    wxApp::SetInstance(app);
    if (!wxEntryStart(argc, argv))
        return 2;
    int result = 2;
    if (wxTheApp->CallOnInit()) {
        result = RUN_ALL_TESTS();
        wxTheApp->OnExit();
    }
    wxEntryCleanup();
    return result;
}

} // namespace riz::test
