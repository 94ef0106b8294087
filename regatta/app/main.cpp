// Rizazaz's entry: wx's main loop with the application object.
#include "platform/ui/german_texts.h"
#include "regatta/app/regatta_app.h"

#include <wx/init.h>

int main(int argc, char** argv) {
    wxApp::SetInstance(new CRegattaApp);
    // wx's catalogue needs the application object, GTK's texts are chosen
    // before GTK starts.
    riz::UseGermanTexts();
    return wxEntry(argc, argv);
}
