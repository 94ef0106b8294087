// Screen drawing of every element class, selection handles, the layout's
// drawing passes, hit tests, dragging and the table's columns, on the
// recording surface with layout units mapped 1:1 to device units.
#include "layout/dib.h"
#include "layout/form_alias.h"
#include "layout/form_element_draw.h"
#include "layout/form_element_list.h"
#include "layout/form_image.h"
#include "layout/form_line.h"
#include "layout/form_table.h"
#include "layout/form_text.h"
#include "tests/layout/layout_test_helpers.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using riz::Point;
using riz::Rect;
using riz::Size;
using Strings = std::vector<std::string>;

// Each test gets a fresh recording surface and a 1:1 mapper, so the device coordinates in the
// expected call texts are the layout coordinates themselves.
class ElementDrawing : public testing::Test {
protected:
    RecordingSurface surface;
    CFormMapper mapper = IdentityMapper();
};

// Draw splits the text at its line breaks and gives each line its own Text call, each 16 units
// below the last (100, 116, 132), while the extent is measured as one run.
TEST_F(ElementDrawing, ThreeLineTextDrawsLinesAndMeasuresOneRun) {
    CFormText text(Point{100, 100}, "ab\r\ncd\r\nef");
    text.m_colour = 0x123456;
    text.Draw(surface, mapper);
    EXPECT_EQ(Described(surface),
              (Strings{"Text (100,100) \"ab\"", "Text (100,116) \"cd\"", "Text (100,132) \"ef\""}));
    // -160 tenths are 16 device units: 10 characters of 8 units, one line.
    EXPECT_EQ(text.m_szExtent, (Size{80, 16}));
    // Each recorded call keeps the surface state at the moment of drawing, so font, colour and
    // background mode can be checked per call; zero saved states shows every SaveState was matched
    // by a RestoreState.
    const RecordedCall& first = surface.Calls().front();
    EXPECT_EQ(first.font.height, -16);
    EXPECT_EQ(first.font.faceName, "Arial");
    EXPECT_EQ(first.textColour, 0x123456u);
    EXPECT_EQ(first.background, BackgroundMode::Transparent);
    EXPECT_EQ(surface.SavedStates(), 0u);
}

// The frame is the measured 80 x 16 box grown by 2 (to 182, 118); the four 7-unit corner handles
// sit from -3 to +4 around the frame's corners, the anchor ellipse from -6 to +7 around the
// position, and the text follows as one unbroken run.
TEST_F(ElementDrawing, SelectedTextShowsFrameCornersAnchorAndOneRun) {
    CFormText text(Point{100, 100}, "ab\r\ncd\r\nef");
    text.DrawSelected(surface, mapper, kActiveSelectionColour);
    EXPECT_EQ(Described(surface),
              (Strings{"Rectangle (100,100,182,118)", "Rectangle (97,97,104,104)",
                       "Rectangle (178,97,185,104)", "Rectangle (178,114,185,121)",
                       "Rectangle (97,114,104,121)", "Ellipse (94,94,107,107)",
                       "Text (100,100) \"ab\r\ncd\r\nef\""}));
    // The frame is unfilled in the selection colour, the handles are filled black, the anchor uses
    // a 2-wide pen and the text takes the selection colour.
    const auto& calls = surface.Calls();
    EXPECT_EQ(calls[0].brush, DrawBrush::None());
    EXPECT_EQ(calls[0].pen, DrawPen::Solid(kActiveSelectionColour));
    EXPECT_EQ(calls[1].brush, DrawBrush::Black());
    EXPECT_EQ(calls[5].pen, DrawPen::Solid(kActiveSelectionColour, 2));
    EXPECT_EQ(calls[6].textColour, kActiveSelectionColour);
}

// The offset moves the box's left edge away from the anchor: half of the 40-unit width when
// centred, all of it when right-aligned, and the surface alignment matches.
TEST_F(ElementDrawing, AlignedTextGetsOffsetAndAlignment) {
    CFormText centred(Point{100, 100}, "abcde"); // 5 characters of 8 units
    centred.m_nAlign = kTextAlignCenter;
    centred.Draw(surface, mapper);
    EXPECT_EQ(centred.m_szOffset.cx, -20);
    EXPECT_EQ(surface.Calls()[0].align, (TextAlign{TextAlignX::Center, TextAlignY::Top}));

    CFormText right(Point{100, 100}, "abcde");
    right.m_nAlign = kTextAlignRight;
    right.Draw(surface, mapper);
    EXPECT_EQ(right.m_szOffset.cx, -40);
    EXPECT_EQ(surface.Calls()[1].align, (TextAlign{TextAlignX::Right, TextAlignY::Top}));
}

