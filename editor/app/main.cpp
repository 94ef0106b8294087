// Plandor's entry: wx's main loop with the application object.
#include "editor/app/report_app.h"

#include <wx/init.h>

int main(int argc, char** argv) {
    wxApp::SetInstance(new CReportApp);
    return wxEntry(argc, argv);
}
