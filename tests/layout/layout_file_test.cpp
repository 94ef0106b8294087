// The layout file: exact bytes of each version the writer chooses, every
// older version the reader takes, the refusal of a newer one and hostile
// input. Compiled into the tests of both builds of the layout library.
#include "layout/code_translation.h"
#include "layout/form_alias.h"
#include "layout/form_image.h"
#include "layout/form_line.h"
#include "layout/form_table.h"
#include "layout/form_text.h"
#include "layout/layout_file.h"
#include "tests/layout/layout_bytes.h"
#include "tests/support/message_box_recorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

using layout_test::Bytes;
using layout_test::ByteWriter;
using layout_test::LoadLayout;
using layout_test::MakeTestDib;
using layout_test::StoreLayout;
using layout_test::StoringArchiveVersion;
using riz::ArchiveError;
using Cause = riz::ArchiveError::Cause;

namespace {

// Returns a font filled in by CFormText::SetDefaultFont, so the expected text records carry the
// same font a text element gets when none is set.
riz::LogFont DefaultTextFont() {
    riz::LogFont font;
    CFormText::SetDefaultFont(font);
    return font;
}

// The default text font with height -80. The table test expects this font in a column whose font
// was left as constructed, and the bold column is this font with weight 700.
riz::LogFont ColumnFont() {
    riz::LogFont font = DefaultTextFont();
    font.height = -80;
    return font;
}

// The cause of the archive error that reading `bytes` throws; fails the test
// when something else happens.
Cause LoadError(const Bytes& bytes) {
    // The list serves only as the load target, and its contents after a failure are not looked at
    // here.
    CFormElementPtrList layout;
    try {
        LoadLayout(bytes, layout);
    } catch (const ArchiveError& e) {
        return e.GetCause();
    }
    // ADD_FAILURE marks the test failed but lets it go on, so a loop over cases reports every bad
    // case and not only the first.
    ADD_FAILURE() << "no archive error";
    return Cause::Generic;
}

// --- Exact bytes of what the writer writes -----------------------------------

TEST(LayoutFileWrite, EmptyLayoutUprightAndLyingIsVersion4714WithoutDuplex) {
    // An empty upright layout is only the header: the version as I32 4714, the orientation word 1
    // and a U16 element count of 0, with no duplex field.
    CFormElementPtrList layout;
    EXPECT_EQ(StoreLayout(layout), ByteWriter().I32(4714).U32(1).U16(0).Get());
    // StoringArchiveVersion must name the same version that the stored bytes begin with.
    EXPECT_EQ(StoringArchiveVersion(layout), 4714);
    // Lying down only turns the orientation word to 0, and the version stays 4714, so orientation
    // alone never needs a newer version.
    layout.Portrait = false;
    EXPECT_EQ(StoreLayout(layout), ByteWriter().I32(4714).U32(0).U16(0).Get());
}

// A duplex mode other than 0 lifts the version to 4715, which puts a U32 duplex field between the
// orientation word and the element count.
TEST(LayoutFileWrite, DuplexModeGivesVersion4715WithTheField) {
    CFormElementPtrList layout;
    layout.Duplex = 2;
    EXPECT_EQ(StoreLayout(layout), ByteWriter().I32(4715).U32(1).U32(2).U16(0).Get());
    EXPECT_EQ(StoringArchiveVersion(layout), 4715);
}

TEST(LayoutFileWrite, Line) {
    CFormElementPtrList layout;
    auto line = std::make_unique<CFormLine>(riz::Point{10, 20}, riz::Point{-30, 40});
    line->m_colour = 0x00123456;
    line->m_nThickness = 9; // never stored
    layout.AddTail(std::move(line));
    // Header takes version, orientation, duplex and element count, as its uses throughout show. A
    // line record is then start point, end point and colour, with no thickness.
    EXPECT_EQ(StoreLayout(layout), ByteWriter()
                                       .Header(4714, 1, 0, 1)
                                       .NewClass("CFormLine")
                                       .Point(10, 20)
                                       .Point(-30, 40)
                                       .U32(0x00123456)
                                       .Get());
}

// A text record is position, offset, extent, the text, the alignment as U32, the font and the
// colour, in that order. kTextAlignCenter goes out as 1.
TEST(LayoutFileWrite, Text) {
    CFormElementPtrList layout;
    auto text = std::make_unique<CFormText>(riz::Point{100, 200}, "Ergebnis\r\n[Titel]");
    text->m_szOffset = {-40, 3};
    text->m_szExtent = {80, 17};
    text->m_nAlign = kTextAlignCenter;
    text->m_colour = 0x000000FF;
    layout.AddTail(std::move(text));
    EXPECT_EQ(StoreLayout(layout), ByteWriter()
                                       .Header(4714, 1, 0, 1)
                                       .NewClass("CFormText")
                                       .Point(100, 200)
                                       .Point(-40, 3)
                                       .Point(80, 17)
                                       .Str("Ergebnis\r\n[Titel]")
                                       .U32(1)
                                       .Font(DefaultTextFont())
                                       .U32(0x000000FF)
                                       .Get());
}

TEST(LayoutFileWrite, TableWithColumns) {
    CFormElementPtrList layout;
    // No extent is set on the table, so the constructor's 100 by 100 appears in the bytes, and the
    // unset frame is written as 0.
    auto table = std::make_unique<CFormTable>(riz::Point{5, 6});
    table->m_bTwoColoured = true;
    table->m_nLargestFontHeight = 120;
    CFormTableEntry rank;
    rank.m_strText = "[Rang]";
    rank.m_nWidth = 20;
    rank.m_nAlign = 2;
    // The name column keeps the default width 10 and alignment 0, so only its weight and colour
    // differ from a fresh entry.
    CFormTableEntry name;
    name.m_strText = "[Name]";
    name.m_font.weight = 700;
    name.m_colour = 0x00FF0000;
    table->m_columns = {rank, name};
    layout.AddTail(std::move(table));
    riz::LogFont bold = ColumnFont();
    bold.weight = 700;
    // After the U16 column count, each column is its text, width, alignment, font and colour, in
    // list order.
    EXPECT_EQ(StoreLayout(layout), ByteWriter()
                                       .Header(4714, 1, 0, 1)
                                       .NewClass("CFormTable")
                                       .Point(5, 6)
                                       .Point(100, 100)
                                       .U32(1)   // two-coloured
                                       .U32(120) // largest font height
                                       .U32(0)   // frame
                                       .U16(2)
                                       .Str("[Rang]")
                                       .U32(20)
                                       .U32(2)
                                       .Font(ColumnFont())
                                       .U32(0)
                                       .Str("[Name]")
                                       .U32(10)
                                       .U32(0)
                                       .Font(bold)
                                       .U32(0x00FF0000)
                                       .Get());
}

TEST(LayoutFileWrite, PictureWithAndWithoutBitmap) {
    const Bytes dib = MakeTestDib(2, 2); // 40 + 2 rows of 8 bytes
    CFormElementPtrList layout;
    auto withPicture = std::make_unique<CFormImage>();
    withPicture->m_ptPosition = {1, 2};
    withPicture->m_szExtent = {100, 50};
    withPicture->m_strFileName = "logo.png";
    // The second argument is where the pixel bits start within the DIB. Here that is 40, right
    // after the 40-byte header with no palette.
    withPicture->SetPicture(dib, 40);
    layout.AddTail(std::move(withPicture));
    // This image has no picture, so its record ends after the flag byte 0.
    auto without = std::make_unique<CFormImage>();
    without->m_strFileName = "fehlt.bmp";
    without->m_szExtent = {50, 50};
    layout.AddTail(std::move(without));
    // Flag 1 brings a 14-byte file header before the DIB: type 0x4D42, file size 56 + 14 = 70, two
    // reserved zeros and a bits offset of 14 + 40 = 54. The second image is tagged by reference to
    // class index 1.
    EXPECT_EQ(StoreLayout(layout), ByteWriter()
                                       .Header(4714, 1, 0, 2)
                                       .NewClass("CFormImage")
                                       .Point(1, 2)
                                       .Str("logo.png")
                                       .Point(100, 50)
                                       .U8(1)
                                       .U16(0x4D42)
                                       .U32(56 + 14)
                                       .U16(0)
                                       .U16(0)
                                       .U32(54)
                                       .Raw(dib)
                                       .ClassRef(1)
                                       .Point(0, 0)
                                       .Str("fehlt.bmp")
                                       .Point(50, 50)
                                       .U8(0)
                                       .Get());
}

TEST(LayoutFileWrite, HelperPictureGivesVersion4716WithDuplexAndHelperFlags) {
    CFormElementPtrList layout;
    // Landscape without duplex would be 4714, yet one helper image forces 4716, and the duplex
    // field is then written as 0.
    layout.Portrait = false;
    auto plain = std::make_unique<CFormImage>();
    layout.AddTail(std::move(plain));
    auto helper = std::make_unique<CFormImage>();
    helper->m_bHelper = true;
    layout.AddTail(std::move(helper));
    // At 4716 every image record ends with a U8 helper flag, the plain image's 0 included.
    EXPECT_EQ(StoreLayout(layout), ByteWriter()
                                       .Header(4716, 0, 0, 2)
                                       .NewClass("CFormImage")
                                       .Point(0, 0)
                                       .Str("")
                                       .Point(0, 0)
                                       .U8(0)
                                       .U8(0) // not a helper
                                       .ClassRef(1)
                                       .Point(0, 0)
                                       .Str("")
                                       .Point(0, 0)
                                       .U8(0)
                                       .U8(1) // helper
                                       .Get());
    EXPECT_EQ(StoringArchiveVersion(layout), 4716);
}

TEST(LayoutFileWrite, RepeatedClassesAreWrittenByReference) {
    // Each new class and each object takes the next index, counting from 1. A class seen before is
    // tagged by its first index, as the comments on the expected bytes count.
    CFormElementPtrList layout;
    layout.AddTail(std::make_unique<CFormText>(riz::Point{}, "a"));
    layout.AddTail(std::make_unique<CFormText>(riz::Point{}, "b"));
    layout.AddTail(std::make_unique<CFormLine>());
    layout.AddTail(std::make_unique<CFormText>(riz::Point{}, "c"));
    layout.AddTail(std::make_unique<CFormAlias>());
    // A default text record: zero position, offset and extent, the string, alignment 0, the
    // default font and colour 0.
    const auto text = [](ByteWriter& w, const std::string& s) -> ByteWriter& {
        return w.Point(0, 0).Point(0, 0).Point(0, 0).Str(s).U32(0).Font(DefaultTextFont()).U32(0);
    };
    ByteWriter expected;
    expected.Header(4714, 1, 0, 5).NewClass("CFormText"); // class 1, object 2
    text(expected, "a").ClassRef(1);                      // object 3
    text(expected, "b").NewClass("CFormLine");            // class 4, object 5
    expected.Point(0, 0).Point(0, 0).U32(0).ClassRef(1);  // object 6
    text(expected, "c").NewClass("CFormAlias");           // class 7, object 8
    // The alias record is position, name and extent, here with an empty name.
    expected.Point(0, 0).Str("").Point(0, 0);
    EXPECT_EQ(StoreLayout(layout), expected.Get());
}

TEST(LayoutFileWrite, ClassIndexBeyond0x7FFFUsesTheLongTag) {
    // Index 1 is the line class, 2 to 40001 the lines, 40002 the text class
    // and 40003 the first text; the second text's class tag needs 32 bits.
    constexpr int kLines = 40000;
    CFormElementPtrList layout;
    // Each line has its own points, so the one read back at kLines - 1 can be told apart.
    for (int i = 0; i < kLines; ++i)
        layout.AddTail(std::make_unique<CFormLine>(riz::Point{i, 0}, riz::Point{0, i}));
    layout.AddTail(std::make_unique<CFormText>(riz::Point{}, "a"));
    layout.AddTail(std::make_unique<CFormText>(riz::Point{}, "b"));
    // The expected tail starts with the 0x7FFF escape and a U32 with the top bit set plus the
    // class index, 0x80000000 + 40002, because 40002 is past 0x7FFF = 32767.
    const Bytes lastText = ByteWriter()
                               .U16(0x7FFF)
                               .U32(0x80000000 + 40002)
                               .Point(0, 0)
                               .Point(0, 0)
                               .Point(0, 0)
                               .Str("b")
                               .U32(0)
                               .Font(DefaultTextFont())
                               .U32(0)
                               .Get();
    const Bytes stored = StoreLayout(layout);
    ASSERT_GT(stored.size(), lastText.size());
    // Only the tail is compared byte for byte, and the long file as a whole is checked by reading
    // it back.
    EXPECT_TRUE(std::equal(lastText.begin(), lastText.end(), stored.end() - lastText.size()));
    CFormElementPtrList read;
    LoadLayout(stored, read);
    // Reading back shows the reader follows the long tag to the text class and gets all kLines + 2
    // elements.
    ASSERT_EQ(read.GetCount(), std::size_t(kLines + 2));
    EXPECT_EQ(dynamic_cast<const CFormLine&>(read.GetAt(kLines - 1)).m_ptEnd,
              (riz::Point{0, kLines - 1}));
    EXPECT_EQ(dynamic_cast<const CFormText&>(read.GetAt(kLines + 1)).m_strText, "b");
}

// --- Round trip -----------------------------------------------------------------

TEST(LayoutFileRoundTrip, EveryFieldOfEveryClassSurvives) {
    CFormElementPtrList layout;
    // Landscape and duplex 3, with the helper image below, make the writer choose 4716, so every
    // optional field is in the file.
    layout.Portrait = false;
    layout.Duplex = 3;

    auto line = std::make_unique<CFormLine>(riz::Point{-1, 2}, riz::Point{300, 400});
    line->m_colour = 0x00ABCDEF;
    layout.AddTail(std::move(line));

    auto text = std::make_unique<CFormText>(riz::Point{250, 10}, "Zürich – Größe\r\nzwei");
    text->m_szOffset = {-125, 7};
    text->m_szExtent = {250, 16};
    text->m_nAlign = kTextAlignRight;
    // Every font field differs from its default, so a field lost or swapped in the font record
    // would show up.
    text->m_font = {-84, 3, 900, 900, 700, 1, 1, 1, 2, 3, 4, 5, 6, "Times New Roman"};
    text->m_colour = 0x00010203;
    layout.AddTail(std::move(text));

    auto alias = std::make_unique<CFormAlias>();
    alias->m_ptPosition = {7, 8};
    alias->m_szExtent = {-9, 10};
    alias->m_strName = "Bereich";
    layout.AddTail(std::move(alias));

    auto image = std::make_unique<CFormImage>();
    image->m_ptPosition = {11, 12};
    image->m_szExtent = {13, 14};
    image->m_strFileName = "/home/a/Bild.jpg";
    // A 3 by 5 DIB whose bits follow the 40-byte header, so its bits offset is 40.
    image->SetPicture(MakeTestDib(3, 5), 40);
    image->m_bHelper = true;
    layout.AddTail(std::move(image));

    auto table = std::make_unique<CFormTable>(riz::Point{15, 16});
    table->m_szExtent = {400, 300};
    table->m_bTwoColoured = true;
    table->m_bFrame = true;
    table->m_nLargestFontHeight = 160;
    CFormTableEntry column;
    column.m_strText = "[Segelnummer] [Name]";
    column.m_nWidth = 45;
    column.m_nAlign = 1;
    column.m_font.italic = 1;
    column.m_colour = 0x00808080;
    // A default column beside the changed one checks that default values survive as well.
    table->m_columns = {column, CFormTableEntry()};
    layout.AddTail(std::move(table));

    const Bytes stored = StoreLayout(layout);
    CFormElementPtrList read;
    LoadLayout(stored, read);

    EXPECT_FALSE(read.Portrait);
    EXPECT_EQ(read.Duplex, 3);
    ASSERT_EQ(read.GetCount(), 5u);
    const auto& l = dynamic_cast<const CFormLine&>(read.GetAt(0));
    EXPECT_EQ(l.m_ptStart, (riz::Point{-1, 2}));
    EXPECT_EQ(l.m_ptEnd, (riz::Point{300, 400}));
    EXPECT_EQ(l.m_colour, 0x00ABCDEFu);
    // Thickness is not stored, so the line read back has 1.
    EXPECT_EQ(l.m_nThickness, 1);
    const auto& t = dynamic_cast<const CFormText&>(read.GetAt(1));
    // The text element is compared with its source field by field, since its string holds
    // non-ASCII characters and its font is long to repeat.
    const auto& original = dynamic_cast<const CFormText&>(layout.GetAt(1));
    EXPECT_EQ(t.m_ptPosition, original.m_ptPosition);
    EXPECT_EQ(t.m_szOffset, original.m_szOffset);
    EXPECT_EQ(t.m_szExtent, original.m_szExtent);
    EXPECT_EQ(t.m_strText, original.m_strText);
    EXPECT_EQ(t.m_nAlign, kTextAlignRight);
    EXPECT_EQ(t.m_font, original.m_font);
    EXPECT_EQ(t.m_colour, 0x00010203u);
    const auto& a = dynamic_cast<const CFormAlias&>(read.GetAt(2));
    EXPECT_EQ(a.m_ptPosition, (riz::Point{7, 8}));
    EXPECT_EQ(a.m_szExtent, (riz::Size{-9, 10}));
    EXPECT_EQ(a.m_strName, "Bereich");
    const auto& i = dynamic_cast<const CFormImage&>(read.GetAt(3));
    EXPECT_EQ(i.m_ptPosition, (riz::Point{11, 12}));
    EXPECT_EQ(i.m_szExtent, (riz::Size{13, 14}));
    EXPECT_EQ(i.m_strFileName, "/home/a/Bild.jpg");
    ASSERT_TRUE(i.HasPicture());
    EXPECT_EQ(*i.m_picture, MakeTestDib(3, 5));
    EXPECT_EQ(i.m_nBitsOffset, 40);
    EXPECT_TRUE(i.m_bHelper);
    const auto& tb = dynamic_cast<const CFormTable&>(read.GetAt(4));
    EXPECT_EQ(tb.m_ptPosition, (riz::Point{15, 16}));
    EXPECT_EQ(tb.m_szExtent, (riz::Size{400, 300}));
    EXPECT_TRUE(tb.m_bTwoColoured);
    EXPECT_TRUE(tb.m_bFrame);
    EXPECT_EQ(tb.m_nLargestFontHeight, 160);
    EXPECT_EQ(tb.m_columns, (std::list<CFormTableEntry>{column, CFormTableEntry()}));
    // Written again, the same bytes.
    EXPECT_EQ(StoreLayout(read), stored);
}

TEST(LayoutFileRoundTrip, PictureWithAColourTableKeepsItsBitsOffset) {
    // 8-bit, two palette entries, 4 x 1 pixels: header 40 + palette 8.
    ByteWriter dib;
    // Info header: size 40, width 4, height -1 (one top-down row), one plane, 8 bits, no
    // compression, zero size and resolution, 2 colours used, 0 important.
    dib.U32(40).I32(4).I32(-1).U16(1).U16(8).U32(0).U32(0).I32(0).I32(0).U32(2).U32(0);
    // Two 4-byte palette entries, then the row's four 1-byte pixel indices, which fill exactly
    // four bytes with no padding.
    dib.U32(0x00FFFFFF).U32(0).U8(0).U8(1).U8(1).U8(0);
    CFormElementPtrList layout;
    auto image = std::make_unique<CFormImage>();
    // The bits start at 40 + 8 = 48. Reading back must give 48 again, not the 40 of a DIB without
    // a palette.
    image->SetPicture(dib.Get(), 48);
    layout.AddTail(std::move(image));
    CFormElementPtrList read;
    LoadLayout(StoreLayout(layout), read);
    const auto& i = dynamic_cast<const CFormImage&>(read.GetAt(0));
    EXPECT_EQ(i.m_nBitsOffset, 48);
    EXPECT_EQ(*i.m_picture, dib.Get());
}

TEST(LayoutFileRead, AppendsToTheElementsAlreadyThere) {
    CFormElementPtrList layout;
    layout.AddTail(std::make_unique<CFormLine>());
    CFormElementPtrList source;
    source.AddTail(std::make_unique<CFormAlias>());
    // Loading into a list that already holds a line appends the alias after it and leaves the line
    // in place.
    LoadLayout(StoreLayout(source), layout);
    ASSERT_EQ(layout.GetCount(), 2u);
    EXPECT_NE(dynamic_cast<CFormAlias*>(&layout.GetAt(1)), nullptr);
}

// --- Older versions, built by hand ------------------------------------------------

TEST(LayoutFileRead, Version4711ReadsTheRawFontAndNoColours) {
    // The font fields as a 4711 file holds them raw. The face name here is empty, and RawFont is
    // given its own name.
    riz::LogFont stored{-120, 0, 0, 0, 700, 1, 0, 0, 0, 4, 0x20, 0, 0, ""};
    ByteWriter w;
    // At 4711 no colour follows the text, line or column records.
    w.Header(4711, 0, 0, 3);
    w.NewClass("CFormText").Point(10, 20).Point(0, 0).Point(0, 0).Str("Titel").U32(0);
    w.RawFont(stored, "Courier New");
    w.NewClass("CFormLine").Point(1, 2).Point(3, 4);
    // A 4711 table: position, extent, two-coloured 0, largest font height 80, frame 1, one column
    // of text, width 30 and alignment 2, then a raw font.
    w.NewClass("CFormTable").Point(0, 0).Point(100, 100).U32(0).U32(80).U32(1).U16(1);
    w.Str("[Rang]").U32(30).U32(2);
    // A face name that fills all 32 bytes without a terminator is cut to 31.
    w.RawFont(stored, std::string(32, 'X'));
    CFormElementPtrList layout;
    // Landscape and duplex 2 set beforehand show that reading 4711 resets the list to upright
    // without duplex.
    layout.Portrait = false;
    layout.Duplex = 2;
    // SerializeLayout is called directly so the archive's FileVersion can be checked afterwards.
    riz::Archive ar = riz::Archive::ForLoading(w.Get());
    layout.SerializeLayout(ar);
    EXPECT_EQ(ar.FileVersion(), 4711);
    EXPECT_TRUE(layout.Portrait);
    EXPECT_EQ(layout.Duplex, 0);
    ASSERT_EQ(layout.GetCount(), 3u);
    const auto& text = dynamic_cast<const CFormText&>(layout.GetAt(0));
    riz::LogFont expected = stored;
    // The face name comes from the raw record, not from the empty one in stored.
    expected.faceName = "Courier New";
    EXPECT_EQ(text.m_font, expected);
    EXPECT_EQ(text.m_colour, 0u);
    EXPECT_EQ(dynamic_cast<const CFormLine&>(layout.GetAt(1)).m_ptEnd, (riz::Point{3, 4}));
    const auto& table = dynamic_cast<const CFormTable&>(layout.GetAt(2));
    ASSERT_EQ(table.m_columns.size(), 1u);
    EXPECT_EQ(table.m_columns.front().m_font.faceName, std::string(31, 'X'));
    EXPECT_EQ(table.m_columns.front().m_colour, 0u);
    // The stored frame word 1 reads as true.
    EXPECT_TRUE(table.m_bFrame);
}

TEST(LayoutFileRead, ShortOldFontIsEndOfFile) {
    ByteWriter w;
    w.Header(4711, 0, 0, 1);
    w.NewClass("CFormText").Point(0, 0).Point(0, 0).Point(0, 0).Str("").U32(0);
    w.I32(-160).I32(0).I32(0); // 12 of 60 bytes
    // A raw font cut short fails as end of file, like any other truncation.
    EXPECT_EQ(LoadError(w.Get()), Cause::EndOfFile);
}

TEST(LayoutFileRead, Version4712ReadsFieldFontsWithoutColours) {
    riz::LogFont font = DefaultTextFont();
    font.faceName = std::string(40, 'F'); // longer than a font record holds
    ByteWriter w;
    w.Header(4712, 0, 0, 2);
    // At 4712 the font is written field by field as in newer versions, but no colour follows the
    // text or the line.
    w.NewClass("CFormText").Point(0, 0).Point(0, 0).Point(0, 0).Str("x").U32(1).Font(font);
    w.NewClass("CFormLine").Point(1, 2).Point(3, 4);
    CFormElementPtrList layout;
    LoadLayout(w.Get(), layout);
    ASSERT_EQ(layout.GetCount(), 2u);
    const auto& text = dynamic_cast<const CFormText&>(layout.GetAt(0));
    // The 40-character face name comes back cut to 31 characters.
    EXPECT_EQ(text.m_font.faceName, std::string(31, 'F'));
    EXPECT_EQ(text.m_nAlign, 1);
    EXPECT_EQ(dynamic_cast<const CFormLine&>(layout.GetAt(1)).m_colour, 0u);
}

TEST(LayoutFileRead, Version4713ReadsColoursAndIsUpright) {
    ByteWriter w;
    // 4713 adds the colour after the line's points but still has no orientation or duplex to read.
    w.Header(4713, 0, 0, 1).NewClass("CFormLine").Point(1, 2).Point(3, 4).U32(0x00FF00FF);
    CFormElementPtrList layout;
    // Landscape and duplex 3 set beforehand must give way to upright and 0.
    layout.Portrait = false;
    layout.Duplex = 3;
    LoadLayout(w.Get(), layout);
    EXPECT_TRUE(layout.Portrait);
    EXPECT_EQ(layout.Duplex, 0);
    EXPECT_EQ(dynamic_cast<const CFormLine&>(layout.GetAt(0)).m_colour, 0x00FF00FFu);
}

TEST(LayoutFileRead, OddOrientationAndDuplexValues) {
    struct Case {
        int version;
        std::uint32_t portrait, duplex;
        bool expectPortrait;
        int expectDuplex;
    };
    // Any nonzero orientation word reads as upright, 2 and 0xFFFFFFFF included. Duplex 1 and 3 are
    // kept, 4, 7 and 0xFFFFFFFF read as 0, and each 4714 case expects duplex 0.
    const Case cases[] = {
        {4714, 0, 0, false, 0}, {4714, 2, 0, true, 0},          {4715, 2, 7, true, 0},
        {4715, 0, 3, false, 3}, {4715, 0xFFFFFFFF, 4, true, 0}, {4715, 1, 0xFFFFFFFF, true, 0},
        {4716, 0, 1, false, 1},
    };
    for (const Case& c : cases) {
        CFormElementPtrList layout;
        // Each case is a bare header with no elements.
        LoadLayout(ByteWriter().Header(c.version, c.portrait, c.duplex, 0).Get(), layout);
        // The streamed values name the failing case in the message.
        EXPECT_EQ(layout.Portrait, c.expectPortrait) << c.version << " " << c.portrait;
        EXPECT_EQ(layout.Duplex, c.expectDuplex) << c.version << " " << c.duplex;
    }
}

TEST(LayoutFileRead, Version4715PictureHasNoHelperFlag) {
    ByteWriter w;
    // At 4715 an image record ends with its picture flag. No helper byte follows, so the next tag
    // comes right after it.
    w.Header(4715, 1, 2, 2).NewClass("CFormImage").Point(0, 0).Str("a").Point(5, 5).U8(0);
    w.ClassRef(1).Point(0, 0).Str("b").Point(5, 5).U8(7); // any flag but 1: no picture
    CFormElementPtrList layout;
    LoadLayout(w.Get(), layout);
    ASSERT_EQ(layout.GetCount(), 2u);
    const auto& b = dynamic_cast<const CFormImage&>(layout.GetAt(1));
    EXPECT_EQ(b.m_strFileName, "b");
    EXPECT_FALSE(b.HasPicture());
    // With no helper byte in a 4715 file, the flag is left false.
    EXPECT_FALSE(b.m_bHelper);
}

TEST(LayoutFileRead, NewerVersionIsRefusedWithTheMessageAndNothingChanges) {
    // The recorder catches the message box instead of showing it, so its text, icon and buttons
    // can be checked.
    riz::test::MessageBoxRecorder boxes;
    CFormElementPtrList layout;
    layout.Portrait = false;
    layout.Duplex = 2;
    layout.AddTail(std::make_unique<CFormLine>());
    // Version 4717 is one past the newest version the writer produces. A line record follows the
    // header, so an unchanged element count shows nothing past the version was applied.
    const Bytes newer = ByteWriter().I32(4717).U32(1).U32(0).U16(1).NewClass("CFormLine").Get();
    riz::Archive ar = riz::Archive::ForLoading(newer);
    // The refusal comes as UserAbort, not ArchiveError, after the message is shown once.
    EXPECT_THROW(layout.SerializeLayout(ar), riz::UserAbort);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text,
              "Dieses Layout wurde mit einer neueren Programmversion erstellt\nund kann mit "
              "dieser Version nicht gelesen werden.\n\nBitte installieren Sie die aktuelle "
              "Programmversion.");
    EXPECT_EQ(boxes.Shown()[0].icon, riz::MsgIcon::Stop);
    EXPECT_EQ(boxes.Shown()[0].buttons, riz::MsgButtons::Ok);
    // The archive still reports the version it read, while Portrait, Duplex and the one existing
    // element stay as they were.
    EXPECT_EQ(ar.FileVersion(), 4717);
    EXPECT_FALSE(layout.Portrait);
    EXPECT_EQ(layout.Duplex, 2);
    EXPECT_EQ(layout.GetCount(), 1u);
}

