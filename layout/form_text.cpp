/*
 * Implements the text element: the default font, a fixed serialize order (position, offset,
 * extent, text, alignment, font, colour), copying, and hit testing. HitTest tries the body first
 * and then, on a selected text, the four corner handles. The box is placed from TopLeft, so the
 * offset set during measuring decides where hits land.
 */
#include "layout/form_text.h"

#include "layout/layout_file.h"

RIZ_IMPLEMENT_SERIAL(CFormText, CFormBoxElement, 1)

void CFormText::SetDefaultFont(riz::LogFont& font) {
    // The whole font is reset first, so every field not set below is zeroed.
    font = riz::LogFont{};
    font.height = -160;
    font.weight = 400;
    font.outPrecision = 4;     // TrueType fonts
    font.clipPrecision = 0x20; // TrueType clipping always
    font.faceName = "Arial";
}

void CFormText::Serialize(riz::Archive& ar) {
    SerializePoint(ar, m_ptPosition);
    SerializeSize(ar, m_szOffset);
    SerializeSize(ar, m_szExtent);
    SerializeElementText(ar, m_strText);
    SerializeInt(ar, m_nAlign);
    SerializeLogFont(ar, m_font);
    SerializeColour(ar, m_colour);
}

void CFormText::CopyFrom(const CFormElement& other) {
    const auto& text = dynamic_cast<const CFormText&>(other);
    m_ptPosition = text.m_ptPosition;
    m_szOffset = text.m_szOffset;
    m_szExtent = text.m_szExtent;
    m_strText = text.m_strText;
    m_nAlign = text.m_nAlign;
    m_font = text.m_font;
    m_colour = text.m_colour;
}

bool CFormText::HitTest(riz::Point point) {
    const riz::Point topLeft = TopLeft();
    // The body wins: a point inside the text gets handle 0 even where a corner handle overlaps it.
    if (HitsBody(point, topLeft, m_szExtent)) {
        m_nHandle = 0;
        return true;
    }
    if (!m_bSelected)
        return false;
    m_nHandle = HitTestHandles(point, topLeft, m_szExtent);
    // Any handle other than a corner gives no hit, but m_nHandle still keeps that value.
    return m_nHandle >= 1 && m_nHandle <= 4; // only the corners scale a text
}

#if RIZ_LAYOUT_EDITOR
riz::Rect CFormText::GetBoundingRect() const {
    return riz::Rect::FromPointSize(TopLeft(), m_szExtent).Normalized();
}
#endif
