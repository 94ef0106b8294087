// The certificate window in the running program (Xvfb): opened and closed
// from the regatta window by "Urkunden", a tab with the certificate menu,
// the first sailor's certificate drawn (on the recording surface), previous
// and next enabled as far as the list reaches, the choices starting again
// at the first certificate; and the race overview dialog from the menu.
// A screenshot goes to the build folder.
#include "regatta/app/certificate_view.h"

#include "layout/render/recording_surface.h"
#include "platform/profile.h"
#include "platform/ui/report_ctrl.h"
#include "regatta/app/command_ids.h"
#include "regatta/app/regatta_doc.h"
#include "regatta/dialogs/ui/turn_dlg.h"
#include "regatta/document/regatta_file.h"
#include "tests/regatta/app/running_program_test.h"
#include "tests/regatta/print/print_fixture.h"
#include "tests/support/dialog_checks.h"
#include "tests/support/screenshot.h"
#include "tests/support/test_environment.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/menu.h>
#include <wx/textctrl.h>

namespace {

using riz::test::Pump;

class CertificateWindowTest : public riz::test::RunningProgramTest {
protected:
    void SetUp() override {
        wxGetApp().GetSettings().SetAutoSave(false);
        riz::AppProfile().WriteProfileString(
            "Layout", "Urkunden", std::string(RIZ_EXAMPLES_FOLDER) + "/Layout/Urkunden.rep");
        CRegatta regatta;
        regatta.m_strTitle = "Urkundenpokal";
        riz::test::AddPrintSailors(
            regatta, {{"Zweiter", 50, 0}, {"Erster", 20, 0, true}, {"Dritter", 90, 0, true}});
        const std::string path = riz::test::MakeTempFolder() + "/Pokal.rgt";
        std::string error;
        ASSERT_TRUE(RegattaFile::Write(path, regatta, {}, error)) << error;
        document = dynamic_cast<CRegattaDoc*>(
            wxGetApp().GetDocManager()->CreateDocument(path, wxDOC_SILENT));
        ASSERT_NE(document, nullptr);
        Pump();
    }

    // The texts the view draws for its current certificate.
    std::vector<std::string> DrawnTexts(CUrkundenView& view) {
        RecordingSurface surface;
        view.DrawCertificate(surface, {500, 705});
        std::vector<std::string> texts;
        for (const RecordedCall& call : surface.Calls())
            if (call.kind == RecordedCall::Kind::Text)
                texts.push_back(call.text);
        return texts;
    }

    static bool Holds(const std::vector<std::string>& texts, const std::string& part) {
        return std::any_of(texts.begin(), texts.end(), [&](const std::string& text) {
            return text.find(part) != std::string::npos;
        });
    }

