// What the view paints and the area a tracking shape covers.
#include "editor/view/view_painter.h"

#include "../core/editor_fixtures.h"
#include "editor/core/report_doc.h"
#include "layout/form_mapper.h"
#include "layout/render/recording_surface.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using editor_test::AddBox;
using editor_test::AddLine;
using editor_test::AddTable;
using editor_test::MemoryClipboard;

// Inclusive on all four edges and only meaningful when both rectangles are normalized, which is
// why the drawn rectangles are normalized before the check.
bool Covers(const riz::Rect& outer, const riz::Rect& inner) {
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
           outer.bottom >= inner.bottom;
}

// Each test gets its own document on an in-memory clipboard, its own mapper and a recording
// surface, so the painters' calls can be counted and inspected instead of drawn.
class ViewPainterTest : public testing::Test {
protected:
    ViewPainterTest() { mapper.SetViewSize(1000, 1410); } // 2 pixels a unit
    // Counts only recorded line calls whose pen has exactly this colour; rectangles, text and
    // lines in other colours are ignored.
    int CountLines(riz::Colour colour) const {
        return int(std::count_if(
            surface.Calls().begin(), surface.Calls().end(), [&](const RecordedCall& c) {
                return c.kind == RecordedCall::Kind::Line && c.pen.colour == colour;
            }));
    }

    MemoryClipboard clipboard;
    CReportDoc doc{clipboard};
    CFormMapper mapper;
    RecordingSurface surface;
};

// The paint rectangle reaches past every page edge, so the whole grid is counted: x at 0, 10, …,
// 490 gives 50 lines and y at 0, 10, …, 700 gives 71.
TEST_F(ViewPainterTest, GridEveryTenUnitsBorderAndElements) {
    AddLine(doc.GetLayout(), {10, 10}, {100, 10});
    PaintPage(surface, doc.GetLayout(), mapper, {-50, -50, 1100, 1500}, ViewColours{});
    EXPECT_EQ(CountLines(kGridColour), 50 + 71); // x 0..490, y 0..700
    EXPECT_EQ(CountLines(kPageBorderColour), 4);
    // Colour 0 is black, and only the single added line element is drawn in it.
    EXPECT_EQ(CountLines(0), 1) << "the black line element";
    // Zero saved states means every state the painter saved was restored again.
    EXPECT_EQ(surface.SavedStates(), 0u);
}

// With 2 pixels a unit, a 100-pixel rectangle covers units 0 to 50, and the expected 10 lines are
// five per axis.
TEST_F(ViewPainterTest, OnlyVisibleGridLinesAreDrawn) {
    PaintPage(surface, doc.GetLayout(), mapper, {0, 0, 100, 100}, ViewColours{});
    // x and y 0, 10, 20, 30, 40 units are 0 to 80 pixels.
    EXPECT_EQ(CountLines(kGridColour), 10);
}

TEST_F(ViewPainterTest, TrackingBoundsCoverEveryShapeDrawn) {
    CFormElement* box = AddBox(doc.GetLayout(), 100, 100, 40, 20);
    doc.GetLayout().SelectElement(box);
    TrackingShapes shapes;
    // With no rubber band, line or drag trackers set, there is nothing to cover, so the bounds are
    // empty.
    EXPECT_TRUE(TrackingBounds(shapes, doc.GetLayout(), mapper).IsEmpty());
    // The band is given from its lower right to its upper left, so only a normalized rectangle can
    // be checked against the bounds.
    shapes.rubberBand = TrackingSegment{{300, 300}, {250, 200}};
    shapes.line = TrackingSegment{{10, 400}, {60, 390}};
    shapes.dragTrackers = true;
    const riz::Rect bounds = TrackingBounds(shapes, doc.GetLayout(), mapper);
    PaintTrackingShapes(surface, shapes, doc.GetLayout(), mapper);
    ASSERT_GE(surface.Calls().size(), 3u);
    for (const RecordedCall& call : surface.Calls()) {
        // A line call has no rectangle of its own, so the rectangle spanned by its two end points
        // stands in for what it drew.
        const riz::Rect drawn = call.kind == RecordedCall::Kind::Line
                                    ? riz::Rect{call.from.x, call.from.y, call.to.x, call.to.y}
                                    : call.rect;
        EXPECT_TRUE(Covers(bounds, drawn.Normalized())) << Describe(call);
    }
    // The rubber band spans (500,400)-(600,600) plus one pixel.
    EXPECT_TRUE(Covers(bounds, {500, 400, 601, 601}));
}

