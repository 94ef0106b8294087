// The editor's property lists of the layout elements and the edits applied
// to them by label.
#include "layout/code_translation.h"
#include "layout/dib.h"
#include "layout/form_alias.h"
#include "layout/form_image.h"
#include "layout/form_line.h"
#include "layout/form_mapper.h"
#include "layout/form_table.h"
#include "layout/form_text.h"
#include "platform/numbers.h"

#if RIZ_LAYOUT_EDITOR

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <iterator>

namespace {

// Built once, on the first call, as a function-local static. Value 0 stands for no and 1 for yes,
// and each setter turns any nonzero value into true.
const std::vector<ComboChoice>& YesNoChoices() {
    static const std::vector<ComboChoice> choices{{"Nein", 0}, {"Ja", 1}};
    return choices;
}

// The values 0, 1 and 2 are the alignment codes: PrintRow centres the text on 1, right-aligns it
// on 2 and left-aligns it otherwise.
const std::vector<ComboChoice>& AlignmentChoices() {
    static const std::vector<ComboChoice> choices{{"Links", 0}, {"Zentriert", 1}, {"Rechts", 2}};
    return choices;
}

// Font weights offered to the user; AddFontProperties maps any stored weight onto one of these
// two.
const std::vector<ComboChoice>& WeightChoices() {
    static const std::vector<ComboChoice> choices{{"Normal", 400}, {"Fett", 700}};
    return choices;
}

constexpr const char* kPictureFileFilter =
    "Bilder (*.bmp;*.jpg;*.jpeg;*.png;*.gif)|*.bmp;*.jpg;*.jpeg;*.png;*.gif|"
    "Alle Dateien (*.*)|*.*||";

// A stored weight of kBoldFrom or more shows as bold (700), anything less as normal (400). For
// example, 500 shows as normal, but choosing a value stores that value unchanged.
constexpr int kBoldWeight = 700;
constexpr int kNormalWeight = 400;
constexpr int kBoldFrom = 600;
// kColumnLabelStartLength must equal the length of kColumnLabelStart, 7 characters.
// CFormTable::SetProperty compares and cuts labels with it, so both must change together.
constexpr const char* kColumnLabelStart = "Spalte ";
constexpr std::size_t kColumnLabelStartLength = 7;

void AddInteger(CPropertyList& list, const char* label, int value) {
    AddPropertyClone(list, CIntegerProperty(label, value));
}

void AddChoice(CPropertyList& list, std::string label, int value,
               const std::vector<ComboChoice>& choices) {
    AddPropertyClone(list, CComboProperty(std::move(label), value, choices));
}

// These labels must match those SetBoxProperty tests, so that an edited row finds its field again.
void AddBoxProperties(CPropertyList& list, const CFormBoxElement& box) {
    AddInteger(list, "X", box.m_ptPosition.x);
    AddInteger(list, "Y", box.m_ptPosition.y);
    AddInteger(list, "Breite", box.m_szExtent.cx);
    AddInteger(list, "Höhe", box.m_szExtent.cy);
}

// Sets the box field the label names; false when it names none.
bool SetBoxProperty(CFormBoxElement& box, const std::string& label, int value) {
    if (label == "X")
        box.m_ptPosition.x = value;
    else if (label == "Y")
        box.m_ptPosition.y = value;
    else if (label == "Breite")
        box.m_szExtent.cx = value;
    else if (label == "Höhe")
        box.m_szExtent.cy = value;
    else
        return false;
    return true;
}

// The font rows of a text and of a table column, behind `prefix`.
void AddFontProperties(CPropertyList& list, const std::string& prefix, const riz::LogFont& font,
                       riz::Colour colour) {
    // The prefix is empty for a text element and "Spalte N/" for a table column. SetFontProperty
    // is given the label after that prefix.
    AddPropertyClone(list, CFontProperty(prefix + "Schriftart", font.faceName));
    AddPropertyClone(
        list, CNumericProperty(prefix + "Schriftgrad (pt)", LogFontHeightToPointSize(font.height)));
    // The shown weight is folded, so a column stored at weight 600 appears as bold (700).
    AddChoice(list, prefix + "Schriftschnitt",
              font.weight >= kBoldFrom ? kBoldWeight : kNormalWeight, WeightChoices());
    AddChoice(list, prefix + "Kursiv", font.italic != 0 ? 1 : 0, YesNoChoices());
    AddPropertyClone(list, CColorProperty(prefix + "Farbe", colour));
}

// Sets the font field a (prefix-free) label names; false when it names none
// or the size is not above 0.
bool SetFontProperty(riz::LogFont& font, riz::Colour& colour, const std::string& label,
                     double number, int value, const std::string& text) {
    if (label == "Schriftart") {
        font.faceName = text;
        riz::CutFaceName(font.faceName);
    } else if (label == "Schriftgrad (pt)") {
        if (!(number > 0)) // also refuses NaN
            return false;
        font.height = PointSizeToLogFontHeight(number);
    } else if (label == "Schriftschnitt") {
        font.weight = value;
    } else if (label == "Kursiv") {
        font.italic = value != 0 ? 1 : 0;
    } else if (label == "Farbe") {
        // The colour arrives as the number rounded to an int and is cast back to riz::Colour.
        colour = static_cast<riz::Colour>(value);
    } else {
        return false;
    }
    return true;
}

// For example, column 3 gives "Spalte 3/". CFormTable::SetProperty reads the number after the
// 7-character start and the field after the first slash.
std::string ColumnPrefix(int columnNumber) {
    return kColumnLabelStart + riz::FormatInt(columnNumber) + "/";
}

// Saturates instead of wrapping. For example, a width sum above INT_MAX shows as INT_MAX.
int ClampToInt(long long value) {
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

} // namespace

// A base element offers no rows, and its SetProperty refuses every label.
CPropertyList CFormElement::GetProperties() const {
    return {};
}

bool CFormElement::SetProperty(const std::string&, double, const std::string&) {
    return false;
}

CPropertyList CFormAlias::GetProperties() const {
    CPropertyList list;
    AddBoxProperties(list, *this);
    return list;
}

// The number goes through RoundHalfUp, and the text argument is ignored because an alias has box
// fields only.
bool CFormAlias::SetProperty(const std::string& label, double number, const std::string&) {
    return SetBoxProperty(*this, label, RoundHalfUp(number));
}

// Returns 0 when there is no picture or its header cannot be read, and clamps a negative header
// width to 0.
int CFormImage::GetPictureWidth() const {
    if (!HasPicture())
        return 0;
    std::optional<DibHeader> header = ReadDibHeader(*m_picture);
    return header ? std::max(header->width, 0) : 0;
}

// PixelHeight is clamped into int range; a missing picture or an unreadable header gives 0.
int CFormImage::GetPictureHeight() const {
    if (!HasPicture())
        return 0;
    std::optional<DibHeader> header = ReadDibHeader(*m_picture);
    return header ? ClampToInt(header->PixelHeight()) : 0;
}

CPropertyList CFormImage::GetProperties() const {
    CPropertyList list;
    AddBoxProperties(list, *this);
    AddPropertyClone(list, CFileProperty("Datei", m_strFileName, kPictureFileFilter));
    AddChoice(list, "Hilfsbild (nicht drucken)", m_bHelper ? 1 : 0, YesNoChoices());
    return list;
}

// Box labels are tried first, then the helper flag, then the file. Any other label returns false.
bool CFormImage::SetProperty(const std::string& label, double number, const std::string& text) {
    const int value = RoundHalfUp(number);
    if (SetBoxProperty(*this, label, value))
        return true;
    if (label == "Hilfsbild (nicht drucken)") {
        m_bHelper = value != 0;
        return true;
    }
    if (label != "Datei")
        return false;
    // Choosing the same file again succeeds without reloading it.
    if (text == m_strFileName)
        return true;
    // A new picture keeps the element's width and takes its proportions.
    const std::string oldName = m_strFileName;
    const riz::Size oldExtent = m_szExtent;
    m_strFileName = text;
    // When loading fails, the old name is restored and the extent is left as it was.
    if (!LoadImage()) {
        m_strFileName = oldName;
        return false;
    }
    m_szExtent.cx = oldExtent.cx;
    const int pictureWidth = GetPictureWidth();
    // For example, a width of 200 with a 400 x 300 picture gives 300 * 200 / 400 = 150. The 64-bit
    // product keeps the multiplication from overflowing, and a picture width of 0 keeps the old
    // height.
    m_szExtent.cy = pictureWidth != 0
                        ? ClampToInt(std::int64_t(GetPictureHeight()) * oldExtent.cx / pictureWidth)
                        : oldExtent.cy;
    return true;
}

CPropertyList CFormLine::GetProperties() const {
    CPropertyList list;
    AddInteger(list, "Von X", m_ptStart.x);
    AddInteger(list, "Von Y", m_ptStart.y);
    AddInteger(list, "Nach X", m_ptEnd.x);
    AddInteger(list, "Nach Y", m_ptEnd.y);
    AddPropertyClone(list, CColorProperty("Farbe", m_colour));
    return list;
}

// A line has no box, so its rows are the two end points and the colour.
bool CFormLine::SetProperty(const std::string& label, double number, const std::string&) {
    const int value = RoundHalfUp(number);
    if (label == "Von X")
        m_ptStart.x = value;
    else if (label == "Von Y")
        m_ptStart.y = value;
    else if (label == "Nach X")
        m_ptEnd.x = value;
    else if (label == "Nach Y")
        m_ptEnd.y = value;
    else if (label == "Farbe")
        m_colour = static_cast<riz::Colour>(value);
    else
        return false;
    return true;
}

CPropertyList CFormText::GetProperties() const {
    CPropertyList list;
    AddPropertyClone(list, CStringProperty("Text", m_strText));
    AddInteger(list, "X", m_ptPosition.x);
    AddInteger(list, "Y", m_ptPosition.y);
    AddChoice(list, "Ausrichtung", m_nAlign, AlignmentChoices());
    AddFontProperties(list, {}, m_font, m_colour);
    return list;
}

// Labels not handled here go to SetFontProperty with both the unrounded number and the rounded
// value. The point size therefore keeps its fraction (for example 10.5), while the other fields
// get the rounded value.
bool CFormText::SetProperty(const std::string& label, double number, const std::string& text) {
    const int value = RoundHalfUp(number);
    if (label == "Text")
        m_strText = text;
    else if (label == "X")
        m_ptPosition.x = value;
    else if (label == "Y")
        m_ptPosition.y = value;
    else if (label == "Ausrichtung")
        m_nAlign = value;
    else
        return SetFontProperty(m_font, m_colour, label, number, value, text);
    return true;
}

CPropertyList CFormTable::GetProperties() const {
    CPropertyList list;
    AddBoxProperties(list, *this);
    AddChoice(list, "Rahmen", m_bFrame ? 1 : 0, YesNoChoices());
    AddChoice(list, "Zweifarbig", m_bTwoColoured ? 1 : 0, YesNoChoices());
    // The sum is kept in 64 bits so that many large widths cannot overflow it. It is then clamped
    // and shown read-only.
    long long widthSum = 0;
    for (const CFormTableEntry& column : m_columns)
        widthSum += column.m_nWidth;
    CIntegerProperty total("Spaltenbreiten gesamt (%)", ClampToInt(widthSum));
    total.m_bReadOnly = true;
    AddPropertyClone(list, total);

    // Without a code translation the name rows still appear, but with an empty suggestion list.
    const CodeTranslation* codes = GetCodeTranslation();
    const std::vector<std::string> suggestions =
        codes ? codes->ColumnCodeTranslations() : std::vector<std::string>{};
    // Columns are numbered from 1 in the labels; SetProperty subtracts 1 to get the index.
    int number = 0;
    for (const CFormTableEntry& column : m_columns) {
        const std::string prefix = ColumnPrefix(++number);
        AddPropertyClone(list, CSuggestProperty(prefix + "Name", column.m_strText, suggestions));
        AddPropertyClone(list, CIntegerProperty(prefix + "Breite (%)", column.m_nWidth));
        AddChoice(list, prefix + "Ausrichtung", column.m_nAlign, AlignmentChoices());
        AddFontProperties(list, prefix, column.m_font, column.m_colour);
    }
    return list;
}

bool CFormTable::SetProperty(const std::string& label, double number, const std::string& text) {
    const int value = RoundHalfUp(number);
    // A column label starts with "Spalte " and has a slash after its first character. For example,
    // "Spalte 2/Breite (%)" names the "Breite (%)" field of column 2.
    const std::size_t slash = label.find('/');
    const bool namesColumn = label.compare(0, kColumnLabelStartLength, kColumnLabelStart) == 0 &&
                             slash != std::string::npos && slash > 0;
    // Labels outside the column scheme can only name a box field, the frame or the two-colour
    // flag.
    if (!namesColumn) {
        if (SetBoxProperty(*this, label, value))
            return true;
        if (label == "Rahmen")
            m_bFrame = value != 0;
        else if (label == "Zweifarbig")
            m_bTwoColoured = value != 0;
        else
            return false;
        return true;
    }

    // The parsed number is widened before 1 is subtracted, so an INT_MIN result cannot overflow. A
    // number that is 0, negative or past the column count is refused.
    const long long index =
        static_cast<long long>(riz::ParseIntPrefix(label.substr(kColumnLabelStartLength))) - 1;
    if (index < 0 || index >= static_cast<long long>(m_columns.size()))
        return false;
    // The iterator is advanced to the chosen column; the index has already been checked against
    // the size.
    CFormTableEntry& column = *std::next(m_columns.begin(), static_cast<std::ptrdiff_t>(index));
    const std::string field = label.substr(slash + 1);
    bool applied = true;
    if (field == "Name")
        column.m_strText = text;
    else if (field == "Breite (%)")
        column.m_nWidth = std::clamp(value, 0, 100);
    else if (field == "Ausrichtung")
        column.m_nAlign = value;
    else
        applied = SetFontProperty(column.m_font, column.m_colour, field, number, value, text);

    // Runs after every column edit, including a refused font field, before the result is returned.
    UpdateLargestFontHeight();
    return applied;
}

#endif
