// The system clipboard adapter: a layout copied in this process is pasted by
// another program on the same display.
#include "editor/clipboard/layout_clipboard.h"
#include "editor/core/report_doc.h"
#include "platform/folders.h"
#include "tests/editor/core/editor_fixtures.h"
#include "tests/support/gui_test_runner.h"
#include "tests/support/test_environment.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/process.h>
#include <wx/utils.h>

namespace {

// Runs the paste probe and serves the clipboard from this event loop while
// it runs; its exit code, -1 when it did not end within the time.
int RunPasteProbe(const std::string& output) {
    wxProcess process;
    const long pid =
        wxExecute(wxString::Format("%s %s", PASTE_PROBE_PATH, output), wxEXEC_ASYNC, &process);
    if (pid <= 0)
        return -1;
    int exitCode = -1;
    bool ended = false;
    process.Bind(wxEVT_END_PROCESS, [&](wxProcessEvent& event) {
        exitCode = event.GetExitCode();
        ended = true;
    });
    if (!riz::test::PumpUntil([&] { return ended; }))
        wxProcess::Kill(pid, wxSIGKILL);
    return exitCode;
}

TEST(LayoutClipboard, AnotherProgramPastesWhatThisOneCopied) {
    editor_test::MemoryClipboard memory;
    LayoutClipboard clipboard;
    CReportDoc source(clipboard);
    CFormElement* line = editor_test::AddLine(source.GetLayout(), {10, 20}, {110, 20});
    source.GetLayout().SelectElement(line);
    source.OnEditCopy();
    ASSERT_EQ(source.GetPasteCounter(), 1);
    EXPECT_TRUE(clipboard.HasLayoutData());

    const std::string output = riz::test::MakeTempFolder() + "/pasted.rep";
    ASSERT_EQ(RunPasteProbe(output), 0);

    CReportDoc pasted(memory);
    pasted.LoadLayoutBytes(riz::ReadWholeFile(output, 1 << 20));
    EXPECT_EQ(editor_test::Dump(pasted.GetLayout()), "H d0 CFormLine@10,20>110,20");
}

TEST(LayoutClipboard, OtherClipboardContentIsNotOffered) {
    {
        wxClipboardLocker locker;
        ASSERT_FALSE(!locker);
        wxTheClipboard->SetData(new wxTextDataObject("kein Layout"));
    }
    LayoutClipboard clipboard;
    EXPECT_FALSE(clipboard.HasLayoutData());
    EXPECT_FALSE(clipboard.GetLayoutData());
    CReportDoc document(clipboard);
    document.PasteFromClipboard();
    EXPECT_TRUE(document.GetLayout().IsEmpty());
}

} // namespace
