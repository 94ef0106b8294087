// The select tool's press, move, release and key handling on a fake view.
#include "editor/tools/select_op.h"

#include "../core/editor_fixtures.h"
#include "editor/core/report_commands.h"
#include "editor/core/report_doc.h"
#include "editor/tools/tool_cursor.h"
#include "fake_operator_view.h"
#include "layout/form_text.h"

#include <gtest/gtest.h>

namespace {

using editor_test::AddBox;
using editor_test::AddLine;
using editor_test::AddTable;
using editor_test::Dump;
using editor_test::MemoryClipboard;

// Modifier masks passed as the flags argument of the tool's handlers, unlike view.shift, which the
// arrow keys read from the view.
constexpr unsigned kShift = COperator::kKeyShift;
constexpr unsigned kCtrl = COperator::kKeyControl;

// The CSelectOp is driven directly rather than through the document's current tool. Members are
// built in declaration order, so the clipboard exists before the document and the document before
// the tool that holds it.
class SelectOpTest : public testing::Test {
protected:
    CFormElementPtrList& layout() { return doc.GetLayout(); }
    int Position() const { return doc.GetHistory().GetHistoryPosition(); }

    // Press, move through the points, release at the last one.
    void Drag(riz::Point from, std::initializer_list<riz::Point> path, unsigned flags = 0) {
        // With an empty path the release lands on the press point, which makes Drag a plain click.
        tool.OnLButtonDown(view, from, flags);
        riz::Point last = from;
        for (riz::Point p : path) {
            tool.OnMouseMove(view, p, flags);
            last = p;
        }
        tool.OnLButtonUp(view, last, flags);
    }

