// The sailor database dialog under a display: values typed into its
// controls and buttons pressed through events while it runs modally, then
// the records, the file and the profile checked.
#include "regatta/database/ui/sailor_database_dlg.h"

#include "platform/folders.h"
#include "platform/profile.h"
#include "platform/ui/report_ctrl.h"
#include "regatta/data/sailor.h"
#include "tests/support/dialog_checks.h"
#include "tests/support/dialog_driving.h"
#include "tests/support/message_box_recorder.h"
#include "tests/support/test_environment.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/textctrl.h>

namespace {

using riz::test::Click;
using riz::test::Control;
using riz::test::RunModal;

// In wxWidgets, SetSelection raises no event, so the choice event is sent by hand and the dialog's
// handler reacts as it would to a user's pick.
void ChooseBand(wxWindow* dialog, int index) {
    auto* band = Control<wxChoice>(dialog, "IDC_BAND");
    band->SetSelection(index);
    wxCommandEvent event(wxEVT_CHOICE, band->GetId());
    event.SetEventObject(band);
    band->GetEventHandler()->ProcessEvent(event);
}

// A database file with these records (first name "Eva", club "MSC").
std::string DatabaseFile(const std::vector<std::string>& names) {
    // Records are added and written in the order given, so the dialog's sorted display and the
    // saved order can differ.
    CSailorDBList records;
    for (const std::string& name : names) {
        auto record = std::make_unique<CSailorDB>();
        record->m_strName = name;
        record->m_strVorname = "Eva";
        record->m_strClub = "MSC";
        records.AddUnique(std::move(record));
    }
    const std::string path = riz::test::MakeTempFolder() + "/SailDB.DAT";
    riz::WriteFileAtomically(path, records.Write());
    return path;
}

std::vector<std::string> RecordNames(const std::string& path) {
    CSailorDBList records;
    const auto bytes = riz::ReadWholeFile(path, 1 << 20);
    EXPECT_TRUE(records.Read(bytes));
    std::vector<std::string> names;
    for (const auto& record : records)
        names.push_back(record->m_strName);
    return names;
}

} // namespace

