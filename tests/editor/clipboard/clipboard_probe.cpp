// Another program on the clipboard for the clipboard test. With
// "paste <file>" it waits until its paste state offers a layout, pastes it
// into a new layout document and stores that layout in the file (exit code
// 0; 1 when nothing was offered or pasted). With "copy-layout" (a line) or
// "copy-text" it puts that on the clipboard and serves it until it is killed.
#include "editor/clipboard/layout_clipboard.h"
#include "editor/core/report_doc.h"
#include "layout/form_line.h"
#include "platform/folders.h"
#include "tests/support/wait_until.h"

#include <wx/app.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/init.h>

#include <memory>
#include <string>

namespace {

int Paste(LayoutClipboard& clipboard, const std::string& output) {
    CReportDoc document(clipboard);
    // The paste state arrives through the event loop.
    if (!riz::test::WaitUntil([&] { return document.CanPaste(); },
                              [] {
                                  wxTheApp->Yield(true);
                                  riz::test::SleepBriefly();
                              }))
        return 1;
    document.PasteFromClipboard();
    if (document.GetLayout().IsEmpty())
        return 1;
    riz::WriteFileAtomically(output, document.StoreLayoutBytes());
    return 0;
}

bool CopyLayout(LayoutClipboard& clipboard) {
    CReportDoc document(clipboard);
    auto owned = std::make_unique<CFormLine>(riz::Point{10, 20}, riz::Point{110, 20});
    CFormLine* line = owned.get();
    document.AddNewElement(std::move(owned));
    document.SelectElement(line);
    return document.CopySelectionToClipboard();
}

bool CopyText() {
    wxClipboardLocker locker;
    return !!locker && wxTheClipboard->SetData(new wxTextDataObject("kein Layout"));
}

int Run(const std::string& mode, const std::string& output) {
    LayoutClipboard clipboard;
    if (mode == "paste")
        return Paste(clipboard, output);
    if (!(mode == "copy-layout" ? CopyLayout(clipboard) : mode == "copy-text" && CopyText()))
        return 2;
    return wxTheApp->OnRun(); // serves the clipboard until killed
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return 2;
    const std::string mode = argv[1];
    const std::string output = argc > 2 ? argv[2] : std::string();
    int wxArgc = 1; // the mode and the file are no options of wx's
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(wxArgc, argv) || !wxTheApp->CallOnInit())
        return 2;
    const int result = Run(mode, output);
    wxEntryCleanup();
    return result;
}
