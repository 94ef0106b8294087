// A table element: columns side by side from the left edge, each as wide as
// its percentage of the table width; its rows are supplied when printing.
#pragma once

#include "layout/form_element.h"
#include "platform/log_font.h"

#include <list>
#include <string>
#include <vector>

// One table column. The table owns its columns; a column keeps its address
// while it is in the table (the editor's column selection holds pointers).
struct CFormTableEntry {
    CFormTableEntry();

    std::string m_strText; // printed in every row, normally placeholder codes
    int m_nWidth = 10;     // percent of the table width
    int m_nAlign = 0;      // 0 left, 1 centred, 2 right
    riz::LogFont m_font;   // the default text font with height -80
    riz::Colour m_colour = 0;

    // The column's width in a table `tableWidth` wide: m_nWidth percent of
    // it, truncated toward zero; computed in 64 bits, saturated at the int
    // range.
    int WidthIn(int tableWidth) const;

    friend bool operator==(const CFormTableEntry&, const CFormTableEntry&) = default;
};

inline constexpr int kDefaultLargestFontHeight = 80;

class CFormTable : public CFormBoxElement {
    RIZ_DECLARE_SERIAL(CFormTable)

public:
    // As created when reading a file: position and extent 0.
    CFormTable() = default;
    // A new table: extent 100 x 100, no columns.
    explicit CFormTable(riz::Point position) : CFormBoxElement(position, {100, 100}) {}

    void Serialize(riz::Archive& ar) override;
    std::unique_ptr<CFormElement> Clone() const override { return CloneElement(*this); }
    // Copies the columns as new entries.
    void CopyFrom(const CFormElement& other) override;
    // Frame, column separators and each column's text running downward from
    // the column's top-left corner; rows appear only when printing.
    void Draw(DrawSurface& surface, const CFormMapper& mapper) override;
    void DrawSelected(DrawSurface& surface, const CFormMapper& mapper, riz::Colour colour) override;
    // Pages that printing the env's rows fills (1 without rows).
    int GetPageCount(DrawSurface& surface, const CFormMapper& mapper, const CFormEnv& env) override;
    // Bands, the rows that fall on `page` and the frame.
    void Print(DrawSurface& surface, int page, const CFormMapper& mapper,
               const CFormEnv& env) override;
    // Device rectangles of the columns and of their rotated labels, left to
    // right (both vectors are replaced).
    void GetColumnRects(DrawSurface& surface, const CFormMapper& mapper,
                        std::vector<riz::Rect>& columns, std::vector<riz::Rect>& labels) const;
    // Index of the column whose label lies at the point (layout units), -1
    // when the table is not hit, a handle is hit or no label is.
    int HitTestColumn(DrawSurface& surface, const CFormMapper& mapper, riz::Point point);
#if RIZ_LAYOUT_EDITOR
    CPropertyList GetProperties() const override;
    bool SetProperty(const std::string& label, double number, const std::string& text) override;
#endif

    // Index of the column that is this very object, -1 when it is not ours.
    int FindEntry(const CFormTableEntry* entry) const;
    // Removes and frees that column; nothing when it is not ours.
    void RemoveEntry(const CFormTableEntry* entry);
#if RIZ_LAYOUT_EDITOR
    // Sets m_nLargestFontHeight to the largest |lfHeight| of the columns, 80
    // when there is no column or that is 0.
    void UpdateLargestFontHeight();
#endif

    bool m_bTwoColoured = false; // rows on alternating grey and white bands
    bool m_bFrame = false;       // a black frame around the printed table
    // Largest absolute font height of the columns, kept by the editor's
    // table dialog and stored; not used for drawing or printing.
    int m_nLargestFontHeight = kDefaultLargestFontHeight;
    std::list<CFormTableEntry> m_columns; // left to right
};