    CRegattaDoc* document = nullptr;
};

TEST_F(CertificateWindowTest, UrkundenOpensATabWithTheCertificateMenuAndClosesIt) {
    EXPECT_TRUE(IsEnabled(ID_REGATTA_CERTIFICATES));
    RunCommand(ID_REGATTA_CERTIFICATES);
    CUrkundenView* view = document->GetCertificateView();
    ASSERT_NE(view, nullptr);
    auto* frame = dynamic_cast<CUrkundenFrame*>(view->GetFrame());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(Frame().GetActiveRegattaWindow(), frame);
    EXPECT_EQ(Frame().GetMenuBar(), Frame().GetCertificateMenuBar());
    EXPECT_EQ(frame->GetLayoutField()->GetValue().utf8_string(),
              "Layout: " + std::string(RIZ_EXAMPLES_FOLDER) + "/Layout/Urkunden.rep");

    // The first certificate is the best sailor's, ranked within the list.
    const std::vector<std::string> first = DrawnTexts(*view);
    EXPECT_TRUE(Holds(first, "Erster V")) << first.size();
    EXPECT_TRUE(Holds(first, "den 1. Platz"));
    EXPECT_TRUE(Holds(first, "Urkundenpokal"));
    EXPECT_FALSE(IsEnabled(ID_CERT_PREVIOUS));
    EXPECT_TRUE(IsEnabled(ID_CERT_NEXT));

    RunCommand(ID_CERT_NEXT);
    RunCommand(ID_CERT_NEXT);
    EXPECT_EQ(view->GetIndex(), 2);
    EXPECT_TRUE(Holds(DrawnTexts(*view), "Dritter V"));
    EXPECT_TRUE(IsEnabled(ID_CERT_PREVIOUS));
    EXPECT_FALSE(IsEnabled(ID_CERT_NEXT));

    // "Jugendliche" in the tool bar: the first junior, ranked among juniors.
    frame->GetSelectionChoice()->SetSelection(2);
    wxCommandEvent chosen(wxEVT_CHOICE, ID_CERT_SELECTION);
    chosen.SetInt(2);
    chosen.SetEventObject(frame->GetSelectionChoice());
    frame->GetSelectionChoice()->ProcessWindowEvent(chosen);
    EXPECT_EQ(view->GetIndex(), 0);
    EXPECT_EQ(view->GetChoice().selection, 2);
    RunCommand(ID_CERT_NEXT);
    const std::vector<std::string> junior = DrawnTexts(*view);
    EXPECT_TRUE(Holds(junior, "Dritter V"));
    EXPECT_TRUE(Holds(junior, "den 2. Platz"));
    EXPECT_FALSE(IsEnabled(ID_CERT_NEXT));

    wxMenuBar* bar = Frame().GetMenuBar();
    bar->UpdateMenus();
    EXPECT_TRUE(bar->IsChecked(ID_CERT_JUNIORS));
    EXPECT_TRUE(bar->IsChecked(ID_CERT_COMPLETE));
    EXPECT_FALSE(bar->IsChecked(ID_CERT_ALL));
    EXPECT_NE(bar->FindItem(ID_CERT_RANKING2), nullptr);

    riz::test::ExpectShownAndSave(Frame(), "certificate_window.png");

    // "Urkunden" again closes the tab; the regatta window stays.
    RunCommand(ID_REGATTA_CERTIFICATES);
    EXPECT_EQ(document->GetCertificateView(), nullptr);
    EXPECT_EQ(Frame().GetRegattaWindows().size(), 1u);
    EXPECT_EQ(Frame().GetMenuBar(), Frame().GetRegattaMenuBar());
}

TEST_F(CertificateWindowTest, RaceOverviewListsTheSailorsAndStoresItsColumnWidths) {
    CTurnDlg dialog(&Frame(), document->m_regatta, wxGetApp().GetLayouts());
    riz::CReportCtrl* list = dialog.GetList();
    ASSERT_EQ(list->GetItemCount(), 3);
    EXPECT_EQ(list->GetColumnCount(), 4); // no complete race
    EXPECT_EQ(list->GetItemText(0, 1).utf8_string(), "Erster V");
    dialog.SortByColumn(kTurnColumnName);
    EXPECT_EQ(list->GetItemText(0, 1).utf8_string(), "Dritter V");
    // Without stored widths every column shows its heading and entries.
    riz::test::ExpectColumnsShowTheirTexts(*list);
    const int fittedRank = list->GetColumnWidth(0);
    wxTheApp->CallAfter([&] {
        list->SetColumnWidth(1, 180);
        dialog.EndModal(wxID_OK);
    });
    dialog.ShowModal();
    EXPECT_EQ(riz::AppProfile().GetProfileInt("Turns", "Col1", 0), 180);
    EXPECT_EQ(riz::AppProfile().GetProfileInt("Turns", "Col0", 0), fittedRank);

    CTurnDlg again(&Frame(), document->m_regatta, wxGetApp().GetLayouts());
    EXPECT_EQ(again.GetList()->GetColumnWidth(1), 180);
}

} // namespace
