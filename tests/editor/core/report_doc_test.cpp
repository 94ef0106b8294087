// The layout document: the one action path, the modified state, the
// clipboard commands with the paste offset, the command table's rules,
// helper pictures, tools, and new, open and save.
#include "editor/core/report_commands.h"
#include "editor/core/report_doc.h"
#include "editor_fixtures.h"
#include "layout/layout_file.h"
#include "platform/folders.h"
#include "platform/profile.h"
#include "tests/support/message_box_recorder.h"
#include "tests/support/test_environment.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using editor_test::AddBox;
using editor_test::AddHelperImage;
using editor_test::AddLine;
using editor_test::Dump;
using editor_test::MemoryClipboard;
using editor_test::NewBox;

// Counts redraw requests sent to observers.
struct ViewCounter : ReportDocObserver {
    void OnUpdateAllViews() override { ++updates; }
    int updates = 0;
};

// Records every message box, so tests can check what was shown instead of opening a dialog.
class ReportDocTest : public testing::Test {
protected:
    ReportDocTest() { doc.AddObserver(views); }
    ~ReportDocTest() override { doc.RemoveObserver(views); }

    CFormElementPtrList& layout() { return doc.GetLayout(); }
    // Selects on the layout itself rather than through the document's selection commands.
    void SelectOnly(std::initializer_list<CFormElement*> elements) {
        layout().ClearSelection();
        for (CFormElement* element : elements)
            layout().SelectElement(element);
    }
    // Undoes until nothing is left and returns the number of steps undone.
    int UndoSteps() {
        int steps = 0;
        while (doc.GetHistory().CanUndo()) {
            doc.OnEditUndo();
            ++steps;
        }
        return steps;
    }

    riz::test::MessageBoxRecorder boxes;
    MemoryClipboard clipboard;
    CReportDoc doc{clipboard};
    ViewCounter views;
};

// Adding records a step named "Einfügen", marks the document modified and redraws once. Undoing
// back to the start clears the modified state. An undo with nothing to undo does not redraw. The
// menu texts carry the step's name only when there is a step.
TEST_F(ReportDocTest, ExecuteActionRefreshesAndMarksModified) {
    EXPECT_FALSE(doc.IsModified());
    doc.AddNewElement(NewBox(1, 2, 3, 4));
    EXPECT_EQ(Dump(layout()), "H d0 CFormAlias@1,2+3x4"); // added, not selected
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(views.updates, 1);
    EXPECT_EQ(GetUndoMenuText(doc.GetHistory()), "&Rückgängig: Einfügen");
    EXPECT_EQ(GetRedoMenuText(doc.GetHistory()), "&Wiederherstellen");
    doc.OnEditUndo();
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(views.updates, 2);
    EXPECT_EQ(GetRedoMenuText(doc.GetHistory()), "&Wiederherstellen: Einfügen");
    doc.OnEditUndo(); // nothing to undo: no refresh
    EXPECT_EQ(views.updates, 2);
}

