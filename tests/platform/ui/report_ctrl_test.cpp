/*
 * Checks CReportCtrl as a single-selection report list inside a frame with a text field. The
 * fixture builds the frame, field and list, and destroys the frame with both children after each
 * test. Fill adds a name column, a right-aligned points column and rows. The tests cover selecting
 * rows by index, handing the keyboard focus back, creation from XRC, headings from the string
 * table, and column widths restored from and saved to the application profile.
 */
#include "platform/ui/report_ctrl.h"

#include "platform/profile.h"
#include "platform/string_table.h"
#include "tests/support/dialog_checks.h"
#include "tests/support/test_environment.h"

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include <fstream>

namespace riz {
namespace {

class ReportCtrlTest : public testing::Test {
protected:
    // The list is constructed empty and created afterwards in the frame, 40 pixels down from the
    // top.
    ReportCtrlTest() : frame_(new wxFrame(nullptr, wxID_ANY, "Test")) {
        edit_ = new wxTextCtrl(frame_, wxID_ANY);
        list_ = new CReportCtrl;
        list_->Create(frame_, wxID_ANY, wxPoint(0, 40), wxSize(300, 100));
    }
    // Destroy removes the frame together with its children, so edit_ and list_ are not deleted on
    // their own.
    ~ReportCtrlTest() override { frame_->Destroy(); }

    // Row i is named "Segler i" with i*10 points, so Fill(3) makes rows 0, 1 and 2 with 0, 10 and
    // 20.
    void Fill(int rows) {
        list_->InsertColumn(0, "Name");
        list_->InsertColumn(1, "Punkte", wxLIST_FORMAT_RIGHT);
        for (int i = 0; i < rows; ++i) {
            long item = list_->InsertItem(i, wxString::Format("Segler %d", i));
            list_->SetItem(item, 1, wxString::Format("%d", i * 10));
        }
    }

    int SelectedCount() const { return list_->GetSelectedItemCount(); }

    wxFrame* frame_;
    wxTextCtrl* edit_;
    CReportCtrl* list_;
};

TEST_F(ReportCtrlTest, IsASingleSelectionReportList) {
    EXPECT_TRUE(list_->HasFlag(wxLC_REPORT));
    EXPECT_TRUE(list_->HasFlag(wxLC_SINGLE_SEL));
}

TEST_F(ReportCtrlTest, NothingSelectedGivesMinusOne) {
    EXPECT_EQ(list_->GetSelectedItem(), -1);
    Fill(3);
    EXPECT_EQ(list_->GetSelectedItem(), -1);
}

// With either value of the second argument the row becomes selected, and a later selection
// replaces the earlier one. Row 25 lies beyond the visible rows, so the list must scroll to show
// it.
TEST_F(ReportCtrlTest, SelectsAndFocusesOneRow) {
    Fill(30); // more rows than the control shows
    EXPECT_TRUE(list_->SelectItem(2, true));
    EXPECT_EQ(list_->GetSelectedItem(), 2);
    EXPECT_TRUE(list_->SelectItem(25, false));
    EXPECT_EQ(list_->GetSelectedItem(), 25);
    EXPECT_EQ(SelectedCount(), 1);
    EXPECT_EQ(list_->GetItemState(25, wxLIST_STATE_FOCUSED), wxLIST_STATE_FOCUSED);
    // scrolled so that the row is in view
    EXPECT_GT(list_->GetTopItem(), 0);
}

TEST_F(ReportCtrlTest, RowsThatDoNotExistSelectNothing) {
    Fill(3);
    // Indices at or past the row count, and negative ones, are refused and select nothing.
    for (int index : {3, 100, -1}) {
        SCOPED_TRACE(index);
        EXPECT_FALSE(list_->SelectItem(index, true));
        EXPECT_EQ(list_->GetSelectedItem(), -1);
        EXPECT_EQ(SelectedCount(), 0);
    }
}

// After selecting, the keyboard focus must return to the field that had it; wxYield lets pending
// focus events run before each check. Without a window manager the field never gains the focus, so
// there is nothing to hand back and the test skips.
TEST_F(ReportCtrlTest, GivesTheFocusBack) {
    Fill(3);
    frame_->Show();
    edit_->SetFocus();
    wxYield();
    if (wxWindow::FindFocus() != edit_)
        GTEST_SKIP() << "no keyboard focus without a window manager";
    EXPECT_TRUE(list_->SelectItem(1, true));
    wxYield();
    EXPECT_EQ(wxWindow::FindFocus(), edit_);
}

// The XRC names a plain wxListCtrl, but its subclass attribute makes the loader build a
// CReportCtrl, which XRCCTRL then finds under that type. The text is written to a temporary file
// because LoadFile reads from a path.
TEST(ReportCtrlXrcTest, IsCreatedFromXrcThroughTheSubclassAttribute) {
    const char xrc[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxPanel" name="panel">
    <object class="wxListCtrl" name="list" subclass="CReportCtrl">
      <style>wxLC_REPORT|wxLC_SINGLE_SEL</style>
      <size>300,100</size>
    </object>
  </object>
</resource>)";
    const std::string path = test::MakeTempFolder() + "/report.xrc";
    {
        std::ofstream file(path);
        file << xrc;
    }
    wxXmlResource resource;
    resource.InitAllHandlers();
    ASSERT_TRUE(resource.LoadFile(wxFileName(path)));

    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "Test");
    wxPanel* panel = resource.LoadPanel(frame, "panel");
    ASSERT_NE(panel, nullptr);
    CReportCtrl* list = XRCCTRL(*panel, "list", CReportCtrl);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->HasFlag(wxLC_REPORT));
    list->InsertColumn(0, "Datei");
    list->InsertItem(0, "Ergebnis.rep");
    EXPECT_TRUE(list->SelectItem(0, true));
    EXPECT_EQ(list->GetSelectedItem(), 0);
    frame->Destroy();
}

