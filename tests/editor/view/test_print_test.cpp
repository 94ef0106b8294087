// The test print: sample values in place of the codes and 40 ranked rows,
// page 1 only, checked in the PDF the print target writes.
#include "editor/view/test_print.h"

#include "../core/editor_fixtures.h"
#include "editor/core/report_doc.h"
#include "layout/form_line.h"
#include "layout/form_table.h"
#include "layout/form_text.h"
#include "layout/print_mapping.h"
#include "layout/render/cairo_surface.h"
#include "layout/render/layout_pdf.h"
#include "tests/support/pdf_text.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>

namespace {

TEST(TestPrintTest, SampleValuesAndRankedRowsOnThePdfPage) {
    CFormElementPtrList layout;
    layout.AddTail(std::make_unique<CFormText>(riz::Point{20, 20}, "[Titel] [Verein] [Laufnr]"));
    auto table = std::make_unique<CFormTable>(riz::Point{20, 60});
    table->m_szExtent = {460, 600};
    for (const char* code : {"[Rang]", "[Verein]", "[Punkte]"}) {
        CFormTableEntry column;
        column.m_strText = code;
        column.m_nWidth = 30;
        table->m_columns.push_back(column);
    }
    layout.AddTail(std::move(table));

    LayoutPrintJob job = BuildTestPrintJob(layout);
    ASSERT_EQ(job.size(), 1u);
    ASSERT_NE(job.front()->env.m_pRows, nullptr);
    EXPECT_EQ(job.front()->env.m_pRows->size(), 40u);
    EXPECT_EQ(job.front()->env.m_pRows->back().Substitute("[Rang] [Wertung] [Streicher]"),
              "40 139 88");

    const std::string pdf = testing::TempDir() + "/test_print.pdf";
    EXPECT_EQ(PrintJobToPdf(job, pdf), 1) << "the test print has one page";
    const std::string text = riz::test::RunCapture("pdftotext -layout '" + pdf + "' -");
    EXPECT_NE(text.find("Testregatta Testverein 5"), std::string::npos) << text;
    EXPECT_NE(text.find("TestVerein"), std::string::npos) << "the rows' own spelling";
    EXPECT_NE(text.find("90"), std::string::npos);
    EXPECT_EQ(text.find("[Rang]"), std::string::npos);
    std::filesystem::remove(pdf);
}

// Page 1 of the test print of `layout` as the print pages print it, on an A4
// picture at 96 dots per inch, read back from its PNG file.
class PrintedPage {
public:
    explicit PrintedPage(CFormElementPtrList& layout) {
        LayoutPrintJob job = BuildTestPrintJob(layout);
        const riz::Size a4{794, 1123};
        CairoPngImage png(a4.cx, a4.cy);
        LayoutPrintPages pages;
        pages.Count(job, png.Surface(), a4);
        pages.PrintPage(job, png.Surface(), a4, 1);
        const std::string path = riz::test::MakeTempFolder() + "/page1.png";
        png.WriteTo(path);
        image_ = cairo_image_surface_create_from_png(path.c_str());
        mapper_ = MakePrintMapper(layout.Portrait, a4);
    }
    ~PrintedPage() { cairo_surface_destroy(image_); }
    PrintedPage(const PrintedPage&) = delete;
    PrintedPage& operator=(const PrintedPage&) = delete;

    // Whether the pixel of the layout point is dark.
    bool IsDark(riz::Point layoutPoint) const {
        const riz::Point p = mapper_.PageToDevice(layoutPoint.x, layoutPoint.y);
        const unsigned char* data = cairo_image_surface_get_data(image_);
        const std::uint32_t pixel = *reinterpret_cast<const std::uint32_t*>(
            data + p.y * cairo_image_surface_get_stride(image_) + p.x * 4);
        return (pixel & 0xFF) < 128 && ((pixel >> 8) & 0xFF) < 128;
    }

private:
    cairo_surface_t* image_ = nullptr;
    CFormMapper mapper_;
};

// A rule from the low end of the int range to x 400, as the file holds it,
// and the same rule after "Links ausrichten" (from 30 to the high end).
TEST(TestPrintTest, ARuleReachingTheEndOfTheIntRangeIsPrintedWhereItLies) {
    struct Case {
        riz::Point start;
        riz::Point end;
        std::vector<int> inked;
        std::vector<int> blank;
    };
    const Case cases[] = {
        {{INT_MIN, 100}, {400, 100}, {5, 40, 200, 390}, {410, 480}},
        {{30, 100}, {INT_MAX, 100}, {40, 200, 480, 495}, {5, 20}},
    };
    editor_test::MemoryClipboard clipboard;
    CReportDoc doc{clipboard};
    for (const Case& c : cases) {
        ASSERT_TRUE(doc.OnOpenDocument(
            riz::test::TestDataPath("hostile/layout-align-rule-from-int-min.rep")));
        auto& rule = static_cast<CFormLine&>(doc.GetLayout().GetAt(0));
        rule.m_ptStart = c.start;
        rule.m_ptEnd = c.end;
        const PrintedPage page(doc.GetLayout());
        for (int x : c.inked)
            EXPECT_TRUE(page.IsDark({x, 100})) << "x " << x << " of rule to " << c.end.x;
        for (int x : c.blank)
            EXPECT_FALSE(page.IsDark({x, 100})) << "x " << x << " of rule to " << c.end.x;
    }
}

} // namespace
