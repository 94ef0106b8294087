// What one print prints: parts of a layout with its placeholder values,
// printed one after the other, each with all of its pages. The printout
// (printer, preview) and the PDF target print a job the same way. No window
// code.
#pragma once

#include "layout/form_element_list.h"
#include "layout/form_env.h"

#include <memory>
#include <vector>

class DrawSurface;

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

using LayoutPrintJob = std::vector<std::unique_ptr<LayoutPrintPart>>;

// The pages of a job on one target: each part's page count
// (LayoutPrintPageCount) with the page mapping of its orientation fitted to
// the printable area, and which part prints a page of the whole job.
class LayoutPrintPages {
public:
    // Counts the pages of every part, measuring on `surface`.
    void Count(LayoutPrintJob& job, DrawSurface& surface, riz::Size printableArea);
    int Total() const { return total_; }
    // Prints page `page` (from 1) of the job: the page of the part it falls
    // in; false outside 1 to Total().
    bool PrintPage(LayoutPrintJob& job, DrawSurface& surface, riz::Size printableArea,
                   int page) const;

private:
    // The part printing page `page` of the job and that part's own page
    // number; null outside 1 to Total().
    LayoutPrintPart* Find(LayoutPrintJob& job, int page, int& partPage) const;

    std::vector<int> partPages_;
    int total_ = 0;
};
