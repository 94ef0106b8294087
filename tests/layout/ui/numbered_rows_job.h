// The print job the layout print tests share: one layout with a table whose
// rows read "Zeile n" in Liberation Sans with an em of 20 units.
#pragma once

#include "layout/form_table.h"
#include "layout/layout_print_job.h"

#include <memory>

struct NumberedRowsTable {
    int rows = 50;
    bool portrait = false;
    int duplex = 0;
    riz::Point origin{20, 20};
    riz::Size extent{450, 400};
};

inline LayoutPrintJob NumberedRowsJob(const NumberedRowsTable& spec) {
    auto layout = std::make_shared<CFormElementPtrList>();
    layout->Portrait = spec.portrait;
    layout->Duplex = spec.duplex;
    auto table = std::make_unique<CFormTable>(spec.origin);
    table->m_szExtent = spec.extent;
    CFormTableEntry column;
    column.m_strText = "Zeile [Nr]";
    column.m_nWidth = 100;
    column.m_font.faceName = "Liberation Sans";
    column.m_font.height = -200;
    table->m_columns = {column};
    layout->AddTail(std::move(table));
    LayoutPrintJob job;
    auto part = std::make_unique<LayoutPrintPart>(layout);
    for (int i = 1; i <= spec.rows; ++i) {
        CFormEnvRow row;
        row.SetAttrib("[Nr]", i);
        part->rows.push_back(row);
    }
    part->UseRows();
    job.push_back(std::move(part));
    return job;
}
