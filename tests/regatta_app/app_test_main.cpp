// Main of the program's window tests: the application object is Rizazaz's
// own, so the views and frames find it as in the program; each test starts
// and ends the program itself (CRegattaApp::Start and Shutdown). Listing the
// tests needs no display.
#include "regatta/app/regatta_app.h"
#include "tests/support/test_environment.h"

#include <gtest/gtest.h>
#include <wx/init.h>

namespace {

class TestRegattaApp : public CRegattaApp {
public:
    // No profile file, no message-box dialogs: the tests install their own.
    bool OnInit() override { return true; }
    int OnExit() override { return wxApp::OnExit(); }
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    riz::test::SetUpTestEnvironment();
    wxApp::SetInstance(new TestRegattaApp);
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
