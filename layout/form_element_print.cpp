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

void PrintRow(const CFormTable& table, DrawSurface& surface, const CFormMapper& mapper,
              const CFormEnvRow& values, riz::Point topLeft, int tableWidth, int rowHeight) {
    int x = topLeft.x;
    for (const CFormTableEntry& column : table.m_columns) {
        const int w = int(column.m_nWidth * tableWidth / 100.0);
        int reference = x;
        TextAlign align{TextAlignX::Left, TextAlignY::Top};
        if (column.m_nAlign == 1) {
            reference = x + w / 2;
            align.x = TextAlignX::Center;
        } else if (column.m_nAlign == 2) {
            reference = x + w - 2;
            align.x = TextAlignX::Right;
        }
        surface.SetClipRect({x, topLeft.y, x + w, topLeft.y + rowHeight});
        surface.SetFont(CreateScaledFont(column.m_font, mapper));
        surface.SetTextColour(column.m_colour);
        surface.SetBackgroundMode(BackgroundMode::Transparent);
        surface.SetTextAlign(align);
        surface.DrawText({reference, topLeft.y}, values.Substitute(column.m_strText));
        surface.ResetClip();
        x += w;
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
    const int X = rect.left;
    const int Y = rect.top;
    const int W = rect.Width();
    const int H = rect.Height();
    const int rowHeight = RowHeight(*this, surface, mapper);
    surface.SaveState();
    surface.SetBackgroundMode(BackgroundMode::Transparent);

    if (m_bTwoColoured) {
        surface.SetPen(DrawPen::None());
        for (int i = 0; 1 + i * rowHeight < H; ++i) {
            surface.SetBrush(DrawBrush::Solid(i % 2 == 0 ? kBandGrey : kBandWhite));
            surface.DrawRectangle({X + 1, Y + 1 + i * rowHeight, X + W - 1,
                                   std::min(Y + 1 + (i + 1) * rowHeight, Y + H - 1)});
        }
    }

    if (env.m_pRows && page >= 1) {
        // The page's first row directly: printing stays linear in the rows.
        const auto& rows = *env.m_pRows;
        const std::size_t perPage = std::size_t(RowsPerPage(rowHeight, H));
        const std::size_t first = std::size_t(page - 1) * perPage;
        for (std::size_t row = first; row < rows.size() && row < first + perPage; ++row)
            PrintRow(*this, surface, mapper, rows[row], {X, Y + int(row - first) * rowHeight}, W,
                     rowHeight);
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
