/*
 * Checks that the print preview places table rows where the PDF target prints them. The test opens
 * a preview through RunLayoutPrint, takes the frame that was not open before, and for each of
 * three pages paints the canvas, prints the same page of a separately built job to PNG and reduces
 * both images to a PageInk: the box holding dark pixels as fractions of the page, and the count of
 * text lines. The boxes must agree within 0.02 and the line counts exactly.
 */
#include "tests/layout/ui/preview_pages.h"

#include "layout/render/layout_pdf.h"
#include "layout/ui/layout_print_runner.h"
#include "tests/layout/ui/numbered_rows_job.h"
#include "tests/layout/ui/preview_frames.h"
#include "tests/support/test_environment.h"

#include <gtest/gtest.h>
#include <wx/cmndata.h>
#include <wx/imagpng.h>
#include <wx/print.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace riz::test {
namespace {

// 50 rows "Zeile n" of 20 units on a lying page: 20 rows a page.
LayoutPrintJob ThreePageTable() {
    // Origin and extent differ from NumberedRowsJob's defaults; the preview and the PNG use this
    // same job, so only their rendering differs.
    return NumberedRowsJob({.origin = {60, 40}, .extent = {400, 400}});
}

// Where the ink of a page lies, relative to the page (0 to 1), and how many
// lines of text it makes.
struct PageInk {
    double left = 1, top = 1, right = 0, bottom = 0;
    int lines = 0;
};

// Only pixels dark in all three channels count, so the white paper and the grey around it are not
// ink.
bool IsInk(const wxImage& image, int x, int y) {
    return image.GetRed(x, y) < 128 && image.GetGreen(x, y) < 128 && image.GetBlue(x, y) < 128;
}

// Lines are runs of consecutive pixel rows with ink, so a text row several pixels tall counts
// once; positions are offsets from the page's corner divided by its size, e.g. x = left + 40 on a
// 400-pixel page gives 0.1.
PageInk InkOf(const wxImage& image, const wxRect& page) {
    PageInk ink;
    bool inLine = false;
    for (int y = page.GetTop(); y <= page.GetBottom(); ++y) {
        bool lineHasInk = false;
        for (int x = page.GetLeft(); x <= page.GetRight(); ++x) {
            if (!IsInk(image, x, y))
                continue;
            lineHasInk = true;
            ink.left = std::min(ink.left, double(x - page.GetLeft()) / page.GetWidth());
            ink.right = std::max(ink.right, double(x - page.GetLeft()) / page.GetWidth());
            ink.top = std::min(ink.top, double(y - page.GetTop()) / page.GetHeight());
            ink.bottom = std::max(ink.bottom, double(y - page.GetTop()) / page.GetHeight());
        }
        if (lineHasInk && !inLine)
            ++ink.lines;
        inLine = lineHasInk;
    }
    return ink;
}

// The paper the canvas painted: the white inside its outline, found from
// the middle row and column (the margins and the middle of a lying page
// with a narrow table at the left hold no text).
wxRect PaperOf(const wxImage& image) {
    // Each side walks inwards from the image edge along the middle row or column to the first pure
    // white pixel; with none found it stops at the middle.
    const auto white = [&](int x, int y) {
        return image.GetRed(x, y) == 255 && image.GetGreen(x, y) == 255 &&
               image.GetBlue(x, y) == 255;
    };
    const int midX = image.GetWidth() / 2;
    const int midY = image.GetHeight() / 2;
    int left = 0;
    while (left < midX && !white(left, midY))
        ++left;
    int right = image.GetWidth() - 1;
    while (right > midX && !white(right, midY))
        --right;
    int top = 0;
    while (top < midY && !white(midX, top))
        ++top;
    int bottom = image.GetHeight() - 1;
    while (bottom > midY && !white(midX, bottom))
        --bottom;
    // wxRect built from two corners includes both, matching the inclusive loops in InkOf.
    return wxRect(wxPoint(left, top), wxPoint(right, bottom));
}

} // namespace

void ExpectPreviewPagesAsPdfTarget() {
    wxPrintData printData;
    const std::vector<wxPreviewFrame*> before = PreviewFrames();
    ASSERT_TRUE(
        RunLayoutPrint(nullptr, printData, "Test", ThreePageTable, LayoutPrintMode::Preview));
    // Comparing with the snapshot keeps an older frame still waiting for deletion from being
    // taken.
    wxPreviewFrame* frame = NewPreviewFrame(before);
    ASSERT_NE(frame, nullptr);

    const std::string folder = MakeTempFolder();
    // PNG saving and loading below need the handler; it is registered only once per process.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    // A fresh job for the PDF target, since the one built for the preview belongs to the runner.
    LayoutPrintJob target = ThreePageTable();
    LayoutPrintPart& part = *target.front();
    for (int page = 1; page <= 3; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        const wxImage shown = PaintPreviewPage(*frame, page);
        ASSERT_TRUE(shown.IsOk());
        EXPECT_EQ(PreviewOf(*frame)->GetMaxPage(), 3);
        // The painted page is kept in the working folder for looking at after a failure.
        shown.SaveFile(wxString::Format("layout_preview_shown%d.png", page), wxBITMAP_TYPE_PNG);

        const std::string png = folder + "/page" + std::to_string(page) + ".png";
        PrintLayoutPageToPng(*part.layout, part.env, page, png);
        const wxImage printed(png, wxBITMAP_TYPE_PNG);
        ASSERT_TRUE(printed.IsOk());

        // The whole PNG is the page, while the preview's page is only the paper inside the painted
        // canvas.
        const PageInk want = InkOf(printed, wxRect(printed.GetSize()));
        const PageInk got = InkOf(shown, PaperOf(shown));
        // Without this, an empty PNG would make an empty preview pass.
        ASSERT_GT(want.lines, 0);
        EXPECT_EQ(got.lines, want.lines) << "rows on the page";
        EXPECT_NEAR(got.left, want.left, 0.02);
        EXPECT_NEAR(got.top, want.top, 0.02);
        EXPECT_NEAR(got.right, want.right, 0.02);
        EXPECT_NEAR(got.bottom, want.bottom, 0.02);
    }
    // Destroy defers deletion, which is why later tests compare with a snapshot instead of
    // expecting no frames.
    frame->Destroy();
}

} // namespace riz::test