// --- Hostile input ------------------------------------------------------------------

// A layout of every class with a picture, and where its picture's 14-byte
// file header lies in the bytes.
struct FullLayout {
    // The whole file as StoreLayout writes it.
    Bytes bytes;
    // Byte offset in bytes at which the picture's file header begins.
    std::size_t fileHeaderStart = 0;
};

FullLayout MakeFullLayout() {
    CFormElementPtrList layout;
    // Duplex 1 makes this a 4715 file with the duplex field. The image goes last so its picture
    // record ends the file.
    layout.Duplex = 1;
    layout.AddTail(std::make_unique<CFormLine>(riz::Point{1, 2}, riz::Point{3, 4}));
    layout.AddTail(std::make_unique<CFormText>(riz::Point{5, 6}, "Text"));
    auto table = std::make_unique<CFormTable>(riz::Point{7, 8});
    // Two default columns, so cuts fall inside more than one column entry.
    table->m_columns.resize(2);
    layout.AddTail(std::move(table));
    layout.AddTail(std::make_unique<CFormAlias>());
    auto image = std::make_unique<CFormImage>();
    image->m_strFileName = "p";
    image->SetPicture(MakeTestDib(3, 2), 40);
    layout.AddTail(std::move(image));
    FullLayout full;
    full.bytes = StoreLayout(layout);
    // The picture record ends the file: 14 + 40 + 2 rows of 12 bytes.
    full.fileHeaderStart = full.bytes.size() - (14 + 40 + 24);
    return full;
}

