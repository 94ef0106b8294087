// Plandor's test print: page 1 of the layout filled with built-in sample
// values and 40 sample table rows, as the scoring program would fill it.
#pragma once

#include "layout/layout_print_job.h"

#include <memory>

// The job prints `layout`, which must outlive it (it is not owned).
LayoutPrintJob BuildTestPrintJob(CFormElementPtrList& layout);
