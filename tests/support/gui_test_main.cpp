// Main of the tests that need a display: one plain wxApp for the whole binary.
#include "tests/support/gui_test_runner.h"

#include <wx/app.h>

namespace {

class GuiTestApp : public wxApp {
public:
    // No command line of its own: GoogleTest has taken its options already.
    bool OnInit() override { return true; }
};

} // namespace

int main(int argc, char** argv) {
    return riz::test::RunGuiTests(argc, argv, new GuiTestApp);
}