TEST(LayoutFileHostile, EveryTruncationIsAnArchiveError) {
    const FullLayout full = MakeFullLayout();
    {
        CFormElementPtrList whole;
        // The uncut file loads without error to five elements, so each failure below comes from
        // its cut alone.
        LoadLayout(full.bytes, whole);
        EXPECT_EQ(whole.GetCount(), 5u);
    }
    // Every prefix of the file, from empty up to one byte short, must throw an archive error.
    for (std::size_t cut = 0; cut < full.bytes.size(); ++cut) {
        const Bytes part(full.bytes.begin(), full.bytes.begin() + cut);
        // A cut inside the 14-byte file header is expected to give Generic. Every other cut gives
        // EndOfFile.
        const bool inFileHeader = cut >= full.fileHeaderStart && cut < full.fileHeaderStart + 14;
        EXPECT_EQ(LoadError(part), inFileHeader ? Cause::Generic : Cause::EndOfFile)
            << "cut at " << cut;
    }
}

TEST(LayoutFileHostile, ElementsReadBeforeAnErrorStayInTheList) {
    const FullLayout full = MakeFullLayout();
    // The cut falls 20 bytes past the file header's start, 6 bytes into the 40-byte info header of
    // the last element.
    const Bytes part(full.bytes.begin(), full.bytes.begin() + full.fileHeaderStart + 20);
    CFormElementPtrList layout;
    EXPECT_THROW(LoadLayout(part, layout), ArchiveError);
    // The four elements read before the image stay in the list after the throw.
    EXPECT_EQ(layout.GetCount(), 4u);
}

