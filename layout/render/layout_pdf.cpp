/*
 * Prints layouts and print jobs onto cairo's PDF and PNG targets. The PDF functions count the
 * pages on the same surface they later print on, then print each page, end it, and close the file.
 * The PNG function prints one page onto an image of A4 size in pixels.
 */
#include "layout/render/layout_pdf.h"

#include "layout/form_element_list.h"
#include "layout/print_mapping.h"
#include "layout/render/cairo_surface.h"

#include <cmath>

int PrintLayoutToPdf(CFormElementPtrList& layout, const CFormEnv& env, const std::string& path,
                     int dotsPerInch) {
    CairoPdfDocument pdf(path, layout.Portrait, dotsPerInch);
    // The mapper is built from the PDF's whole page, and the count below uses the same mapper, so
    // the count and the printed pages agree.
    const CFormMapper mapper = MakePrintMapper(layout.Portrait, pdf.PageSize());
    const int pages = LayoutPrintPageCount(layout, pdf.Surface(), mapper, env);
    for (int page = 1; page <= pages; ++page) {
        layout.Print(pdf.Surface(), page, mapper, env);
        // Each page is ended, the last one too, before Close writes the file.
        pdf.EndPage();
    }
    pdf.Close();
    return pages;
}

void PrintLayoutPageToPng(CFormElementPtrList& layout, const CFormEnv& env, int page,
                          const std::string& path, int dotsPerInch) {
    // A4 in pixels of the resolution.
    const int shortSide = int(std::lround(210 / 25.4 * dotsPerInch));
    const int longSide = int(std::lround(297 / 25.4 * dotsPerInch));
    const riz::Size size =
        layout.Portrait ? riz::Size{shortSide, longSide} : riz::Size{longSide, shortSide};
    CairoPngImage image(size.cx, size.cy, dotsPerInch);
    const CFormMapper mapper = MakePrintMapper(layout.Portrait, size);
    layout.Print(image.Surface(), page, mapper, env);
    image.WriteTo(path);
}

int PrintJobToPdf(LayoutPrintJob& job, const std::string& path, int dotsPerInch) {
    // The first part's orientation sets the page for the whole job; an empty job falls back to
    // portrait.
    const bool portrait = job.empty() || job.front()->layout->Portrait;
    CairoPdfDocument pdf(path, portrait, dotsPerInch);
    LayoutPrintPages pages;
    // Count must run before Total and PrintPage, which use what it found.
    pages.Count(job, pdf.Surface(), pdf.PageSize());
    for (int page = 1; page <= pages.Total(); ++page) {
        pages.PrintPage(job, pdf.Surface(), pdf.PageSize(), page);
        pdf.EndPage();
    }
    pdf.Close();
    return pages.Total();
}
