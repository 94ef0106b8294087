// The system clipboard adapter against another program on the same display:
// a layout copied here is pasted there and the other way round, and the
// paste state follows the clipboard's changes without ever asking the
// program that owns it.
#include "editor/clipboard/layout_clipboard.h"
#include "editor/core/report_doc.h"
#include "platform/folders.h"
#include "tests/editor/core/editor_fixtures.h"
#include "tests/support/gui_test_runner.h"
#include "tests/support/other_program.h"
#include "tests/support/test_environment.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>

namespace {

constexpr char kPastedLine[] = "H d0 CFormLine@10,20>110,20*!";

// The clipboard probe as another program on this display: "paste <file>",
// "copy-layout" or "copy-text".
class OtherProgram : public riz::test::OtherProgram {
public:
    explicit OtherProgram(const std::string& arguments)
        : riz::test::OtherProgram(std::string(CLIPBOARD_PROBE_PATH) + " " + arguments) {}
};

void CopyLine(CReportDoc& document) {
    CFormElement* line = editor_test::AddLine(document.GetLayout(), {10, 20}, {110, 20});
    document.GetLayout().SelectElement(line);
    document.OnEditCopy();
}

void PutTextOnTheClipboard() {
    wxClipboardLocker locker;
    ASSERT_FALSE(!locker);
    wxTheClipboard->SetData(new wxTextDataObject("kein Layout"));
}

TEST(LayoutClipboard, AnotherProgramPastesWhatThisOneCopied) {
    editor_test::MemoryClipboard memory;
    LayoutClipboard clipboard;
    CReportDoc source(clipboard);
    CopyLine(source);
    ASSERT_EQ(source.GetPasteCounter(), 1);
    EXPECT_TRUE(source.CanPaste()) << "our own copy is offered at once";

    const std::string output = riz::test::MakeTempFolder() + "/pasted.rep";
    ASSERT_EQ(OtherProgram("paste " + output).WaitForExit(), 0);

    CReportDoc pasted(memory);
    pasted.LoadLayoutBytes(riz::ReadWholeFile(output, 1 << 20));
    EXPECT_EQ(editor_test::Dump(pasted.GetLayout()), "H d0 CFormLine@10,20>110,20");
}

// Text put on the clipboard here or by another program takes the paste state
// away once notified, a layout another program copies brings it back, and
// the paste then takes it from that program.
TEST(LayoutClipboard, PasteStateFollowsTheClipboardsChanges) {
    LayoutClipboard clipboard;
    CReportDoc document(clipboard);
    CopyLine(document);
    ASSERT_TRUE(document.CanPaste());
    PutTextOnTheClipboard();
    EXPECT_TRUE(riz::test::PumpUntil([&] { return !document.CanPaste(); }));
    EXPECT_FALSE(clipboard.GetLayoutData());

    CopyLine(document);
    ASSERT_TRUE(document.CanPaste());
    {
        OtherProgram text("copy-text");
        EXPECT_TRUE(riz::test::PumpUntil([&] { return !document.CanPaste(); }));
    }
    OtherProgram layout("copy-layout");
    ASSERT_TRUE(riz::test::PumpUntil([&] { return document.CanPaste(); }));
    CReportDoc pasted(clipboard);
    pasted.PasteFromClipboard();
    EXPECT_EQ(editor_test::Dump(pasted.GetLayout()), kPastedLine);
}

// Menus and tool bars ask for the paste state on every update: it must come
// without a question to the program that owns the clipboard, which may not
// answer. The paste itself asks it.
TEST(LayoutClipboard, PasteStateNeverWaitsForTheProgramThatOwnsTheClipboard) {
    LayoutClipboard clipboard;
    CReportDoc document(clipboard);
    OtherProgram owner("copy-layout");
    ASSERT_TRUE(riz::test::PumpUntil([&] { return document.CanPaste(); }));
    owner.Freeze();
    EXPECT_TRUE(document.CanPaste());
    EXPECT_TRUE(clipboard.HasLayoutData());
    owner.Thaw();
    document.PasteFromClipboard();
    EXPECT_EQ(editor_test::Dump(document.GetLayout()), kPastedLine);
}

TEST(LayoutClipboard, OtherClipboardContentPastesNothing) {
    PutTextOnTheClipboard();
    LayoutClipboard clipboard;
    CReportDoc document(clipboard);
    riz::test::Pump();
    EXPECT_FALSE(clipboard.HasLayoutData());
    EXPECT_FALSE(clipboard.GetLayoutData());
    document.PasteFromClipboard();
    EXPECT_TRUE(document.GetLayout().IsEmpty());
}

} // namespace