// DrawSelected redraws the line in the selection colour and adds a black handle from -3 to +4
// around each end.
TEST_F(ElementDrawing, Line) {
    CFormLine line(Point{0, 0}, Point{100, 0});
    line.m_colour = 0x00FF00;
    line.Draw(surface, mapper);
    line.DrawSelected(surface, mapper, kSelectionColour);
    EXPECT_EQ(Described(surface), (Strings{"Line (0,0)-(100,0)", "Line (0,0)-(100,0)",
                                           "Rectangle (-3,-3,4,4)", "Rectangle (97,-3,104,4)"}));
    EXPECT_EQ(surface.Calls()[0].pen, DrawPen::Solid(0x00FF00));
    EXPECT_EQ(surface.Calls()[1].pen, DrawPen::Solid(kSelectionColour));
    EXPECT_EQ(surface.Calls()[2].brush, DrawBrush::Black());
}

TEST_F(ElementDrawing, Area) {
    CFormAlias area;
    area.m_ptPosition = {10, 20};
    area.m_szExtent = {100, 50};
    area.Draw(surface, mapper);
    area.DrawSelected(surface, mapper, kSelectionColour);
#if RIZ_LAYOUT_EDITOR
    // The handles come in this order: the corners clockwise from the top left, then the middles of
    // the top, right, bottom and left sides; the hit tests below number them 1 to 8 in that order,
    // with 0 for the body.
    const Strings handles{"Rectangle (7,17,14,24)",    "Rectangle (107,17,114,24)",
                          "Rectangle (107,67,114,74)", "Rectangle (7,67,14,74)",
                          "Rectangle (57,17,64,24)",   "Rectangle (107,42,114,49)",
                          "Rectangle (57,67,64,74)",   "Rectangle (7,42,14,49)"};
    Strings expected{"Rectangle (10,20,110,70)", "Rectangle (10,20,110,70)"};
    expected.insert(expected.end(), handles.begin(), handles.end());
    EXPECT_EQ(Described(surface), expected);
    EXPECT_EQ(surface.Calls()[0].pen, DrawPen::Solid(kAliasFrameColour));
    EXPECT_EQ(surface.Calls()[0].brush, DrawBrush::None());
#else
    // The scoring program never shows an area.
    EXPECT_TRUE(surface.Calls().empty());
#endif
}

// A picture element without a bitmap shows only a frame; the helper flag switches to a dashed
// frame, and a set bitmap replaces the frame.
TEST_F(ElementDrawing, PictureWithAndWithoutBitmap) {
    CFormImage image;
    image.m_ptPosition = {10, 10};
    image.m_szExtent = {40, 20};
    surface.SetPen(DrawPen::Solid(0x111111));
    image.Draw(surface, mapper); // no picture: a rectangle with the current pen
    // A helper without a bitmap gives two calls; the second is the dashed helper frame.
    image.m_bHelper = true;
    image.Draw(surface, mapper);
    const std::uint8_t rgb[12] = {};
    // The bits start at offset 40, just after the 40-byte info header that MakeDib24 writes.
    image.SetPicture(MakeDib24(2, 2, rgb), 40);
    image.m_bHelper = false;
    image.Draw(surface, mapper);
    image.DrawSelected(surface, mapper, kSelectionColour);
    const Strings calls = Described(surface);
    // One call for the plain frame, two for the helper, one Dib for Draw, then from DrawSelected
    // the Dib, a frame and eight handles.
    ASSERT_EQ(calls.size(), 1u + 2u + 1u + 2u + 8u);
    EXPECT_EQ(calls[0], "Rectangle (10,10,50,30)");
    EXPECT_EQ(surface.Calls()[0].pen, DrawPen::Solid(0x111111));
    EXPECT_EQ(calls[2], "Rectangle (10,10,50,30)");
    EXPECT_EQ(surface.Calls()[2].pen, DrawPen::Dashed(kHelperFrameColour));
    EXPECT_EQ(calls[3], "Dib (10,10,50,30) 2x2x24");
    EXPECT_EQ(calls[4], "Dib (10,10,50,30) 2x2x24");
    EXPECT_EQ(calls[5], "Rectangle (10,10,50,30)");
    EXPECT_EQ(surface.SavedStates(), 0u);
}

