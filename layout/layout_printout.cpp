/*
 * Prints a layout job through wx's print loop. OnPreparePrinting builds the job once and counts
 * each part's pages, GetPageInfo and HasPage report the total, and OnPrintPage finds the part that
 * holds a page and prints that part's page. Counting and printing both use MapperFor, so a part is
 * measured with the mapping it is printed with. In the scoring build, two helpers put a layout's
 * orientation and duplex into the print dialog data.
 */
#include "layout/layout_printout.h"

#include "layout/dc_surface.h"
#include "layout/print_mapping.h"
#include "layout/printer_setup.h"

#include <wx/dcmemory.h>
#include <wx/printdlg.h>

LayoutPrintout::LayoutPrintout(const wxString& title, Builder build)
    : wxPrintout(title), build_(std::move(build)) {}

void LayoutPrintout::OnPreparePrinting() {
    // GetPageInfo calls this again, and a second run would rebuild the parts.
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
    partPages_.clear();
    pageTotal_ = 0;
    for (const auto& part : job_) {
        const int pages = LayoutPrintPageCount(*part->layout, surface, MapperFor(*part), part->env);
        partPages_.push_back(pages);
        pageTotal_ += pages;
    }
}

void LayoutPrintout::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) {
    OnPreparePrinting();
    *minPage = 1;
    *maxPage = pageTotal_;
    *pageFrom = 1;
    *pageTo = pageTotal_;
}

bool LayoutPrintout::HasPage(int page) {
    return page >= 1 && page <= pageTotal_;
}

bool LayoutPrintout::OnPrintPage(int page) {
    wxDC* dc = GetDC();
    if (!dc)
        return false;
    // Logical units are the printer's page pixels, also in the preview,
    // whose bitmap is smaller.
    MapScreenSizeToDevice();
    DcSurface surface(*dc);
    int first = 1;
    for (std::size_t i = 0; i < job_.size(); ++i) {
        // With counts 2 and 3, page 3 skips the first part (3 is not below 1 + 2) and prints page
        // 3 − 3 + 1 = 1 of the second.
        if (page < first + partPages_[i]) {
            LayoutPrintPart& part = *job_[i];
            part.layout->Print(surface, page - first + 1, MapperFor(part), part.env);
            return true;
        }
        first += partPages_[i];
    }
    return false;
}

CFormMapper LayoutPrintout::MapperFor(const LayoutPrintPart& part) {
    int width = 0;
    int height = 0;
    GetPageSizePixels(&width, &height);
    return MakePrintMapper(part.layout->Portrait, {width, height});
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
    // Only OK copies the dialog's choice back; on cancel, `data` keeps what PreparePrintDialogData
    // set.
    if (result == wxID_OK)
        data = dialog.GetPrintDialogData();
    return result;
}
#endif
