// The layouts dialog's file chooser under a display: the layout files of a
// folder listed with their sizes, the current file selected, the chosen name
// and the column widths kept after OK.
#include "regatta/print/ui/select_file_dlg.h"

#include "platform/folders.h"
#include "platform/profile.h"
#include "platform/ui/report_ctrl.h"
#include "tests/support/dialog_driving.h"
#include "tests/support/test_environment.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <wx/textctrl.h>

namespace riz::test {
namespace {

TEST(SelectFileDialog, ListsTheLayoutsAndAnswersTheChosenName) {
    const std::string folder = MakeTempFolder();
    riz::WriteFileAtomically(folder + "/Punkte.rep", std::string(2000, 'x'));
    riz::WriteFileAtomically(folder + "/Aufruf.REP", std::string("x"));
    riz::WriteFileAtomically(folder + "/Notiz.txt", std::string("x"));
    std::filesystem::create_directory(folder + "/x.rep");

    CSelectFileDlg dialog(nullptr, folder + "/", "Punkte.rep");
    EXPECT_EQ(dialog.GetTitle(), wxString::FromUTF8("Datei auswählen"));
    EXPECT_EQ(Control<wxTextCtrl>(&dialog, "IDC_FOLDER")->GetValue(), folder + "/");
    riz::CReportCtrl& list = dialog.GetList();
    EXPECT_EQ(RowTexts(list), (std::vector<std::string>{"Aufruf.REP", "Punkte.rep"}));
    EXPECT_EQ(list.GetItemText(1, 2), "2 KB");
    EXPECT_EQ(list.GetSelectedItem(), 1);
    const int result = RunModal(dialog, [&] {
        list.SetColumnWidth(1, 150);
        Click(&dialog, "wxID_OK");
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(dialog.GetFileName(), "Punkte.rep");
    EXPECT_EQ(riz::AppProfile().GetProfileInt("SelectFileDlg", "FilesColWidth1", 0), 150);

    // No line selected: OK answers an empty name; a missing folder lists nothing.
    CSelectFileDlg missing(nullptr, folder + "/fehlt/", "Punkte.rep");
    EXPECT_EQ(missing.GetList().GetItemCount(), 0);
    EXPECT_EQ(RunModal(missing, [&] { Click(&missing, "wxID_OK"); }), wxID_OK);
    EXPECT_EQ(missing.GetFileName(), "");
}

} // namespace
} // namespace riz::test
