// The PDF and PNG print target: the same pages a printer gets, through the
// same page mapping, rendered with cairo without a display.
#pragma once

#include "layout/layout_print_job.h"

#include <string>

// Prints every page of the layout with the values (LayoutPrintPageCount)
// into a PDF of A4 pages of the layout's orientation, the whole page being
// the printable area. Returns the pages printed; throws riz::FileError when
// the file cannot be written.
int PrintLayoutToPdf(CFormElementPtrList& layout, const CFormEnv& env, const std::string& path,
                     int dotsPerInch = 300);

// Page `page` of the same print as a PNG picture of the A4 page.
void PrintLayoutPageToPng(CFormElementPtrList& layout, const CFormEnv& env, int page,
                          const std::string& path, int dotsPerInch = 96);

// Prints every page of a job into a PDF of A4 pages, as the printout prints
// it on paper: the page of the first part's orientation is the printable
// area of the whole job. Returns the pages printed; throws riz::FileError.
int PrintJobToPdf(LayoutPrintJob& job, const std::string& path, int dotsPerInch = 300);