// Shared two-column table: with the 400-unit width, the column widths 20 and 30 come out 80 and
// 120 units wide (20 and 30 hundredths of 400), as the rectangle test below shows.
std::unique_ptr<CFormTable> MakeTable() {
    auto table = std::make_unique<CFormTable>(Point{0, 0});
    table->m_szExtent = {400, 100};
    CFormTableEntry rank;
    rank.m_strText = "[Rang]";
    rank.m_nWidth = 20;
    rank.m_colour = 0x0000AA;
    CFormTableEntry name;
    name.m_strText = "[Name]";
    name.m_nWidth = 30;
    table->m_columns = {rank, name};
    return table;
}

// Draw gives the frame, then for each column a separator at its right edge followed by its label
// at its left edge; labels are turned by -900 and aligned left-bottom, so they run downward from
// the top, each in its column's colour.
TEST_F(ElementDrawing, TableShowsFrameSeparatorsAndDownwardColumnTexts) {
    const auto tablePtr = MakeTable();
    CFormTable& table = *tablePtr;
    table.Draw(surface, mapper);
    EXPECT_EQ(Described(surface),
              (Strings{"Rectangle (0,0,400,100)", "Line (80,0)-(80,100)", "Text (0,0) \"[Rang]\"",
                       "Line (200,0)-(200,100)", "Text (80,0) \"[Name]\""}));
    const RecordedCall& label = surface.Calls()[2];
    EXPECT_EQ(label.font.escapement, -900);
    EXPECT_EQ(label.font.orientation, -900);
    EXPECT_EQ(label.align, (TextAlign{TextAlignX::Left, TextAlignY::Bottom}));
    EXPECT_EQ(label.textColour, 0x0000AAu);

    // DrawSelected gives 13 calls: frame, eight handles, then separator and label per column; the
    // separator takes the selection colour, while the label keeps the surface's current colour
    // instead of the column's.
    surface.ClearCalls();
    surface.SetTextColour(0x777777);
    table.DrawSelected(surface, mapper, kSelectionColour);
    EXPECT_EQ(surface.Calls().size(), 1u + 8u + 4u);
    EXPECT_EQ(surface.Calls()[9].pen, DrawPen::Solid(kSelectionColour)); // separator
    EXPECT_EQ(surface.Calls()[10].textColour, 0x777777u); // the surface's text colour
}

// The labels vector starts with a dummy rectangle; the result holds just two entries, so both
// lists are replaced rather than appended to.
TEST_F(ElementDrawing, TableColumnRectanglesAndLabelHits) {
    const auto tablePtr = MakeTable();
    CFormTable& table = *tablePtr;
    std::vector<Rect> columns;
    std::vector<Rect> labels{Rect{1, 1, 1, 1}};
    table.GetColumnRects(surface, mapper, columns, labels);
    EXPECT_EQ(columns, (std::vector<Rect>{{0, 0, 80, 100}, {80, 0, 200, 100}}));
    // Column font -80 tenths: 8 units high, 6 characters of 4 units.
    EXPECT_EQ(labels, (std::vector<Rect>{{0, 0, 8, 24}, {80, 0, 88, 24}}));

    // Each case pairs a point with the column it should hit, or -1 for none.
    struct Case {
        Point point;
        int column;
    };
    // A point one unit past a label's right and bottom edges still hits ((9,25) against
    // {0,0,8,24}); one two units below does not; points in a column's body away from its label, or
    // outside the table, hit nothing.
    for (const Case& c : {Case{{4, 10}, 0}, Case{{9, 25}, 0}, Case{{84, 10}, 1}, Case{{4, 26}, -1},
                          Case{{50, 50}, -1}, Case{{300, 50}, -1}, Case{{500, 50}, -1}})
        EXPECT_EQ(table.HitTestColumn(surface, mapper, c.point), c.column)
            << c.point.x << "," << c.point.y;
    // Once the table is selected, (1,1) lies in the top-left handle (-3 to +4 around the origin),
    // and a handle hit takes precedence over a column.
    table.m_bSelected = true; // a handle hit is no column hit
    EXPECT_EQ(table.HitTestColumn(surface, mapper, {1, 1}), -1);
}

