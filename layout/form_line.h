// A straight line element between two end points.
#pragma once

#include "layout/form_element.h"

class CFormLine : public CFormElement {
    RIZ_DECLARE_SERIAL(CFormLine)

public:
    CFormLine() = default;
    CFormLine(riz::Point start, riz::Point end) : m_ptStart(start), m_ptEnd(end) {}

    void Serialize(riz::Archive& ar) override;
    std::unique_ptr<CFormElement> Clone() const override { return CloneElement(*this); }
    void CopyFrom(const CFormElement& other) override;
    // Near an end (within 4 units along the line) handle 1 or 2 by the
    // distance to that end point, else handle 0 by the distance to the line;
    // a hit when the distance is below 5. A line of no length is never hit.
    bool HitTest(riz::Point point) override;
#if RIZ_LAYOUT_EDITOR
    riz::Rect GetBoundingRect() const override;
#endif
    void Offset(riz::Size delta) override;
    // Handle 0 moves both end points, 1 the start, 2 the end.
    void BeginDrag(DrawSurface& surface, const CFormMapper& mapper, riz::Point point) override;
    void Drag(DrawSurface& surface, const CFormMapper& mapper, riz::Point point) override;
    void DrawTracker(DrawSurface& surface, const CFormMapper& mapper) const override;
    void Draw(DrawSurface& surface, const CFormMapper& mapper) override;
    void DrawSelected(DrawSurface& surface, const CFormMapper& mapper, riz::Colour colour) override;
    void Print(DrawSurface& surface, int page, const CFormMapper& mapper,
               const CFormEnv& env) override;
    // The smaller coordinate of the two end points.
    int GetTop() const override;
    int GetLeft() const override;
    // Set both end points' coordinate: the line becomes horizontal / vertical.
    void SetTop(int top) override;
    void SetLeft(int left) override;
#if RIZ_LAYOUT_EDITOR
    CPropertyList GetProperties() const override;
    bool SetProperty(const std::string& label, double number, const std::string& text) override;
#endif

    riz::Point m_ptStart;
    riz::Point m_ptEnd;
    riz::Colour m_colour = 0;
    // Copied with the line but neither stored nor drawn: every line is one
    // device pixel wide.
    int m_nThickness = 1;
};