// A layout holding one picture element whose record is `picture`.
Bytes PictureLayout(const Bytes& picture) {
    // Position, empty file name and extent, then flag 1, so the given bytes are read as the
    // picture record.
    return ByteWriter()
        .Header(4714, 1, 0, 1)
        .NewClass("CFormImage")
        .Point(0, 0)
        .Str("")
        .Point(0, 0)
        .U8(1)
        .Raw(picture)
        .Get();
}

// A picture record: file header with `offBits`, a BITMAPINFOHEADER with the
// given fields, then `pixelBytes` bytes of pixel bits.
Bytes PictureRecord(std::uint16_t type, std::uint32_t offBits, std::int32_t width,
                    std::int32_t height, std::uint16_t bitCount, std::size_t pixelBytes) {
    ByteWriter w;
    // File header: type, file size 0, two reserved words and offBits.
    w.U16(type).U32(0).U16(0).U16(0).U32(offBits);
    // A 40-byte info header with one plane, no compression and zero size, resolution and colours
    // used. The U32 after it is colours-important, which ends the headers at byte 54.
    w.U32(40).I32(width).I32(height).U16(1).U16(bitCount).U32(0).U32(0).I32(0).I32(0).U32(0);
    w.U32(0);
    // Zero bytes fill from 54 up to offBits, never past 1000, so a huge offset makes a short
    // record rather than a huge buffer.
    for (std::uint32_t i = 54; i < offBits && i < 1000; ++i)
        w.U8(0);
    // pixelBytes bytes of 0x55 follow as the pixel bits.
    for (std::size_t i = 0; i < pixelBytes; ++i)
        w.U8(0x55);
    return w.Get();
}

