// Every action kind: the layout after do, undo and redo, and the rules of
// each kind (positions, merging, alignment arithmetic, ordering).
#include "editor/core/action_history.h"
#include "editor_fixtures.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <tuple>

namespace {

using editor_test::AddBox;
using editor_test::AddLine;
using editor_test::Dump;
using editor_test::LiveElements;
using editor_test::NewBox;

// A layout of four elements: boxes at x = 0, 100, 200 and a line; the
// second box and the line are selected, the line active.
struct FourElements {
    // Selecting b first and the line last makes the line the active element, marked ! in the dump.
    FourElements() {
        a = AddBox(layout, 0, 0, 10, 10);
        b = AddBox(layout, 100, 20, 30, 10);
        c = AddBox(layout, 200, 40, 10, 50);
        line = AddLine(layout, {5, 300}, {55, 310});
        layout.SelectElement(b);
        layout.SelectElement(line);
    }
    CFormElementPtrList layout;
    CFormElement *a, *b, *c, *line;
};

// One row of the parameterised test: make builds the action from a fresh fixture, actionName is
// its GetName, afterDo the dump after do and after redo.
struct ActionCase {
    const char* name;
    std::function<std::unique_ptr<CAction>(FourElements&)> make;
    const char* actionName;
    const char* afterDo;
};

// Dump format as the cases show it: H or Q for orientation, d and the duplex value, then the
// elements in layout order as @x,y+width x height or @start>end, with * for selected and ! for
// active.
const char* const kStart = "H d0 CFormAlias@0,0+10x10 CFormAlias@100,20+30x10* "
                           "CFormAlias@200,40+10x50 CFormLine@5,300>55,310*!";

class ActionKinds : public testing::TestWithParam<ActionCase> {};

// The fixture and history live in the inner block, so after it the live element count must be back
// at its start whatever the action owned.
TEST_P(ActionKinds, DoUndoRedo) {
    const ActionCase& c = GetParam();
    const int liveAtStart = LiveElements();
    {
        FourElements f;
        ASSERT_EQ(Dump(f.layout), kStart);
        ActionHistory history;
        std::unique_ptr<CAction> action = c.make(f);
        EXPECT_EQ(action->GetName(), c.actionName);
        history.AddAction(std::move(action), f.layout, false);
        EXPECT_EQ(Dump(f.layout), c.afterDo);
        ASSERT_TRUE(history.Undo(f.layout));
        // An undo takes an element out unselected, so compare without marks
        // where the action removed selected elements.
        EXPECT_EQ(Dump(f.layout), history.GetRedoName() == "Löschen"
                                      ? "H d0 CFormAlias@0,0+10x10 CFormAlias@100,20+30x10 "
                                        "CFormAlias@200,40+10x50 CFormLine@5,300>55,310"
                                      : kStart);
        // Redo must give the same dump as the first do, selection marks included.
        ASSERT_TRUE(history.Redo(f.layout));
        EXPECT_EQ(Dump(f.layout), c.afterDo);
    }
    EXPECT_EQ(LiveElements(), liveAtStart);
}

// The fixture's selected elements, b and the line.
ElementArray Selected(const FourElements& f) {
    ElementArray selected;
    f.layout.GetSelectedElements(selected);
    return selected;
}

// Added elements go after the line, unselected.
const ActionCase kActionCases[] = {
    {"AddOne", [](FourElements&) { return std::make_unique<CAddAction>(NewBox(7, 7, 1, 1)); },
     "Einfügen",
     "H d0 CFormAlias@0,0+10x10 CFormAlias@100,20+30x10* CFormAlias@200,40+10x50 "
     "CFormLine@5,300>55,310*! CFormAlias@7,7+1x1"},
    {"AddTwoNamed",
     [](FourElements&) {
         OwnedElements two;
         two.push_back(NewBox(7, 7, 1, 1));
         two.push_back(NewBox(8, 8, 1, 1));
         return std::make_unique<CAddAction>(std::move(two), "Neu");
     },
     "Neu",
     "H d0 CFormAlias@0,0+10x10 CFormAlias@100,20+30x10* CFormAlias@200,40+10x50 "
     "CFormLine@5,300>55,310*! CFormAlias@7,7+1x1 CFormAlias@8,8+1x1"},
    {"Delete", [](FourElements& f) { return std::make_unique<CDeleteAction>(Selected(f)); },
     "Löschen", "H d0 CFormAlias@0,0+10x10 CFormAlias@200,40+10x50"},
    {"Change",
     [](FourElements& f) {
         // The new state of c is its clone shifted by (1, 2); the change applies it to c, seen at
         // 201,42.
         OwnedElements after;
         after.push_back(f.c->Clone());
         after.back()->Offset({1, 2});
         return std::make_unique<CChangeAction>("Eigenschaften", ElementArray{f.c},
                                                std::move(after));
     },
     "Eigenschaften",
     "H d0 CFormAlias@0,0+10x10 CFormAlias@100,20+30x10* CFormAlias@201,42+10x50 "
     "CFormLine@5,300>55,310*!"},
    {"Move",
     [](FourElements& f) {
         // Both selected elements move by (-5, 3), the line at both of its ends.
         return std::make_unique<CMoveAction>(Selected(f), riz::Size{-5, 3});
     },
     "Verschieben",
     "H d0 CFormAlias@0,0+10x10 CFormAlias@95,23+30x10* CFormAlias@200,40+10x50 "
     "CFormLine@0,303>50,313*!"},
    {"AlignTop",
     [](FourElements& f) {
         // c is the reference with top 40, so a and b move down to y 40 and c stays.
         return std::make_unique<CAlignAction>(ElementArray{f.a, f.b, f.c}, f.c, AlignMode::Top);
     },
     "Ausrichten",
     "H d0 CFormAlias@0,40+10x10 CFormAlias@100,40+30x10* CFormAlias@200,40+10x50 "
     "CFormLine@5,300>55,310*!"},
    {"DistributeVertically",
     [](FourElements& f) {
         // Sorted by top: a at 0, b at 20, c at 40, line at 300; b's target 0 + 10 + 76.67 = 86.67
         // rounds to 87 and c's 86.67 + 10 + 76.67 = 173.33 to 173, while the outer a and line
         // stay.
         return std::make_unique<CAlignAction>(ElementArray{f.a, f.b, f.c, f.line}, nullptr,
                                               AlignMode::DistributeVertically);
     },
     // Heights 10+10+50+10 = 80 over 0..310: gap (310 - 80) / 3 = 76.67.
     "Verteilen",
     "H d0 CFormAlias@0,0+10x10 CFormAlias@100,87+30x10* CFormAlias@200,173+10x50 "
     "CFormLine@5,300>55,310*!"},
    {"BringToFront",
     [](FourElements& f) {
         // a and b move to the end in their order and the rest keep theirs.
         return std::make_unique<COrderAction>(ElementArray{f.a, f.b}, false);
     },
     "Nach vorne",
     "H d0 CFormAlias@200,40+10x50 CFormLine@5,300>55,310*! CFormAlias@0,0+10x10 "
     "CFormAlias@100,20+30x10*"},
    {"SendToBack",
     [](FourElements& f) {
         // c and the line go to the start in layout order, c first, though the array names the
         // line first.
         return std::make_unique<COrderAction>(ElementArray{f.line, f.c}, true);
     },
     "Nach hinten",
     "H d0 CFormAlias@200,40+10x50 CFormLine@5,300>55,310*! CFormAlias@0,0+10x10 "
     "CFormAlias@100,20+30x10*"},
    {"Landscape", [](FourElements&) { return std::make_unique<COrientationAction>(false); },
     "Querformat",
     "Q d0 CFormAlias@0,0+10x10 CFormAlias@100,20+30x10* CFormAlias@200,40+10x50 "
     "CFormLine@5,300>55,310*!"},
    {"Duplex", [](FourElements&) { return std::make_unique<CDuplexAction>(0, 3); },
     "Doppelseitiger Druck",
     "H d3 CFormAlias@0,0+10x10 CFormAlias@100,20+30x10* "
     "CFormAlias@200,40+10x50 CFormLine@5,300>55,310*!"},
};

// Each instance is named after its row's name.
INSTANTIATE_TEST_SUITE_P(AllKinds, ActionKinds, testing::ValuesIn(kActionCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Delete takes a given name; both distribution modes share Verteilen and alignment modes such as
// Bottom share Ausrichten.
TEST(Actions, NamesOfTheConstructors) {
    EXPECT_EQ(CDeleteAction({}, "Ausschneiden").GetName(), "Ausschneiden");
    EXPECT_EQ(COrientationAction(true).GetName(), "Hochformat");
    EXPECT_EQ(CAlignAction({}, nullptr, AlignMode::DistributeHorizontally).GetName(), "Verteilen");
    EXPECT_EQ(CAlignAction({}, nullptr, AlignMode::Bottom).GetName(), "Ausrichten");
}

// The five deleted boxes are named out of layout order; undo must still put each back at its
// former index i.
TEST(Actions, UndoOfAScatteredDeletePutsEachElementBackAtItsIndex) {
    CFormElementPtrList layout;
    ElementArray all;
    for (int i = 0; i < 10; ++i)
        all.push_back(AddBox(layout, i, i, 1, 1));
    const std::string before = Dump(layout);
    ActionHistory history;
    history.AddAction(
        std::make_unique<CDeleteAction>(ElementArray{all[8], all[1], all[5], all[9], all[0]}),
        layout, false);
    EXPECT_EQ(Dump(layout), "H d0 CFormAlias@2,2+1x1 CFormAlias@3,3+1x1 CFormAlias@4,4+1x1 "
                            "CFormAlias@6,6+1x1 CFormAlias@7,7+1x1");
    history.Undo(layout);
    EXPECT_EQ(Dump(layout), before);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(layout.IndexOfElement(all[i]), i);
}

// The outside box is not in the layout: the delete skips it, the unique_ptr keeps owning it, and
// the live count returns to its start once everything is gone.
TEST(Actions, DeletingAnElementNotInTheLayoutLeavesItToItsOwner) {
    const int live = LiveElements();
    {
        CFormElementPtrList layout;
        CFormElement* a = AddBox(layout, 0, 0, 1, 1);
        std::unique_ptr<CFormElement> outside = NewBox(5, 5, 1, 1);
        ActionHistory history;
        history.AddAction(std::make_unique<CDeleteAction>(ElementArray{outside.get(), a}), layout,
                          false);
        EXPECT_TRUE(layout.IsEmpty());
        history.Undo(layout);
        EXPECT_EQ(Dump(layout), "H d0 CFormAlias@0,0+1x1");
        history.Redo(layout);
    }
    EXPECT_EQ(LiveElements(), live);
}

// States pair with elements by position: the box takes its new state in the same object at index
// 0, while the line, paired with a box state, stays as it was.
TEST(Actions, AChangeKeepsTheElementObjectsAndRefusesAStateOfAnotherClass) {
    CFormElementPtrList layout;
    CFormElement* box = AddBox(layout, 0, 0, 1, 1);
    CFormElement* line = AddLine(layout, {0, 0}, {10, 0});
    OwnedElements after;
    after.push_back(NewBox(50, 50, 1, 1)); // the box's new state
    after.push_back(NewBox(60, 60, 1, 1)); // not a line: refused
    ActionHistory history;
    history.AddAction(
        std::make_unique<CChangeAction>("Eigenschaften", ElementArray{box, line}, std::move(after)),
        layout, false);
    EXPECT_EQ(Dump(layout), "H d0 CFormAlias@50,50+1x1 CFormLine@0,0>10,0");
    EXPECT_EQ(&layout.GetAt(0), box);
    history.Undo(layout);
    EXPECT_EQ(Dump(layout), "H d0 CFormAlias@0,0+1x1 CFormLine@0,0>10,0");
    EXPECT_EQ(&layout.GetAt(0), box);
}

// Ordered by left edge a 0, b 10, c 100, widths 60 over 0..120 leave a gap of 30; b's target 0 +
// 20 + 30 = 50 moves it by 40, and offsets come back in array order c, a, b.
TEST(Actions, DistributionMovesOnlyTheMiddleOfThreeEvenlySpaced) {
    CFormElementPtrList layout;
    CFormElement* a = AddBox(layout, 0, 0, 20, 5);
    CFormElement* b = AddBox(layout, 10, 0, 20, 5);
    CFormElement* c = AddBox(layout, 100, 0, 20, 5);
    // In array order c, a, b: sorted by left all the same.
    const auto offsets =
        CAlignAction::ComputeOffsets({c, a, b}, nullptr, AlignMode::DistributeHorizontally);
    EXPECT_EQ(offsets, (std::vector<riz::WideSize>{{0, 0}, {0, 0}, {40, 0}}));
}

TEST(Actions, DistributionRoundsHalfUpAndLeavesFewerThanThreeAlone) {
    CFormElementPtrList layout;
    CFormElement* a = AddBox(layout, 0, 0, 10, 5);
    CFormElement* b = AddBox(layout, 50, 0, 10, 5);
    CFormElement* c = AddBox(layout, 15, 0, 10, 5);
    CFormElement* d = AddBox(layout, 31, 0, 10, 5);
    // Widths 40 over 0..60: gap 20/3; targets 0, 16.67->17, 33.33->33, 50.
    EXPECT_EQ(
        CAlignAction::ComputeOffsets({a, b, c, d}, nullptr, AlignMode::DistributeHorizontally),
        (std::vector<riz::WideSize>{{0, 0}, {0, 0}, {2, 0}, {2, 0}}));
    // With two elements nothing is moved.
    EXPECT_EQ(CAlignAction::ComputeOffsets({a, b}, nullptr, AlignMode::DistributeHorizontally),
              (std::vector<riz::WideSize>{{0, 0}, {0, 0}}));
    // Equal left edges keep their array order: the first of them stays first.
    CFormElement* e = AddBox(layout, 0, 0, 30, 5);
    // e follows a by array order, so its target is a's right edge 10 plus the gap 5, an offset of
    // 15.
    EXPECT_EQ(CAlignAction::ComputeOffsets({a, e, b}, nullptr, AlignMode::DistributeHorizontally),
              (std::vector<riz::WideSize>{{0, 0}, {15, 0}, {0, 0}})); // gap (60 - 50) / 2
}

// The reference spans 10..21 and the other 0..4; Right moves the other's right edge 4 to 21, an
// offset of 17, and Bottom does likewise on y.
TEST(Actions, AlignmentModesAgainstTheReference) {
    CFormElementPtrList layout;
    CFormElement* reference = AddBox(layout, 10, 10, 11, 11); // 10..21
    CFormElement* other = AddBox(layout, 0, 0, 4, 4);         // 0..4
    struct Case {
        AlignMode mode;
        riz::WideSize offset;
    };
    for (const Case& c :
         {Case{AlignMode::Top, {0, 10}}, Case{AlignMode::Left, {10, 0}},
          Case{AlignMode::Right, {17, 0}}, Case{AlignMode::Bottom, {0, 17}},
          // (10+21)/2 = 15, (0+4)/2 = 2
          Case{AlignMode::HorizontalCentre, {13, 0}}, Case{AlignMode::VerticalCentre, {0, 13}}}) {
        // Offsets come back in array order, and the reference itself gets (0, 0).
        EXPECT_EQ(CAlignAction::ComputeOffsets({other, reference}, reference, c.mode),
                  (std::vector<riz::WideSize>{c.offset, {0, 0}}))
            << static_cast<int>(c.mode);
    }
}

TEST(Actions, CentringTruncatesEachHalfTowardZero) {
    CFormElementPtrList layout;
    CFormElement* reference = AddBox(layout, -7, -7, 4, 4); // -7..-3: (-10)/2 = -5
    CFormElement* other = AddBox(layout, -4, 1, 3, 2);      // -4..-1: (-5)/2 = -2 (not -3)
    // Horizontal centres -5 and -2 give the offset -3.
    EXPECT_EQ(CAlignAction::ComputeOffsets({other}, reference, AlignMode::HorizontalCentre),
              (std::vector<riz::WideSize>{{-3, 0}}));
    // 1..3: 4/2 = 2
    EXPECT_EQ(CAlignAction::ComputeOffsets({other}, reference, AlignMode::VerticalCentre),
              (std::vector<riz::WideSize>{{0, -7}}));
}

// Alignment and distribution at the ends of the int range, where edges,
// centre sums, spans and offsets no longer fit an int. Each element is a rule
// from `low` to `high` across (horizontal modes), or the same rule upright
// under the matching vertical mode; the first rule is the reference.
struct Span {
    // Ends of a rule along the aligned axis.
    int low;
    int high;
};

struct ExtremeCase {
    const char* name;
    AlignMode mode; // a horizontal mode
    std::vector<Span> rules;
    // The spans expected after the action, in the same order as rules.
    std::vector<Span> aligned;
};

constexpr int kMin = INT_MIN;
constexpr int kMax = INT_MAX;

// In LeftToTheLowEnd the reference's left is INT_MIN, so the 440-long second rule moves to
// kMin..kMin + 440.
const ExtremeCase kExtremeCases[] = {
    {"LeftToTheLowEnd",
     AlignMode::Left,
     {{kMin, 400}, {30, 470}},
     {{kMin, 400}, {kMin, kMin + 440}}},
    // The far end of a rule longer than the range allows stays at its end.
    {"LeftFromTheLowEnd", AlignMode::Left, {{30, 470}, {kMin, 400}}, {{30, 470}, {30, kMax}}},
    {"RightToTheHighEnd",
     AlignMode::Right,
     {{-10, kMax}, {kMin, kMin + 5}},
     {{-10, kMax}, {kMax - 5, kMax}}},
    {"CentreWithSumsBeyondTheRange",
     AlignMode::HorizontalCentre,
     {{kMax - 2, kMax}, {kMin, kMin + 2}},
     {{kMax - 2, kMax}, {kMax - 2, kMax}}},
    // (kMin + kMin + 1) / 2 truncates to -2147483647, not down to kMin.
    {"CentreHalvingTruncatesTowardZero",
     AlignMode::HorizontalCentre,
     {{kMin, kMin + 1}, {0, 1}, {kMax - 1, kMax}},
     {{kMin, kMin + 1}, {kMin + 1, kMin + 2}, {kMin + 1, kMin + 2}}},
    // Span 2^32 - 1: gap 2147483632.5, the middle one's target -5.
    {"DistributionOverTheWholeRange",
     AlignMode::DistributeHorizontally,
     {{kMin, kMin + 10}, {kMax - 10, kMax}, {0, 10}},
     {{kMin, kMin + 10}, {kMax - 10, kMax}, {-5, 5}}},
    // Widths 2^32 + 1 over a span of 2^32 - 1: gap -1, a move of 2^32 - 3.
    {"DistributionMovesAcrossTheWholeRange",
     AlignMode::DistributeHorizontally,
     {{kMin, kMax}, {kMin + 1, kMin + 2}, {kMax - 1, kMax}},
     {{kMin, kMax}, {kMax - 1, kMax}, {kMax - 1, kMax}}},
    // The middle one's target, -2^32 + 2, stops at the end of the range.
    {"DistributionTargetBeyondTheRangeStopsAtItsEnd",
     AlignMode::DistributeHorizontally,
     {{kMin, kMin}, {kMin + 1, kMax}, {kMin + 2, kMin + 2}},
     {{kMin, kMin}, {kMin, kMax - 1}, {kMin + 2, kMin + 2}}},
};

// gtest prints a failing case's parameter through this, by its name only.
void PrintTo(const ExtremeCase& c, std::ostream* out) {
    *out << c.name;
}

// Maps a horizontal mode to its vertical twin; distribution and any other mode fall to the
// default.
AlignMode Upright(AlignMode mode) {
    switch (mode) {
    case AlignMode::Left:
        return AlignMode::Top;
    case AlignMode::Right:
        return AlignMode::Bottom;
    case AlignMode::HorizontalCentre:
        return AlignMode::VerticalCentre;
    default:
        return AlignMode::DistributeVertically;
    }
}

// Rule i lies at 10 * i on the other axis.
void AddRules(CFormElementPtrList& layout, const std::vector<Span>& rules, bool upright) {
    int across = 0;
    for (const Span& rule : rules) {
        // Upright rules run along y at a fixed x, rules across run along x at a fixed y.
        if (upright)
            AddLine(layout, {across, rule.low}, {across, rule.high});
        else
            AddLine(layout, {rule.low, across}, {rule.high, across});
        across += 10;
    }
}

class ExtremeAlignment : public testing::TestWithParam<std::tuple<ExtremeCase, bool>> {};

TEST_P(ExtremeAlignment, LinesUpExactlyAndUndoes) {
    const auto& [c, upright] = GetParam();
    CFormElementPtrList layout;
    // The expected layout is built the same way from the aligned spans, so the two dumps compare
    // directly.
    AddRules(layout, c.rules, upright);
    const std::string before = Dump(layout);
    CFormElementPtrList expected;
    AddRules(expected, c.aligned, upright);

    ElementArray elements;
    // All rules in layout order; elements[0], the first rule, is the reference for the aligning
    // modes.
    layout.GetAllElements(elements);
    const bool distribute = c.mode == AlignMode::DistributeHorizontally;
    ActionHistory history;
    // Distribution gets no reference, as in the other distribution tests.
    history.AddAction(std::make_unique<CAlignAction>(elements, distribute ? nullptr : elements[0],
                                                     upright ? Upright(c.mode) : c.mode),
                      layout, false);
    EXPECT_EQ(Dump(layout), Dump(expected));
    history.Undo(layout);
    // Undo must bring back the exact extreme coordinates.
    EXPECT_EQ(Dump(layout), before);
}

// Every case runs twice, across and upright, named with Across or Upright added.
INSTANTIATE_TEST_SUITE_P(Cases, ExtremeAlignment,
                         testing::Combine(testing::ValuesIn(kExtremeCases), testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "Upright" : "Across");
                         });

// The box already in front stays where it is and the layout is unchanged, yet the history still
// records a step under the action's name.
TEST(Actions, BringingFrontElementsToTheFrontIsStillAStep) {
    CFormElementPtrList layout;
    AddBox(layout, 0, 0, 1, 1);
    CFormElement* front = AddBox(layout, 1, 1, 1, 1);
    ActionHistory history;
    const std::string before = Dump(layout);
    history.AddAction(std::make_unique<COrderAction>(ElementArray{front}, false), layout, false);
    EXPECT_EQ(Dump(layout), before);
    EXPECT_EQ(history.GetUndoName(), "Nach vorne");
}

} // namespace
