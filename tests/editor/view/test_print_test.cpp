// The test print: sample values in place of the codes and 40 ranked rows,
// page 1 only, checked in the PDF the print target writes.
#include "editor/view/test_print.h"

#include "layout/form_table.h"
#include "layout/form_text.h"
#include "layout/render/layout_pdf.h"
#include "tests/support/pdf_text.h"

#include <gtest/gtest.h>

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

} // namespace
