// Printing a layout with its placeholder values through wx's print loop, for
// the printer, the print preview and printing from the preview. Window code.
#pragma once

#include "layout/layout_print_job.h"

#include <wx/print.h>

#include <functional>

class wxPrintDialogData;
class wxWindow;

// A printout that builds its parts once, when wx prepares it (before it asks
// for the page info), and frees them with itself. wx's preview makes a
// second printout for printing from the preview; each builds its own parts.
// Pages are counted and printed by LayoutPrintPages, as by the PDF target.
class LayoutPrintout : public wxPrintout {
public:
    using Builder = std::function<LayoutPrintJob()>;

    LayoutPrintout(const wxString& title, Builder build);

    void OnPreparePrinting() override;
    void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;
    bool HasPage(int page) override;
    bool OnPrintPage(int page) override;

    // Pages of the whole print (after OnPreparePrinting).
    int GetPageTotal() const { return pages_.Total(); }

private:
    // The printer's page pixels: the units the pages are drawn in.
    riz::Size PrintableArea();

    Builder build_;
    LayoutPrintJob job_;
    bool prepared_ = false;
    LayoutPrintPages pages_;
};

#if !RIZ_LAYOUT_EDITOR
// Puts the layout's page settings into the print data (SetupPrinter) and
// sets one copy in the dialog data, even when the print data is not usable.
void PreparePrintDialogData(const CFormElementPtrList& layout, wxPrintDialogData& data);
// PreparePrintDialogData, then the print dialog; returns wxID_OK or
// wxID_CANCEL. After OK `data` holds the user's choice.
int SetupPrinterAndAsk(const CFormElementPtrList& layout, wxPrintDialogData& data,
                       wxWindow* parent);
#endif
