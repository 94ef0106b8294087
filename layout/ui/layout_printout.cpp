#include "layout/ui/layout_printout.h"

#include "layout/ui/dc_surface.h"

LayoutPrintout::LayoutPrintout(const wxString& title, Builder build)
    : wxPrintout(title), build_(std::move(build)) {}

LayoutPrintout::LayoutPrintout(const wxString& title, LayoutPrintJob job)
    : wxPrintout(title), job_(std::move(job)), built_(true) {}

void LayoutPrintout::BuildOnce() {
    if (built_)
        return;
    built_ = true;
    job_ = build_();
}

void LayoutPrintout::OnPreparePrinting() {
    BuildOnce();
    // wx asks for the page info once before it has a device (to set up its
    // dialog); the pages are counted when the device is there.
    wxDC* dc = GetDC();
    if (!dc)
        return;
    const riz::Size area = MapPageToDevice(*dc);
    DcSurface surface(*dc);
    pages_.Count(job_, surface, area);
}

void LayoutPrintout::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) {
    // Before the pages are counted, 0 lets wx offer every page.
    *minPage = 1;
    *maxPage = pages_.Total();
    *pageFrom = 1;
    *pageTo = pages_.Total();
}

bool LayoutPrintout::HasPage(int page) {
    return page >= 1 && page <= pages_.Total();
}

bool LayoutPrintout::OnPrintPage(int page) {
    wxDC* dc = GetDC();
    if (!dc)
        return false;
    const riz::Size area = MapPageToDevice(*dc);
    DcSurface surface(*dc);
    return pages_.PrintPage(job_, surface, area, page);
}

riz::Size LayoutPrintout::MapPageToDevice(wxDC& dc) {
    int width = 0;
    int height = 0;
    GetPageSizePixels(&width, &height);
    int dcWidth = 0;
    int dcHeight = 0;
    dc.GetSize(&dcWidth, &dcHeight);
    if (width > 0 && height > 0 && dcWidth > 0 && dcHeight > 0) {
        dc.SetUserScale(double(dcWidth) / width, double(dcHeight) / height);
        dc.SetDeviceOrigin(0, 0);
    }
    return {width, height};
}
