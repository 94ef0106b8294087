// Printing a layout with its placeholder values through wx's print loop, for
// the printer, the print preview and printing from the preview. Window code.
#pragma once

#include "layout/form_element_list.h"
#include "layout/form_env.h"

#include <wx/print.h>

#include <functional>
#include <memory>
#include <vector>

class wxPrintDialogData;
class wxWindow;

// One part of a print: a layout, its values and the table rows the values
// point to. The part owns its rows and is never moved, so that env.m_pRows
// stays valid; the layout may be shared with its document.
struct LayoutPrintPart {
    explicit LayoutPrintPart(std::shared_ptr<CFormElementPtrList> printedLayout)
        : layout(std::move(printedLayout)) {}
    LayoutPrintPart(const LayoutPrintPart&) = delete;
    LayoutPrintPart& operator=(const LayoutPrintPart&) = delete;

    // Makes env.m_pRows point to `rows` (call after filling them).
    void UseRows() { env.m_pRows = &rows; }

    std::shared_ptr<CFormElementPtrList> layout;
    CFormEnv env;
    std::vector<CFormEnvRow> rows;
};

// The parts of one print, printed one after the other, each with all of its
// pages (LayoutPrintPageCount).
using LayoutPrintJob = std::vector<std::unique_ptr<LayoutPrintPart>>;

// A printout that builds its parts once, when wx prepares it (before it asks
// for the page info), and frees them with itself. wx's preview makes a
// second printout for printing from the preview; each builds its own parts.
// Every page uses the one page mapping of all prints (MakePrintMapper).
class LayoutPrintout : public wxPrintout {
public:
    using Builder = std::function<LayoutPrintJob()>;

    LayoutPrintout(const wxString& title, Builder build);

    void OnPreparePrinting() override;
    void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;
    bool HasPage(int page) override;
    bool OnPrintPage(int page) override;

    // Pages of the whole print (after OnPreparePrinting).
    int GetPageTotal() const { return pageTotal_; }

private:
    CFormMapper MapperFor(const LayoutPrintPart& part);

    Builder build_;
    LayoutPrintJob job_;
    bool prepared_ = false;
    std::vector<int> partPages_;
    int pageTotal_ = 0;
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
