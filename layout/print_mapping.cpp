/*
 * Builds the print mapper from the layout page of the orientation and the printable area. The page
 * count depends on the build: always 1 in the editor's build, the layout's own count otherwise, so
 * the arguments go unused in the editor.
 */
#include "layout/print_mapping.h"

#include "layout/form_element_list.h"

riz::Size LayoutPageSize(bool portrait) {
    return portrait ? riz::Size{500, 705} : riz::Size{705, 500};
}

CFormMapper MakePrintMapper(bool portrait, riz::Size printableArea) {
    CFormMapper mapper;
    const riz::Size page = LayoutPageSize(portrait);
    // Page size first, then view size, both set on a fresh mapper, so no earlier mapping carries
    // over.
    mapper.SetPageSize(page.cx, page.cy);
    mapper.SetViewSize(printableArea.cx, printableArea.cy);
    return mapper;
}

int LayoutPrintPageCount(CFormElementPtrList& layout, DrawSurface& surface,
                         const CFormMapper& mapper, const CFormEnv& env) {
#if RIZ_LAYOUT_EDITOR
    (void)layout;
    (void)surface;
    (void)mapper;
    (void)env;
    return 1;
#else
    return layout.GetPageCount(surface, mapper, env);
#endif
}