// Headings come from the string table where it holds the id, else the
// built-in text; right alignment where asked.
TEST_F(ReportCtrlTest, InsertsColumnsWithHeadingsFromTheStringTable) {
    // Id 990001 is in the table and 990002 is not, so the first heading comes from the table and
    // the second uses its built-in text. The trailing true asks for right alignment.
    const StringTableEntry table[] = {{990001, "Segelnummer"}};
    InstallStringTable(table);
    list_->InsertColumns({{990001, "Segel Nr."}, {990002, "Punkte", true}});
    ASSERT_EQ(list_->GetColumnCount(), 2);
    const struct {
        const char* heading;
        wxListColumnFormat format;
    } expected[] = {{"Segelnummer", wxLIST_FORMAT_LEFT}, {"Punkte", wxLIST_FORMAT_RIGHT}};
    for (int column = 0; column < 2; ++column) {
        wxListItem item;
        item.SetMask(wxLIST_MASK_TEXT | wxLIST_MASK_FORMAT);
        ASSERT_TRUE(list_->GetColumn(column, item));
        EXPECT_EQ(item.GetText(), expected[column].heading) << column;
        EXPECT_EQ(item.GetAlign(), expected[column].format) << column;
    }
}

// Without stored widths every column shows its heading and its widest entry;
// a stored width wins, and the widths are stored for the next opening.
TEST_F(ReportCtrlTest, ColumnsFitTheirTextsUnlessAWidthIsStored) {
    // A fresh memory profile stores no widths, so restoring falls back to fitting headings and
    // entries.
    InstallAppProfile(std::make_unique<MemoryProfile>());
    Fill(3);
    list_->SetItem(2, 0, "Segler mit einem sehr langen Namen");
    list_->RestoreColumnWidths("Liste");
    test::ExpectColumnsShowTheirTexts(*list_);

    // Keys are a prefix plus the column index, so with the default prefix column 1 reads
    // ColWidth1.
    AppProfile().WriteProfileInt("Liste", "ColWidth1", 33);
    list_->RestoreColumnWidths("Liste");
    EXPECT_EQ(list_->GetColumnWidth(1), 33);
    list_->SetColumnWidth(0, 150);
    list_->SaveColumnWidths("Liste");
    EXPECT_EQ(AppProfile().GetProfileInt("Liste", "ColWidth0", 0), 150);
    EXPECT_EQ(AppProfile().GetProfileInt("Liste", "ColWidth1", 0), 33);

    // A list that keeps its widths under keys of its own leaves the others.
    list_->SetColumnWidth(0, 70);
    // A second argument replaces the key prefix: FilesColWidth0 gets 70 while ColWidth0 keeps 150,
    // and each restore reads back only its own keys.
    list_->SaveColumnWidths("Liste", "FilesColWidth");
    EXPECT_EQ(AppProfile().GetProfileInt("Liste", "FilesColWidth0", 0), 70);
    EXPECT_EQ(AppProfile().GetProfileInt("Liste", "ColWidth0", 0), 150);
    list_->RestoreColumnWidths("Liste");
    EXPECT_EQ(list_->GetColumnWidth(0), 150);
    list_->RestoreColumnWidths("Liste", "FilesColWidth");
    EXPECT_EQ(list_->GetColumnWidth(0), 70);
}

// A list whose later columns vary in number keeps only the first ones.
TEST_F(ReportCtrlTest, OnlyTheFirstColumnsKeepTheirWidthsWhenAsked) {
    InstallAppProfile(std::make_unique<MemoryProfile>());
    Fill(3);
    AppProfile().WriteProfileInt("Liste", "Col1", 33);
    // The third argument limits restoring and saving to the first columns. With 1, only column 0
    // is read and written, so the stored 33 under Col1 is neither applied nor overwritten by the
    // later 90.
    list_->RestoreColumnWidths("Liste", "Col", 1);
    test::ExpectColumnsShowTheirTexts(*list_);
    EXPECT_NE(list_->GetColumnWidth(1), 33);

    list_->SetColumnWidth(0, 120);
    list_->SetColumnWidth(1, 90);
    list_->SaveColumnWidths("Liste", "Col", 1);
    EXPECT_EQ(AppProfile().GetProfileInt("Liste", "Col0", 0), 120);
    EXPECT_EQ(AppProfile().GetProfileInt("Liste", "Col1", 0), 33);
}

} // namespace
} // namespace riz
