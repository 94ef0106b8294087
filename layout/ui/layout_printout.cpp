#include "layout/ui/layout_printout.h"

#include "layout/printer_setup.h"
#include "layout/ui/dc_surface.h"

#include <wx/dcmemory.h>
#include <wx/printdlg.h>

LayoutPrintout::LayoutPrintout(const wxString& title, Builder build)
    : wxPrintout(title), build_(std::move(build)) {}

void LayoutPrintout::OnPreparePrinting() {
    if (prepared_)
        return;
    prepared_ = true;
    job_ = build_();

    // The page counts measure the tables' rows in the fonts of the device
    // that prints; before wx hands one over, a memory DC measures the same
    // pixel-sized fonts.
    wxBitmap measuringBitmap(1, 1);
    wxMemoryDC measuringDc(measuringBitmap);
    wxDC* dc = &measuringDc;
    if (GetDC()) {
        dc = GetDC();
        MapScreenSizeToDevice();
    }
    DcSurface surface(*dc);
    pages_.Count(job_, surface, PrintableArea());
}

void LayoutPrintout::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) {
    OnPreparePrinting();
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
    // Logical units are the printer's page pixels, also in the preview,
    // whose bitmap is smaller.
    MapScreenSizeToDevice();
    DcSurface surface(*dc);
    return pages_.PrintPage(job_, surface, PrintableArea(), page);
}

riz::Size LayoutPrintout::PrintableArea() {
    int width = 0;
    int height = 0;
    GetPageSizePixels(&width, &height);
    return {width, height};
}

#if !RIZ_LAYOUT_EDITOR
void PreparePrintDialogData(const CFormElementPtrList& layout, wxPrintDialogData& data) {
    SetupPrinter(data.GetPrintData(), layout.Portrait, layout.Duplex);
    data.SetNoCopies(1);
}

int SetupPrinterAndAsk(const CFormElementPtrList& layout, wxPrintDialogData& data,
                       wxWindow* parent) {
    PreparePrintDialogData(layout, data);
    wxPrintDialog dialog(parent, &data);
    const int result = dialog.ShowModal();
    if (result == wxID_OK)
        data = dialog.GetPrintDialogData();
    return result;
}
#endif
