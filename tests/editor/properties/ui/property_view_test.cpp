// The property pane in a frame under a real display: values edited in the
// grid become one undoable change of the document, refused values come back,
// the layout's switches, table columns, one rebuild per event-loop turn, the
// selected row and open groups kept across rebuilds, and keys typed into
// the grid's editor never reach the frame's menu commands.
#include "editor/core/code_table.h"
#include "editor/core/report_doc.h"
#include "editor/properties/ui/property_view.h"
#include "platform/numbers.h"
#include "platform/win1252.h"
#include "tests/editor/core/editor_fixtures.h"
#include "tests/editor/dialogs/ui/gui_driving.h"
#include "tests/support/gui_test_runner.h"
#include "tests/support/screenshot.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/propgrid.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using editor_test::MemoryClipboard;
using riz::test::Pump;
using riz::test::PumpUntil;

// Fixture that shows the property view in a real frame: a menu bar whose Delete command only
// counts itself, a button above the view to take focus outside the grid, and a document backed by
// an in-memory clipboard.
class PropertyViewTest : public testing::Test {
protected:
    // doc_ is built from clipboard_, which works only because clipboard_ is declared before doc_;
    // reordering the fields would hand the document a clipboard not yet constructed.
    PropertyViewTest() : doc_(clipboard_) {
        // Routes wx log messages to standard error; SetActiveTarget returns the previous target,
        // which is deleted here.
        delete wxLog::SetActiveTarget(new wxLogStderr);
        // The table stays installed for the whole test; the destructor installs null again, so the
        // pointer never outlives codes_.
        InstallCodeTable(&codes_);
        frame_ = new wxFrame(nullptr, wxID_ANY, "Plandor", wxDefaultPosition, wxSize(420, 560));
        auto* menu = new wxMenu;
        // The accelerator after the tab binds the Delete key to wxID_DELETE, which the key test
        // uses to see whether a key reached the frame.
        menu->Append(wxID_DELETE, wxString::FromUTF8("&L\xC3\xB6schen\tDel"));
        auto* bar = new wxMenuBar;
        bar->Append(menu, "&Bearbeiten");
        frame_->SetMenuBar(bar);
        // Every Delete command that reaches the frame increments deleteCommands_ and does nothing
        // else.
        frame_->Bind(
            wxEVT_MENU, [this](wxCommandEvent&) { ++deleteCommands_; }, wxID_DELETE);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        other_ = new wxButton(frame_, wxID_ANY, "Anderes");
        view_ = new CPropertyView(frame_, doc_);
        sizer->Add(other_, 0);
        sizer->Add(view_, 1, wxEXPAND);
        frame_->SetSizer(sizer);
        // Shown, raised and pumped before any test runs, so the window is on screen and can take
        // keyboard focus.
        frame_->Show();
        frame_->Raise();
        Pump();
    }
    ~PropertyViewTest() override {
        // Destroy only schedules deletion; the pump lets it happen while the code table is still
        // installed.
        frame_->Destroy();
        Pump();
        InstallCodeTable(nullptr);
    }

    // The shown value of the row with this label.
    std::string Shown(const std::string& label) {
        wxPGProperty* item = view_->FindItem(label);
        // A missing row yields a readable placeholder instead of a null dereference, so the failed
        // expectation names the label.
        return item ? item->GetValueAsString().utf8_string() : "<no row " + label + ">";
    }

    // Edits a row as the grid does when the user commits a value.
    void Edit(const std::string& label, const wxString& value) {
        wxPGProperty* item = view_->FindItem(label);
        ASSERT_NE(item, nullptr) << label;
        // Goes through the grid's own change path, as a committed edit does; the pump afterwards
        // lets the view's posted rebuild run before the test reads rows.
        view_->GetGrid()->ChangePropertyValue(item, value);
        Pump();
    }

    std::vector<std::string> Captions() {
        std::vector<std::string> captions;
        // Iterates categories only, in grid order, so front() is the first group's caption.
        for (wxPropertyGridIterator it = view_->GetGrid()->GetIterator(wxPG_ITERATE_CATEGORIES);
             !it.AtEnd(); ++it)
            captions.push_back((*it)->GetLabel().utf8_string());
        return captions;
    }