// Each column width of 25 comes out as 50 units of the 200-unit table: column 1 starts at unit 100
// (pixel 200) and column 3 at unit 200 (pixel 400). Each area ends one pixel past its last drawn
// pixel.
TEST_F(ViewPainterTest, SelectedColumnsAndTheirLabels) {
    CFormTable* table = AddTable(doc.GetLayout(), 50, 50, 4);
    table->m_szExtent = {200, 100};
    for (CFormTableEntry& column : table->m_columns) {
        column.m_nWidth = 25;
        column.m_strText = "[Rang]";
    }
    // Before the table is selected, no columns are selected either, so no areas come back.
    EXPECT_TRUE(GetColumnSelectionShapes(doc, surface, mapper).areas.empty());
    doc.SelectElement(table);
    doc.SetColumnSelection(table, {1, 3}, 1);
    const ColumnSelectionShapes shapes = GetColumnSelectionShapes(doc, surface, mapper);
    ASSERT_EQ(shapes.areas.size(), 2u);
    EXPECT_EQ(shapes.areas[0], (riz::Rect{200, 100, 301, 301}));
    EXPECT_EQ(shapes.areas[1], (riz::Rect{400, 100, 501, 301}));
    ASSERT_EQ(shapes.labels.size(), 2u);
    // Each label sits 2 pixels left of and 2 pixels above its column's area.
    EXPECT_EQ(shapes.labels[0].left, 198);
    EXPECT_EQ(shapes.labels[0].top, 98);
}

// A text and a table's column captions keep the page's scale in a window of
// any width: a font height of 0 would be drawn at the surface's default size.
TEST_F(ViewPainterTest, TextsAndCaptionsFollowThePageScaleInANarrowWindow) {
    CFormTable* table = AddTable(doc.GetLayout(), 50, 50, 2);
    table->m_szExtent = {200, 100};
    for (CFormTableEntry& column : table->m_columns)
        column.m_strText = "[Rang]";
    doc.GetLayout().AddTail(std::make_unique<CFormText>(riz::Point{40, 300}, "Titel"));
    for (const int width : {1000, 250, 100, 60, 30, 10}) {
        SCOPED_TRACE(width);
        mapper.SetViewSize(width, 2 * width);
        surface.ClearCalls();
        PaintPage(surface, doc.GetLayout(), mapper, {0, 0, width, 2 * width}, ViewColours{});
        int texts = 0;
        for (const RecordedCall& call : surface.Calls()) {
            if (call.kind != RecordedCall::Kind::Text)
                continue;
            ++texts;
            const bool caption = call.text == "[Rang]";
            const int units = caption ? 8 : 16; // the stored heights -80 and -160
            // The largest height allowed at this scale, for example 8 × 1410 / 705 = 16 pixels for
            // a caption at a device height of 1410.
            const double atScale = units * mapper.GetDeviceHeight() / 705.0;
            EXPECT_LT(call.font.height, 0) << Describe(call);
            // The floor of 1 lets the tiniest windows keep a one-pixel font even where the scale
            // would round it to nothing.
            EXPECT_LE(-call.font.height, std::max(1.0, atScale)) << Describe(call);
        }
        // Three texts are expected: the two column captions and the title.
        EXPECT_EQ(texts, 3);
    }
}

} // namespace
