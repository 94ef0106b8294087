// The logic of the text element's dialog: the values it edits, the font
// description it shows, the codes it offers and what OK writes back.
#pragma once

#include "editor/core/code_table.h"
#include "platform/geometry.h"
#include "platform/log_font.h"

#include <string>
#include <vector>

class CFormText;

// "Face, 10,5 pt, Fett, Kursiv": the size with one decimal (none for a whole
// size) and a decimal comma; the face name stays as it is.
std::string FormatFontDescription(const riz::LogFont& font, double pointSize);

// A size the font dialog chose, in tenths of a point, rounded to half points.
double ChosenPointSize(int tenthsOfPoint);

// The stored height after the font dialog chose `pointSize` (half points) for
// a font stored with `formerHeight`: the former one while the size it shows
// is unchanged, so a cell height or one between half points stays as it is.
int ChosenLogFontHeight(int formerHeight, double pointSize);

class FormTextDialogModel {
public:
    // The element's values; the font's height becomes a screen height for a
    // screen of `pixelsPerInchY`.
    FormTextDialogModel(const CFormText& element, int pixelsPerInchY);

    std::string FontDescription() const { return FormatFontDescription(m_font, m_dPointSize); }
    // The font dialog ended with OK on `font` at that size.
    void FontChosen(const riz::LogFont& font, int tenthsOfPoint);
    // A code of the list chosen: the whole text becomes its shown text.
    void CodeChosen(const CodeChoice& code) { m_strText = code.text; }
    // OK: text, font, alignment and colour; the stored height changes only
    // when a font of another size was chosen.
    void ApplyTo(CFormText& element) const;

    std::string m_strText;
    riz::LogFont m_font; // height in screen pixels
    int m_nAlign = 0;
    riz::Colour m_colour = 0;
    double m_dPointSize = 0.0;
    bool m_bFontChanged = false;
};
