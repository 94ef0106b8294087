// Plandor's entry: wx's main loop with the application object.
#include "editor/app/report_app.h"
#include "platform/ui/german_texts.h"

#include <wx/init.h>

int main(int argc, char** argv) {
    wxApp::SetInstance(new CReportApp);
    // wx's catalogue needs the application object, GTK's texts are chosen
    // before GTK starts.
    riz::UseGermanTexts();
    return wxEntry(argc, argv);
}