// Three passes: helper pictures first, then unselected elements, then selected ones, which draw
// only their selected form; the active element uses the active selection colour and any other
// selected element the plain one.
TEST_F(ElementDrawing, LayoutDrawsHelpersThenUnselectedThenSelected) {
    CFormElementPtrList layout;
    auto* helper = static_cast<CFormImage*>(layout.AddTail(std::make_unique<CFormImage>()));
    helper->m_bHelper = true;
    helper->m_szExtent = {5, 5};
    auto* active = layout.AddTail(std::make_unique<CFormLine>(Point{1, 1}, Point{9, 1}));
    auto* other = layout.AddTail(std::make_unique<CFormLine>(Point{2, 2}, Point{9, 2}));
    layout.AddTail(std::make_unique<CFormLine>(Point{3, 3}, Point{9, 3}));
    active->m_bSelected = true;
    other->m_bSelected = true;
    layout.m_pActiveElement = active;

    layout.Draw(surface, mapper);
    const Strings calls = Described(surface);
    ASSERT_EQ(calls.size(), 2u + 1u + 3u + 3u);
    EXPECT_EQ(calls[0], "Rectangle (0,0,5,5)"); // the helper lies lowest
    EXPECT_EQ(calls[2], "Line (3,3)-(9,3)");    // then the unselected element
    EXPECT_EQ(calls[3], "Line (1,1)-(9,1)");    // then the selected ones
    EXPECT_EQ(surface.Calls()[3].pen, DrawPen::Solid(kActiveSelectionColour));
    EXPECT_EQ(calls[6], "Line (2,2)-(9,2)");
    EXPECT_EQ(surface.Calls()[6].pen, DrawPen::Solid(kSelectionColour));

    // Hidden helper pictures are not drawn at all, selected or not.
    surface.ClearCalls();
    // Selecting the helper makes no difference: with helpers hidden it is skipped in every pass,
    // leaving the 1 + 3 + 3 line calls.
    helper->m_bSelected = true;
    layout.m_bShowHelperImages = false;
    layout.Draw(surface, mapper);
    EXPECT_EQ(Described(surface).size(), 7u);
    EXPECT_EQ(Described(surface)[0], "Line (3,3)-(9,3)");
}

// --- Hit tests ----------------------------------------------------------------

TEST_F(ElementDrawing, HitTests) {
    // The area spans 100..200 by 100..150; its hits depend on whether it is selected.
    CFormAlias area;
    area.m_ptPosition = {100, 100};
    area.m_szExtent = {100, 50};
    CFormText text(Point{100, 100}, "abcde");
    text.m_nAlign = kTextAlignCenter;
    text.Draw(surface, mapper); // measures: 40 wide, offset -20
    // Drawn first so that its extent is measured, then selected so that its corner handles count.
    CFormText corner(Point{100, 100}, "abcde");
    corner.Draw(surface, mapper);
    corner.m_bSelected = true;
    CFormLine line(Point{0, 0}, Point{100, 0});
    CFormLine dot(Point{10, 10}, Point{10, 10});

    struct Case {
        const char* what;
        CFormElement* element;
        bool selected;
        Point point;
        bool hit;
        int handle;
    };
    // The body's edges are excluded (100 misses, 101 hits; centred text hits 81..119). Handles
    // reach 3 units beyond a corner but not 4. On a line, points up to 4 units off the body hit
    // and 5 do not; near the start they give handle 1, near the end handle 2. A line of zero
    // length never hits.
    const Case cases[] = {
        {"area edge", &area, false, {100, 120}, false, -1},
        {"area inside", &area, false, {101, 120}, true, 0},
        {"3 outside corner", &area, true, {97, 97}, true, 1},
        {"3 outside bottom right", &area, true, {203, 153}, true, 3},
        {"4 outside corner", &area, true, {96, 96}, false, -1},
        {"left of centred text", &text, false, {80, 108}, false, -1},
        {"centred text left end", &text, false, {81, 108}, true, 0},
        {"centred text right end", &text, false, {119, 108}, true, 0},
        {"right of centred text", &text, false, {120, 108}, false, -1},
        {"just inside text corner moves", &corner, true, {101, 101}, true, 0},
        {"just outside text corner scales", &corner, true, {99, 99}, true, 1},
        {"line body", &line, false, {50, 4}, true, 0},
        {"beside line", &line, false, {50, 5}, false, -1},
        {"line start", &line, false, {2, 0}, true, 1},
        {"line end", &line, false, {98, 3}, true, 2},
        {"line of no length", &dot, false, {10, 10}, false, -1},
    };
    // Selection and handle are reset per case so no state carries over from an earlier case; the
    // handle is checked only when the test hits.
    for (const Case& c : cases) {
        c.element->m_bSelected = c.selected;
        c.element->m_nHandle = -1;
        EXPECT_EQ(c.element->HitTest(c.point), c.hit) << c.what;
        if (c.hit) {
            EXPECT_EQ(c.element->m_nHandle, c.handle) << c.what;
        }
    }
}

