// Printing of every element class on one page with placeholder values, the
// table's rows over pages, and the layout's printing and page count.
#include "layout/form_alias.h"
#include "layout/form_element_draw.h"
#include "layout/form_element_list.h"
#include "layout/form_env.h"
#include "layout/form_image.h"
#include "layout/form_line.h"
#include "layout/form_mapper.h"
#include "layout/form_table.h"
#include "layout/form_text.h"
#include "layout/picture.h"

#include <algorithm>
#include <cstdint>

int CFormElement::GetPageCount(DrawSurface&, const CFormMapper&, const CFormEnv&) {
    return 1;
}

void CFormElement::Print(DrawSurface&, int, const CFormMapper&, const CFormEnv&) {}

void CFormLine::Print(DrawSurface& surface, int, const CFormMapper& mapper, const CFormEnv&) {
    Draw(surface, mapper);
}

void CFormAlias::Print(DrawSurface& surface, int, const CFormMapper& mapper, const CFormEnv&) {
    Draw(surface, mapper);
}

void CFormImage::Print(DrawSurface& surface, int, const CFormMapper& mapper, const CFormEnv&) {
    if (!HasPicture())
        return;
    const riz::Rect rect = MapPositionAndSize(mapper, m_ptPosition, m_szExtent);
    DrawDib(surface, rect.left, rect.top, rect.Width(), rect.Height(), *m_picture, m_nBitsOffset);
}

void CFormText::Print(DrawSurface& surface, int, const CFormMapper& mapper, const CFormEnv& env) {
    surface.SaveState();
    surface.SetTextColour(m_colour);
    surface.SetBackgroundMode(BackgroundMode::Transparent);
    // The extent is that of the text as stored (codes, not values), as on
    // the screen.
    const riz::Size measured = MeasureTextElement(*this, surface, mapper);
    surface.SetTextAlign(TextAlignOf(m_nAlign));
    DrawTextLines(surface, mapper.PageToDevice(m_ptPosition.x, m_ptPosition.y),
                  env.Substitute(m_strText), measured.cy);
    surface.RestoreState();
}

// --- Tables ------------------------------------------------------------------

namespace {

inline constexpr riz::Colour kBandGrey = 0x00E6E6E6;
inline constexpr riz::Colour kBandWhite = 0x00FFFFFF;
inline constexpr int kRowHeightWithoutColumns = 80;

// The height of one printed row: the tallest "Ag" of the column fonts.
int RowHeight(const CFormTable& table, DrawSurface& surface, const CFormMapper& mapper) {
    surface.SaveState();
    int height = 0;
    for (const CFormTableEntry& column : table.m_columns) {
        surface.SetFont(CreateScaledFont(column.m_font, mapper));
        height = std::max(height, surface.MeasureText("Ag").cy);
    }
    surface.RestoreState();
    return height > 0 ? height : kRowHeightWithoutColumns;
}

// The whole rows a page of the table holds: at least one, so a table of no
// height (or lower than a row) puts one row on each page.
int RowsPerPage(int rowHeight, int tableHeight) {
    return rowHeight > 0 && tableHeight >= rowHeight ? tableHeight / rowHeight : 1;
}

// The table's height on the device, the same for counting and printing.
int TableHeight(const CFormTable& table, const CFormMapper& mapper) {
    return MapPositionAndSize(mapper, table.m_ptPosition, table.m_szExtent).Height();
}

// Whether the strip from `top` (device units) `height` high meets the page
// area the mapper was fitted into.
bool MeetsPage(const CFormMapper& mapper, std::int64_t top, std::int64_t height) {
    return top < mapper.GetViewSize().cy && top + height > 0;
}

// The two-coloured bands of rows, from the table's top, only those that meet
// the page: a table's stored height may be far taller than any page.
void PrintBands(DrawSurface& surface, const CFormMapper& mapper, const riz::Rect& rect,
                int rowHeight) {
    const std::int64_t top = std::int64_t(rect.top) + 1;
    const std::int64_t end = std::int64_t(rect.top) + rect.Height(); // bands start above it
    const std::int64_t bottom = end - 1;                             // and end above this
    const std::int64_t pageBottom = mapper.GetViewSize().cy;
    // The first band that reaches below the page's top edge.
    std::int64_t band = top < 0 ? -top / rowHeight : 0;
    surface.SetPen(DrawPen::None());
    for (; top + band * rowHeight < end && top + band * rowHeight < pageBottom; ++band) {
        const std::int64_t bandTop = top + band * rowHeight;
        surface.SetBrush(DrawBrush::Solid(band % 2 == 0 ? kBandGrey : kBandWhite));
        surface.DrawRectangle({riz::AddSaturated(rect.left, 1), riz::SaturateToInt(bandTop),
                               riz::SubtractSaturated(rect.right, 1),
                               riz::SaturateToInt(std::min(bandTop + rowHeight, bottom))});
    }
}

void PrintRow(const CFormTable& table, DrawSurface& surface, const CFormMapper& mapper,
              const CFormEnvRow& values, riz::Point topLeft, int tableWidth, int rowHeight) {
    using riz::AddSaturated;
    int x = topLeft.x;
    for (const CFormTableEntry& column : table.m_columns) {
        const int w = column.WidthIn(tableWidth);
        int reference = x;
        TextAlign align{TextAlignX::Left, TextAlignY::Top};
        if (column.m_nAlign == 1) {
            reference = AddSaturated(x, w / 2);
            align.x = TextAlignX::Center;
        } else if (column.m_nAlign == 2) {
            reference = riz::SubtractSaturated(AddSaturated(x, w), 2);
            align.x = TextAlignX::Right;
        }
        surface.SetClipRect({x, topLeft.y, AddSaturated(x, w), AddSaturated(topLeft.y, rowHeight)});
        surface.SetFont(CreateScaledFont(column.m_font, mapper));
        surface.SetTextColour(column.m_colour);
        surface.SetBackgroundMode(BackgroundMode::Transparent);
        surface.SetTextAlign(align);
        surface.DrawText({reference, topLeft.y}, values.Substitute(column.m_strText));
        surface.ResetClip();
        x = AddSaturated(x, w);
    }
}

} // namespace