// The modified state follows the history position compared with the position at the last save. The
// save at the start, the nudge, the undo and the redo give unmodified, modified, unmodified,
// modified. After the second save the undo gives modified and the redo unmodified again.
TEST_F(ReportDocTest, ModifiedFollowsTheHistoryPositionAcrossSaves) {
    const std::string path = riz::test::MakeTempFolder() + "/a.rep";
    CFormElement* box = AddBox(layout(), 0, 0, 5, 5);
    SelectOnly({box});
    ASSERT_TRUE(doc.OnSaveDocument(path));
    doc.NudgeSelection({1, 0});
    EXPECT_TRUE(doc.IsModified());
    doc.OnEditUndo();
    EXPECT_FALSE(doc.IsModified()); // back at the saved state
    doc.OnEditRedo();
    EXPECT_TRUE(doc.IsModified());
    ASSERT_TRUE(doc.OnSaveDocument(path));
    EXPECT_FALSE(doc.IsModified());
    doc.OnEditUndo();
    EXPECT_TRUE(doc.IsModified()); // changed, saved, undone
    doc.OnEditRedo();
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(ReportDocTest, OneHundredUndosOfOneHundredAndOneChangesStillCountAsModified) {
    // Each i % 4 differs from the mode before it (starting 1, 2, 3, 0 after the initial 0), so all
    // 101 calls record a step.
    for (int i = 1; i <= 101; ++i)
        doc.SetDuplex(i % 4);
    // Only 100 of the 101 steps can be undone. The starting state is no longer reachable, so the
    // document stays modified.
    EXPECT_EQ(UndoSteps(), 100);
    EXPECT_TRUE(doc.IsModified());
}

// A copy sets the counter to 1. Each paste offsets the copy by 10 times the counter and then
// raises it, giving 110, 120 and 130. Each paste is one "Einfügen" step, and only the last pasted
// element is selected.
TEST_F(ReportDocTest, PastesAfterACopyLieTenUnitsFurtherEachTime) {
    CFormElement* box = AddBox(layout(), 100, 100, 5, 5);
    SelectOnly({box});
    ASSERT_TRUE(doc.CopySelectionToClipboard());
    EXPECT_EQ(doc.GetPasteCounter(), 1);
    for (int i = 0; i < 3; ++i)
        doc.PasteFromClipboard();
    EXPECT_EQ(Dump(layout()), "H d0 CFormAlias@100,100+5x5 CFormAlias@110,110+5x5 "
                              "CFormAlias@120,120+5x5 CFormAlias@130,130+5x5*!");
    EXPECT_EQ(GetUndoMenuText(doc.GetHistory()), "&Rückgängig: Einfügen");
    doc.OnEditUndo();
    EXPECT_EQ(Dump(layout()), "H d0 CFormAlias@100,100+5x5 CFormAlias@110,110+5x5 "
                              "CFormAlias@120,120+5x5");
}

// Cutting a and the line leaves the counter at 0, so the first paste puts them back at their old
// positions at the end of the list. The second paste lies 10 units further.
TEST_F(ReportDocTest, CutThenPastePutsTheElementsBackInFront) {
    CFormElement* a = AddBox(layout(), 1, 1, 5, 5);
    AddBox(layout(), 2, 2, 5, 5);
    CFormElement* c = AddLine(layout(), {3, 3}, {9, 9});
    SelectOnly({a, c});
    doc.OnEditCut();
    EXPECT_EQ(Dump(layout()), "H d0 CFormAlias@2,2+5x5");
    EXPECT_EQ(doc.GetHistory().GetUndoName(), "Ausschneiden");
    EXPECT_EQ(doc.GetPasteCounter(), 0);
    doc.PasteFromClipboard();
    EXPECT_EQ(Dump(layout()), "H d0 CFormAlias@2,2+5x5 CFormAlias@1,1+5x5* CFormLine@3,3>9,9*!");
    doc.PasteFromClipboard();
    EXPECT_EQ(Dump(layout()), "H d0 CFormAlias@2,2+5x5 CFormAlias@1,1+5x5 CFormLine@3,3>9,9 "
                              "CFormAlias@11,11+5x5* CFormLine@13,13>19,19*!");
}

// After a copy and a paste the counter is 2. A refused copy returns false and leaves the counter.
// A cut whose copy fails removes nothing and adds no step.
TEST_F(ReportDocTest, ARefusedCopyLeavesCutHarmlessAndTheCounterAlone) {
    CFormElement* box = AddBox(layout(), 1, 1, 5, 5);
    SelectOnly({box});
    ASSERT_TRUE(doc.CopySelectionToClipboard());
    doc.PasteFromClipboard();
    EXPECT_EQ(doc.GetPasteCounter(), 2);
    SelectOnly({box});
    clipboard.refuse = true;
    EXPECT_FALSE(doc.CopySelectionToClipboard());
    EXPECT_EQ(doc.GetPasteCounter(), 2);
    const int steps = doc.GetHistory().GetHistoryPosition();
    doc.OnEditCut();
    EXPECT_EQ(layout().GetCount(), 2u);
    EXPECT_EQ(doc.GetHistory().GetHistoryPosition(), steps);
    EXPECT_EQ(doc.GetPasteCounter(), 2);
    layout().ClearSelection();
    clipboard.refuse = false;
    EXPECT_FALSE(doc.CopySelectionToClipboard()); // nothing selected
}

// One line (10,20)-(110,20) in blue, as a layout file of version 4714 holds
// it: version, upright, one element of the new class "CFormLine" (schema 1),
// its two points and its colour.
const std::vector<std::uint8_t> kOneLineBytes = {
    0x6A, 0x12, 0x00, 0x00,                              // version 4714
    0x01, 0x00, 0x00, 0x00,                              // upright
    0x01, 0x00,                                          // one element
    0xFF, 0xFF, 0x01, 0x00, 0x09, 0x00,                  // new class, schema 1, 9 chars
    'C',  'F',  'o',  'r',  'm',  'L',  'i',  'n',  'e', //
    0x0A, 0x00, 0x00, 0x00, 0x14, 0x00, 0x00, 0x00,      // start 10, 20
    0x6E, 0x00, 0x00, 0x00, 0x14, 0x00, 0x00, 0x00,      // end 110, 20
    0x00, 0x00, 0xFF, 0x00,                              // colour (blue)
};

// The clipboard must receive exactly the layout file bytes of a fresh layout holding only the
// selected line.
TEST_F(ReportDocTest, TheClipboardHoldsExactlyTheLayoutFileBytesOfTheCopy) {
    auto* line = static_cast<CFormLine*>(AddLine(layout(), {10, 20}, {110, 20}));
    line->m_colour = 0xFF0000;
    layout().Duplex = 2; // the copy is a fresh layout: upright, duplex 0
    layout().Portrait = false;
    SelectOnly({line});
    ASSERT_TRUE(doc.CopySelectionToClipboard());
    ASSERT_TRUE(clipboard.bytes_);
    EXPECT_EQ(*clipboard.bytes_, kOneLineBytes);
}

// Every proper prefix of the bytes, a huge element count and an unknown class name must each paste
// nothing, add no step and show no message.
TEST_F(ReportDocTest, HostileClipboardBytesPasteNothing) {
    AddBox(layout(), 1, 1, 5, 5);
    const std::string before = Dump(layout());
    std::vector<std::vector<std::uint8_t>> hostile;
    for (std::size_t cut = 0; cut < kOneLineBytes.size(); ++cut)
        hostile.emplace_back(kOneLineBytes.begin(), kOneLineBytes.begin() + cut);
    std::vector<std::uint8_t> hugeCount = kOneLineBytes;
    hugeCount[8] = 0xFF; // 0xFFFF: a 32-bit count follows
    hugeCount[9] = 0xFF;
    // Inserts a 32-bit count far larger than the bytes that follow.
    hugeCount.insert(hugeCount.begin() + 10, {0xFF, 0xFF, 0xFF, 0x7F});
    hostile.push_back(hugeCount);
    std::vector<std::uint8_t> otherClass = kOneLineBytes;
    otherClass[16] = 'X'; // "XFormLine" is no class
    hostile.push_back(otherClass);
    for (const auto& bytes : hostile) {
        clipboard.bytes_ = bytes;
        doc.PasteFromClipboard();
        EXPECT_EQ(Dump(layout()), before) << bytes.size();
        EXPECT_FALSE(doc.GetHistory().CanUndo());
    }
    EXPECT_TRUE(boxes.Shown().empty());
}

// Data from a newer version is reported once with the newer-layout message and the stop icon, and
// nothing is pasted.
TEST_F(ReportDocTest, ClipboardDataOfANewerVersionIsToldAndPastesNothing) {
    std::vector<std::uint8_t> newer = kOneLineBytes;
    newer[0] = 0x6D; // 4717
    clipboard.bytes_ = newer;
    doc.PasteFromClipboard();
    EXPECT_TRUE(layout().IsEmpty());
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, kNewerLayoutMessage);
    EXPECT_EQ(boxes.Shown()[0].icon, riz::MsgIcon::Stop);
}