TEST(LayoutFileHostile, PictureHeaders) {
    struct Case {
        const char* what;
        Bytes record;
        Cause cause;
    };
    // A wrong type, an offset below 54, bit count 0, 2 or 64, width 0 or -2, or height 0 give
    // Generic. A 2 by 2 24-bit picture needs two rows of 6 bytes padded to 8, so 16 bytes, and 15
    // gives EndOfFile. The huge cases ask for more bytes than follow and also give EndOfFile.
    const Case cases[] = {
        {"not BM", PictureRecord(0x4D43, 54, 2, 2, 24, 16), Cause::Generic},
        {"offset 40", PictureRecord(0x4D42, 40, 2, 2, 24, 16), Cause::Generic},
        {"offset 53", PictureRecord(0x4D42, 53, 2, 2, 24, 16), Cause::Generic},
        {"bit count 0", PictureRecord(0x4D42, 54, 2, 2, 0, 16), Cause::Generic},
        {"bit count 2", PictureRecord(0x4D42, 54, 2, 2, 2, 16), Cause::Generic},
        {"bit count 64", PictureRecord(0x4D42, 54, 2, 2, 64, 16), Cause::Generic},
        {"width 0", PictureRecord(0x4D42, 54, 0, 2, 24, 16), Cause::Generic},
        {"width -2", PictureRecord(0x4D42, 54, -2, 2, 24, 16), Cause::Generic},
        {"height 0", PictureRecord(0x4D42, 54, 2, 0, 24, 16), Cause::Generic},
        {"bits one byte short", PictureRecord(0x4D42, 54, 2, 2, 24, 15), Cause::EndOfFile},
        {"huge offset", PictureRecord(0x4D42, 0xFFFFFFFF, 2, 2, 24, 16), Cause::EndOfFile},
        {"huge picture", PictureRecord(0x4D42, 54, 0x7FFFFFFF, 0x7FFFFFFF, 32, 16),
         Cause::EndOfFile},
        {"huge top-down picture",
         PictureRecord(0x4D42, 54, 0x7FFFFFFF, std::numeric_limits<std::int32_t>::min(), 32, 16),
         Cause::EndOfFile},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LoadError(PictureLayout(c.record)), c.cause) << c.what;

    // Accepted for comparison: exact bits, top-down, 1 bit with a palette gap.
    for (const Bytes& good :
         {PictureRecord(0x4D42, 54, 2, 2, 24, 16), PictureRecord(0x4D42, 54, 2, -2, 24, 16),
          PictureRecord(0x4D42, 62, 9, 3, 1, 12)}) {
        CFormElementPtrList layout;
        LoadLayout(PictureLayout(good), layout);
        EXPECT_TRUE(dynamic_cast<const CFormImage&>(layout.GetAt(0)).HasPicture());
    }
}