    CCodeTable codes_;
    MemoryClipboard clipboard_;
    CReportDoc doc_;
    wxFrame* frame_ = nullptr;
    wxButton* other_ = nullptr;
    CPropertyView* view_ = nullptr;
    int deleteCommands_ = 0;
};

// The box is never selected, so its position shows that an edit reaches only the selected element.
TEST_F(PropertyViewTest, AnEditIsOneChangeThatUndoReverts) {
    CFormElement* box = editor_test::AddBox(doc_.GetLayout(), 10, 20, 30, 40);
    auto text = std::make_unique<CFormText>(riz::Point{50, 60}, "Hallo");
    CFormText* element = text.get();
    doc_.GetLayout().AddTail(std::move(text));
    doc_.SelectElement(element);
    Pump();
    EXPECT_EQ(Captions().front(), "Text");
    EXPECT_EQ(Shown("X"), "50");
    EXPECT_EQ(Shown("Text"), "Hallo");

    // Selecting X before the edit lets the test check that the rebuild keeps the selection on the
    // row with the same label.
    view_->GetGrid()->SelectProperty(view_->FindItem("X"), false);
    // Surrounding blanks are accepted: " 120 " stores 120.
    Edit("X", " 120 ");
    EXPECT_EQ(element->m_ptPosition.x, 120);
    EXPECT_EQ(doc_.GetHistory().GetUndoName(), "Eigenschaft X");
    EXPECT_EQ(Shown("X"), "120");
    ASSERT_NE(view_->GetGrid()->GetSelection(), nullptr);
    EXPECT_EQ(view_->GetGrid()->GetSelection()->GetLabel(), "X") << "kept by its label";
    EXPECT_EQ(box->GetLeft(), 10) << "only the selected element";

    doc_.OnEditUndo();
    Pump();
    EXPECT_EQ(element->m_ptPosition.x, 50);
    EXPECT_EQ(Shown("X"), "50");
    // One undo leaves nothing to undo, so the edit was recorded as exactly one step.
    EXPECT_FALSE(doc_.GetHistory().CanUndo());
}

TEST_F(PropertyViewTest, RefusedValuesComeBackWithoutAnAction) {
    auto text = std::make_unique<CFormText>(riz::Point{50, 60}, "Hallo");
    CFormText* element = text.get();
    doc_.GetLayout().AddTail(std::move(text));
    doc_.SelectElement(element);
    Pump();
    // Letters, empty text, an exponent and a number beyond int range are each refused; X keeps 50
    // and the row shows 50 again.
    for (const char* typed : {"12a", "", "1e3", "99999999999"}) {
        SCOPED_TRACE(typed);
        Edit("X", typed);
        EXPECT_EQ(element->m_ptPosition.x, 50);
        EXPECT_EQ(Shown("X"), "50");
    }
    EXPECT_FALSE(doc_.GetHistory().CanUndo());
    // A comma is taken as the decimal separator and the row then shows a point.
    Edit("Schriftgrad (pt)", "12,5");
    EXPECT_EQ(Shown("Schriftgrad (pt)"), "12.5");
    EXPECT_EQ(doc_.GetHistory().GetUndoName(), "Eigenschaft Schriftgrad (pt)");
}

