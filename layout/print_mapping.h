// The one page mapping of every print of both programs: the page of the
// layout's own orientation (500 x 705 units upright, 705 x 500 lying) fitted
// into the printable area, so a lying layout prints on a lying page exactly
// as the editor shows it, never shrunk into an upright page.
#pragma once

#include "layout/form_mapper.h"
#include "platform/geometry.h"

// The page size in layout units for the orientation.
riz::Size LayoutPageSize(bool portrait);

// A mapper for a page of that orientation fitted into the printable area
// (device units).
CFormMapper MakePrintMapper(bool portrait, riz::Size printableArea);

class CFormElementPtrList;
class CFormEnv;
class DrawSurface;

// The pages that a print of the layout with these values has: in the scoring
// program's build the layout's page count (tables over several pages), in
// the editor's build 1 (its test print shows the first page).
int LayoutPrintPageCount(CFormElementPtrList& layout, DrawSurface& surface,
                         const CFormMapper& mapper, const CFormEnv& env);
