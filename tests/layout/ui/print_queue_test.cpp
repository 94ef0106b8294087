// Printing through the real GTK print system into a private CUPS queue
// without a dialog: the queue's PDF has exactly the pages that hold rows; the
// document handed to CUPS holds every row once and in order, as text (fonts,
// no picture: the queue's own PDF has the text as outlines); a lying layout
// arrives lying and a two-sided one with the duplex option.
#include "tests/layout/ui/numbered_rows_job.h"
#include "tests/layout/ui/preview_pages.h"
#include "tests/support/pdf_text.h"
#include "tests/support/print_queue.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace riz::test {
namespace {

class PrintQueueTest : public QueuePrintTest {};

// One layout with a table of `rows` rows "Zeile n", 20 to a page.
LayoutPrintout::Builder Table(int rows, bool portrait, int duplex) {
    return [=] { return NumberedRowsJob({rows, portrait, duplex}); };
}

// The numbers n of "Zeile n" on each page.
std::vector<std::vector<int>> RowsByPage(const std::vector<std::string>& pageTexts) {
    std::vector<std::vector<int>> pages;
    const std::regex row("Zeile ([0-9]+)");
    for (const std::string& page : pageTexts) {
        pages.emplace_back();
        for (auto it = std::sregex_iterator(page.begin(), page.end(), row);
             it != std::sregex_iterator(); ++it)
            pages.back().push_back(std::stoi((*it)[1]));
    }
    return pages;
}

void ExpectEveryRowOnceInOrder(const std::vector<std::vector<int>>& pages, int rows) {
    std::vector<int> all;
    for (const auto& page : pages) {
        EXPECT_FALSE(page.empty()) << "a page without rows";
        all.insert(all.end(), page.begin(), page.end());
    }
    std::vector<int> expected;
    for (int i = 1; i <= rows; ++i)
        expected.push_back(i);
    EXPECT_EQ(all, expected);
}

TEST_F(PrintQueueTest, LyingTableOf150RowsArrivesLyingWithEveryRowOnce) {
    const ArrivedJob printed = PrintDirectAndCompare(Queue(), "Test", Table(150, false, 0));
    ASSERT_FALSE(printed.job.pdf.empty());
    ExpectEveryRowOnceInOrder(RowsByPage(printed.pages), 150);
    // GTK hands a lying page over as an upright sheet with the content
    // turned: the rows run along the sheet's long side either way.
    const std::string boxes = RunCapture("pdftotext -bbox -f 1 -l 1 '" + printed.document + "' -");
    std::smatch page;
    std::smatch word;
    ASSERT_TRUE(std::regex_search(boxes, page,
                                  std::regex("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\"")));
    ASSERT_TRUE(
        std::regex_search(boxes, word,
                          std::regex("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                                     "yMax=\"([0-9.]+)\">Zeile<")));
    const bool sheetLying = std::stod(page[1]) > std::stod(page[2]);
    const bool textTurned =
        std::stod(word[4]) - std::stod(word[2]) > std::stod(word[3]) - std::stod(word[1]);
    EXPECT_NE(sheetLying, textTurned) << "the rows run along the long side: landscape";
}

TEST_F(PrintQueueTest, DirectTwoSidedPrintCarriesTheDuplexOption) {
    const ArrivedJob printed = PrintDirectAndCompare(Queue(), "Test", Table(30, true, 2));
    ASSERT_FALSE(printed.job.pdf.empty());
    ExpectEveryRowOnceInOrder(RowsByPage(printed.pages), 30);
    const std::string log = Queue().SchedulerLog();
    const std::regex options("\\[Job " + std::to_string(printed.job.id) +
                             "\\] argv\\[5\\]=\"[^\"]*Duplex=DuplexNoTumble");
    EXPECT_TRUE(std::regex_search(log, options)) << "job " << printed.job.id;
}

TEST_F(PrintQueueTest, PreviewWithThePrinterShowsRowsWhereThePdfTargetPrintsThem) {
    ExpectPreviewPagesAsPdfTarget();
}

} // namespace
} // namespace riz::test
