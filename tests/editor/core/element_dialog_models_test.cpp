// The window-free logic of the element dialogs.
#include "editor/core/form_image_dialog_model.h"
#include "editor/core/form_table_dialog_model.h"
#include "editor/core/form_text_dialog_model.h"
#include "layout/form_image.h"
#include "layout/form_mapper.h"
#include "layout/form_text.h"
#include "platform/profile.h"
#include "tests/editor/core/editor_fixtures.h"
#include "tests/support/message_box_recorder.h"

#include <gtest/gtest.h>

#include <climits>
#include <iterator>

namespace {

// Builds a LogFont with only face, weight and italic set; all other fields keep their defaults.
riz::LogFont Font(const char* face, int weight, int italic) {
    riz::LogFont font;
    font.faceName = face;
    font.weight = weight;
    font.italic = static_cast<std::uint8_t>(italic);
    return font;
}

// Only the size uses a decimal comma: the dot in "Frutiger 45.Light" is kept. Whole sizes show no
// decimals. Weight 700 adds "Fett" but 600 does not, and italic adds "Kursiv".
TEST(FormTextDialogModelTest, FontDescriptionsUseADecimalCommaInTheSizeOnly) {
    struct Case {
        riz::LogFont font;
        double size;
        const char* text;
    } cases[] = {
        {Font("Arial", 700, 0), 10.5, "Arial, 10,5 pt, Fett"},
        {Font("Arial", 400, 0), 12.0, "Arial, 12 pt"},
        {Font("Arial", 600, 1), 9.5, "Arial, 9,5 pt, Kursiv"},
        {Font("Arial", 700, 1), 100.0, "Arial, 100 pt, Fett, Kursiv"},
        {Font("Frutiger 45.Light", 400, 0), 8.0, "Frutiger 45.Light, 8 pt"},
        {Font("Arial", 400, 0), 0.0, "Arial, 0 pt"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatFontDescription(c.font, c.size), c.text);
}

TEST(FormTextDialogModelTest, OkWritesTheValuesAndKeepsAnUnchosenHeight) {
    CFormText element({1, 2}, "alt");
    element.m_font.height = -163; // not a whole half point
    element.m_nAlign = 1;
    element.m_colour = 7;
    // 96 is the screen resolution. The model keeps the point size taken from the stored height,
    // plus a height scaled for the screen.
    FormTextDialogModel model(element, 96);
    EXPECT_EQ(model.m_strText, "alt");
    EXPECT_EQ(model.m_dPointSize, LogFontHeightToPointSize(-163));
    EXPECT_EQ(model.m_font.height, LogFontHeightToScreen(-163, 96));
    EXPECT_EQ(model.m_nAlign, 1);
    EXPECT_FALSE(model.m_bFontChanged);

    // Choosing a code sets the text to that code's translation, here "Platz".
    model.CodeChosen({"Platz", "Die Platzierung", 69});
    model.m_colour = 9;
    model.m_nAlign = 2;
    // The model is applied to a clone first to show that, without FontChosen, the stored odd
    // height -163 survives.
    auto unchanged = element.Clone();
    model.ApplyTo(static_cast<CFormText&>(*unchanged));
    const auto& applied = static_cast<const CFormText&>(*unchanged);
    EXPECT_EQ(applied.m_strText, "Platz");
    EXPECT_EQ(applied.m_font.height, -163);
    EXPECT_EQ(applied.m_nAlign, 2);
    EXPECT_EQ(applied.m_colour, 9u);

    // 107 tenths of a point (10.7) round to 10.5, and the font is now marked as changed.
    model.FontChosen(Font("Times New Roman", 700, 1), 107);
    EXPECT_EQ(model.m_dPointSize, 10.5);
    EXPECT_TRUE(model.m_bFontChanged);
    EXPECT_EQ(model.FontDescription(), "Times New Roman, 10,5 pt, Fett, Kursiv");
    model.ApplyTo(element);
    // Because the font changed, the height is worked out again from 10.5 points instead of keeping
    // -163.
    EXPECT_EQ(element.m_font.height, PointSizeToLogFontHeight(10.5));
    EXPECT_EQ(element.m_font.faceName, "Times New Roman");
    EXPECT_EQ(element.m_font.weight, 700);
}

// The input is in tenths of a point and is rounded to the nearest half point: 102 is 10.2 and
// gives 10.0, while 103 is 10.3 and gives 10.5.
TEST(FormTextDialogModelTest, ChosenSizesRoundToHalfPoints) {
    EXPECT_EQ(ChosenPointSize(100), 10.0);
    EXPECT_EQ(ChosenPointSize(102), 10.0);
    EXPECT_EQ(ChosenPointSize(103), 10.5);
    EXPECT_EQ(ChosenPointSize(0), 0.0);
}

// If the chosen size equals the size the former height shows, the former height is kept as it is,
// whatever its sign. Any other size, such as 20 against a height that shows 19, is converted
// afresh.
TEST(FormTextDialogModelTest, AChosenSizeAsShownKeepsTheStoredHeight) {
    struct Case {
        int former;
        double chosen;
        int stored;
    };
    for (const Case c : {Case{-163, 19.5, -163}, Case{160, 19, 160}, Case{-80, 9.5, -80},
                         Case{-160, 20, PointSizeToLogFontHeight(20)},
                         Case{160, 20, PointSizeToLogFontHeight(20)}}) {
        EXPECT_EQ(ChosenLogFontHeight(c.former, c.chosen), c.stored) << c.former << " " << c.chosen;
    }
}

// Texts and table columns get different code lists. Only the text list, with 84 entries, shows the
// translation "Titel", while [Leer] is offered to columns only, which have 60 entries.
TEST(ElementDialogCodesTest, EachDialogOffersItsCodes) {
    CCodeTable codes;
    codes[*codes.FindCode("[Titel]")].m_strTranslation = "Titel";
    const std::vector<CodeChoice> texts = codes.OfferedCodes(kCodeForTexts);
    const std::vector<CodeChoice> columns = codes.OfferedCodes(kCodeForColumns);
    auto has = [](const std::vector<CodeChoice>& list, const char* text) {
        return std::any_of(list.begin(), list.end(),
                           [text](const CodeChoice& c) { return c.text == text; });
    };
    EXPECT_EQ(texts.size(), 84u);
    EXPECT_EQ(columns.size(), 60u);
    EXPECT_TRUE(has(texts, "Titel"));
    EXPECT_FALSE(has(texts, "[Leer]"));
    EXPECT_TRUE(has(columns, "[Leer]"));
    EXPECT_FALSE(has(columns, "Titel"));
    // The first text choice is [Altersklasse], given as its code with its explanation and 0 as the
    // third member.
    EXPECT_EQ(texts.front(),
              (CodeChoice{"[Altersklasse]",
                          "Für wen gedruckt wird: Gesamt, Allg. Klasse oder Junioren", 0}));
}

class FormImageDialogModelTest : public editor_test::PictureFileTest {
protected:
    // Records message boxes instead of showing them, so the tests can check which messages
    // appeared.
    riz::test::MessageBoxRecorder boxes_;
};

// Percentages are taken of the picture's own pixel size: a 100x50 extent on a 200x100 picture is
// 50% both ways.
TEST_F(FormImageDialogModelTest, SizesAndPercentagesFollowEachOther) {
    CFormImage element({0, 0}, Save(200, 100, "bild.png"));
    element.m_szExtent = {100, 50};
    FormImageDialogModel model(element);
    EXPECT_EQ(model.m_nPictureWidth, 200);
    EXPECT_EQ(model.m_nPictureHeight, 100);
    EXPECT_EQ(model.m_dWidthPercent, 50.0);
    EXPECT_EQ(model.m_dHeightPercent, 50.0);

    // 150% of the 200-pixel width gives 300, and the height stays at 50.
    model.m_dWidthPercent = 150;
    model.PercentChanged();
    EXPECT_EQ(model.m_nWidth, 300);
    EXPECT_EQ(model.m_nHeight, 50);

    // A typed size updates only its own percentage: 25 of the 100-pixel picture height is 25%.
    model.m_nHeight = 25;
    model.SizeChanged();
    EXPECT_EQ(model.m_dHeightPercent, 25.0);

    struct Case {
        double percent;
        int width;
    } cases[] = {{0.25, 1},         {0.24, 0},
                 {-10, -19},        {1e300, INT_MAX},
                 {-1e300, INT_MIN}, {std::numeric_limits<double>::quiet_NaN(), 0}};
    for (const Case& c : cases) {
        model.m_dWidthPercent = c.percent;
        model.PercentChanged();
        EXPECT_EQ(model.m_nWidth, c.width) << c.percent;
    }
}

// Without a loaded picture both picture sizes are 0, the percentages stay 0, and a typed 50%
// yields width 0.
TEST_F(FormImageDialogModelTest, WithoutAPictureThePercentagesStayZero) {
    CFormImage element;
    element.m_szExtent = {40, 30};
    FormImageDialogModel model(element);
    EXPECT_EQ(model.m_nPictureWidth, 0);
    EXPECT_EQ(model.m_dWidthPercent, 0.0);
    model.m_dWidthPercent = 50;
    model.PercentChanged();
    EXPECT_EQ(model.m_nWidth, 0);
}

TEST_F(FormImageDialogModelTest, OkLoadsANewFileAndKeepsItsFittedSizeUnlessTheSizeWasTyped) {
    CFormImage element({0, 0}, Save(50, 50, "quadrat.png"));
    element.m_szExtent = {60, 60};
    const std::string wide = Save(200, 100, "breit.png");

    // This model changes only the file name and the helper flag and leaves the size untouched.
    FormImageDialogModel untouched(element);
    untouched.m_strFileName = wide;
    untouched.m_bHelper = true;
    auto first = element.Clone();
    untouched.ApplyTo(static_cast<CFormImage&>(*first));
    const auto& loaded = static_cast<const CFormImage&>(*first);
    EXPECT_EQ(loaded.m_strFileName, wide);
    // An untouched size gives way to the size taken for the new 200x100 picture, 100x50, instead
    // of the old 60x60.
    EXPECT_EQ(loaded.m_szExtent, riz::Size(100, 50));
    EXPECT_TRUE(loaded.m_bHelper);

    FormImageDialogModel typed(element);
    typed.m_strFileName = wide;
    typed.m_nWidth = 80;
    // A typed width of 80 wins, and the height keeps its old 60.
    typed.ApplyTo(element);
    EXPECT_EQ(element.m_szExtent, riz::Size(80, 60));
    // Both files load, so no message box appears.
    EXPECT_TRUE(boxes_.Shown().empty());
}

// A missing file shows one exclamation box and keeps the old name and picture, yet the typed width
// of 70 is still applied.
TEST_F(FormImageDialogModelTest, AFileThatDoesNotLoadIsToldAndTheOldOneKept) {
    CFormImage element({0, 0}, Save(50, 50, "quadrat.png"));
    const auto picture = element.m_picture;
    FormImageDialogModel model(element);
    model.m_strFileName = folder_ + "/fehlt.png";
    model.m_nWidth = 70;
    model.ApplyTo(element);
    ASSERT_EQ(boxes_.Shown().size(), 1u);
    EXPECT_EQ(boxes_.Shown()[0].text, "Das Bild konnte nicht geladen werden.");
    EXPECT_EQ(boxes_.Shown()[0].icon, riz::MsgIcon::Exclamation);
    EXPECT_EQ(element.m_strFileName, folder_ + "/quadrat.png");
    EXPECT_EQ(element.m_picture, picture);
    EXPECT_EQ(element.m_szExtent.cx, 70);

    // An empty name is taken without a message; the picture stays.
    FormImageDialogModel empty(element);
    // An empty name is applied without a message, so the box count stays at one.
    empty.m_strFileName.clear();
    empty.ApplyTo(element);
    EXPECT_EQ(boxes_.Shown().size(), 1u);
    EXPECT_EQ(element.m_strFileName, "");
    EXPECT_EQ(element.m_picture, picture);
}

class FormTableDialogModelTest : public testing::Test {
protected:
    // Three columns a, b and c with alignments 0, 1 and 2.
    FormTableDialogModelTest() {
        table_.m_columns.emplace_back().m_strText = "a";
        table_.m_columns.emplace_back().m_strText = "b";
        table_.m_columns.emplace_back().m_strText = "c";
        // The middle column is reached as std::next of begin, because m_columns is walked through
        // iterators.
        std::next(table_.m_columns.begin())->m_nAlign = 1;
        table_.m_columns.back().m_nAlign = 2;
    }
    // Returns the column texts of the dialog's rows, in order.
    std::vector<std::string> Texts(const FormTableDialogModel& model) const {
        std::vector<std::string> texts;
        for (const auto& row : model.Rows())
            texts.push_back(row.text);
        return texts;
    }
    CCodeTable codes_;
    CFormTable table_{riz::Point{5, 5}};
};

TEST_F(FormTableDialogModelTest, RowsButtonsAndSelection) {
    FormTableDialogModel model(table_, codes_);
    // A row is text, width and alignment text, and "10" is the width of a default column.
    EXPECT_EQ(model.Rows()[1], (FormTableDialogModel::Row{"b", "10", "zentriert"}));
    EXPECT_EQ(model.Rows()[2].alignment, "rechts");
    // The first row is selected when the dialog opens.
    EXPECT_EQ(model.SelectedRow(), 0);
    // With row 0 selected only the fifth of the six flags is off; with the last row only the sixth
    // is off.
    EXPECT_EQ(model.ButtonStates(),
              (FormTableDialogModel::Buttons{true, true, true, true, false, true}));
    model.SelectRow(2);
    EXPECT_EQ(model.m_strText, "c");
    EXPECT_EQ(model.m_nAlign, 2);
    EXPECT_EQ(model.ButtonStates(),
              (FormTableDialogModel::Buttons{true, true, true, true, true, false}));
    model.SelectRow(-1);
    // With no selection (-1) every flag is false.
    EXPECT_EQ(model.ButtonStates(), FormTableDialogModel::Buttons{});
    EXPECT_EQ(model.OfferedCodes(), codes_.OfferedCodes(kCodeForColumns));
    // An out-of-range 7 also reads "rechts".
    EXPECT_EQ(ColumnAlignmentText(7), "rechts");
}

TEST_F(FormTableDialogModelTest, ColumnOperationsWorkOnTheDialogsCopyOnly) {
    FormTableDialogModel model(table_, codes_);
    model.SelectRow(1);
    // b moves to the front and the selection follows it to row 0; a second MoveLeft at row 0
    // changes nothing.
    model.MoveLeft();
    EXPECT_EQ(Texts(model), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(model.SelectedRow(), 0);
    model.MoveLeft();
    EXPECT_EQ(Texts(model), (std::vector<std::string>{"b", "a", "c"}));
    model.SelectRow(1);
    // MoveRight follows the moved row to index 2, and at the last row it does nothing.
    model.MoveRight();
    EXPECT_EQ(Texts(model), (std::vector<std::string>{"b", "c", "a"}));
    EXPECT_EQ(model.SelectedRow(), 2);
    model.MoveRight();
    EXPECT_EQ(model.SelectedRow(), 2);

    // NewColumn appends an empty column of width 10 and selects it.
    model.NewColumn();
    EXPECT_EQ(model.SelectedRow(), 3);
    EXPECT_EQ(model.m_strText, "");
    EXPECT_EQ(model.m_nWidth, 10);
    model.m_strText = "[Rang]";
    model.m_nWidth = 25;
    model.m_nAlign = 1;
    // ApplyToSelected writes the typed fields into the selected row and looks up the explanation
    // among the column codes.
    model.ApplyToSelected();
    EXPECT_EQ(model.Rows()[3], (FormTableDialogModel::Row{"[Rang]", "25", "zentriert"}));
    EXPECT_EQ(model.m_strExplanation, "Die Platzierung des Teilnehmers in der Punkteliste");
    model.m_strText = "[Titel]"; // not a column code
    model.ApplyToSelected();
    // [Titel] is not a column code, so the explanation is cleared.
    EXPECT_EQ(model.m_strExplanation, "");

    model.SelectRow(0);
    // After a delete no row is selected.
    model.DeleteColumn();
    EXPECT_EQ(Texts(model), (std::vector<std::string>{"c", "a", "[Titel]"}));
    EXPECT_EQ(model.SelectedRow(), -1);

    // The element is untouched until the dialog's table is applied.
    EXPECT_EQ(table_.m_columns.front().m_strText, "a");
    EXPECT_EQ(table_.m_columns.size(), 3u);
}

TEST_F(FormTableDialogModelTest, OkStoresWidthsFlagsAndTheLargestFontHeight) {
    // Before any OK the stored widths are 160, 80 and 100.
    EXPECT_EQ(FormTableDialogModel::StoredColumnWidths(), (ListColumnWidths{160, 80, 100}));
    FormTableDialogModel model(table_, codes_);
    // The 190 tenths give 19 points for the selected first column.
    model.ColumnFontChosen(Font("Courier New", 700, 0), 190);
    model.ColumnColourChosen(0x123456);
    model.m_bFrame = true;
    model.m_bTwoColoured = true;
    // Ok stores the list widths; the table itself changes only through ApplyTo.
    model.Ok({100, 50, 70});
    EXPECT_EQ(FormTableDialogModel::StoredColumnWidths(), (ListColumnWidths{100, 50, 70}));
    model.ApplyTo(table_);
    EXPECT_TRUE(table_.m_bFrame);
    EXPECT_TRUE(table_.m_bTwoColoured);
    EXPECT_EQ(table_.m_columns.front().m_font.faceName, "Courier New");
    EXPECT_EQ(table_.m_columns.front().m_font.height, PointSizeToLogFontHeight(19));
    EXPECT_EQ(table_.m_columns.front().m_colour, 0x123456u);
    // The largest height, 160, is the absolute value of the stored height of the 19-point font
    // just chosen.
    EXPECT_EQ(table_.m_nLargestFontHeight, 160);

    // All columns deleted: OK leaves no columns and the height 80.
    FormTableDialogModel empty(table_, codes_);
    // Row 0 is selected again before each delete, because DeleteColumn leaves no row selected.
    for (int i = 0; i < 3; ++i) {
        empty.SelectRow(0);
        empty.DeleteColumn();
    }
    empty.Ok({1, 2, 3});
    empty.ApplyTo(table_);
    EXPECT_TRUE(table_.m_columns.empty());
    // With no columns, the largest font height falls back to 80.
    EXPECT_EQ(table_.m_nLargestFontHeight, 80);
}

} // namespace
