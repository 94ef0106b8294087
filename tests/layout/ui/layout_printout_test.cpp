// The printout: a three-page table in the print preview, every page with
// its rows, and the printout for printing from the preview printing the
// same; each printout builds its parts once.
#include "layout/ui/layout_printout.h"
#include "tests/layout/ui/numbered_rows_job.h"
#include "tests/layout/ui/preview_pages.h"
#include "tests/support/test_environment.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/dcsvg.h>
#include <wx/ffile.h>
#include <wx/imagpng.h>
#include <wx/print.h>

#include <cstdlib>
#include <regex>

namespace {

// Rows "Zeile 1" to "Zeile n" of each page, read back from SVG pages.
using PageRows = std::vector<std::vector<int>>;

std::vector<int> RowsInSvg(const wxString& path) {
    wxString svg;
    wxFFile(path).ReadAll(&svg);
    const std::string text = svg.utf8_string();
    std::vector<int> rows;
    const std::regex row("Zeile ([0-9]+)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), row);
         it != std::sregex_iterator(); ++it)
        rows.push_back(std::stoi((*it)[1]));
    return rows;
}

// A printout that also prints each page it prints into an SVG file.
class RecordingPrintout : public LayoutPrintout {
public:
    RecordingPrintout(Builder build, std::string folder)
        : LayoutPrintout("Test", std::move(build)), folder_(std::move(folder)) {}

    bool OnPrintPage(int page) override {
        wxDC* dc = GetDC();
        int width = 0;
        int height = 0;
        GetPageSizePixels(&width, &height);
        const wxString path = folder_ + "/page" + std::to_string(page) + ".svg";
        {
            wxSVGFileDC svg(path, width, height);
            SetDC(&svg);
            LayoutPrintout::OnPrintPage(page);
            SetDC(dc);
        }
        if (pages.size() < std::size_t(page))
            pages.resize(page);
        pages[page - 1] = RowsInSvg(path);
        const bool printed = LayoutPrintout::OnPrintPage(page);
        // The whole page in the printer's pixels fills the DC, also the
        // preview's smaller bitmap.
        int dcWidth = 0;
        int dcHeight = 0;
        dc->GetSize(&dcWidth, &dcHeight);
        logicalWidths.push_back(dc->DeviceToLogicalX(dcWidth) - width);
        return printed;
    }

    PageRows pages;
    // Per page printed: the DC's width in logical units minus the page's
    // width in printer pixels.
    std::vector<int> logicalWidths;

private:
    std::string folder_;
};

struct Counter {
    int builds = 0;
};

// A job of one lying layout with a table that holds 17 rows a page, 50 rows.
LayoutPrintout::Builder ThreePageTable(Counter& counter) {
    return [&counter] {
        ++counter.builds;
        // An em of 20 units, rows of 23: 17 rows a page.
        return NumberedRowsJob({.extent = {600, 400}});
    };
}

std::vector<int> Range(int from, int to) {
    std::vector<int> numbers;
    for (int i = from; i <= to; ++i)
        numbers.push_back(i);
    return numbers;
}

TEST(LayoutPrintout, PreviewShowsEveryPageAndPrintingFromItPrintsTheSame) {
    const std::string folder = riz::test::MakeTempFolder();
    Counter previewCounter;
    Counter printCounter;
    auto* previewPrintout = new RecordingPrintout(ThreePageTable(previewCounter), folder + "/v");
    auto* printPrintout = new RecordingPrintout(ThreePageTable(printCounter), folder + "/p");
    wxMkdir(folder + "/v");
    wxMkdir(folder + "/p");
    wxPrintDialogData data;
    data.GetPrintData().SetOrientation(wxLANDSCAPE);
    // The preview frame owns the preview, which owns both printouts.
    auto* preview = new wxPrintPreview(previewPrintout, printPrintout, &data);
    ASSERT_TRUE(preview->IsOk());
    auto* frame = new wxPreviewFrame(preview, nullptr, "Vorschau");
    frame->Initialize();
    // What the preview canvas does when it shows a page.
    for (int page = 1; page <= 3; ++page) {
        ASSERT_TRUE(preview->SetCurrentPage(page));
        ASSERT_TRUE(preview->RenderPage(page));
    }
    EXPECT_EQ(preview->GetMinPage(), 1);
    EXPECT_EQ(preview->GetMaxPage(), 3);
    // Built once, though wx begins and ends the printing around each page.
    EXPECT_EQ(previewCounter.builds, 1);
    const PageRows expected{Range(1, 17), Range(18, 34), Range(35, 50)};
    EXPECT_EQ(previewPrintout->pages, expected);
    ASSERT_EQ(previewPrintout->logicalWidths.size(), 3u);
    for (int difference : previewPrintout->logicalWidths)
        EXPECT_LE(std::abs(difference), 2);

    // Printing from the preview: the second printout, driven as the print
    // loop drives it, builds its own parts and prints the same pages.
    wxPrintout& print = *preview->GetPrintoutForPrinting();
    int width = 0;
    int height = 0;
    previewPrintout->GetPageSizePixels(&width, &height);
    wxSVGFileDC measuring(folder + "/measure.svg", width, height);
    print.SetDC(&measuring);
    print.SetPageSizePixels(width, height);
    print.OnPreparePrinting();
    int minPage = 0, maxPage = 0, from = 0, to = 0;
    print.GetPageInfo(&minPage, &maxPage, &from, &to);
    EXPECT_EQ(maxPage, 3);
    ASSERT_TRUE(print.OnBeginDocument(from, to));
    for (int page = from; page <= to; ++page)
        print.OnPrintPage(page);
    print.OnEndDocument();
    print.SetDC(nullptr);
    EXPECT_EQ(printCounter.builds, 1);
    EXPECT_EQ(printPrintout->pages, expected);
    frame->Destroy();
}

TEST(LayoutPrintout, PageOnASmallBitmapShowsTheWholePage) {
    // What the preview does: the printer's page pixels onto a small bitmap.
    Counter counter;
    LayoutPrintout printout("Test", ThreePageTable(counter));
    wxBitmap bitmap(842, 595, 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    printout.SetDC(&dc);
    printout.SetPageSizePixels(7016, 4960); // A4 lying at 600 dpi
    printout.OnPreparePrinting();
    EXPECT_EQ(printout.GetPageTotal(), 3);
    ASSERT_TRUE(printout.OnPrintPage(1));
    printout.SetDC(nullptr);
    dc.SelectObject(wxNullBitmap);
    const wxImage image = bitmap.ConvertToImage();
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    EXPECT_TRUE(image.SaveFile("layout_preview_page1.png", wxBITMAP_TYPE_PNG)); // to look at
    int bottom = -1;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (image.GetRed(x, y) < 128)
                bottom = y;
    // 17 rows of 23 units from unit 20 of 500: the last ends near 82 %.
    EXPECT_GT(bottom, image.GetHeight() * 75 / 100);
    EXPECT_LT(bottom, image.GetHeight() * 88 / 100);
}

// This binary has no print queue, and no scheduler answers at the socket it
// is told: the preview of a system without a printer.
TEST(LayoutPrintout, PreviewWithoutAPrinterShowsRowsWhereThePdfTargetPrintsThem) {
    const std::string socket = riz::test::MakeTempFolder() + "/no-scheduler";
    setenv("CUPS_SERVER", socket.c_str(), 1);
    riz::test::ExpectPreviewPagesAsPdfTarget();
}

} // namespace
