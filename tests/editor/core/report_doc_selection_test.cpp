// The document's selection, table-column, drag and arrow-key operations.
#include "editor/core/report_doc.h"
#include "editor_fixtures.h"
#include "layout/form_mapper.h"
#include "layout/render/recording_surface.h"

#include <gtest/gtest.h>

namespace {

using editor_test::AddBox;
using editor_test::AddTable;
using editor_test::Dump;
using editor_test::MemoryClipboard;

// Modifier flags passed to ClickColumn and SelectAtPoint.
constexpr unsigned kShift = COperator::kKeyShift;
constexpr unsigned kCtrl = COperator::kKeyControl;

// Counts redraw requests, so a test can tell whether an operation asked the views to refresh.
struct ViewCounter : ReportDocObserver {
    void OnUpdateAllViews() override { ++updates; }
    int updates = 0;
};

class SelectionTest : public testing::Test {
protected:
    // The fixture body runs before its members are destroyed, so the observer is removed while
    // both the document and the counter still exist.
    SelectionTest() {
        doc.AddObserver(views);
        // The mapper needs a view size before it is used in drags.
        mapper.SetViewSize(500, 705);
    }
    ~SelectionTest() override { doc.RemoveObserver(views); }
    CFormElementPtrList& layout() { return doc.GetLayout(); }
    std::vector<int> Columns() const { return doc.GetSelectedColumns(); }
    // Undoes until nothing is left; the count shows how many history steps the earlier operations
    // made.
    int UndoSteps() {
        int steps = 0;
        for (; doc.GetHistory().CanUndo(); ++steps)
            doc.OnEditUndo();
        return steps;
    }

