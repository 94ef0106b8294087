// Printing through the real GTK print system into a private CUPS queue
// without a dialog: the queue's PDF has exactly the pages that hold rows; the
// document handed to CUPS holds every row once and in order, as text (fonts,
// no picture: the queue's own PDF has the text as outlines); a lying layout
// arrives lying and a two-sided one with the duplex option; a rule reaching
// the end of the int range is printed where it lies; fonts beyond what the
// font libraries take are printed at the limit.
#include "layout/form_line.h"
#include "layout/ui/layout_print_runner.h"
#include "platform/folders.h"
#include "tests/layout/ui/numbered_rows_job.h"
#include "tests/layout/ui/preview_pages.h"
#include "tests/support/dialog_checks.h"
#include "tests/support/pdf_text.h"
#include "tests/support/print_queue.h"
#include "tests/support/test_environment.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <optional>
#include <regex>
#include <sstream>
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

// The first and last column of the queue's first page that hold ink in the
// row holding the most, as fractions of the page's width; none for a blank
// page.
struct InkedRow {
    double first = 0;
    double last = 0;
};
std::optional<InkedRow> WidestInkedRow(const std::string& pdf) {
    const std::string prefix = MakeTempFolder() + "/page";
    const std::string command =
        "pdftoppm -r 100 -gray -singlefile -f 1 -l 1 '" + pdf + "' '" + prefix + "'";
    if (std::system(command.c_str()) != 0)
        return std::nullopt;
    std::istringstream in(ReadTextFile(prefix + ".pgm"));
    std::string magic;
    int width = 0;
    int height = 0;
    int most = 0;
    in >> magic >> width >> height >> most;
    in.get();
    if (magic != "P5" || width <= 0 || height <= 0 || most != 255)
        return std::nullopt;
    std::vector<unsigned char> pixels(std::size_t(width) * height);
    in.read(reinterpret_cast<char*>(pixels.data()), std::streamsize(pixels.size()));
    std::optional<InkedRow> widest;
    int widestCount = 0;
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = pixels.data() + std::size_t(y) * width;
        int count = 0;
        int first = -1;
        int last = -1;
        for (int x = 0; x < width; ++x)
            if (row[x] < 250) { // the page holds nothing else: any grey is ink
                ++count;
                last = x;
                if (first < 0)
                    first = x;
            }
        if (count > widestCount) {
            widestCount = count;
            widest = InkedRow{double(first) / width, double(last + 1) / width};
        }
    }
    return widest;
}

// The hostile layout's rule (y 100, from the low end of the int range to x
// 400 of the page's 500) and the same rule after "Links ausrichten" (from 30
// to the high end), printed on the real queue: the ink runs from the page's
// left edge to 80 % of it, and from 6 % to the right edge.
TEST_F(PrintQueueTest, ARuleReachingTheEndOfTheIntRangeIsPrintedWhereItLies) {
    struct Case {
        riz::Point start;
        riz::Point end;
        double firstAtMost, firstAtLeast;
        double lastAtLeast, lastAtMost;
    };
    const Case cases[] = {
        {{INT_MIN, 100}, {400, 100}, 0.05, 0.0, 0.7, 0.9},
        {{30, 100}, {INT_MAX, 100}, 0.15, 0.02, 0.95, 1.0},
    };
    for (const Case& c : cases) {
        const LayoutPrintout::Builder rule = [&c] {
            auto layout = std::make_shared<CFormElementPtrList>();
            auto line = std::make_unique<CFormLine>(c.start, c.end);
            line->m_nThickness = 3;
            layout->AddTail(std::move(line));
            LayoutPrintJob job;
            job.push_back(std::make_unique<LayoutPrintPart>(layout));
            return job;
        };
        wxPrintData printData;
        ASSERT_TRUE(RunLayoutPrint(nullptr, printData, "Linie", rule, LayoutPrintMode::Direct));
        const ArrivedJob printed = WaitForOneJob(Queue());
        ASSERT_NE(printed.job.id, 0);
        const std::optional<InkedRow> ink = WidestInkedRow(printed.job.pdf);
        ASSERT_TRUE(ink) << "no ink on the page of the rule to x " << c.end.x;
        EXPECT_LE(ink->first, c.firstAtMost) << "rule to x " << c.end.x;
        EXPECT_GE(ink->first, c.firstAtLeast) << "rule to x " << c.end.x;
        EXPECT_GE(ink->last, c.lastAtLeast) << "rule to x " << c.end.x;
        EXPECT_LE(ink->last, c.lastAtMost) << "rule to x " << c.end.x;
    }
}

// Layouts whose fonts lie far beyond what the font libraries take (a column
// whose em reaches the end of the int range in the printer's 1200 dots per
// inch, a text of 1.35 million layout units) printed on the printer: no wx
// assertion (the runner fails the test on one), no pango warning, and the
// text beside the huge font arrives.
TEST_F(PrintQueueTest, FontsBeyondTheLimitArePrintedWithoutAssertionsOrWarnings) {
    for (const char* name : {"hostile/layout-f6a5c0bc.rep", "hostile/layout-dbeaca00.rep"}) {
        SCOPED_TRACE(name);
        const LayoutPrintout::Builder hostile = [name] {
            auto layout = std::make_shared<CFormElementPtrList>();
            const std::vector<std::uint8_t> bytes = ReadWholeFile(TestDataPath(name), 1 << 20);
            riz::Archive archive = riz::Archive::ForLoading(bytes);
            layout->SerializeLayout(archive);
            LayoutPrintJob job;
            job.push_back(std::make_unique<LayoutPrintPart>(layout));
            return job;
        };
        GlibWarningRecorder warnings("Pango");
        wxPrintData printData;
        ASSERT_TRUE(
            RunLayoutPrint(nullptr, printData, "Schrift", hostile, LayoutPrintMode::Direct));
        const ArrivedJob printed = WaitForOneJob(Queue());
        ASSERT_NE(printed.job.id, 0);
        EXPECT_EQ(warnings.Text(), "");
        if (name == std::string("hostile/layout-f6a5c0bc.rep")) {
            ASSERT_EQ(printed.pages.size(), 1u);
            EXPECT_NE(printed.pages[0].find("odd"), std::string::npos) << printed.pages[0];
        }
    }
}

TEST_F(PrintQueueTest, PreviewWithThePrinterShowsRowsWhereThePdfTargetPrintsThem) {
    ExpectPreviewPagesAsPdfTarget();
}

} // namespace
} // namespace riz::test
