/*
 * Maps page numbers of a whole job onto its parts. Count measures each part's pages into
 * partPages_, and PrintPage uses Find to turn a job page into a part and that part's own page.
 * Count must run first, on the same job.
 */
#include "layout/layout_print_job.h"

#include "layout/print_mapping.h"

void LayoutPrintPages::Count(LayoutPrintJob& job, DrawSurface& surface, riz::Size printableArea) {
    partPages_.clear();
    total_ = 0;
    for (const auto& part : job) {
        const CFormMapper mapper = MakePrintMapper(part->layout->Portrait, printableArea);
        const int pages = LayoutPrintPageCount(*part->layout, surface, mapper, part->env);
        partPages_.push_back(pages);
        total_ += pages;
    }
}

LayoutPrintPart* LayoutPrintPages::Find(LayoutPrintJob& job, int page, int& partPage) const {
    int first = 1;
    for (std::size_t i = 0; i < partPages_.size() && i < job.size(); ++i) {
        // Part i covers pages first to first + count − 1. With counts 2 and 3, page 4 is page 2 of
        // the second part.
        if (page >= first && page < first + partPages_[i]) {
            partPage = page - first + 1;
            return job[i].get();
        }
        first += partPages_[i];
    }
    return nullptr;
}

bool LayoutPrintPages::PrintPage(LayoutPrintJob& job, DrawSurface& surface, riz::Size printableArea,
                                 int page) const {
    int partPage = 0;
    LayoutPrintPart* part = Find(job, page, partPage);
    if (!part)
        return false;
    part->layout->Print(surface, partPage, MakePrintMapper(part->layout->Portrait, printableArea),
                        part->env);
    return true;
}