int CFormTable::GetPageCount(DrawSurface& surface, const CFormMapper& mapper, const CFormEnv& env) {
    if (!env.m_pRows || env.m_pRows->empty())
        return 1;
    const std::size_t perPage =
        std::size_t(RowsPerPage(RowHeight(*this, surface, mapper), TableHeight(*this, mapper)));
    return int((env.m_pRows->size() + perPage - 1) / perPage);
}

void CFormTable::Print(DrawSurface& surface, int page, const CFormMapper& mapper,
                       const CFormEnv& env) {
    const riz::Rect rect = MapPositionAndSize(mapper, m_ptPosition, m_szExtent);
    const int rowHeight = RowHeight(*this, surface, mapper);
    surface.SaveState();
    surface.SetBackgroundMode(BackgroundMode::Transparent);

    if (m_bTwoColoured)
        PrintBands(surface, mapper, rect, rowHeight);

    if (env.m_pRows && page >= 1) {
        // The page's first row directly: printing stays linear in the rows.
        const auto& rows = *env.m_pRows;
        const std::size_t perPage = std::size_t(RowsPerPage(rowHeight, rect.Height()));
        const std::size_t first = std::size_t(page - 1) * perPage;
        for (std::size_t row = first; row < rows.size() && row - first < perPage; ++row) {
            const std::int64_t rowTop = rect.top + std::int64_t(row - first) * rowHeight;
            if (MeetsPage(mapper, rowTop, rowHeight))
                PrintRow(*this, surface, mapper, rows[row], {rect.left, int(rowTop)}, rect.Width(),
                         rowHeight);
        }
    }

    if (m_bFrame) {
        surface.SetBrush(DrawBrush::None());
        surface.SetPen(DrawPen::Black());
        surface.DrawRectangle(rect);
    }
    surface.RestoreState();
}

// --- The layout ---------------------------------------------------------------------

void CFormElementPtrList::Print(DrawSurface& surface, int page, const CFormMapper& mapper,
                                const CFormEnv& env) {
    if (page < 1)
        return;
    for (auto& element : m_elements)
        if (!IsHelperImage(*element))
            element->Print(surface, page, mapper, env);
}

#if !RIZ_LAYOUT_EDITOR
int CFormElementPtrList::GetPageCount(DrawSurface& surface, const CFormMapper& mapper,
                                      const CFormEnv& env) {
    int pages = 1;
    for (auto& element : m_elements)
        pages = std::max(pages, element->GetPageCount(surface, mapper, env));
    return pages;
}
#endif
