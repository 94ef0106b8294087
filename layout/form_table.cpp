/*
 * Implements the table element: columns with their own font and width share one record format for
 * reading and writing. Serialize stores position, extent, two-colour flag, largest font height and
 * frame, then a column count and the columns. Columns are looked up and removed by address, never
 * by content, because the editor's selection holds pointers to them. The list keeps those
 * addresses stable while other columns are removed.
 */
#include "layout/form_table.h"

#include "layout/form_text.h"
#include "layout/layout_file.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

RIZ_IMPLEMENT_SERIAL(CFormTable, CFormBoxElement, 1)

namespace {

// One column record, in both directions. A column read starts from the
// column defaults, so fields an older version lacks keep them.
void SerializeColumn(riz::Archive& ar, CFormTableEntry& column) {
    // This field order is the file format; storing and loading both run through this function, so
    // they stay in step.
    SerializeElementText(ar, column.m_strText);
    SerializeInt(ar, column.m_nWidth);
    SerializeInt(ar, column.m_nAlign);
    SerializeLogFont(ar, column.m_font);
    SerializeColour(ar, column.m_colour);
}

} // namespace

CFormTableEntry::CFormTableEntry() {
    CFormText::SetDefaultFont(m_font);
    // Columns start at half the text default: -80 instead of -160, matching
    // kDefaultLargestFontHeight.
    m_font.height = -80;
}

int CFormTableEntry::WidthIn(int tableWidth) const {
    // For example, width 25 in a table 400 wide gives 100. The product is taken in 64 bits so that
    // large values cannot overflow before the division.
    return riz::SaturateToInt(std::int64_t(m_nWidth) * tableWidth / 100);
}

void CFormTable::Serialize(riz::Archive& ar) {
    SerializePoint(ar, m_ptPosition);
    SerializeSize(ar, m_szExtent);
    SerializeBool32(ar, m_bTwoColoured);
    SerializeInt(ar, m_nLargestFontHeight);
    SerializeBool32(ar, m_bFrame);
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<std::uint32_t>(m_columns.size()));
        for (CFormTableEntry& column : m_columns)
            SerializeColumn(ar, column);
        return;
    }
    // Columns are appended one by one as they arrive; nothing is reserved,
    // so a huge stored count ends at the end of the data.
    const std::uint32_t count = ar.ReadCount();
    for (std::uint32_t i = 0; i < count; ++i) {
        // Each column read starts from the constructor's defaults.
        CFormTableEntry column;
        SerializeColumn(ar, column);
        m_columns.push_back(std::move(column));
    }
}

void CFormTable::CopyFrom(const CFormElement& other) {
    const auto& table = dynamic_cast<const CFormTable&>(other);
    m_ptPosition = table.m_ptPosition;
    m_szExtent = table.m_szExtent;
    m_bTwoColoured = table.m_bTwoColoured;
    m_bFrame = table.m_bFrame;
    m_nLargestFontHeight = table.m_nLargestFontHeight;
    // List assignment copies the entries, so pointers into the other table's columns never refer
    // to this table.
    m_columns = table.m_columns;
}

int CFormTable::FindEntry(const CFormTableEntry* entry) const {
    int index = 0;
    for (const CFormTableEntry& column : m_columns) {
        // Only identity counts: an equal column that is not this object gives -1.
        if (&column == entry)
            return index;
        ++index;
    }
    return -1;
}

void CFormTable::RemoveEntry(const CFormTableEntry* entry) {
    // Erasing from a std::list leaves the addresses of the remaining columns valid.
    m_columns.remove_if([entry](const CFormTableEntry& column) { return &column == entry; });
}

#if RIZ_LAYOUT_EDITOR
void CFormTable::UpdateLargestFontHeight() {
    long long largest = 0;
    for (const CFormTableEntry& column : m_columns)
        largest = std::max(largest, std::llabs(static_cast<long long>(column.m_font.height)));
    m_nLargestFontHeight = largest == 0 ? kDefaultLargestFontHeight
                                        : static_cast<int>(std::min<long long>(largest, INT_MAX));
}
#endif