TEST(SailorDatabaseDialog, EditNewDeleteTakeInAndSaveWithBeenden) {
    // The file stores ZELLER before ADAM, but the list shows them sorted by name and selects the
    // first row, ADAM, with its fields loaded.
    const std::string path = DatabaseFile({"ZELLER", "ADAM"});
    CSailorList sailors;
    auto sailor = std::make_unique<CSailor>();
    sailor->m_strName = "Müller";
    sailor->m_strVorname = "Jörg";
    sailor->m_strClub = "SC Süd";
    sailors.AddSailor(std::move(sailor));
    riz::AppProfile().WriteProfileInt("SailerDB", "ColWidth3", 150);

    // The same path is used for reading and saving, so the records are written back to the loaded
    // file.
    CSailorDatabaseDlg dialog(nullptr, &sailors, path, path);
    auto* list = Control<riz::CReportCtrl>(&dialog, "IDC_RECORDS");
    riz::test::ExpectColumnsShowTheirTexts(*list); // stored widths aside, they fit
    EXPECT_EQ(list->GetColumnWidth(3), 150);
    const int result = RunModal(dialog, [&] {
        EXPECT_EQ(riz::test::RowTexts(*list), (std::vector<std::string>{"ADAM", "ZELLER"}));
        auto* name = Control<wxTextCtrl>(&dialog, "IDC_NAME");
        EXPECT_EQ(name->GetValue(), "ADAM");
        // Typing moves the row to its place by Name; the fields keep the text.
        name->SetValue("ZZ");
        EXPECT_EQ(riz::test::RowTexts(*list), (std::vector<std::string>{"ZELLER", "ZZ"}));
        EXPECT_EQ(list->GetSelectedItem(), 1);
        EXPECT_EQ(name->GetValue(), "ZZ");
        // 2400 leaves the crystals enabled until another row is selected.
        ChooseBand(&dialog, 9);
        EXPECT_TRUE(Control<wxTextCtrl>(&dialog, "IDC_CHANNEL1")->IsEnabled());

        Click(&dialog, "IDC_NEW");
        // A second New, while the empty record is still unused, selects that record again instead
        // of adding a row, so three rows remain.
        Click(&dialog, "IDC_NEW"); // the empty record is offered again
        EXPECT_EQ(list->GetItemCount(), 3);
        EXPECT_EQ(list->GetSelectedItem(), 2);
        EXPECT_EQ(name->GetValue(), "");
        EXPECT_TRUE(Control<wxTextCtrl>(&dialog, "IDC_CHANNEL1")->IsEnabled());
        name->SetValue("BERG");
        // "msc" counts as the existing club "MSC" despite its case, so the club list keeps one
        // entry; the regatta sailor's club adds a second.
        Control<wxComboBox>(&dialog, "IDC_CLUB")->SetValue("msc");
        EXPECT_EQ(Control<wxComboBox>(&dialog, "IDC_CLUB")->GetCount(), 1u);

        // Adding the regatta's sailors brings in MÜLLER in capitals, the rows stay sorted, and row
        // 0 is selected.
        Click(&dialog, "IDC_ADD_REGATTA");
        EXPECT_EQ(riz::test::RowTexts(*list),
                  (std::vector<std::string>{"BERG", "MÜLLER", "ZELLER", "ZZ"}));
        EXPECT_EQ(list->GetSelectedItem(), 0);
        EXPECT_EQ(Control<wxComboBox>(&dialog, "IDC_CLUB")->GetCount(), 2u);

        list->SelectItem(3, true);
        // Deleting ZZ, the record that was ADAM, leaves ZELLER selected with its fields shown.
        Click(&dialog, "IDC_DELETE"); // the last row: the one before is selected
        EXPECT_EQ(list->GetSelectedItem(), 2);
        EXPECT_EQ(name->GetValue(), "ZELLER");
        Click(&dialog, "wxID_OK");
    });
    EXPECT_EQ(result, wxID_OK);
    // The file keeps the records' own order, not the display's: ZELLER from the start, then BERG
    // and MÜLLER as added, with ZZ gone.
    EXPECT_EQ(RecordNames(path), (std::vector<std::string>{"ZELLER", "BERG", "MÜLLER"}));
    EXPECT_TRUE(riz::AppProfile().GetProfileString("Settings", "SailorDatabaseDialog").size() > 0);
}

TEST(SailorDatabaseDialog, CloseDiscardsAndAFailedSaveKeepsTheDialogOpen) {
    const std::string path = DatabaseFile({"ADAM"});
    const std::string unreachable = riz::test::MakeTempFolder() + "/a/b/SailDB.DAT";
    riz::test::MessageBoxRecorder boxes;
    // No regatta list is given, and the save path lies under folders that do not exist, so loading
    // works and saving fails.
    CSailorDatabaseDlg dialog(nullptr, nullptr, path, unreachable);
    const int result = RunModal(dialog, [&] {
        Control<wxTextCtrl>(&dialog, "IDC_NAME")->SetValue("BAUER");
        Click(&dialog, "IDC_ADD_REGATTA"); // no regatta: nothing
        Click(&dialog, "wxID_OK");
        // The failed save shows a single stop message and leaves the dialog running with the
        // edited record intact.
        EXPECT_TRUE(dialog.IsModal());
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].icon, riz::MsgIcon::Stop);
        EXPECT_EQ(dialog.GetModel().GetRecord(0)->m_strName, "BAUER"); // nothing lost
        dialog.Close();
    });
    // Close ends the dialog with wxID_CANCEL, the loaded file keeps its one record, and no file
    // appears at the save path.
    EXPECT_EQ(result, wxID_CANCEL);
    EXPECT_EQ(RecordNames(path), (std::vector<std::string>{"ADAM"}));
    EXPECT_FALSE(std::filesystem::exists(unreachable));
}