// The paste state is what the clipboard was last known to offer, which lags
// behind the clipboard until its change is notified; a paste asks the
// clipboard itself.
TEST(ReportDocPaste, PasteStateFollowsNotificationsAndPastingAsksTheClipboard) {
    // HasLayoutData returns only the notified flag, while the bytes are already present. This
    // separates the command state from the paste itself.
    struct NotifiedClipboard : MemoryClipboard {
        bool HasLayoutData() override { return notified; }
        bool notified = false;
    } clipboard;
    CReportDoc doc(clipboard);
    clipboard.bytes_ = kOneLineBytes; // copied by another program, not notified yet
    EXPECT_FALSE(GetDocumentCommandState(doc, wxID_PASTE)->enabled);
    doc.PasteFromClipboard();
    EXPECT_EQ(Dump(doc.GetLayout()), "H d0 CFormLine@10,20>110,20*!");

    clipboard.notified = true;
    EXPECT_TRUE(GetDocumentCommandState(doc, wxID_PASTE)->enabled);
}

// Each command here fails its precondition. Duplex 0 is already set and 7 is outside the four
// modes, the layout is already upright, and the later commands find nothing selected. None may add
// a step or mark the document modified.
TEST_F(ReportDocTest, CommandsWhosePreconditionFailsAddNoStep) {
    CFormElement* a = AddBox(layout(), 0, 0, 5, 5);
    CFormElement* b = AddBox(layout(), 10, 10, 5, 5);
    SelectOnly({a, b});
    layout().m_pActiveElement = nullptr;
    doc.OnAlign(AlignMode::Left);                   // two selected, none active
    doc.OnAlign(AlignMode::DistributeHorizontally); // only two
    doc.SetDuplex(0);
    doc.SetDuplex(7);
    doc.SetPortrait(true);
    layout().ClearSelection();
    doc.OnEditDelete();
    doc.OnBringToFront();
    doc.OnSendToBack();
    doc.NudgeSelection({1, 1});
    doc.EditSelectedElement();
    EXPECT_FALSE(doc.GetHistory().CanUndo());
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(ReportDocTest, EveryCommandOfTheTableIsOneStepWithItsName) {
    struct Case {
        int id;
        const char* name;
    };
    for (const Case& c :
         {Case{ID_EDIT_DELETE, "Löschen"}, Case{wxID_CUT, "Ausschneiden"},
          Case{ID_BRING_TO_FRONT, "Nach vorne"}, Case{ID_SEND_TO_BACK, "Nach hinten"},
          Case{ID_ALIGN_LEFT, "Ausrichten"}, Case{ID_ALIGN_VERTICAL_CENTRE, "Ausrichten"},
          Case{ID_DISTRIBUTE_VERTICALLY, "Verteilen"},
          Case{ID_DUPLEX_SHORT_EDGE, "Doppelseitiger Druck"}}) {
        // Each command starts from a new document with three selected boxes, enough for the
        // distribute commands.
        doc.OnNewDocument();
        CFormElement* a = AddBox(layout(), 0, 0, 5, 5);
        CFormElement* b = AddBox(layout(), 10, 20, 5, 5);
        CFormElement* c2 = AddBox(layout(), 30, 50, 5, 5);
        SelectOnly({a, b, c2});
        ASSERT_TRUE(RunDocumentCommand(doc, c.id));
        EXPECT_EQ(doc.GetHistory().GetUndoName(), c.name) << c.id;
        EXPECT_EQ(UndoSteps(), 1) << c.id;
    }
    // The document's command handler returns false for an ID it does not handle.
    EXPECT_FALSE(RunDocumentCommand(doc, ID_ZOOM_IN)); // the view's command
}

TEST_F(ReportDocTest, EnableCheckAndRadioRules) {
    // value() assumes the document knows the ID; the view's grid command gives an empty result
    // instead.
    const auto state = [&](int id) { return GetDocumentCommandState(doc, id).value(); };
    EXPECT_FALSE(GetDocumentCommandState(doc, ID_VIEW_GRID));
    for (int id : {int(ID_EDIT_DELETE), int(wxID_CUT), int(wxID_COPY), int(ID_BRING_TO_FRONT),
                   int(ID_ALIGN_LEFT), int(ID_DISTRIBUTE_HORIZONTALLY), int(wxID_PASTE),
                   int(wxID_UNDO), int(wxID_REDO)})
        EXPECT_FALSE(state(id).enabled) << id;
    // The translations command stays enabled even in an empty document.
    EXPECT_TRUE(state(ID_TRANSLATIONS).enabled);
    CFormElement* a = AddBox(layout(), 0, 0, 5, 5);
    CFormElement* b = AddBox(layout(), 10, 10, 5, 5);
    SelectOnly({a});
    EXPECT_TRUE(state(ID_EDIT_DELETE).enabled);
    // Aligning needs at least two selected elements, and distributing needs three.
    EXPECT_FALSE(state(ID_ALIGN_TOP).enabled);
    SelectOnly({a, b});
    EXPECT_TRUE(state(ID_ALIGN_TOP).enabled);
    EXPECT_TRUE(state(ID_ALIGN_VERTICAL_CENTRE).enabled);
    EXPECT_FALSE(state(ID_DISTRIBUTE_HORIZONTALLY).enabled);
    EXPECT_FALSE(state(ID_DISTRIBUTE_VERTICALLY).enabled);
    SelectOnly({a, b, AddBox(layout(), 20, 20, 1, 1)});
    EXPECT_TRUE(state(ID_DISTRIBUTE_VERTICALLY).enabled);
    doc.OnEditCopy();
    EXPECT_TRUE(state(wxID_PASTE).enabled);

    for (int mode = 0; mode < 4; ++mode) {
        // The four duplex commands have consecutive IDs from ID_DUPLEX_PRINTER, and exactly the
        // chosen one is checked.
        RunDocumentCommand(doc, ID_DUPLEX_PRINTER + mode);
        for (int other = 0; other < 4; ++other)
            EXPECT_EQ(state(ID_DUPLEX_PRINTER + other).checked, other == mode);
    }
    EXPECT_TRUE(state(wxID_UNDO).enabled);
    EXPECT_TRUE(state(ID_TOOL_SELECT).checked);
    // The tools behave as radio items, with Select checked at the start.
    RunDocumentCommand(doc, ID_TOOL_TABLE);
    EXPECT_FALSE(state(ID_TOOL_SELECT).checked);
    EXPECT_TRUE(state(ID_TOOL_TABLE).checked);
    EXPECT_TRUE(state(ID_VIEW_HELPER_IMAGES).checked);
}

TEST_F(ReportDocTest, ChoosingTheDuplexModeAlreadySetIsNoStep) {
    // Mode 0 is the start value, so choosing it adds no step. A second SetPortrait(false) adds
    // nothing either, leaving one step.
    RunDocumentCommand(doc, ID_DUPLEX_PRINTER);
    EXPECT_FALSE(doc.GetHistory().CanUndo());
    doc.SetPortrait(false);
    doc.SetPortrait(false);
    EXPECT_EQ(UndoSteps(), 1);
}

TEST_F(ReportDocTest, HelperPicturesAreAViewSettingInTheProfile) {
    EXPECT_TRUE(layout().m_bShowHelperImages);
    CFormImage* helper = AddHelperImage(layout(), 0, 0);
    CFormElement* box = AddBox(layout(), 100, 0, 5, 5);
    SelectOnly({box, helper});
    // Hiding helper images deselects the helper while the box stays active. It is a view setting:
    // no step, not modified, and written to the profile.
    doc.OnViewHelperImages();
    EXPECT_FALSE(layout().m_bShowHelperImages);
    EXPECT_FALSE(helper->m_bSelected);
    EXPECT_EQ(layout().m_pActiveElement, box);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_FALSE(doc.GetHistory().CanUndo());
    // The default passed differs from the value expected, so the check proves a value was written.
    // Toggling back at the end restores 1 for later documents.
    EXPECT_EQ(riz::AppProfile().GetProfileInt("Ansicht", "Hilfsbilder", 1), 0);
    CReportDoc second(clipboard); // a document reads the switch from the profile
    EXPECT_FALSE(second.GetLayout().m_bShowHelperImages);
    doc.OnViewHelperImages();
    EXPECT_EQ(riz::AppProfile().GetProfileInt("Ansicht", "Hilfsbilder", 0), 1);
}

TEST_F(ReportDocTest, EditSelectedElementRecordsAnAcceptedDialogOnly) {
    CFormElement* box = AddBox(layout(), 0, 0, 5, 5);
    bool accept = false;
    int dialogs = 0;
    // The hook receives a clone, never the element itself, and its return value decides whether
    // the edit is kept.
    doc.SetEditHook([&](CFormElement& clone) {
        ++dialogs;
        EXPECT_NE(&clone, box);
        clone.Offset({7, 0});
        return accept;
    });
    doc.EditSelectedElement(); // nothing selected
    SelectOnly({box});
    doc.EditSelectedElement();
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(Dump(layout()), "H d0 CFormAlias@0,0+5x5*!");
    accept = true;
    doc.EditSelectedElement();
    // An accepted edit is one "Eigenschaften" step. The original object stays at index 0, so
    // pointers to it remain valid.
    EXPECT_EQ(Dump(layout()), "H d0 CFormAlias@7,0+5x5*!");
    EXPECT_EQ(doc.GetHistory().GetUndoName(), "Eigenschaften");
    EXPECT_EQ(&layout().GetAt(0), box);
    SelectOnly({box, AddBox(layout(), 9, 9, 1, 1)});
    // With two elements selected the dialog is not shown, so the count stays at 2.
    doc.EditSelectedElement();
    EXPECT_EQ(dialogs, 2);
}

TEST_F(ReportDocTest, TranslationsCommandRunsTheHook) {
    int shown = 0;
    RunDocumentCommand(doc, ID_TRANSLATIONS); // without a hook: nothing
    doc.SetTranslationsHook([&] { ++shown; });
    RunDocumentCommand(doc, ID_TRANSLATIONS);
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(doc.GetHistory().CanUndo());
}

// Logs each activation as "+name" and each deactivation as "-name".
struct RecordingTool : COperator {
    RecordingTool(CReportDoc& doc, std::string name, std::string& log)
        : COperator(doc), name(std::move(name)), log(log) {}
    void Activate() override { log += "+" + name; }
    void Deactivate() override { log += "-" + name; }
    std::string name;
    std::string& log;
};

TEST_F(ReportDocTest, SwitchingToolsDeactivatesAndActivatesAndNewResetsToSelect) {
    std::string log;
    doc.SetTool(ToolKind::Select, std::make_unique<RecordingTool>(doc, "S", log));
    // Installing a tool does not activate it. Choosing the line tool deactivates Select and
    // activates Line, and choosing it again repeats both calls.
    doc.SetTool(ToolKind::Line, std::make_unique<RecordingTool>(doc, "L", log));
    EXPECT_EQ(log, ""); // not activated by being installed
    RunDocumentCommand(doc, ID_TOOL_LINE);
    RunDocumentCommand(doc, ID_TOOL_LINE);
    EXPECT_EQ(log, "-S+L-L+L");
    log.clear();
    // A new document switches back to the select tool.
    doc.OnNewDocument();
    EXPECT_EQ(log, "-L+S");
    EXPECT_EQ(doc.GetCurrentToolKind(), ToolKind::Select);
}

TEST_F(ReportDocTest, NewClearsTheLayoutAndTheEditingState) {
    CFormElement* box = AddBox(layout(), 0, 0, 5, 5);
    SelectOnly({box});
    doc.OnEditCopy();
    doc.SetPortrait(false);
    doc.SetDuplex(2);
    // A new document drops the layout, the active element, the history and the paste counter, and
    // is unmodified.
    doc.OnNewDocument();
    EXPECT_EQ(Dump(layout()), "H d0");
    EXPECT_EQ(layout().m_pActiveElement, nullptr);
    EXPECT_FALSE(doc.GetHistory().CanUndo());
    EXPECT_EQ(doc.GetPasteCounter(), 0);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(GetUndoMenuText(doc.GetHistory()), "&Rückgängig");
}

// A saved layout opens with the same dump, an empty history and an unmodified state.
TEST_F(ReportDocTest, SavedLayoutsOpenAgainWithAFreshHistory) {
    const std::string path = riz::test::MakeTempFolder() + "/b.rep";
    AddBox(layout(), 3, 4, 5, 6);
    AddLine(layout(), {1, 1}, {2, 2});
    doc.SetPortrait(false);
    ASSERT_TRUE(doc.OnSaveDocument(path));
    const std::string saved = Dump(layout());
    doc.OnNewDocument();
    ASSERT_TRUE(doc.OnOpenDocument(path));
    EXPECT_EQ(Dump(layout()), saved);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_FALSE(doc.GetHistory().CanUndo());
}

TEST_F(ReportDocTest, AFileThatCannotBeOpenedLeavesTheLayoutAsItWas) {
    AddBox(layout(), 3, 4, 5, 6);
    doc.SetDuplex(1);
    // A file that cannot be opened leaves the layout and the history as they were and shows one
    // message.
    EXPECT_FALSE(doc.OnOpenDocument(riz::test::MakeTempFolder() + "/missing.rep"));
    EXPECT_EQ(Dump(layout()), "H d1 CFormAlias@3,4+5x6");
    EXPECT_TRUE(doc.GetHistory().CanUndo());
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_NE(boxes.Shown()[0].text.find("kann nicht geöffnet werden."), std::string::npos);
}

TEST_F(ReportDocTest, ADamagedFileLeavesANewEmptyLayout) {
    const std::string folder = riz::test::MakeTempFolder();
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* message;
    };
    std::vector<std::uint8_t> newer = kOneLineBytes;
    newer[0] = 0x6D;
    // The file is cut 3 bytes short of the full line.
    const std::vector<std::uint8_t> cut(kOneLineBytes.begin(), kOneLineBytes.end() - 3);
    for (const Case& c : {Case{"cut.rep", cut, "kann nicht gelesen werden."},
                          Case{"newer.rep", newer, kNewerLayoutMessage}}) {
        riz::WriteFileAtomically(folder + "/" + c.name, c.bytes);
        AddBox(layout(), 3, 4, 5, 6);
        doc.SetDuplex(3);
        // Clears the recorder, so each case counts only its own message.
        boxes.Clear();
        // A readable but damaged file, cut short or of a newer version, leaves an empty new layout
        // with duplex 0 and no history.
        EXPECT_FALSE(doc.OnOpenDocument(folder + "/" + c.name));
        EXPECT_EQ(Dump(layout()), "H d0") << c.name;
        EXPECT_FALSE(doc.GetHistory().CanUndo());
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_NE(boxes.Shown()[0].text.find(c.message), std::string::npos) << c.name;
    }
}

TEST_F(ReportDocTest, AFailedSaveIsToldAndKeepsTheModifiedState) {
    doc.SetDuplex(1);
    // A save into a folder that does not exist fails, keeps the document modified and shows one
    // message.
    EXPECT_FALSE(doc.OnSaveDocument(riz::test::MakeTempFolder() + "/no/such/folder/c.rep"));
    EXPECT_TRUE(doc.IsModified());
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_NE(boxes.Shown()[0].text.find("kann nicht gespeichert werden."), std::string::npos);
}

} // namespace
