/*
 * Gives the base element do-nothing defaults and gives box elements hit testing and moving by
 * position and extent. A selected box element's HitTest tries its eight handles first, then the
 * open interior, and records the hit in m_nHandle for the drag calls that follow.
 */
#include "layout/form_element.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

RIZ_IMPLEMENT_ABSTRACT(CFormElement, riz::Serializable)
RIZ_IMPLEMENT_ABSTRACT(CFormBoxElement, CFormElement)

bool CFormElement::HitTest(riz::Point) {
    return false;
}

#if RIZ_LAYOUT_EDITOR
riz::Rect CFormElement::GetBoundingRect() const {
    return {};
}
#endif

void CFormElement::BeginDrag(DrawSurface&, const CFormMapper&, riz::Point) {}
void CFormElement::Drag(DrawSurface&, const CFormMapper&, riz::Point) {}
void CFormElement::EndDrag(DrawSurface&, const CFormMapper&, riz::Point) {}
void CFormElement::Offset(riz::Size) {}
int CFormElement::GetTop() const {
    return 0;
}
void CFormElement::SetTop(int) {}
int CFormElement::GetLeft() const {
    return 0;
}
void CFormElement::SetLeft(int) {}
bool CFormElement::Edit() {
    return false;
}

int HitTestHandles(riz::Point point, riz::Point position, riz::Size extent) {
    // In 64 bits: a stored position and extent may each be any int.
    const std::int64_t x0 = position.x;
    const std::int64_t y0 = position.y;
    const std::int64_t w = extent.cx;
    const std::int64_t h = extent.cy;
    // Corners are handles 1 to 4 and edge midpoints 5 to 8; halves truncate toward zero, so w = 7
    // puts the top middle at x0 + 3.
    const std::int64_t handles[8][2] = {
        {x0, y0},         {x0 + w, y0},         {x0 + w, y0 + h},     {x0, y0 + h},
        {x0 + w / 2, y0}, {x0 + w, y0 + h / 2}, {x0 + w / 2, y0 + h}, {x0, y0 + h / 2},
    };
    // The first match in table order wins where handles overlap, as when a small or zero extent
    // makes corners coincide.
    for (int i = 0; i < 8; ++i)
        if (std::abs(point.x - handles[i][0]) <= 3 && std::abs(point.y - handles[i][1]) <= 3)
            return i + 1;
    return 0;
}

bool HitsBody(riz::Point point, riz::Point position, riz::Size extent) {
    // Edges miss, and a negative width or height leaves no point inside.
    return position.x < point.x && point.x < std::int64_t(position.x) + extent.cx &&
           position.y < point.y && point.y < std::int64_t(position.y) + extent.cy;
}

bool CFormBoxElement::HitTest(riz::Point point) {
    if (m_bSelected) {
        if (int handle = HitTestHandles(point, m_ptPosition, m_szExtent)) {
            m_nHandle = handle;
            return true;
        }
    }
    if (!HitsBody(point, m_ptPosition, m_szExtent))
        return false;
    // A body hit sets handle 0, so a following drag moves the whole element.
    m_nHandle = 0;
    return true;
}

#if RIZ_LAYOUT_EDITOR
riz::Rect CFormBoxElement::GetBoundingRect() const {
    return riz::Rect::FromPointSize(m_ptPosition, m_szExtent).Normalized();
}
#endif

void CFormBoxElement::Offset(riz::Size delta) {
    m_ptPosition = m_ptPosition + delta;
}
