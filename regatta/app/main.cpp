// Rizazaz's entry: wx's main loop with the application object.
#include "regatta/app/regatta_app.h"

#include <wx/init.h>

int main(int argc, char** argv) {
    wxApp::SetInstance(new CRegattaApp);
    return wxEntry(argc, argv);
}
