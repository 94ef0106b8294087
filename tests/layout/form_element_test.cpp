// The element classes: defaults, copying, moving, positions and hit tests.
#include "layout/form_alias.h"
#include "layout/form_image.h"
#include "layout/form_line.h"
#include "layout/form_table.h"
#include "layout/form_text.h"
#include "platform/folders.h"
#include "tests/layout/layout_bytes.h"
#include "tests/support/test_environment.h"

#include <gtest/gtest.h>

#include <typeinfo>

namespace {

using riz::Point;
using riz::Size;

// Checks the defaults each element constructor sets, including the text font and the smaller font
// used for table columns.
TEST(FormElementDefaults, Constructors) {
    CFormLine line(Point{1, 2}, Point{3, 4});
    EXPECT_EQ(line.m_colour, 0u);
    EXPECT_EQ(line.m_nThickness, 1);
    EXPECT_FALSE(line.m_bSelected);
    EXPECT_EQ(line.m_nHandle, 0);
    EXPECT_EQ(line.m_ptDrag, Point{});

    CFormText text(Point{10, 20}, "Hallo");
    EXPECT_EQ(text.m_ptPosition, (Point{10, 20}));
    EXPECT_EQ(text.m_strText, "Hallo");
    EXPECT_EQ(text.m_szOffset, Size{});
    EXPECT_EQ(text.m_szExtent, Size{});
    EXPECT_EQ(text.m_nAlign, kTextAlignLeft);
    EXPECT_EQ(text.m_colour, 0u);
    // The default text font has height -160, weight 400 and the Arial face. A table column uses
    // the same font at half that height, -80.
    const riz::LogFont defaultFont{-160, 0, 0, 0, 400, 0, 0, 0, 0, 4, 0x20, 0, 0, "Arial"};
    EXPECT_EQ(text.m_font, defaultFont);
    EXPECT_EQ(CFormText().m_font, defaultFont);

    // A table made at a point gets a 100 x 100 extent, while a default-constructed table gets
    // none.
    CFormTable table(Point{5, 6});
    EXPECT_EQ(table.m_ptPosition, (Point{5, 6}));
    EXPECT_EQ(table.m_szExtent, (Size{100, 100}));
    EXPECT_FALSE(table.m_bTwoColoured);
    EXPECT_FALSE(table.m_bFrame);
    EXPECT_EQ(table.m_nLargestFontHeight, 80);
    EXPECT_TRUE(table.m_columns.empty());
    EXPECT_EQ(CFormTable().m_szExtent, Size{});

    CFormTableEntry column;
    riz::LogFont columnFont = defaultFont;
    columnFont.height = -80;
    EXPECT_EQ(column.m_strText, "");
    EXPECT_EQ(column.m_nWidth, 10);
    EXPECT_EQ(column.m_nAlign, 0);
    EXPECT_EQ(column.m_font, columnFont);
    EXPECT_EQ(column.m_colour, 0u);

    CFormImage image;
    EXPECT_EQ(image.m_szExtent, Size{});
    EXPECT_FALSE(image.HasPicture());
    EXPECT_FALSE(image.m_bHelper);
}

// Every field, including selection, handle and drag state, is set to a non-default value, so the
// clone shows which fields it carries over.
TEST(FormElementCopy, CloneCopiesOwnFieldsButNotSelectionOrDragState) {
    CFormText text(Point{10, 20}, "A\r\nB");
    text.m_szOffset = {-5, 1};
    text.m_szExtent = {30, 12};
    text.m_nAlign = kTextAlignRight;
    text.m_font.weight = 700;
    text.m_colour = 0x00FF0000;
    text.m_bSelected = true;
    text.m_nHandle = 3;
    text.m_ptDrag = {7, 7};
#if RIZ_LAYOUT_EDITOR
    text.m_ptDragOrigin = {1, 1};
    text.m_nDragFontHeight = -99;
    text.m_szDragExtent = {2, 2};
#endif
    auto clone = text.Clone();
    const auto& copy = dynamic_cast<const CFormText&>(*clone);
    EXPECT_EQ(copy.m_ptPosition, text.m_ptPosition);
    EXPECT_EQ(copy.m_szOffset, text.m_szOffset);
    EXPECT_EQ(copy.m_szExtent, text.m_szExtent);
    EXPECT_EQ(copy.m_strText, text.m_strText);
    EXPECT_EQ(copy.m_nAlign, text.m_nAlign);
    EXPECT_EQ(copy.m_font, text.m_font);
    EXPECT_EQ(copy.m_colour, text.m_colour);
    // The clone starts unselected, with handle 0 and no drag point, whatever the source held.
    EXPECT_FALSE(copy.m_bSelected);
    EXPECT_EQ(copy.m_nHandle, 0);
    EXPECT_EQ(copy.m_ptDrag, Point{});
#if RIZ_LAYOUT_EDITOR
    EXPECT_EQ(copy.m_ptDragOrigin, Point{});
    EXPECT_EQ(copy.m_nDragFontHeight, 0);
    EXPECT_EQ(copy.m_szDragExtent, Size{});
#endif

    CFormLine line(Point{1, 2}, Point{3, 4});
    line.m_colour = 5;
    line.m_nThickness = 6;
    auto lineClone = line.Clone();
    const auto& lc = dynamic_cast<const CFormLine&>(*lineClone);
    EXPECT_EQ(lc.m_ptStart, line.m_ptStart);
    EXPECT_EQ(lc.m_ptEnd, line.m_ptEnd);
    EXPECT_EQ(lc.m_colour, 5u);
    EXPECT_EQ(lc.m_nThickness, 6);

    CFormAlias alias;
    alias.m_ptPosition = {1, 1};
    alias.m_szExtent = {2, 2};
    alias.m_strName = "Kopf";
    auto aliasClone = alias.Clone();
    const auto& ac = dynamic_cast<const CFormAlias&>(*aliasClone);
    EXPECT_EQ(ac.m_ptPosition, alias.m_ptPosition);
    EXPECT_EQ(ac.m_szExtent, alias.m_szExtent);
    EXPECT_EQ(ac.m_strName, "Kopf");
}

// CopyFrom replaces the content and position but keeps the target's selection, handle and drag
// state.
TEST(FormElementCopy, CopyFromLeavesSelectionAndDragStateAlone) {
    CFormText source(Point{1, 2}, "neu");
    CFormText target(Point{9, 9}, "alt");
    target.m_bSelected = true;
    target.m_nHandle = 2;
    target.m_ptDrag = {4, 4};
#if RIZ_LAYOUT_EDITOR
    target.m_nDragFontHeight = -120;
#endif
    target.CopyFrom(source);
    EXPECT_EQ(target.m_strText, "neu");
    EXPECT_EQ(target.m_ptPosition, (Point{1, 2}));
    EXPECT_TRUE(target.m_bSelected);
    EXPECT_EQ(target.m_nHandle, 2);
    EXPECT_EQ(target.m_ptDrag, (Point{4, 4}));
#if RIZ_LAYOUT_EDITOR
    EXPECT_EQ(target.m_nDragFontHeight, -120);
#endif
    // The test expects std::bad_cast when a text is copied from a line.
    CFormLine line;
    EXPECT_THROW(target.CopyFrom(line), std::bad_cast);
}

// Clone shares the picture buffer instead of copying its bytes. Giving the clone a new picture
// must leave the original's buffer in place.
TEST(FormElementCopy, PictureIsSharedUntilReplaced) {
    CFormImage image;
    image.m_ptPosition = {3, 4};
    image.m_szExtent = {100, 66};
    image.m_strFileName = "a.png";
    image.m_bHelper = true;
    image.SetPicture(layout_test::MakeTestDib(3, 2), 40);
    auto clone = image.Clone();
    auto& copy = dynamic_cast<CFormImage&>(*clone);
    EXPECT_EQ(copy.m_picture, image.m_picture); // the same bytes
    EXPECT_EQ(copy.m_nBitsOffset, 40);
    EXPECT_EQ(copy.m_ptPosition, image.m_ptPosition);
    EXPECT_EQ(copy.m_szExtent, image.m_szExtent);
    EXPECT_EQ(copy.m_strFileName, "a.png");
    EXPECT_TRUE(copy.m_bHelper);
    const auto original = image.m_picture;
    copy.SetPicture(layout_test::MakeTestDib(1, 1), 40);
    EXPECT_EQ(image.m_picture, original);
    // 40 header bytes plus two rows of 12 bytes each, which is what a 3-pixel-wide 24-bit DIB
    // takes.
    EXPECT_EQ(image.m_picture->size(), 40u + 2 * 12);
}

// Column entries are copied into new storage. Changing the target's first column leaves the source
// alone, and the source entry's address is not found in the target.
TEST(FormElementCopy, TableColumnsAreCopiedAsNewEntries) {
    CFormTable source(Point{1, 1});
    source.m_bFrame = true;
    source.m_nLargestFontHeight = 99;
    source.m_columns.resize(2);
    source.m_columns.front().m_strText = "[Rang]";
    CFormTable target;
    target.m_columns.resize(5);
    target.CopyFrom(source);
    EXPECT_TRUE(target.m_bFrame);
    EXPECT_EQ(target.m_nLargestFontHeight, 99);
    // The extent comes from the source, which got 100 x 100 from its point constructor, while the
    // target started with none.
    EXPECT_EQ(target.m_szExtent, (Size{100, 100}));
    ASSERT_EQ(target.m_columns.size(), 2u);
    target.m_columns.front().m_strText = "[Name]";
    EXPECT_EQ(source.m_columns.front().m_strText, "[Rang]");
    EXPECT_EQ(target.FindEntry(&source.m_columns.front()), -1);
    target.CopyFrom(target); // copying onto itself keeps the columns
    EXPECT_EQ(target.m_columns.size(), 2u);
}

// FindEntry and RemoveEntry compare addresses, not contents. An equal copy held outside the table
// is not found, and removing it changes nothing.
TEST(FormTable, FindAndRemoveEntryByAddress) {
    CFormTable table;
    table.m_columns.resize(3);
    auto second = std::next(table.m_columns.begin());
    second->m_strText = "zwei";
    const CFormTableEntry equalButForeign = *second;
    EXPECT_EQ(table.FindEntry(&*second), 1);
    EXPECT_EQ(table.FindEntry(&equalButForeign), -1);
    table.RemoveEntry(&equalButForeign);
    EXPECT_EQ(table.m_columns.size(), 3u);
    table.RemoveEntry(&*second);
    ASSERT_EQ(table.m_columns.size(), 2u);
    // After the named second entry is removed, the last entry left is the untouched empty third
    // one.
    EXPECT_EQ(table.m_columns.back().m_strText, "");
}

// GetLeft and GetTop of a line give the smaller coordinate of its two points, whatever their
// order.
TEST(FormElementPosition, OffsetAndEdges) {
    CFormLine line(Point{10, 20}, Point{200, 80});
    line.Offset({5, -5});
    EXPECT_EQ(line.m_ptStart, (Point{15, 15}));
    EXPECT_EQ(line.m_ptEnd, (Point{205, 75}));

    CFormLine reversed(Point{200, 80}, Point{10, 20});
    EXPECT_EQ(reversed.GetLeft(), 10);
    EXPECT_EQ(reversed.GetTop(), 20);

    // SetLeft and SetTop move both end points to one coordinate, so the line first becomes
    // vertical at x 100 and then collapses to a point at y 7.
    CFormLine vertical(Point{10, 20}, Point{200, 80});
    vertical.SetLeft(100);
    EXPECT_EQ(vertical.m_ptStart, (Point{100, 20}));
    EXPECT_EQ(vertical.m_ptEnd, (Point{100, 80}));
    vertical.SetTop(7);
    EXPECT_EQ(vertical.m_ptStart, (Point{100, 7}));
    EXPECT_EQ(vertical.m_ptEnd, (Point{100, 7}));

    CFormText text(Point{300, 50}, "rechts");
    text.m_nAlign = kTextAlignRight;
    text.m_szOffset = {-80, 0};
    text.m_szExtent = {80, 16};
    EXPECT_EQ(text.GetLeft(), 300); // the anchor, not the left edge
    EXPECT_EQ(text.GetTop(), 50);
    text.Offset({-10, 10});
    EXPECT_EQ(text.m_ptPosition, (Point{290, 60}));
    text.SetLeft(1);
    text.SetTop(2);
    EXPECT_EQ(text.m_ptPosition, (Point{1, 2}));

    // Offset moves a table without changing its extent.
    CFormTable table(Point{4, 5});
    table.Offset({1, 1});
    EXPECT_EQ(table.GetLeft(), 5);
    EXPECT_EQ(table.GetTop(), 6);
    EXPECT_EQ(table.m_szExtent, (Size{100, 100}));
}

#if RIZ_LAYOUT_EDITOR
// The rectangles come out normalised for a reversed line and for a negative extent. The text's
// vertical offset of 5 does not move its box, so the top stays at the anchor's 100.
TEST(FormElementPosition, BoundingRectangles) {
    EXPECT_EQ(CFormLine(Point{200, 80}, Point{10, 20}).GetBoundingRect(),
              (riz::Rect{10, 20, 200, 80}));
    CFormText text(Point{100, 100}, "x");
    text.m_szOffset = {-20, 5};
    text.m_szExtent = {40, 16};
    EXPECT_EQ(text.GetBoundingRect(), (riz::Rect{80, 100, 120, 116}));
    CFormAlias alias;
    alias.m_ptPosition = {50, 50};
    alias.m_szExtent = {-20, 10};
    EXPECT_EQ(alias.GetBoundingRect(), (riz::Rect{30, 50, 50, 60}));
}
#endif

// The area spans 100 to 200 across and 100 to 150 down. Points on the left or right edge miss, and
// handles count only while the area is selected.
TEST(FormElementHitTest, BoxBodyAndHandles) {
    CFormAlias area;
    area.m_ptPosition = {100, 100};
    area.m_szExtent = {100, 50};
    struct Case {
        Point point;
        bool selected;
        bool hit;
        int handle;
    };
    // Handles 1 to 4 run clockwise from the top-left corner, and 5 to 8 are the top, right, bottom
    // and left midpoints. A corner reaches 3 units out, so (97, 97) is handle 1 and (96, 97)
    // misses.
    const Case cases[] = {
        {{150, 120}, false, true, 0}, {{100, 120}, false, false, -1}, // on the edge
        {{199, 149}, false, true, 0}, {{200, 149}, false, false, -1}, {{97, 97}, false, false, -1},
        {{97, 97}, true, true, 1}, // 3 outside the corner
        {{96, 97}, true, false, -1},  {{203, 100}, true, true, 2},    {{200, 150}, true, true, 3},
        {{100, 150}, true, true, 4},  {{150, 102}, true, true, 5},    {{198, 125}, true, true, 6},
        {{150, 148}, true, true, 7},  {{102, 125}, true, true, 8},    {{150, 110}, true, true, 0},
    };
    for (const Case& c : cases) {
        area.m_bSelected = c.selected;
        // Reset before each call, so the expected -1 on a miss is the value set here.
        area.m_nHandle = -1;
        EXPECT_EQ(area.HitTest(c.point), c.hit) << c.point.x << "," << c.point.y;
        EXPECT_EQ(area.m_nHandle, c.handle) << c.point.x << "," << c.point.y;
    }
}

// The image misses on its right edge at x 50. A selected default table at (0, 0) with its 100 x
// 100 extent takes (102, 98) as its bottom-right handle 3.
TEST(FormElementHitTest, PicturesAndTablesHitLikeAreas) {
    CFormImage image;
    image.m_ptPosition = {0, 0};
    image.m_szExtent = {50, 50};
    EXPECT_TRUE(image.HitTest({25, 25}));
    EXPECT_FALSE(image.HitTest({50, 25}));
    CFormTable table(Point{0, 0});
    table.m_bSelected = true;
    EXPECT_TRUE(table.HitTest({102, 98}));
    EXPECT_EQ(table.m_nHandle, 3);
}

// With extent -20 the body is empty, so even a point between 200 and 220 misses. Handles follow
// position plus extent, so (200, 100) is still handle 2 even though that edge now lies left of the
// anchor.
TEST(FormElementHitTest, AreaDraggedInsideOutKeepsItsHandlesButNoBody) {
    CFormAlias area;
    area.m_ptPosition = {220, 100}; // a 100 x 50 area whose left edge went 120 right
    area.m_szExtent = {-20, 50};
    EXPECT_FALSE(area.HitTest({210, 125}));
    area.m_bSelected = true;
    EXPECT_TRUE(area.HitTest({200, 100}));
    EXPECT_EQ(area.m_nHandle, 2);
}

// The measured box runs 80 to 120 across and 100 to 116 down. Both side edges miss, and corners
// count only when the text is selected.
TEST(FormElementHitTest, TextBodyThenCornersOfTheMeasuredBox) {
    CFormText text(Point{100, 100}, "Mitte");
    text.m_nAlign = kTextAlignCenter;
    text.m_szOffset = {-20, 0};
    text.m_szExtent = {40, 16};
    EXPECT_FALSE(text.HitTest({80, 108}));
    EXPECT_TRUE(text.HitTest({81, 108}));
    EXPECT_TRUE(text.HitTest({119, 108}));
    EXPECT_FALSE(text.HitTest({120, 108}));
    EXPECT_FALSE(text.HitTest({78, 98})); // a corner, but not selected

    // When the text is selected, a point inside the box counts as body first, and only points
    // outside it reach a corner. So (81, 101) is body and (79, 99) is handle 1.
    text.m_bSelected = true;
    EXPECT_TRUE(text.HitTest({81, 101})); // just inside the corner: body
    EXPECT_EQ(text.m_nHandle, 0);
    EXPECT_TRUE(text.HitTest({79, 99})); // just outside: the corner
    EXPECT_EQ(text.m_nHandle, 1);
    EXPECT_TRUE(text.HitTest({122, 117}));
    EXPECT_EQ(text.m_nHandle, 3);
    // The test expects a miss at the top midpoint with handle 5 left recorded, and handle 0 after
    // a point far above the box.
    EXPECT_FALSE(text.HitTest({100, 98})); // top middle is no text handle
    EXPECT_EQ(text.m_nHandle, 5);
    EXPECT_FALSE(text.HitTest({100, 90}));
    EXPECT_EQ(text.m_nHandle, 0);
}

// The handle is not reset between cases, so a miss shows the previous case's handle. The body
// reaches 4 units either side of the line. The end handle reaches 4 units past the end and 3 units
// back along the line, so x 97 is handle 2 and x 96 is body.
TEST(FormElementHitTest, Line) {
    CFormLine line(Point{0, 0}, Point{100, 0});
    struct Case {
        Point point;
        bool hit;
        int handle;
    };
    const Case cases[] = {
        {{50, 4}, true, 0}, {{50, -4}, true, 0}, {{50, 5}, false, 0}, {{2, 0}, true, 1},
        {{-4, 0}, true, 1}, {{-5, 0}, false, 1}, {{98, 3}, true, 2},  {{104, 0}, true, 2},
        {{97, 0}, true, 2}, {{96, 0}, true, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(line.HitTest(c.point), c.hit) << c.point.x << "," << c.point.y;
        EXPECT_EQ(line.m_nHandle, c.handle) << c.point.x << "," << c.point.y;
    }
    // Distance is taken across the slant. (18, 18) lies 3.6 units from the line and hits, while
    // (20, 16) lies 6.4 units away and misses.
    CFormLine diagonal(Point{0, 0}, Point{30, 40}); // length 50
    EXPECT_TRUE(diagonal.HitTest({15 + 3, 20 - 2}));
    EXPECT_FALSE(diagonal.HitTest({20, 16}));

    // A zero-length line misses even at its own point and leaves the stored handle 7 as it was.
    CFormLine dot(Point{10, 10}, Point{10, 10});
    dot.m_nHandle = 7;
    EXPECT_FALSE(dot.HitTest({10, 10}));
    EXPECT_EQ(dot.m_nHandle, 7);
}

TEST(FormImage, NewPictureLoadsItsFileAndFitsTheExtent) {
    // A 3 x 2 BMP file: file header, then the bitmap bytes.
    const auto dib = layout_test::MakeTestDib(3, 2);
    layout_test::ByteWriter file;
    // A 14-byte file header comes first: a type tag, the total size, two reserved words, and 54
    // (14 + 40) as the offset of the pixel bits.
    file.U16(0x4D42).U32(std::uint32_t(dib.size() + 14)).U16(0).U16(0).U32(54).Raw(dib);
    const std::string path = riz::test::MakeTempFolder() + "/Bild.bmp";
    riz::WriteFileAtomically(path, file.Get());

    // Loading fits the 3 x 2 picture to 100 wide, so the height is 100 × 2 / 3 = 66 after
    // truncation. The stored bitmap drops the file header, leaving the 40-byte header and the
    // pixel rows.
    CFormImage image(Point{10, 20}, path);
    EXPECT_EQ(image.m_ptPosition, (Point{10, 20}));
    EXPECT_EQ(image.m_szExtent, (Size{100, 66}));
    ASSERT_TRUE(image.HasPicture());
    EXPECT_EQ(image.m_nBitsOffset, 40);
    EXPECT_EQ(image.m_picture->size(), 40u + 2 * 12);

    // Another file that cannot be loaded leaves picture and extent alone.
    const auto before = image.m_picture;
    image.m_strFileName = path + ".fehlt";
    EXPECT_FALSE(image.LoadImage());
    EXPECT_EQ(image.m_picture, before);
    EXPECT_EQ(image.m_szExtent, (Size{100, 66}));

    // A file that cannot be loaded gives a 50 x 50 extent and no picture.
    CFormImage missing(Point{1, 1}, path + ".fehlt");
    EXPECT_EQ(missing.m_szExtent, (Size{50, 50}));
    EXPECT_FALSE(missing.HasPicture());
    EXPECT_FALSE(CFormImage(Point{}, "").HasPicture());
}

// HasPicture needs bytes past the bits offset and an offset of at least 40 for the header. 41
// bytes at offset 40 pass, while 40 bytes, or an offset of 39, fail.
TEST(FormImage, PictureValidity) {
    CFormImage image;
    EXPECT_FALSE(image.HasPicture());
    image.SetPicture(std::vector<std::uint8_t>(41), 40);
    EXPECT_TRUE(image.HasPicture());
    image.SetPicture(std::vector<std::uint8_t>(40), 40); // no bits
    EXPECT_FALSE(image.HasPicture());
    image.SetPicture(std::vector<std::uint8_t>(100), 39); // no room for a header
    EXPECT_FALSE(image.HasPicture());
    image.ClearPicture();
    EXPECT_EQ(image.m_picture, nullptr);
    EXPECT_EQ(image.m_nBitsOffset, 0);

    // IsHelperImage is true for a picture marked as a helper and false for an unmarked picture or
    // an area.
    EXPECT_FALSE(IsHelperImage(image));
    image.m_bHelper = true;
    EXPECT_TRUE(IsHelperImage(image));
    CFormAlias area;
    EXPECT_FALSE(IsHelperImage(area));
}

} // namespace