    MemoryClipboard clipboard;
    CReportDoc doc{clipboard};
    CSelectOp tool{doc};
    FakeOperatorView view;
};

TEST_F(SelectOpTest, ClickWithinTheDragThresholdSelectsButAddsNoStep) {
    AddBox(layout(), 100, 100, 40, 30);
    const int before = Position();
    // 2 units are 4 pixels here, below the 6-pixel minimum.
    Drag({110, 110}, {{112, 112}});
    // In dumps a trailing * marks a selected element and ! the active one, so a short click still
    // selects and activates the box.
    EXPECT_EQ(Dump(layout()), "H d0 CFormAlias@100,100+40x30*!");
    EXPECT_EQ(Position(), before);
    // After the release the tool is idle again and holds no mouse capture.
    EXPECT_EQ(tool.GetMode(), CSelectOp::Mode::Idle);
    EXPECT_FALSE(view.captured);
}

// snap and alt set the fake view's grid and Alt state, flags reach the handlers, and expected is
// the dump without selection marks.
struct SnapCase {
    const char* name;
    bool snap;
    bool alt;
    unsigned flags;
    const char* expected;
};

class SelectOpMoveTest : public SelectOpTest, public testing::WithParamInterface<SnapCase> {};

TEST_P(SelectOpMoveTest, MovesTheBodyAsOneStep) {
    const SnapCase& c = GetParam();
    AddBox(layout(), 13, 17, 40, 30);
    view.snap = c.snap;
    view.alt = c.alt;
    // The two moves add up to a displacement of (14, 6), so the unsnapped result is (13 + 14, 17 +
    // 6) = (27, 23).
    Drag({20, 20}, {{27, 22}, {34, 26}}, c.flags);
    EXPECT_EQ(Dump(layout(), false), c.expected);
    // Several moves in one drag make exactly one history step, and a single undo returns the box
    // to (13, 17).
    EXPECT_EQ(Position(), 1);
    doc.OnEditUndo();
    EXPECT_EQ(Dump(layout(), false), "H d0 CFormAlias@13,17+40x30");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SelectOpMoveTest,
    testing::Values(
        // The top-left corner lands on the grid: (13 + 14, 17 + 6) snaps to (30, 20).
        SnapCase{"Snapped", true, false, 0, "H d0 CFormAlias@30,20+40x30"},
        SnapCase{"SnapOff", false, false, 0, "H d0 CFormAlias@27,23+40x30"},
        SnapCase{"AltSuspendsSnapping", true, true, 0, "H d0 CFormAlias@27,23+40x30"},
        // Shift keeps the larger displacement only (14 across, 6 down).
        SnapCase{"ShiftLocksTheAxis", false, false, kShift, "H d0 CFormAlias@27,17+40x30"}),
    [](const auto& info) { return std::string(info.param.name); });

// handle is 1-based and picks a corner clockwise from the top left, matching the corners array
// below.
struct CornerCase {
    const char* name;
    int handle;    // pressed at this corner of (100,100)-(140,120)
    riz::Point to; // moved there, snapping off
    unsigned flags;
    const char* expected;
};

class SelectOpCornerTest : public SelectOpTest, public testing::WithParamInterface<CornerCase> {};

TEST_P(SelectOpCornerTest, ResizesByTheCorner) {
    const CornerCase& c = GetParam();
    CFormElement* box = AddBox(layout(), 100, 100, 40, 20);
    layout().SelectElement(box);
    // Snapping is off, so each result follows the pointer exactly.
    view.snap = false;
    const riz::Point corners[] = {{100, 100}, {140, 100}, {140, 120}, {100, 120}};
    Drag(corners[c.handle - 1], {c.to}, c.flags);
    EXPECT_EQ(Dump(layout(), false), c.expected);
}

// In TopRightKeepsTheRatio the pointer makes the width 160 - 100 = 60, one and a half times 40, so
// the height becomes 30. The bottom-left corner stays, which puts the top at 120 - 30 = 90.
INSTANTIATE_TEST_SUITE_P(
    Cases, SelectOpCornerTest,
    testing::Values(
        // Width grows by half, so the height does too: 60 x 30.
        CornerCase{"BottomRightKeepsTheRatio", 3, {160, 125}, 0, "H d0 CFormAlias@100,100+60x30"},
        CornerCase{"ShiftResizesFreely", 3, {160, 125}, kShift, "H d0 CFormAlias@100,100+60x25"},
        // Height doubles (to 40), so the width doubles (to 80) leftward.
        CornerCase{"TopLeftKeepsTheRatio", 1, {95, 80}, 0, "H d0 CFormAlias@60,80+80x40"},
        CornerCase{"TopRightKeepsTheRatio", 2, {160, 97}, 0, "H d0 CFormAlias@100,90+60x30"}),
    [](const auto& info) { return std::string(info.param.name); });

// Handles 1 to 4 are the corners clockwise from the top left, and 5 to 8 the middles of the top,
// right, bottom and left edges, as in the handles array below.
struct EdgeSnapCase {
    const char* name;
    int handle; // of (103,104)-(143,124), dragged by (6,5) with snapping on
    unsigned flags;
    const char* expected;
};

class SelectOpEdgeSnapTest : public SelectOpTest,
                             public testing::WithParamInterface<EdgeSnapCase> {};

// Each handle snaps the edges it moves to the grid (left and top to 110,
// right to 150, bottom to 130) and leaves the others; Shift keeps the
// corners from keeping the ratio.
TEST_P(SelectOpEdgeSnapTest, SnappingMovesOnlyTheEdgesTheHandleMoves) {
    const EdgeSnapCase& c = GetParam();
    CFormElement* box = AddBox(layout(), 103, 104, 40, 20);
    layout().SelectElement(box);
    const riz::Point handles[] = {{103, 104}, {143, 104}, {143, 124}, {103, 124},
                                  {123, 104}, {143, 114}, {123, 124}, {103, 114}};
    const riz::Point from = handles[c.handle - 1];
    // Example: the TopLeft handle moves from (103,104) to (109,109), and both edges snap to 110.
    // The right edge stays at 143, giving a width of 33, and the bottom stays at 124, giving a
    // height of 14.
    Drag(from, {{from.x + 6, from.y + 5}}, c.flags);
    EXPECT_EQ(Dump(layout(), false), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SelectOpEdgeSnapTest,
    testing::Values(EdgeSnapCase{"TopLeft", 1, kShift, "H d0 CFormAlias@110,110+33x14"},
                    EdgeSnapCase{"TopRight", 2, kShift, "H d0 CFormAlias@103,110+47x14"},
                    EdgeSnapCase{"BottomRight", 3, kShift, "H d0 CFormAlias@103,104+47x26"},
                    EdgeSnapCase{"BottomLeft", 4, kShift, "H d0 CFormAlias@110,104+33x26"},
                    EdgeSnapCase{"Top", 5, 0, "H d0 CFormAlias@103,110+40x14"},
                    EdgeSnapCase{"Right", 6, 0, "H d0 CFormAlias@103,104+47x20"},
                    EdgeSnapCase{"Bottom", 7, 0, "H d0 CFormAlias@103,104+40x26"},
                    EdgeSnapCase{"Left", 8, 0, "H d0 CFormAlias@110,104+33x20"}),
    [](const auto& info) { return std::string(info.param.name); });

// With several elements selected, a Shift press cannot unselect at once because a drag may still
// follow. Only a release with no drag unselects. Selection changes add no history step.
TEST_F(SelectOpTest, ShiftClickOnASelectedElementUnselectsItOnRelease) {
    CFormElement* a = AddBox(layout(), 10, 10, 40, 30);
    CFormElement* b = AddBox(layout(), 100, 10, 40, 30);
    layout().SelectElement(a);
    layout().SelectElement(b);
    tool.OnLButtonDown(view, {20, 20}, kShift);
    EXPECT_TRUE(a->m_bSelected) << "still selected while pressed";
    tool.OnLButtonUp(view, {20, 20}, kShift);
    EXPECT_FALSE(a->m_bSelected);
    EXPECT_TRUE(b->m_bSelected);
    EXPECT_EQ(Position(), 0);
}

TEST_F(SelectOpTest, ShiftDragOfASelectedElementMovesItAndKeepsItSelected) {
    CFormElement* a = AddBox(layout(), 10, 10, 40, 30);
    CFormElement* b = AddBox(layout(), 100, 10, 40, 30);
    layout().SelectElement(a);
    layout().SelectElement(b);
    view.snap = false;
    // The displacement is (20, 1). The Shift axis lock keeps only the x part, so both selected
    // boxes move 20 right and keep their y.
    Drag({20, 20}, {{40, 21}}, kShift);
    EXPECT_TRUE(a->m_bSelected);
    EXPECT_EQ(Dump(layout(), false), "H d0 CFormAlias@30,10+40x30 CFormAlias@120,10+40x30");
}

TEST_F(SelectOpTest, PressOnEmptySpaceDeselectsUnlessShiftIsHeld) {
    CFormElement* box = AddBox(layout(), 10, 10, 40, 30);
    layout().SelectElement(box);
    // An empty path makes a click on empty space; with Shift held the selection is kept.
    Drag({300, 300}, {}, kShift);
    EXPECT_TRUE(box->m_bSelected);
    Drag({300, 300}, {});
    EXPECT_FALSE(box->m_bSelected);
    EXPECT_GE(view.repaints, 1);
}

// The band from (5,5) to (50,50) encloses the box at (10,10)-(30,30) and drops the one outside it.
// A Shift band over (200,200)-(220,220) then adds the second box without dropping the first.
TEST_F(SelectOpTest, RubberBandSelectsWhatLiesInsideAndShiftAdds) {
    CFormElement* inside = AddBox(layout(), 10, 10, 20, 20);
    CFormElement* outside = AddBox(layout(), 200, 200, 20, 20);
    layout().SelectElement(outside);
    tool.OnLButtonDown(view, {5, 5}, 0);
    tool.OnMouseMove(view, {50, 50}, 0);
    EXPECT_EQ(tool.GetMode(), CSelectOp::Mode::RubberBand);
    ASSERT_TRUE(view.rubberBand);
    // The fake view reports the band as a segment from the press point to the current point.
    EXPECT_EQ(*view.rubberBand, (TrackingSegment{{5, 5}, {50, 50}}));
    tool.OnLButtonUp(view, {50, 50}, 0);
    EXPECT_FALSE(view.rubberBand);
    EXPECT_TRUE(inside->m_bSelected);
    EXPECT_FALSE(outside->m_bSelected);

    Drag({190, 190}, {{230, 230}}, kShift);
    EXPECT_TRUE(inside->m_bSelected);
    EXPECT_TRUE(outside->m_bSelected);
}

// Losing the capture mid-band applies the band's selection, removes the band and returns the tool
// to idle.
TEST_F(SelectOpTest, LostCaptureEndsARubberBandLikeARelease) {
    CFormElement* box = AddBox(layout(), 10, 10, 20, 20);
    tool.OnLButtonDown(view, {5, 5}, 0);
    tool.OnMouseMove(view, {50, 50}, 0);
    tool.OnCaptureLost(view);
    EXPECT_TRUE(box->m_bSelected);
    EXPECT_FALSE(view.rubberBand);
    EXPECT_EQ(tool.GetMode(), CSelectOp::Mode::Idle);
}

// The two moves total (20, 10), so the box goes from (10,10) to (30,20), recorded as one step.
TEST_F(SelectOpTest, LostCaptureFinishesTheDragAtTheLastPointAsOneStep) {
    AddBox(layout(), 10, 10, 40, 30);
    view.snap = false;
    tool.OnLButtonDown(view, {20, 20}, 0);
    tool.OnMouseMove(view, {30, 25}, 0);
    tool.OnMouseMove(view, {40, 30}, 0);
    tool.OnCaptureLost(view);
    EXPECT_FALSE(doc.IsDragging());
    EXPECT_EQ(Dump(layout(), false), "H d0 CFormAlias@30,20+40x30");
    EXPECT_EQ(Position(), 1);
    // The release that arrives later changes nothing more.
    tool.OnLButtonUp(view, {60, 60}, 0);
    EXPECT_EQ(Position(), 1);
}

// The move from (20,20) to (37,17) is reported as +17 and -3, with signs always written. An empty
// message replaces it after the release.
TEST_F(SelectOpTest, DragStatusTextsAndTheIdleTextAfterwards) {
    AddBox(layout(), 10, 10, 40, 30);
    view.snap = false;
    tool.OnLButtonDown(view, {20, 20}, 0);
    tool.OnMouseMove(view, {37, 17}, 0);
    ASSERT_FALSE(view.messages.empty());
    EXPECT_EQ(view.messages.back(), "Verschiebung  X +17  Y -3");
    tool.OnLButtonUp(view, {37, 17}, 0);
    EXPECT_EQ(view.messages.back(), "");

    // The box, now at (27,7)-(67,37) and selected, by its right middle handle.
    tool.OnLButtonDown(view, {67, 22}, 0);
    tool.OnMouseMove(view, {77, 22}, 0);
    // The expected texts are UTF-8 byte strings. The right middle handle moved 10 units, so the
    // width goes from 40 to 50 and the height change is shown as +0.
    EXPECT_EQ(view.messages.back(), "Breite 50 (+10)     H\xC3\xB6he 30 (+0)");
    tool.OnLButtonUp(view, {77, 22}, 0);
}

// Dragging the end (40,10) to (40,50) gives an offset of (0, 40) and a length of sqrt(30² + 40²) =
// 50 from the fixed start (10,10).
TEST_F(SelectOpTest, LineEndPointDragShowsOffsetAndLength) {
    CFormElement* line = AddLine(layout(), {10, 10}, {40, 10});
    layout().SelectElement(line);
    view.snap = false;
    tool.OnLButtonDown(view, {40, 10}, 0);
    tool.OnMouseMove(view, {40, 50}, 0);
    EXPECT_EQ(view.messages.back(), "Endpunkt  X +0  Y +40     L\xC3\xA4nge 50");
    tool.OnLButtonUp(view, {40, 50}, 0);
    EXPECT_EQ(Dump(layout(), false), "H d0 CFormLine@10,10>40,50");
}

TEST_F(SelectOpTest, TextCornerScalesTheFontUnsnappedAndShowsThePointSize) {
    auto* text = static_cast<CFormText*>(
        layout().AddTail(std::make_unique<CFormText>(riz::Point{101, 103}, "Text")));
    layout().SelectElement(text);
    // Drawing first measures the text, so its bounding rect and corner handle are known before the
    // press.
    layout().Draw(view.surface, view.mapper); // measures the text
    const riz::Rect before = text->GetBoundingRect();
    const int heightBefore = text->m_font.height;
    const riz::Point corner = before.BottomRight();
    tool.OnLButtonDown(view, corner, 0);
    tool.OnMouseMove(view, {corner.x + 23, corner.y + 17}, 0);
    ASSERT_FALSE(view.messages.empty());
    const std::string status = view.messages.back();
    EXPECT_TRUE(status.starts_with("Schriftgrad ")) << status;
    EXPECT_NE(status.find(" pt (+"), std::string::npos) << status;
    // Font heights are stored as negative values, so a larger font has a smaller height.
    EXPECT_LT(text->m_font.height, heightBefore) << "a larger font (heights are negative)";
    tool.OnLButtonUp(view, {corner.x + 23, corner.y + 17}, 0);
    // The top-left corner anchors the scaling, and one undo restores the old font height.
    EXPECT_EQ(text->GetBoundingRect().TopLeft(), before.TopLeft()) << "the anchor stays";
    doc.OnEditUndo();
    EXPECT_EQ(text->m_font.height, heightBefore);
}

// A plain press on an unselected element replaces the selection, and Shift adds the pressed
// element and makes it active.
TEST_F(SelectOpTest, PressSelectsOnlyThePressedElementUnlessShiftAddsIt) {
    CFormElement* a = AddBox(layout(), 10, 10, 40, 30);
    CFormElement* b = AddBox(layout(), 100, 10, 40, 30);
    Drag({20, 20}, {});
    Drag({110, 20}, {});
    EXPECT_FALSE(a->m_bSelected);
    EXPECT_TRUE(b->m_bSelected);
    Drag({20, 20}, {}, kShift);
    EXPECT_TRUE(a->m_bSelected);
    EXPECT_TRUE(b->m_bSelected);
    EXPECT_EQ(layout().m_pActiveElement, a);
    // A plain press on a selected element keeps the others and makes it active.
    Drag({110, 20}, {});
    EXPECT_TRUE(a->m_bSelected);
    EXPECT_EQ(layout().m_pActiveElement, b);
}

// A layout file whose first rule starts at the low end of the int range: the
// rules clicked one after the other, then "Links ausrichten" lines the first
// clicked up on the left edge of the last clicked, the active one.
TEST_F(SelectOpTest, LeftAlignmentOfARuleFromTheEndOfTheIntRangeLinesItUp) {
    struct Case {
        riz::Point first;
        riz::Point second;
        const char* aligned;
    };
    const Case cases[] = {
        // The long rule to x 30; its far end stays at the end of the range.
        {{200, 100},
         {200, 200},
         "H d0 CFormLine@30,100>2147483647,100* CFormLine@30,200>470,200*!"},
        {{200, 200},
         {200, 100},
         "H d0 CFormLine@-2147483648,100>400,100*! CFormLine@-2147483648,200>-2147483208,200*"},
    };
    // Each case reopens the file, so it starts from the same layout and selection.
    for (const Case& c : cases) {
        ASSERT_TRUE(doc.OnOpenDocument(
            riz::test::TestDataPath("hostile/layout-align-rule-from-int-min.rep")));
        const std::string opened = Dump(layout(), false);
        ASSERT_EQ(opened, "H d0 CFormLine@-2147483648,100>400,100 CFormLine@30,200>470,200");
        // The first click selects one rule alone, and the Shift click adds the other and makes it
        // the active rule that alignment lines up to.
        Drag(c.first, {});
        Drag(c.second, {}, kShift);
        ASSERT_TRUE(RunDocumentCommand(doc, ID_ALIGN_LEFT));
        // In the second case both rules are moved to the first rule's x. The short rule keeps its
        // length of 470 - 30 = 440 and ends at -2147483648 + 440 = -2147483208.
        EXPECT_EQ(Dump(layout()), c.aligned);
        EXPECT_EQ(doc.GetHistory().GetUndoName(), "Ausrichten");
        doc.OnEditUndo();
        // The single undo step named "Ausrichten" restores both rules as read.
        EXPECT_EQ(Dump(layout(), false), opened);
    }
}

TEST_F(SelectOpTest, EscapeClearsTheColumnSelectionBeforeTheSelection) {
    CFormTable* table = AddTable(layout(), 10, 10, 3);
    doc.SelectElement(table);
    doc.SetColumnSelection(table, {0, 1}, 0);
    // The first Escape clears only the column selection and leaves the table selected; the second
    // one deselects the table.
    tool.OnKeyDown(view, kToolKeyEscape, 0);
    EXPECT_FALSE(doc.HasColumnSelection());
    EXPECT_TRUE(table->m_bSelected);
    tool.OnKeyDown(view, kToolKeyEscape, 0);
    EXPECT_FALSE(table->m_bSelected);
}

TEST_F(SelectOpTest, ArrowKeysMergeIntoOneStepAndShiftMovesTen) {
    CFormElement* box = AddBox(layout(), 10, 10, 40, 30);
    layout().SelectElement(box);
    tool.OnKeyDown(view, kToolKeyRight, 0);
    tool.OnKeyDown(view, kToolKeyRight, 0);
    tool.OnKeyDown(view, kToolKeyDown, 0);
    // The arrow keys read Shift from the view and not from the flags. The moves add up to x 10 + 1
    // + 1 - 10 = 2 and y 10 + 1 - 10 = 1.
    view.shift = true;
    tool.OnKeyDown(view, kToolKeyLeft, 0);
    tool.OnKeyDown(view, kToolKeyUp, 0);
    tool.OnKeyDown(view, 'A', 0); // other keys do nothing
    EXPECT_EQ(Dump(layout(), false), "H d0 CFormAlias@2,1+40x30");
    doc.OnEditUndo();
    EXPECT_EQ(Dump(layout(), false), "H d0 CFormAlias@10,10+40x30");
    EXPECT_FALSE(doc.GetHistory().CanUndo()) << "the five moves were one step";
}

// A table at (50,50), 200 wide and 100 high, with four labelled columns, each 25 wide, and the
// table selected.
class SelectOpColumnTest : public SelectOpTest {
protected:
    SelectOpColumnTest() {
        table = AddTable(layout(), 50, 50, 4);
        table->m_szExtent = {200, 100};
        for (CFormTableEntry& column : table->m_columns) {
            column.m_nWidth = 25;
            column.m_strText = "[Name]";
        }
        doc.SelectElement(table);
    }
    // A layout point on the label of the column.
    riz::Point OnLabel(int column) {
        std::vector<riz::Rect> columns;
        std::vector<riz::Rect> labels;
        table->GetColumnRects(view.surface, view.mapper, columns, labels);
        const riz::Rect r = labels.at(std::size_t(column)).Normalized();
        return view.mapper.DeviceToPage((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }
    CFormTable* table = nullptr;
};

TEST_F(SelectOpColumnTest, ClickOnALabelSelectsTheColumn) {
    Drag(OnLabel(2), {});
    EXPECT_EQ(doc.GetSelectedColumns(), (std::vector<int>{2}));
    // Over another column's label the tool shows the column cursor.
    EXPECT_EQ(tool.OnSetCursor(view, OnLabel(1)), kCursorColumn);
    // A click on the table's body drops the column selection.
    Drag({150, 130}, {});
    EXPECT_FALSE(doc.HasColumnSelection());
    EXPECT_TRUE(table->m_bSelected);
}

TEST_F(SelectOpColumnTest, SweepSelectsTheRangeAndCtrlKeepsTheOthers) {
    riz::Point from = OnLabel(1);
    // Sweeping from label 1 over 110 units to the right covers columns 1 through 3.
    Drag(from, {{from.x + 60, from.y}, {from.x + 110, from.y}});
    EXPECT_EQ(doc.GetSelectedColumns(), (std::vector<int>{1, 2, 3}));
    // Sweeping left of the table reaches column 0.
    Drag(OnLabel(1), {{0, from.y}});
    EXPECT_EQ(doc.GetSelectedColumns(), (std::vector<int>{0, 1}));
    doc.SetColumnSelection(table, {3}, 3);
    // Ctrl keeps column 3 from the earlier selection and adds the swept columns 0 and 1. Column
    // selections add no history step.
    Drag(OnLabel(0), {{OnLabel(1).x + 3, from.y}}, kCtrl);
    EXPECT_EQ(doc.GetSelectedColumns(), (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(Position(), 0);
}

struct CursorCase {
    riz::Point at;
    int cursor;
};

// Corners of the selected box give diagonal cursors, the edge middles vertical or horizontal ones,
// and the inside the move cursor. The line's end point shows a cross, a point one unit off its
// body shows the move cursor, and empty space shows the arrow.
TEST_F(SelectOpTest, CursorFollowsTheHandleUnderThePointer) {
    CFormElement* box = AddBox(layout(), 100, 100, 40, 20);
    layout().SelectElement(box);
    CFormElement* line = AddLine(layout(), {200, 200}, {300, 200});
    layout().SelectElement(line);
    const CursorCase cases[] = {
        {{100, 100}, kCursorSizeNWSE}, {{140, 100}, kCursorSizeNESW}, {{140, 120}, kCursorSizeNWSE},
        {{100, 120}, kCursorSizeNESW}, {{120, 100}, kCursorSizeNS},   {{140, 110}, kCursorSizeWE},
        {{120, 120}, kCursorSizeNS},   {{100, 110}, kCursorSizeWE},   {{115, 112}, kCursorSizeAll},
        {{400, 400}, kCursorArrow},    {{200, 200}, kCursorCross},    {{250, 201}, kCursorSizeAll},
    };
    for (const CursorCase& c : cases)
        EXPECT_EQ(tool.OnSetCursor(view, c.at), c.cursor) << c.at.x << "," << c.at.y;
}

// The second argument forces a sign. One decimal is shown with a comma and dropped when it is
// zero.
TEST(FormatPointSizeTest, OneDecimalWithCommaAndNoTrailingZero) {
    EXPECT_EQ(FormatPointSize(12.0, false), "12");
    EXPECT_EQ(FormatPointSize(10.5, false), "10,5");
    EXPECT_EQ(FormatPointSize(-1.5, true), "-1,5");
    EXPECT_EQ(FormatPointSize(2.0, true), "+2");
    EXPECT_EQ(FormatPointSize(0.0, true), "+0");
}

// The grid is 10 units, and halves round up: -5 goes to 0 and -6 to -10.
TEST(SnapToGridTest, RoundsHalfUpToTens) {
    EXPECT_EQ(SnapToGrid(14.9), 10);
    EXPECT_EQ(SnapToGrid(15), 20);
    EXPECT_EQ(SnapToGrid(-5), 0);
    EXPECT_EQ(SnapToGrid(-6), -10);
}

} // namespace
