// The one printout of both programs: prints a layout print job through wx's
// print loop on the printer, in the print preview and when printing from the
// preview. Window code.
#pragma once

#include "layout/layout_print_job.h"

#include <wx/print.h>

#include <functional>

// A printout that holds its job (given, or built once when wx first needs
// it) and frees it with itself; wx's preview makes a second printout for
// printing from the preview, which builds its own. Pages are counted and
// printed by LayoutPrintPages, as by the PDF target, on the device wx hands
// over: the count wx is told is the count of pages that hold rows there.
class LayoutPrintout : public wxPrintout {
public:
    using Builder = std::function<LayoutPrintJob()>;

    LayoutPrintout(const wxString& title, Builder build);
    LayoutPrintout(const wxString& title, LayoutPrintJob job);

    void OnPreparePrinting() override;
    void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;
    bool HasPage(int page) override;
    bool OnPrintPage(int page) override;

    // Pages of the whole print, counted on the device (0 before wx has
    // handed one over).
    int GetPageTotal() const { return pages_.Total(); }

private:
    void BuildOnce();
    // Logical units are the printer's page pixels, also on the preview's
    // smaller bitmap, so counting and printing measure the same fonts.
    riz::Size MapPageToDevice(wxDC& dc);

    Builder build_;
    LayoutPrintJob job_;
    bool built_ = false;
    LayoutPrintPages pages_;
};
