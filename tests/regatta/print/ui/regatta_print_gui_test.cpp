// The window side of the prints: the final standings dialog and the
// printout that owns its parts (built once per printout, also in the
// preview's two printouts).
#include "tests/regatta/print/print_fixture.h"

#include "regatta/print/ui/print_final_dlg.h"
#include "regatta/print/ui/regatta_print.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/dcmemory.h>
#include <wx/xrc/xmlres.h>

namespace riz::test {
namespace {

// The ranking list name passed in becomes the first ranking checkbox's label, and the test expects
// the dialog's fixed title.
TEST(PrintFinalDlgTest, RankingListNamesAndChoicesGoInAndOut) {
    CPrintFinalDlg dialog(nullptr, "Landesrangliste", "");
    EXPECT_EQ(dialog.GetTitle(), "Endstand drucken ...");
    EXPECT_EQ(XRCCTRL(dialog, "IDC_PRINT_RANKING1", wxCheckBox)->GetLabel(), "Landesrangliste");
    EXPECT_EQ(XRCCTRL(dialog, "IDC_PRINT_RANKING2", wxCheckBox)->GetLabel(), "Rangliste 2");

    // m_bSenior is not set here, and the test expects its box to come up unchecked.
    dialog.m_bAll = true;
    dialog.m_bJunior = true;
    dialog.m_bComplete = true;
    dialog.m_bRanking1 = true;
    ASSERT_TRUE(dialog.TransferDataToWindow());
    EXPECT_TRUE(XRCCTRL(dialog, "IDC_PRINT_JUNIOR", wxCheckBox)->GetValue());
    EXPECT_FALSE(XRCCTRL(dialog, "IDC_PRINT_SENIOR", wxCheckBox)->GetValue());
    // After the boxes are changed by hand, TransferDataFromWindow copies them back. The flags not
    // touched (all, junior, complete) stay true.
    XRCCTRL(dialog, "IDC_PRINT_SENIOR", wxCheckBox)->SetValue(true);
    XRCCTRL(dialog, "IDC_PRINT_RANKING1", wxCheckBox)->SetValue(false);
    XRCCTRL(dialog, "IDC_PRINT_RANKING2", wxCheckBox)->SetValue(true);
    ASSERT_TRUE(dialog.TransferDataFromWindow());
    EXPECT_TRUE(dialog.m_bAll && dialog.m_bSenior && dialog.m_bJunior);
    EXPECT_TRUE(dialog.m_bComplete && !dialog.m_bRanking1 && dialog.m_bRanking2);
}

// The builder counts its calls: the printout must not build at construction, and must build once
// for all of OnPreparePrinting, GetPageInfo, HasPage and OnPrintPage.
TEST(RegattaPrintoutTest, EachPrintoutBuildsItsPartsOnceBeforeThePageInfo) {
    CRegatta regatta;
    std::vector<SailorSpec> sailors;
    for (int i = 0; i < 200; ++i)
        sailors.push_back({"S" + std::to_string(i), i, 0, i % 2 == 0});
    AddPrintSailors(regatta, sailors);
    // RecordingLoader keeps the keys it is asked for; one key per part means each of the three
    // parts was filled once.
    RecordingLoader loader;
    int builds = 0;
    auto builder = [&] {
        ++builds;
        RegattaPrintParts parts(regatta, loader);
        parts.BuildPrintParts({true, true, true}, PrintSubject::Standings());
        parts.FillAll(PrintSubject::Standings(), true);
        return parts.TakeJob();
    };
    LayoutPrintout printout("Test", builder);
    printout.SetPageSizePixels(500, 705);
    EXPECT_EQ(builds, 0) << "nothing is built before wx prepares the printout";
    wxBitmap page(500, 705);
    wxMemoryDC dc(page);
    printout.SetDC(&dc);
    printout.OnPreparePrinting();
    int minPage = 0, maxPage = 0, from = 0, to = 0;
    printout.GetPageInfo(&minPage, &maxPage, &from, &to);
    // Rows of 9 units (an em of 8) in a table of 600: 66 a page. 200 sailors
    // on 4 pages, 100 seniors on 2, 100 juniors on 2.
    EXPECT_EQ(maxPage, 8);
    EXPECT_EQ(minPage, 1);
    EXPECT_TRUE(printout.HasPage(8));
    EXPECT_FALSE(printout.HasPage(9));
    EXPECT_TRUE(printout.OnPrintPage(8));
    // Page 9 is past maxPage, so printing it fails, while page 8 prints.
    EXPECT_FALSE(printout.OnPrintPage(9));
    // The DC is detached before `dc` and its bitmap go out of scope.
    printout.SetDC(nullptr);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(loader.keys.size(), 3u) << "each part is filled once";
}

} // namespace
} // namespace riz::test