// A whole-number row takes the whole text as one number, as the dialogs'
// whole-number fields do; a refused text shows the stored value again.
TEST_F(PropertyViewTest, AWholeNumberRowTakesOnlyAWholeNumber) {
    auto text = std::make_unique<CFormText>(riz::Point{50, 60}, "Hallo");
    CFormText* element = text.get();
    doc_.GetLayout().AddTail(std::move(text));
    doc_.SelectElement(element);
    Pump();
    // An empty optional marks a refused text; a value is what X must become.
    const struct {
        const char* typed;
        std::optional<int> x;
    } cases[] = {
        {"\n5", 5},  {" 7 ", 7},  {"+6", 6},  {"-0", 0},          {"\t-2\r\n", -2},
        {"+-1", {}}, {"-+1", {}}, {"5x", {}}, {"1,0", {}},        {"1e2", {}},
        {" ", {}},   {"\n", {}},  {"+", {}},  {"2147483648", {}}, {"-2147483649", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE('"' + std::string(c.typed) + '"');
        const int before = element->m_ptPosition.x;
        Edit("X", wxString::FromUTF8(c.typed));
        // A refused text keeps the previous value: after "\t-2\r\n" sets -2, "+-1" leaves now at
        // -2 and the row must show "-2". "2147483648" is one past the largest int, so it is
        // refused too.
        const int now = c.x.value_or(before);
        EXPECT_EQ(element->m_ptPosition.x, now);
        EXPECT_EQ(Shown("X"), riz::FormatInt(now));
    }
}

// Values that the elements or the columns refuse: no step, the layout stays
// unmodified, and the stored value shows again.
TEST_F(PropertyViewTest, RefusedValuesRecordNoStepAndLeaveTheLayoutUnmodified) {
    auto text = std::make_unique<CFormText>(riz::Point{50, 60}, "Hallo");
    CFormText* element = text.get();
    doc_.GetLayout().AddTail(std::move(text));
    CFormTable* table = editor_test::AddTable(doc_.GetLayout(), 10, 100, 2);
    // An image with an empty file name, for the file-row case.
    auto image = std::make_unique<CFormImage>(riz::Point{10, 200}, std::string());
    CFormImage* picture = image.get();
    doc_.GetLayout().AddTail(std::move(image));
    const auto selectText = [&] { doc_.SelectElement(element); };
    const auto selectColumns = [&] {
        doc_.SelectElement(table);
        doc_.SetColumnSelection(table, {0, 1}, 0);
    };
    const auto selectPicture = [&] { doc_.SelectElement(picture); };
    const struct {
        std::function<void()> select;
        const char* label;
        const char* typed;
    } cases[] = {
        {selectText, "Schriftgrad (pt)", "0"},
        {selectText, "Schriftgrad (pt)", "-3"},
        {selectColumns, "Schriftgrad (pt)", "0"},
        {selectPicture, "Datei", "/kein/Ordner/fehlt.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.label) + " " + c.typed);
        // Clearing the selection first keeps the previous case's selection from leaking into this
        // one.
        doc_.DeselectAll();
        c.select();
        Pump();
        // The shown text is captured before the edit, since the refusal must bring back exactly
        // this value.
        const std::string shown = Shown(c.label);
        Edit(c.label, wxString::FromUTF8(c.typed));
        EXPECT_FALSE(doc_.GetHistory().CanUndo());
        EXPECT_FALSE(doc_.IsModified());
        EXPECT_EQ(Shown(c.label), shown);
    }
}

TEST_F(PropertyViewTest, AColourRowOffersTheColourDialogAndTakesTheChosenColour) {
    CFormElement* line = editor_test::AddLine(doc_.GetLayout(), {10, 10}, {90, 10});
    doc_.SelectElement(line);
    Pump();
    wxPGProperty* colour = view_->FindItem("Farbe");
    ASSERT_NE(colour, nullptr);
    // The single choice is the entry that offers the colour dialog.
    ASSERT_EQ(colour->GetChoices().GetCount(), 1u);
    EXPECT_EQ(colour->GetChoices().GetLabel(0), "Weitere Farben...");
    // Sets the colour as a variant directly, as a chosen colour arrives, without opening the
    // dialog.
    view_->GetGrid()->ChangePropertyValue(colour, WXVARIANT(wxColour(10, 20, 30)));
    Pump();
    EXPECT_EQ(static_cast<CFormLine*>(line)->m_colour, riz::MakeColour(10, 20, 30));
    EXPECT_EQ(doc_.GetHistory().GetUndoName(), "Eigenschaft Farbe");
    wxColour shown;
    shown << view_->FindItem("Farbe")->GetValue();
    EXPECT_EQ(shown, wxColour(10, 20, 30));
}

// With nothing selected the pane shows the layout's own rows.
TEST_F(PropertyViewTest, LayoutSwitchesWithoutASelection) {
    Pump();
    EXPECT_EQ(Captions().front(), "Layout");
    EXPECT_EQ(Shown("Format"), "Hochformat");
    Edit("Format", "Querformat");
    EXPECT_FALSE(doc_.GetLayout().Portrait);
    EXPECT_EQ(doc_.GetHistory().GetUndoName(), "Querformat");
    EXPECT_EQ(Shown("Format"), "Querformat");

    const bool shown = doc_.GetLayout().m_bShowHelperImages;
    // Toggles whichever state is current, so the test holds for either starting value.
    Edit("Hilfsbilder", shown ? "Aus" : "Ein");
    EXPECT_NE(doc_.GetLayout().m_bShowHelperImages, shown);
    // The helper-image switch records no step, so the last undo name is still the format change.
    EXPECT_EQ(doc_.GetHistory().GetUndoName(), "Querformat") << "a view setting, no action";
    EXPECT_EQ(Shown("Hilfsbilder"), shown ? "Aus" : "Ein");
}

TEST_F(PropertyViewTest, TwoColumnsTakeAWidthInOneAction) {
    CFormTable* table = editor_test::AddTable(doc_.GetLayout(), 10, 10, 3);
    doc_.SelectElement(table);
    // Columns 0 and 2 are selected; column 1 serves as the unchanged control.
    doc_.SetColumnSelection(table, {0, 2}, 0);
    Pump();
    EXPECT_EQ(Captions().front(), "Tabelle, 2 Spalten");
    // The last row is the read-only total of the column widths.
    EXPECT_EQ(view_->GetModel().Properties().back()->m_strLabel, "Spaltenbreiten gesamt (%)");
    EXPECT_TRUE(view_->FindItem("Spaltenbreiten gesamt (%)")->HasFlag(wxPG_PROP_READONLY));
    Edit("Breite (%)", "30");
    std::vector<int> widths;
    for (const CFormTableEntry& column : table->m_columns)
        widths.push_back(column.m_nWidth);
    EXPECT_EQ(widths[0], 30);
    EXPECT_EQ(widths[2], 30);
    // The unselected middle column keeps its width.
    EXPECT_NE(widths[1], 30);
    EXPECT_EQ(doc_.GetHistory().GetUndoName(), "Eigenschaft Breite (%)");
    doc_.OnEditUndo();
    // A single undo restores the widths, so both columns changed in one action.
    EXPECT_NE(table->m_columns.front().m_nWidth, 30);
}

TEST_F(PropertyViewTest, ColumnGroupsStartCollapsedAndStayAsTheUserLeftThem) {
    CFormTable* table = editor_test::AddTable(doc_.GetLayout(), 10, 10, 2);
    // The column text appears in the group caption, as captions[1] shows.
    table->m_columns.front().m_strText = "[Rang]";
    doc_.SelectElement(table);
    Pump();
    const std::vector<std::string> captions = Captions();
    ASSERT_GE(captions.size(), 3u);
    EXPECT_EQ(captions[0], "Tabelle");
    EXPECT_EQ(captions[1], "Spalte 1 ([Rang])");
    wxPGProperty* group = view_->GetGrid()->GetPropertyByLabel("Spalte 1 ([Rang])");
    ASSERT_NE(group, nullptr);
    EXPECT_FALSE(group->IsExpanded());
    view_->GetGrid()->Expand(group);
    // Forces a rebuild; the group must be looked up again since the rebuild may replace the rows.
    doc_.UpdateAllViews();
    Pump();
    group = view_->GetGrid()->GetPropertyByLabel("Spalte 1 ([Rang])");
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->IsExpanded());
    // The group the user left closed stays collapsed.
    EXPECT_FALSE(view_->GetGrid()->GetPropertyByLabel("Spalte 2")->IsExpanded());
}

TEST_F(PropertyViewTest, FontAndColumnNameRowsOfferTheirChoicesAndTakeFreeText) {
    const std::vector<std::string>& fonts = CPropertyView::GetFontNames();
    ASSERT_FALSE(fonts.empty());
    // Names are sorted without case by the Windows-1252 comparison.
    for (std::size_t i = 1; i < fonts.size(); ++i)
        EXPECT_LE(riz::win1252::CompareNoCase(fonts[i - 1], fonts[i]), 0)
            << fonts[i - 1] << " before " << fonts[i];
    for (const std::string& face : fonts)
        EXPECT_NE(face.front(), '@');
    // A set of the names is as large as the list only when no name repeats.
    EXPECT_EQ(std::set<std::string>(fonts.begin(), fonts.end()).size(), fonts.size());

    CFormTable* table = editor_test::AddTable(doc_.GetLayout(), 10, 10, 1);
    doc_.SelectElement(table);
    doc_.SetColumnSelection(table, {0}, 0);
    Pump();
    EXPECT_EQ(view_->FindItem("Schriftart")->GetChoices().GetCount(), fonts.size());
    const wxPGChoices& names = view_->FindItem("Name")->GetChoices();
    EXPECT_NE(names.Index("[Rang]"), wxNOT_FOUND);
    // Codes that are text-only are left out of the column name choices.
    EXPECT_EQ(names.Index("[Titel]"), wxNOT_FOUND) << "a text-only code";
    Edit("Name", "Eigene Spalte");
    EXPECT_EQ(table->m_columns.front().m_strText, "Eigene Spalte");
    Edit("Schriftart", "Irgendeine Schrift");
    EXPECT_EQ(table->m_columns.front().m_font.faceName, "Irgendeine Schrift");
}

TEST_F(PropertyViewTest, ManyUpdatesInOneTurnGiveOneRebuild) {
    Pump();
    // After a pump no rebuild is pending.
    EXPECT_FALSE(view_->IsRebuildPosted());
    wxPGProperty* before = view_->FindItem("Format");
    doc_.UpdateAllViews();
    doc_.UpdateAllViews();
    // Two updates in one turn leave one posted rebuild.
    EXPECT_TRUE(view_->IsRebuildPosted());
    // The same row pointer proves the rows were not rebuilt during the update calls.
    EXPECT_EQ(view_->FindItem("Format"), before) << "nothing rebuilt inside the update";
    Pump();
    EXPECT_FALSE(view_->IsRebuildPosted());
}

// Typed with the X server's keyboard: Delete edits the text in the grid's
// editor and reaches the frame's "Löschen" only outside the grid.
TEST_F(PropertyViewTest, KeysTypedInTheGridStayInTheGrid) {
    auto text = std::make_unique<CFormText>(riz::Point{50, 60}, "Hallo");
    CFormText* element = text.get();
    doc_.GetLayout().AddTail(std::move(text));
    doc_.SelectElement(element);
    Pump();

    // Each key is awaited: the X server may be slow to send it back.
    wxUIActionSimulator keyboard;
    other_->SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == other_; }));
    keyboard.Char(WXK_DELETE);
    PumpUntil([&] { return deleteCommands_ > 0; });
    ASSERT_EQ(deleteCommands_, 1) << "the frame's command takes Delete outside the grid";

    wxPropertyGrid* grid = view_->GetGrid();
    // Passing true focuses the grid so it opens the row's text editor.
    grid->SelectProperty(view_->FindItem("Text"), true);
    Pump();
    auto* editor = dynamic_cast<wxTextCtrl*>(grid->GetEditorControl());
    ASSERT_NE(editor, nullptr);
    editor->SetFocus();
    // With the caret at the start, Delete removes the first character: "Hallo" becomes "allo".
    editor->SetInsertionPoint(0);
    ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == editor; }));
    keyboard.Char(WXK_DELETE);
    // Waits until either the text changes or the frame's command fires, whichever the key caused.
    PumpUntil([&] { return editor->GetValue() != "Hallo" || deleteCommands_ != 1; });
    EXPECT_EQ(deleteCommands_, 1);
    EXPECT_EQ(editor->GetValue(), "allo");
    // Return commits the editor's text to the element as one undoable step.
    keyboard.Char(WXK_RETURN);
    PumpUntil([&] { return element->m_strText != "Hallo"; });
    EXPECT_EQ(element->m_strText, "allo");
    EXPECT_EQ(doc_.GetHistory().GetUndoName(), "Eigenschaft Text");
    // Saves a picture of the frame after the edit.
    riz::test::ExpectShownAndSave(*frame_, "property_view.png");
}

} // namespace
