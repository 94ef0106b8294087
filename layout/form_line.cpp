/*
 * Implements the line element: stores both end points and the colour, and picks a drag handle in
 * HitTest by projecting the point onto the line. m_nHandle is set on every call that reaches the
 * projection, hit or miss. Top and left come from the smaller end-point coordinate.
 */
#include "layout/form_line.h"

#include "layout/layout_file.h"

#include <algorithm>
#include <cmath>

RIZ_IMPLEMENT_SERIAL(CFormLine, CFormElement, 1)

void CFormLine::Serialize(riz::Archive& ar) {
    SerializePoint(ar, m_ptStart);
    SerializePoint(ar, m_ptEnd);
    SerializeColour(ar, m_colour);
}

void CFormLine::CopyFrom(const CFormElement& other) {
    const auto& line = dynamic_cast<const CFormLine&>(other);
    m_ptStart = line.m_ptStart;
    m_ptEnd = line.m_ptEnd;
    m_colour = line.m_colour;
    m_nThickness = line.m_nThickness;
}

bool CFormLine::HitTest(riz::Point point) {
    // In doubles: the differences of any two stored ints fit.
    const double dx = double(m_ptEnd.x) - m_ptStart.x;
    const double dy = double(m_ptEnd.y) - m_ptStart.y;
    const float length = static_cast<float>(std::sqrt(dx * dx + dy * dy));
    if (length <= 0.0001f)
        return false;
    const double ux = dx / length;
    const double uy = dy / length;
    const double px = double(point.x) - m_ptStart.x;
    const double py = double(point.y) - m_ptStart.y;
    // Projection of the point onto the line's direction. For start (0,0), end (100,0) and point
    // (50,3): along 50 gives handle 0 and distance 3, a hit; point (2,1) gives along 2, so handle
    // 1 and distance 2.24.
    const double along = ux * px + uy * py;
    double distance;
    if (along < 4.0) {
        m_nHandle = 1;
        distance = std::hypot(px, py);
    } else if (along > length - 4.0) {
        m_nHandle = 2;
        distance = std::hypot(double(point.x) - m_ptEnd.x, double(point.y) - m_ptEnd.y);
    } else {
        m_nHandle = 0;
        // Cross product of the unit direction and the offset: the perpendicular distance to the
        // line.
        distance = std::abs(ux * py - uy * px);
    }
    return distance < 5.0;
}

#if RIZ_LAYOUT_EDITOR
riz::Rect CFormLine::GetBoundingRect() const {
    return riz::Rect{m_ptStart.x, m_ptStart.y, m_ptEnd.x, m_ptEnd.y}.Normalized();
}
#endif

void CFormLine::Offset(riz::Size delta) {
    m_ptStart = m_ptStart + delta;
    m_ptEnd = m_ptEnd + delta;
}

int CFormLine::GetTop() const {
    return std::min(m_ptStart.y, m_ptEnd.y);
}
int CFormLine::GetLeft() const {
    return std::min(m_ptStart.x, m_ptEnd.x);
}

void CFormLine::SetTop(int top) {
    // Both ends get the same value, so this also flattens a sloped line.
    m_ptStart.y = m_ptEnd.y = top;
}
void CFormLine::SetLeft(int left) {
    m_ptStart.x = m_ptEnd.x = left;
}