    MemoryClipboard clipboard;
    CReportDoc doc{clipboard};
    ViewCounter views;
    RecordingSurface surface;
    CFormMapper mapper;
};

// A plain click sets the anchor at 2, and Shift replaces the selection with the range from the
// anchor: 2 to 5, then 0 to 2. Shift+Ctrl adds the range 2 to 7 to 0 to 2. Ctrl toggles column 4
// and moves the anchor to it. Column 10 does not exist among 0 to 9, and a null table is ignored.
TEST_F(SelectionTest, ColumnClicksWithShiftAndCtrl) {
    CFormTable* table = AddTable(layout(), 0, 0, 10);
    doc.SelectElement(table);
    doc.ClickColumn(table, 2, 0);
    doc.ClickColumn(table, 5, kShift);
    EXPECT_EQ(Columns(), (std::vector<int>{2, 3, 4, 5}));
    EXPECT_EQ(doc.GetColumnAnchor(), 2);
    doc.ClickColumn(table, 0, kShift);
    EXPECT_EQ(Columns(), (std::vector<int>{0, 1, 2}));
    doc.ClickColumn(table, 7, kShift | kCtrl);
    EXPECT_EQ(Columns(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    doc.ClickColumn(table, 4, kCtrl);
    EXPECT_EQ(Columns(), (std::vector<int>{0, 1, 2, 3, 5, 6, 7}));
    EXPECT_EQ(doc.GetColumnAnchor(), 4);
    doc.ClickColumn(table, 10, 0); // no such column
    doc.ClickColumn(nullptr, 1, 0);
    EXPECT_EQ(Columns(), (std::vector<int>{0, 1, 2, 3, 5, 6, 7}));
}

TEST_F(SelectionTest, CtrlClickOnTheOnlyColumnEndsTheColumnSelection) {
    CFormTable* table = AddTable(layout(), 0, 0, 3);
    doc.SelectElement(table);
    doc.ClickColumn(table, 1, 0);
    EXPECT_TRUE(doc.HasColumnSelection());
    // Ctrl-clicking the only selected column empties the selection, which also clears the table
    // and resets the anchor to -1.
    doc.ClickColumn(table, 1, kCtrl);
    EXPECT_FALSE(doc.HasColumnSelection());
    EXPECT_EQ(doc.GetColumnTable(), nullptr);
    EXPECT_EQ(doc.GetColumnAnchor(), -1);
}

TEST_F(SelectionTest, SweepingSetsColumnsOnceAndOnlyRedrawsOnChange) {
    CFormTable* table = AddTable(layout(), 0, 0, 4);
    doc.SelectElement(table);
    const int before = views.updates;
    // The indices are sorted and deduplicated, and those outside 0 to 3 are dropped: {3, 1, 9, -1,
    // 1} gives {1, 3}, with one redraw.
    doc.SetColumnSelection(table, {3, 1, 9, -1, 1}, 3);
    EXPECT_EQ(Columns(), (std::vector<int>{1, 3}));
    EXPECT_EQ(views.updates, before + 1);
    // The same columns cause no redraw, but the anchor still moves to 1.
    doc.SetColumnSelection(table, {1, 3}, 1);
    EXPECT_EQ(views.updates, before + 1); // same columns: no redraw
    EXPECT_EQ(doc.GetColumnAnchor(), 1);
    // A set whose only index is out of range ends the column selection altogether.
    doc.SetColumnSelection(table, {7}, 0);
    EXPECT_FALSE(doc.HasColumnSelection());
}

TEST_F(SelectionTest, TheColumnSelectionEndsWithTheTableOrItsSoleSelection) {
    CFormTable* table = AddTable(layout(), 0, 0, 5);
    CFormElement* box = AddBox(layout(), 200, 200, 5, 5);

    doc.SelectElement(table);
    doc.ClickColumn(table, 4, 0);
    doc.ClickColumn(table, 1, kCtrl);
    // Fewer columns (as the property pane removes them): indices beyond drop.
    table->m_columns.pop_back();
    // With column 4 removed from the five, validation drops it and keeps {1}; the anchor stays at
    // 1 from the Ctrl click.
    doc.ValidateColumnSelection();
    EXPECT_EQ(Columns(), (std::vector<int>{1}));
    EXPECT_EQ(doc.GetColumnAnchor(), 1);

    // A column selection needs its table to be the only selected element.
    doc.SelectElement(box); // a second selected element
    EXPECT_FALSE(doc.HasColumnSelection());

    doc.DeselectElement(box);
    doc.ClickColumn(table, 0, 0);
    doc.OnEditDelete(); // deletes the table
    EXPECT_FALSE(doc.HasColumnSelection());
}

// Undoing the step that added the table removes the table, and with it its column selection.
TEST_F(SelectionTest, UndoingTheTablesCreationEndsItsColumnSelection) {
    auto table = std::make_unique<editor_test::Counted<CFormTable>>(riz::Point{0, 0});
    table->m_columns.resize(2);
    CFormTable* raw = table.get();
    doc.AddNewElement(std::move(table));
    doc.SelectElement(raw);
    doc.ClickColumn(raw, 1, 0);
    doc.OnEditUndo();
    EXPECT_FALSE(doc.HasColumnSelection());
}

TEST_F(SelectionTest, DeselectAllRedrawsEvenWithNothingSelected) {
    const int before = views.updates;
    // DeselectAll asks for a redraw unconditionally.
    doc.DeselectAll();
    EXPECT_EQ(views.updates, before + 1);
}

TEST_F(SelectionTest, SelectingTheActiveElementAgainDoesNotRedraw) {
    CFormElement* box = AddBox(layout(), 0, 0, 5, 5);
    doc.SelectElement(box);
    const int before = views.updates;
    doc.SelectElement(box);
    EXPECT_EQ(views.updates, before);
    // A plain click inside the already active box still redraws, unlike selecting it again.
    doc.SelectAtPoint({2, 2}, 0);
    EXPECT_EQ(views.updates, before + 1);
}

TEST_F(SelectionTest, BandSelectionActivatesAnElementForTheAlignCommands) {
    AddBox(layout(), 0, 0, 5, 5);
    AddBox(layout(), 20, 10, 5, 5);
    // A band selection sets an active element, which the align commands need: two selected
    // elements with none active add no step.
    doc.SelectInRect({-1, -1, 30, 30}, false);
    ASSERT_NE(layout().m_pActiveElement, nullptr);
    doc.OnAlign(AlignMode::Top);
    EXPECT_EQ(doc.GetHistory().GetUndoName(), "Ausrichten");
}

TEST_F(SelectionTest, FiveArrowPressesAreOneStepUnlessASelectionComesBetween) {
    CFormElement* box = AddBox(layout(), 0, 0, 5, 5);
    doc.SelectElement(box);
    // Consecutive nudges merge into one step, so five moves of 1 unit undo together.
    for (int i = 0; i < 5; ++i)
        doc.NudgeSelection({1, 0});
    EXPECT_EQ(Dump(layout()), "H d0 CFormAlias@5,0+5x5*!");
    EXPECT_EQ(UndoSteps(), 1);
    EXPECT_EQ(Dump(layout()), "H d0 CFormAlias@0,0+5x5*!");

    doc.NudgeSelection({1, 0});
    // A click between two nudges ends the run, so they become two steps.
    doc.SelectAtPoint({2, 2}, kShift); // a click on the selected element
    doc.NudgeSelection({1, 0});
    EXPECT_EQ(UndoSteps(), 2);
}

TEST_F(SelectionTest, ADragIsOneStepVerschiebenEvenWhenItEndsWhereItBegan) {
    CFormElement* a = AddBox(layout(), 10, 10, 20, 20);
    CFormElement* b = AddBox(layout(), 100, 10, 20, 20);
    doc.SelectElement(a);
    layout().SelectElement(b);
    doc.BeginDrag(surface, mapper, {15, 15});
    // The drag moves both selected boxes by (40 - 15, 25 - 15) = (25, 10): a from 10,10 to 35,20
    // and b from 100,10 to 125,20.
    layout().DragSelected(surface, mapper, {40, 25});
    doc.FinishDrag(surface, mapper, {40, 25});
    EXPECT_EQ(Dump(layout()), "H d0 CFormAlias@35,20+20x20* CFormAlias@125,20+20x20*!");
    EXPECT_EQ(doc.GetHistory().GetUndoName(), "Verschieben");
    EXPECT_TRUE(doc.IsModified());
    EXPECT_FALSE(doc.IsDragging());

    // A drag that ends where it began still records a step, so two undos return to the start.
    doc.BeginDrag(surface, mapper, {40, 25});
    doc.FinishDrag(surface, mapper, {40, 25});
    EXPECT_EQ(UndoSteps(), 2);
    EXPECT_EQ(Dump(layout()), "H d0 CFormAlias@10,10+20x20* CFormAlias@100,10+20x20*!");
}

TEST_F(SelectionTest, AnAbandonedDragEndsAtTheLastPointAsOneStep) {
    CFormElement* a = AddBox(layout(), 10, 10, 20, 20);
    doc.SelectElement(a);
    doc.BeginDrag(surface, mapper, {15, 15});
    layout().DragSelected(surface, mapper, {18, 25});
    // Aborting keeps the last dragged position: (18 - 15, 25 - 15) moves the box to 13,20 as one
    // step.
    doc.AbortDrag(surface, mapper);
    EXPECT_EQ(Dump(layout()), "H d0 CFormAlias@13,20+20x20*!");
    EXPECT_EQ(UndoSteps(), 1);
    doc.AbortDrag(surface, mapper); // nothing running: the redo step stays
    EXPECT_TRUE(doc.GetHistory().CanRedo());
}

TEST_F(SelectionTest, ADragBegunAgainDropsWhatAnUnfinishedOneLeft) {
    CFormElement* a = AddBox(layout(), 10, 10, 20, 20);
    CFormElement* line = editor_test::AddLine(layout(), {0, 100}, {50, 100});
    doc.SelectElement(line);
    // A second BeginDrag discards the first, unfinished drag, so only the box moves, by 1, in a
    // single step.
    doc.BeginDrag(surface, mapper, {0, 0}); // never finished
    doc.DeselectElement(line);
    doc.SelectElement(a);
    doc.BeginDrag(surface, mapper, {15, 15});
    layout().DragSelected(surface, mapper, {16, 15});
    doc.FinishDrag(surface, mapper, {16, 15});
    EXPECT_EQ(Dump(layout()), "H d0 CFormAlias@11,10+20x20*! CFormLine@0,100>50,100");
    EXPECT_EQ(UndoSteps(), 1);
    EXPECT_EQ(Dump(layout()), "H d0 CFormAlias@10,10+20x20*! CFormLine@0,100>50,100");
}

TEST_F(SelectionTest, SelectionOperationsEndAMoveRun) {
    CFormElement* box = AddBox(layout(), 0, 0, 5, 5);
    doc.SelectElement(box);
    // A nudge sets the merge flag, so the next nudge would join its step. DeselectAll,
    // SelectInRect and undo each clear the flag.
    doc.NudgeSelection({0, 1});
    EXPECT_TRUE(doc.GetMergeFlag());
    doc.DeselectAll();
    EXPECT_FALSE(doc.GetMergeFlag());
    doc.SelectElement(box);
    doc.NudgeSelection({0, 1});
    doc.SelectInRect({100, 100, 200, 200}, true);
    EXPECT_FALSE(doc.GetMergeFlag());
    doc.NudgeSelection({0, 1});
    doc.OnEditUndo();
    EXPECT_FALSE(doc.GetMergeFlag());
}

} // namespace
