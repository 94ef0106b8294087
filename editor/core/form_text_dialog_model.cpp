/*
 * Turns font dialog results into the text element's stored values and shows the chosen font as
 * text. While the dialog is open, the model holds the element's font with a screen height.
 * FontChosen records the chosen point size. ApplyTo writes a new stored height only when a font
 * was chosen and its size differs from the stored one.
 */
#include "editor/core/form_text_dialog_model.h"

#include "layout/form_mapper.h"
#include "layout/form_text.h"
#include "platform/numbers.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kBoldWeight = 700;

} // namespace

std::string FormatFontDescription(const riz::LogFont& font, double pointSize) {
    std::string size = riz::FormatFixed(pointSize, 1);
    // 10.0 shows as 10 and 10.5 as 10,5.
    if (size.ends_with(".0"))
        size.resize(size.size() - 2);
    std::replace(size.begin(), size.end(), '.', ',');
    std::string description = font.faceName + ", " + size + " pt";
    if (font.weight == kBoldWeight)
        description += ", Fett";
    if (font.italic)
        description += ", Kursiv";
    return description;
}

double ChosenPointSize(int tenthsOfPoint) {
    // Example: 107 tenths gives floor(21.4 + 0.5) ÷ 2 = 10.5, and 108 gives floor(21.6 + 0.5) ÷ 2
    // = 11.
    return std::floor(2.0 * (tenthsOfPoint / 10.0) + 0.5) / 2.0;
}

int ChosenLogFontHeight(int formerHeight, double pointSize) {
    // The doubles are compared exactly: a former height that converts to 10.5 is kept when 10.5 is
    // chosen.
    return LogFontHeightToPointSize(formerHeight) == pointSize
               ? formerHeight
               : PointSizeToLogFontHeight(pointSize);
}

FormTextDialogModel::FormTextDialogModel(const CFormText& element, int pixelsPerInchY)
    : m_strText(element.m_strText), m_font(element.m_font), m_nAlign(element.m_nAlign),
      m_colour(element.m_colour), m_dPointSize(LogFontHeightToPointSize(element.m_font.height)) {
    m_font.height = LogFontHeightToScreen(element.m_font.height, pixelsPerInchY);
}

void FormTextDialogModel::FontChosen(const riz::LogFont& font, int tenthsOfPoint) {
    m_font = font;
    riz::CutFaceName(m_font.faceName);
    m_dPointSize = ChosenPointSize(tenthsOfPoint);
    m_bFontChanged = true;
}

void FormTextDialogModel::ApplyTo(CFormText& element) const {
    // The comparison uses the element's stored height, not the screen height held in m_font.
    const int height = m_bFontChanged ? ChosenLogFontHeight(element.m_font.height, m_dPointSize)
                                      : element.m_font.height;
    element.m_strText = m_strText;
    element.m_font = m_font;
    element.m_font.height = height;
    element.m_nAlign = m_nAlign;
    element.m_colour = m_colour;
}
