// A second program for the clipboard test: pastes what the clipboard offers
// into a new layout document and stores that layout in the file named on
// its command line. Exit code 0 after a paste, 1 when nothing was pasted.
#include "editor/clipboard/layout_clipboard.h"
#include "editor/core/report_doc.h"
#include "platform/folders.h"

#include <wx/app.h>
#include <wx/init.h>

#include <string>

int main(int argc, char** argv) {
    if (argc != 2)
        return 2;
    const std::string output = argv[1];
    int wxArgc = 1; // the output file is no option of wx's
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(wxArgc, argv) || !wxTheApp->CallOnInit())
        return 2;
    int result = 1;
    {
        LayoutClipboard clipboard;
        CReportDoc document(clipboard);
        if (document.CanPaste()) {
            document.PasteFromClipboard();
            if (!document.GetLayout().IsEmpty()) {
                riz::WriteFileAtomically(output, document.StoreLayoutBytes());
                result = 0;
            }
        }
    }
    wxEntryCleanup();
    return result;
}
