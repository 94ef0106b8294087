// Main of the program's window tests: the application object is Rizazaz's
// own, so the views and frames find it as in the program; each test starts
// and ends the program itself (CRegattaApp::Start and Shutdown). Listing the
// tests needs no display.
#include "regatta/app/regatta_app.h"
#include "tests/support/gui_test_runner.h"

namespace {

class TestRegattaApp : public CRegattaApp {
public:
    // No profile file, no message-box dialogs: the tests install their own.
    bool OnInit() override { return true; }
    int OnExit() override { return wxApp::OnExit(); }
};

} // namespace

int main(int argc, char** argv) {
    return riz::test::RunGuiTests(argc, argv, new TestRegattaApp);
}