// A class that can be stored but is no layout element.
class CNotAnElement : public riz::Serializable {
    RIZ_DECLARE_SERIAL(CNotAnElement)
public:
    // Reads and writes nothing, since only the class's existence matters here.
    void Serialize(riz::Archive&) override {}
};
RIZ_IMPLEMENT_SERIAL(CNotAnElement, riz::Serializable, 1)

TEST(LayoutFileHostile, ClassesAndReferences) {
    // The body of a default line record: two zero points and colour 0.
    const Bytes line = ByteWriter().Point(0, 0).Point(0, 0).U32(0).Get();
    struct Case {
        const char* what;
        Bytes bytes;
        Cause cause;
    };
    // Unknown names, CFormElement, CFormBoxElement, a class outside the elements and a null tag 0
    // are BadClass. A tag pointing back to the line already read is BadClass too, so each element
    // must be a new object.
    const Case cases[] = {
        {"unknown class", ByteWriter().Header(4714, 1, 0, 1).NewClass("CFormCircle").Get(),
         Cause::BadClass},
        {"element base", ByteWriter().Header(4714, 1, 0, 1).NewClass("CFormElement").Get(),
         Cause::BadClass},
        {"box base", ByteWriter().Header(4714, 1, 0, 1).NewClass("CFormBoxElement").Get(),
         Cause::BadClass},
        {"not an element", ByteWriter().Header(4714, 1, 0, 1).NewClass("CNotAnElement").Get(),
         Cause::BadClass},
        {"null element", ByteWriter().Header(4714, 1, 0, 1).U16(0).Get(), Cause::BadClass},
        {"back-reference",
         ByteWriter().Header(4714, 1, 0, 2).NewClass("CFormLine").Raw(line).U16(2).Get(),
         Cause::BadClass},
        {"reference to nothing", ByteWriter().Header(4714, 1, 0, 1).U16(0x0050).Get(),
         Cause::BadIndex},
        {"class reference to nothing", ByteWriter().Header(4714, 1, 0, 1).ClassRef(5).Get(),
         Cause::BadIndex},
        {"class reference to an object",
         ByteWriter().Header(4714, 1, 0, 2).NewClass("CFormLine").Raw(line).ClassRef(2).Get(),
         Cause::BadIndex},
        {"class name too long",
         ByteWriter().Header(4714, 1, 0, 1).U16(0xFFFF).U16(1).U16(0xFFFF).Get(), Cause::BadClass},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LoadError(c.bytes), c.cause) << c.what;
}

