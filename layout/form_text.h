// A text element anchored at a point: left, centred or right of the anchor,
// with line breaks "\r\n" and placeholder codes such as "[Titel]".
#pragma once

#include "layout/form_element.h"
#include "platform/log_font.h"

#include <string>

// Values of m_nAlign (stored as such in layout files).
inline constexpr int kTextAlignLeft = 0;
inline constexpr int kTextAlignCenter = 1;
inline constexpr int kTextAlignRight = 2;

class CFormText : public CFormBoxElement {
    RIZ_DECLARE_SERIAL(CFormText)

public:
    CFormText() { SetDefaultFont(m_font); }
    CFormText(riz::Point position, std::string text)
        : CFormBoxElement(position, {}), m_strText(std::move(text)) {
        SetDefaultFont(m_font);
    }

    // The default text font: height -160 (16 units), weight 400, "Arial",
    // TrueType output and clip precision.
    static void SetDefaultFont(riz::LogFont& font);

    void Serialize(riz::Archive& ar) override;
    std::unique_ptr<CFormElement> Clone() const override { return CloneElement(*this); }
    void CopyFrom(const CFormElement& other) override;
    // The body (the measured text at position + offset) hits first with
    // handle 0; a selected text then hits at its four corner handles.
    bool HitTest(riz::Point point) override;
#if RIZ_LAYOUT_EDITOR
    riz::Rect GetBoundingRect() const override;
#endif
    // A text takes its drag snapshot; a corner drag scales the font in the
    // editor's build (DragCorner) and moves the text in the scoring build.
    void BeginDrag(DrawSurface& surface, const CFormMapper& mapper, riz::Point point) override;
    void Drag(DrawSurface& surface, const CFormMapper& mapper, riz::Point point) override;
    void DrawTracker(DrawSurface& surface, const CFormMapper& mapper) const override;
#if RIZ_LAYOUT_EDITOR
    // Scales the font by the corner dragged to `point` against the snapshot,
    // in half points (at least 1), and measures the text again.
    void DragCorner(DrawSurface& surface, const CFormMapper& mapper, riz::Point point);
#endif
    // Each line of the text one line height below the other; selected, the
    // whole text in one run with its frame, corner handles and anchor mark.
    void Draw(DrawSurface& surface, const CFormMapper& mapper) override;
    void DrawSelected(DrawSurface& surface, const CFormMapper& mapper, riz::Colour colour) override;
    // The text with the env's page-wide values in place of its codes.
    void Print(DrawSurface& surface, int page, const CFormMapper& mapper,
               const CFormEnv& env) override;
    // The top-left corner of the text's box: the anchor moved by the offset.
    riz::Point TopLeft() const {
        return {riz::AddSaturated(m_ptPosition.x, m_szOffset.cx), m_ptPosition.y};
    }
#if RIZ_LAYOUT_EDITOR
    CPropertyList GetProperties() const override;
    bool SetProperty(const std::string& label, double number, const std::string& text) override;
#endif

    // m_ptPosition is the anchor: the top of the text at its left end, centre
    // or right end by m_nAlign; m_szExtent is the size last measured.
    // x: from the anchor to the left edge of the text (0, -width / 2 or
    // -width by the alignment), set when the text is measured; y: kept only.
    riz::Size m_szOffset;
#if RIZ_LAYOUT_EDITOR
    // Snapshot taken at the start of a corner drag, which scales the font.
    riz::Point m_ptDragOrigin;
    int m_nDragFontHeight = 0;
    riz::Size m_szDragExtent;
#endif
    std::string m_strText;
    int m_nAlign = kTextAlignLeft;
    riz::LogFont m_font; // height in tenths of a layout unit, negative
    riz::Colour m_colour = 0;
};