// --- Dragging ---------------------------------------------------------------------

TEST(ApplyHandleDrag, EveryHandle) {
    struct Case {
        int handle;
        Point position;
        Size extent;
    };
    // One drag offset for every handle, applied to the same starting position (10,20) and extent
    // (100,50).
    const Size d{5, 7};
    // Handle 0 moves the whole box. Corners 1 to 4 (top left, top right, bottom right, bottom
    // left) and side middles 5 to 8 (top, right, bottom, left) move only their own edges. A left
    // or top edge changes position and extent in opposite directions, keeping the opposite edge
    // fixed. Handle 9 changes nothing.
    const Case cases[] = {
        {0, {15, 27}, {100, 50}}, {1, {15, 27}, {95, 43}},  {2, {10, 27}, {105, 43}},
        {3, {10, 20}, {105, 57}}, {4, {15, 20}, {95, 57}},  {5, {10, 27}, {100, 43}},
        {6, {10, 20}, {105, 50}}, {7, {10, 20}, {100, 57}}, {8, {15, 20}, {95, 50}},
        {9, {10, 20}, {100, 50}},
    };
    for (const Case& c : cases) {
        Point position{10, 20};
        Size extent{100, 50};
        ApplyHandleDrag(c.handle, d, position, extent);
        EXPECT_EQ(position, c.position) << c.handle;
        EXPECT_EQ(extent, c.extent) << c.handle;
    }
}

// The left-middle handle dragged 120 units right moves the left edge to 220 past the right edge at
// 200, leaving a width of -20 without normalising it; handle 1 still sits at the position, now the
// right-hand corner.
TEST_F(ElementDrawing, DraggingLeftMiddlePastTheRightEdge) {
    CFormAlias area;
    area.m_ptPosition = {100, 100};
    area.m_szExtent = {100, 50};
    area.m_bSelected = true;
    ASSERT_TRUE(area.HitTest({100, 125}));
    ASSERT_EQ(area.m_nHandle, 8);
    area.BeginDrag(surface, mapper, {100, 125});
    area.Drag(surface, mapper, {160, 125});
    area.Drag(surface, mapper, {220, 125});
    area.EndDrag(surface, mapper, {220, 125});
    EXPECT_EQ(area.m_ptPosition, (Point{220, 100}));
    EXPECT_EQ(area.m_szExtent, (Size{-20, 50}));
    EXPECT_TRUE(area.HitTest({220, 100})); // a handle still hits
    EXPECT_EQ(area.m_nHandle, 1);
    EXPECT_FALSE(area.HitTest({210, 125})); // the body no longer

    // The tracker follows the shape: a frame without filling.
    area.DrawTracker(surface, mapper);
    ASSERT_EQ(surface.Calls().size(), 1u);
    EXPECT_EQ(Describe(surface.Calls()[0]), "Rectangle (220,100,200,150)");
    EXPECT_EQ(surface.Calls()[0].pen, DrawPen::Solid(kTrackerColour));
    EXPECT_EQ(surface.Calls()[0].brush, DrawBrush::None());
}

// Trackers are drawn only for selected elements, so the second line gets none; a line's tracker is
// a line.
TEST_F(ElementDrawing, DragTrackersOfTheSelectedElements) {
    CFormElementPtrList layout;
    auto* line = layout.AddTail(std::make_unique<CFormLine>(Point{0, 0}, Point{10, 0}));
    layout.AddTail(std::make_unique<CFormLine>(Point{5, 5}, Point{9, 9}));
    auto* text = static_cast<CFormText*>(
        layout.AddTail(std::make_unique<CFormText>(Point{100, 100}, "abcde")));
    text->m_nAlign = kTextAlignCenter;
    // Drawing measures the centred text (80..120); the calls are then cleared so that only the
    // trackers are recorded.
    text->Draw(surface, mapper);
    surface.ClearCalls();
    line->m_bSelected = true;
    text->m_bSelected = true;
    DrawDragTrackers(layout, surface, mapper);
    // A text's tracker is its measured box grown by 2 device units.
    EXPECT_EQ(Described(surface), (Strings{"Line (0,0)-(10,0)", "Rectangle (80,100,122,118)"}));
    for (const RecordedCall& call : surface.Calls())
        EXPECT_EQ(call.pen, DrawPen::Solid(kTrackerColour));
}

