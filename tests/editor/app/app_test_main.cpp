// Main of Plandor's window tests: the application object is Plandor's own,
// so the frame and the document find it as in the program; each test starts
// and ends the program itself (CReportApp::Start and Shutdown).
#include "editor/app/report_app.h"
#include "tests/support/gui_test_runner.h"

namespace {

class TestReportApp : public CReportApp {
public:
    // No profile file, no message-box dialogs: the tests install their own.
    bool OnInit() override { return true; }
    int OnExit() override { return wxApp::OnExit(); }
};

} // namespace

int main(int argc, char** argv) {
    return riz::test::RunGuiTests(argc, argv, new TestReportApp);
}
