// Rizazaz's prints through the real GTK print system into a private CUPS
// queue without a dialog, with the bundled layouts: the queue's PDF has
// exactly the pages that hold rows (the count the printout computed on the
// printer), and the document handed to CUPS holds every sailor once, in
// order, as text.
#include "tests/regatta/print/default_layouts.h"
#include "tests/regatta/print/print_fixture.h"
#include "tests/support/pdf_text.h"
#include "tests/support/print_queue.h"
#include "tests/support/test_environment.h"

#include "layout/ui/layout_print_runner.h"

#include <gtest/gtest.h>
#include <wx/cmndata.h>

namespace riz::test {
namespace {

PrivatePrintQueue* queue = nullptr;

class RegattaPrintQueueTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { queue = new PrivatePrintQueue; }
    static void TearDownTestSuite() {
        delete queue;
        queue = nullptr;
    }
    void SetUp() override {
        ASSERT_TRUE(queue->Running()) << queue->Problem();
        regatta.m_strTitle = "Pokal";
        for (int i = 0; i < 14; ++i)
            AddPrintSailors(
                regatta, {{"Segler" + std::string(1, char('A' + i)), 10 * (i + 1), 0, i % 2 == 1}});
    }

    // Prints the parts `build` makes without a dialog; returns the text of
    // each page of the document handed to CUPS.
    std::vector<std::string> PrintDirect(const std::function<void(RegattaPrintParts&)>& build,
                                         const PrintSubject& subject) {
        auto job = [&] {
            BuildingLoader layouts([](std::string_view key, CFormElementPtrList& layout) {
                BuildDefaultLayout(key, layout);
                return true;
            });
            RegattaPrintParts parts(regatta, layouts);
            build(parts);
            parts.FillAll(subject, true);
            return parts.TakeJob();
        };
        wxPrintData printData;
        EXPECT_TRUE(RunLayoutPrint(nullptr, printData, "Pokal", job, LayoutPrintMode::Direct));
        const auto jobs = queue->WaitForNewJobs(1);
        EXPECT_EQ(jobs.size(), 1u);
        if (jobs.empty())
            return {};
        const std::vector<std::string> pages =
            PdfPageTexts(DocumentAsPdf(jobs.front().document, MakeTempFolder()));
        EXPECT_EQ(PdfPageCount(jobs.front().pdf), int(pages.size()));
        return pages;
    }

    CRegatta regatta;
};

// Where each name stands in the text; every one once.
std::vector<std::size_t> Positions(const std::string& text, const std::vector<std::string>& names) {
    std::vector<std::size_t> positions;
    for (const std::string& name : names) {
        const std::size_t at = text.find(name + " V");
        EXPECT_NE(at, std::string::npos) << name;
        EXPECT_EQ(text.find(name + " V", at + 1), std::string::npos) << name << " twice";
        positions.push_back(at);
    }
    return positions;
}

TEST_F(RegattaPrintQueueTest, StandingsOf14SailorsAreOnePageInRankOrder) {
    const auto pages = PrintDirect(
        [](RegattaPrintParts& parts) {
            parts.BuildPrintParts({true, false, false}, PrintSubject::Standings());
        },
        PrintSubject::Standings());
    ASSERT_EQ(pages.size(), 1u) << "14 sailors fill one page";
    std::vector<std::string> names;
    for (int i = 0; i < 14; ++i)
        names.push_back("Segler" + std::string(1, char('A' + i)));
    const auto positions = Positions(pages[0], names);
    EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));
}

TEST_F(RegattaPrintQueueTest, FinalStandingsOfTwoPartsArePartByPart) {
    FinalPrintChoice choice;
    choice.junior = true;
    const auto pages =
        PrintDirect([choice](RegattaPrintParts& parts) { parts.BuildFinalPrintParts(choice); },
                    PrintSubject::Standings(PrintLayout::FinalStanding));
    ASSERT_EQ(pages.size(), 2u) << "all sailors, then the juniors";
    EXPECT_NE(pages[0].find("SeglerA V"), std::string::npos);
    EXPECT_EQ(pages[1].find("SeglerA V"), std::string::npos) << "not a junior";
    const auto positions = Positions(pages[1], {"SeglerB", "SeglerD", "SeglerF"});
    EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));
}

} // namespace
} // namespace riz::test