TEST(LayoutFileHostile, HugeCountsAndLengths) {
    struct Case {
        const char* what;
        Bytes bytes;
    };
    // Each case claims far more than follows: 0xFFFF then a U32 element or column count, 0xFF then
    // 0xFFFF then a U32 text length, or 0xFF then a 16-bit length 0xFFFD for the file name. Every
    // one must end as EndOfFile.
    const Case cases[] = {
        {"element count", ByteWriter().I32(4714).U32(1).U16(0xFFFF).U32(0xFFFFFFFF).Get()},
        {"column count", ByteWriter()
                             .Header(4714, 1, 0, 1)
                             .NewClass("CFormTable")
                             .Point(0, 0)
                             .Point(0, 0)
                             .U32(0)
                             .U32(0)
                             .U32(0)
                             .U16(0xFFFF)
                             .U32(0xFFFFFFFF)
                             .Get()},
        {"text length", ByteWriter()
                            .Header(4714, 1, 0, 1)
                            .NewClass("CFormText")
                            .Point(0, 0)
                            .Point(0, 0)
                            .Point(0, 0)
                            .U8(0xFF)
                            .U16(0xFFFF)
                            .U32(0xFFFFFFF0)
                            .Get()},
        {"file name length", ByteWriter()
                                 .Header(4714, 1, 0, 1)
                                 .NewClass("CFormImage")
                                 .Point(0, 0)
                                 .U8(0xFF)
                                 .U16(0xFFFD)
                                 .Get()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LoadError(c.bytes), Cause::EndOfFile) << c.what;
}

#if RIZ_LAYOUT_EDITOR

// --- The editor's code translation ------------------------------------------------

class TitleTranslation : public CodeTranslation {
public:
    // Only the exact whole text is translated, so the same words followed by a year pass through
    // unchanged.
    std::string TranslationToCode(const std::string& text) const override {
        return text == "Titel der Regatta" ? "[Titel]" : text;
    }
    std::string CodeToTranslation(const std::string& text) const override {
        return text == "[Titel]" ? "Titel der Regatta" : text;
    }
    // No column codes are offered.
    std::vector<std::string> ColumnCodeTranslations() const override { return {}; }
};

class CodeTranslationTest : public testing::Test {
protected:
    // SetCodeTranslation returns the table in force before, and TearDown puts that back so later
    // tests see the same state.
    void SetUp() override { previous_ = SetCodeTranslation(&table_); }
    void TearDown() override { SetCodeTranslation(previous_); }
    TitleTranslation table_;
    const CodeTranslation* previous_ = nullptr;
};

TEST_F(CodeTranslationTest, TextsAndColumnsAreStoredAsCodesAndShownTranslated) {
    CFormElementPtrList layout;
    layout.AddTail(std::make_unique<CFormText>(riz::Point{}, "Titel der Regatta"));
    layout.AddTail(std::make_unique<CFormText>(riz::Point{}, "Titel der Regatta 2024"));
    auto alias = std::make_unique<CFormAlias>();
    alias->m_strName = "Titel der Regatta"; // names are not translated
    layout.AddTail(std::move(alias));
    auto table = std::make_unique<CFormTable>(riz::Point{});
    table->m_columns.resize(1);
    table->m_columns.front().m_strText = "Titel der Regatta";
    layout.AddTail(std::move(table));

    // The stored bytes are searched as a string. Each string is preceded by its one-byte length: 7
    // for the code, 22 for the dated title and 17 for the plain title.
    const Bytes stored = StoreLayout(layout);
    const std::string bytes(stored.begin(), stored.end());
    const auto count = [&bytes](const std::string& what) {
        int n = 0;
        // Searching on from at + 1 also counts finds that overlap.
        for (auto at = bytes.find(what); at != std::string::npos; at = bytes.find(what, at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(count("\x07[Titel]"), 2);                // the text and the column
    EXPECT_EQ(count("\x16Titel der Regatta 2024"), 1); // not exactly a translation
    EXPECT_EQ(count("\x11Titel der Regatta"), 1);      // the area's name

    CFormElementPtrList read;
    LoadLayout(stored, read);
    // Reading turns codes back into words for texts and columns alike.
    EXPECT_EQ(dynamic_cast<const CFormText&>(read.GetAt(0)).m_strText, "Titel der Regatta");
    EXPECT_EQ(dynamic_cast<const CFormText&>(read.GetAt(1)).m_strText, "Titel der Regatta 2024");
    EXPECT_EQ(dynamic_cast<const CFormTable&>(read.GetAt(3)).m_columns.front().m_strText,
              "Titel der Regatta");

    // Without the table the code is what is read.
    SetCodeTranslation(nullptr);
    // TearDown still restores the previous table after this nullptr.
    CFormElementPtrList plain;
    LoadLayout(stored, plain);
    EXPECT_EQ(dynamic_cast<const CFormText&>(plain.GetAt(0)).m_strText, "[Titel]");
}

#endif

} // namespace