// Grabbing the end handle and dragging by (10,10) moves only the end; the body of the moved line
// still lies within 5 units of (50,5), and dragging the body moves both ends by the same (1,1).
TEST_F(ElementDrawing, DraggingLineEnds) {
    CFormLine line(Point{0, 0}, Point{100, 0});
    ASSERT_TRUE(line.HitTest({98, 3}));
    line.BeginDrag(surface, mapper, {98, 3});
    line.Drag(surface, mapper, {108, 13});
    EXPECT_EQ(line.m_ptStart, (Point{0, 0}));
    EXPECT_EQ(line.m_ptEnd, (Point{110, 10}));
    ASSERT_TRUE(line.HitTest({50, 5}));
    ASSERT_EQ(line.m_nHandle, 0);
    line.BeginDrag(surface, mapper, {50, 5});
    line.Drag(surface, mapper, {51, 6});
    EXPECT_EQ(line.m_ptStart, (Point{1, 1}));
    EXPECT_EQ(line.m_ptEnd, (Point{111, 11}));
}

#if RIZ_LAYOUT_EDITOR
// In the editor, a corner drag scales the font: the width doubles from 16 to 32, the 10-point font
// becomes 20 points and is measured again, while the anchor stays fixed.
TEST_F(ElementDrawing, CornerDragScalesTheFontByHalfPoints) {
    auto makeText = [&] {
        auto text = std::make_unique<CFormText>(Point{100, 100}, "abcd");
        text->m_font.height = -84;   // 10 points
        text->Draw(surface, mapper); // 8 units high: 16 x 8
        text->m_bSelected = true;
        return text;
    };
    auto text = makeText();
    ASSERT_EQ(text->m_szExtent, (Size{16, 8}));
    ASSERT_TRUE(text->HitTest({116, 108}));
    ASSERT_EQ(text->m_nHandle, 3);
    text->BeginDrag(surface, mapper, {116, 108});
    text->Drag(surface, mapper, {132, 109});          // twice the width, 1.125 times the height
    EXPECT_EQ(text->m_font.height, -168);             // 20 points
    EXPECT_EQ(text->m_ptPosition, (Point{100, 100})); // the anchor stays
    EXPECT_EQ(text->m_szExtent, (Size{32, 16}));      // measured again

    auto shrunk = makeText();
    ASSERT_TRUE(shrunk->HitTest({116, 108}));
    shrunk->BeginDrag(surface, mapper, {116, 108});
    // Dragging across the anchor gives a negative ratio; the font then stops at 1 point instead of
    // flipping or vanishing.
    shrunk->Drag(surface, mapper, {0, 0}); // a negative ratio
    EXPECT_EQ(shrunk->m_font.height, PointSizeToLogFontHeight(1.0));

    // The body moves the text and keeps its font.
    auto moved = makeText();
    ASSERT_TRUE(moved->HitTest({104, 104}));
    moved->BeginDrag(surface, mapper, {104, 104});
    // A body drag by (6,-14) moves the position from (100,100) to (106,86) and keeps the font
    // height.
    moved->Drag(surface, mapper, {110, 90});
    EXPECT_EQ(moved->m_ptPosition, (Point{106, 86}));
    EXPECT_EQ(moved->m_font.height, -84);
    EXPECT_EQ(surface.SavedStates(), 0u);
}
#else
// Without the editor, corner handle 3 only moves the text by the drag offset (16,1) and keeps the
// font height.
TEST_F(ElementDrawing, CornerDragMovesTheTextInTheScoringBuild) {
    CFormText text(Point{100, 100}, "abcd");
    text.m_font.height = -84;
    text.Draw(surface, mapper);
    text.m_bSelected = true;
    ASSERT_TRUE(text.HitTest({116, 108}));
    ASSERT_EQ(text.m_nHandle, 3);
    text.BeginDrag(surface, mapper, {116, 108});
    text.Drag(surface, mapper, {132, 109});
    EXPECT_EQ(text.m_font.height, -84);
    EXPECT_EQ(text.m_ptPosition, (Point{116, 101}));
}
#endif

} // namespace
