// The history: numbering, the redo chain, merging of moves, the 100-step
// limit and the position it reports.
#include "editor/core/action_history.h"
#include "editor_fixtures.h"

#include <gtest/gtest.h>

namespace {

using editor_test::AddBox;
using editor_test::Dump;
using editor_test::LiveElements;
using editor_test::NewBox;

// Each added action takes the next number and the position is the number of the last done action:
// undo steps back to the one before it, redo returns to it, and Clear empties the history and sets
// the position to 0 but keeps counting, so the next action is number 3.
TEST(ActionHistory, NumbersActionsAndReportsTheLastDoneOne) {
    CFormElementPtrList layout;
    ActionHistory history;
    EXPECT_EQ(history.GetHistoryPosition(), 0);
    // An empty history has nothing to undo or redo and says so by returning false.
    EXPECT_FALSE(history.Undo(layout));
    EXPECT_FALSE(history.Redo(layout));
    // As these tests use it, CDuplexAction takes the duplex value before and after; the last
    // argument false keeps the action from merging.
    history.AddAction(std::make_unique<CDuplexAction>(0, 1), layout, false);
    history.AddAction(std::make_unique<CDuplexAction>(1, 2), layout, false);
    EXPECT_EQ(history.GetHistoryPosition(), 2);
    history.Undo(layout);
    EXPECT_EQ(history.GetHistoryPosition(), 1);
    EXPECT_EQ(history.GetRedoName(), "Doppelseitiger Druck");
    history.Redo(layout);
    EXPECT_EQ(history.GetHistoryPosition(), 2); // the same position as before the undo
    history.Clear();
    EXPECT_EQ(history.GetHistoryPosition(), 0);
    EXPECT_EQ(history.GetUndoName(), "");
    history.AddAction(std::make_unique<CDuplexAction>(2, 3), layout, false);
    EXPECT_EQ(history.GetHistoryPosition(), 3); // numbering goes on after a clear
}

// An undone add still owns its element, counted by LiveElements; adding a new action drops the
// redo chain and with it that element.
TEST(ActionHistory, ANewActionCutsTheRedoChainAndFreesUndonePastes) {
    const int live = LiveElements();
    CFormElementPtrList layout;
    ActionHistory history;
    history.AddAction(std::make_unique<CAddAction>(NewBox(1, 1, 1, 1)), layout, false);
    history.Undo(layout);
    EXPECT_TRUE(layout.IsEmpty());
    EXPECT_EQ(LiveElements(), live + 1); // held by the undone action
    history.AddAction(std::make_unique<CDuplexAction>(0, 1), layout, false);
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(LiveElements(), live);
}

TEST(ActionHistory, ConsecutiveMovesOfTheSameElementsMergeIntoOneStep) {
    CFormElementPtrList layout;
    CFormElement* a = AddBox(layout, 0, 0, 5, 5);
    CFormElement* b = AddBox(layout, 50, 0, 5, 5);
    ActionHistory history;
    // The merge flag is false only for the first move, so all ten moves of 1 join one step that
    // shifts both boxes by 10.
    for (int i = 0; i < 10; ++i)
        history.AddAction(std::make_unique<CMoveAction>(ElementArray{a, b}, riz::Size{1, 0}),
                          layout, i > 0);
    EXPECT_EQ(Dump(layout), "H d0 CFormAlias@10,0+5x5 CFormAlias@60,0+5x5");
    EXPECT_EQ(history.GetHistoryPosition(), 10); // every merge takes a number
    ASSERT_TRUE(history.Undo(layout));
    EXPECT_EQ(Dump(layout), "H d0 CFormAlias@0,0+5x5 CFormAlias@50,0+5x5");
    EXPECT_FALSE(history.CanUndo());
    ASSERT_TRUE(history.Redo(layout));
    EXPECT_EQ(Dump(layout), "H d0 CFormAlias@10,0+5x5 CFormAlias@60,0+5x5");
}

// Six separate steps: a move of b and a in the other order, a move of b alone, a move with merge
// off, a duplex change and a move right after it each start their own.
TEST(ActionHistory, MovesOfOtherElementsOrWithoutMergeStartANewStep) {
    CFormElementPtrList layout;
    CFormElement* a = AddBox(layout, 0, 0, 5, 5);
    CFormElement* b = AddBox(layout, 50, 0, 5, 5);
    ActionHistory history;
    history.AddAction(std::make_unique<CMoveAction>(ElementArray{a, b}, riz::Size{1, 0}), layout,
                      false);
    history.AddAction(std::make_unique<CMoveAction>(ElementArray{b, a}, riz::Size{1, 0}), layout,
                      true);
    history.AddAction(std::make_unique<CMoveAction>(ElementArray{b}, riz::Size{1, 0}), layout,
                      true);
    history.AddAction(std::make_unique<CMoveAction>(ElementArray{b}, riz::Size{1, 0}), layout,
                      false);
    history.AddAction(std::make_unique<CDuplexAction>(0, 1), layout, true);
    history.AddAction(std::make_unique<CMoveAction>(ElementArray{b}, riz::Size{1, 0}), layout,
                      true);
    int steps = 0;
    while (history.Undo(layout))
        ++steps;
    EXPECT_EQ(steps, 6);
    EXPECT_EQ(Dump(layout), "H d0 CFormAlias@0,0+5x5 CFormAlias@50,0+5x5");
}

// 101 actions take the duplex value round 0, 1, 2, 3; only the last 100 are kept, so undoing all
// reaches the state after the first action, whose number becomes the reported position.
TEST(ActionHistory, KeepsOneHundredStepsAndRemembersTheDroppedPosition) {
    CFormElementPtrList layout;
    ActionHistory history;
    for (int i = 1; i <= 101; ++i)
        history.AddAction(std::make_unique<CDuplexAction>((i - 1) % 4, i % 4), layout, false);
    int undos = 0;
    while (history.Undo(layout))
        ++undos;
    EXPECT_EQ(undos, 100);
    EXPECT_EQ(layout.Duplex, 1); // the state after the first, dropped action
    // Not 0: a layout saved untouched would otherwise count as unchanged.
    EXPECT_EQ(history.GetHistoryPosition(), 1);
    history.Clear();
    EXPECT_EQ(history.GetHistoryPosition(), 0);
}

// ForEachHeldElement visits only elements owned by actions and not in the layout, each checked
// here to have no index there.
TEST(ActionHistory, VisitsEveryElementItHoldsOutsideTheLayout) {
    CFormElementPtrList layout;
    CFormElement* a = AddBox(layout, 0, 0, 5, 5);
    ActionHistory history;
    history.AddAction(std::make_unique<CMoveAction>(ElementArray{a}, riz::Size{1, 0}), layout,
                      false);
    history.AddAction(std::make_unique<CAddAction>(NewBox(9, 9, 1, 1)), layout, false);
    history.AddAction(std::make_unique<CDeleteAction>(ElementArray{a}), layout, false);
    history.Undo(layout); // a back in the layout
    history.Undo(layout); // the added box held by its action
    int visited = 0;
    history.ForEachHeldElement([&](CFormElement& element) {
        EXPECT_EQ(layout.IndexOfElement(&element), -1);
        ++visited;
    });
    EXPECT_EQ(visited, 3); // the move's two clones and the undone box
}

} // namespace
