// The layout list's editing operations: selection, band selection, indices,
// taking elements out and putting them back, reordering.
#include "editor_fixtures.h"

#include <gtest/gtest.h>

namespace {

using editor_test::AddBox;
using editor_test::AddHelperImage;
using editor_test::Dump;
using editor_test::NewBox;

// The new active element is found by walking the list and taking the last selected element in list
// order, not by selection history. So after selecting c, a, b and then dropping b, c at index 2
// wins over a at index 0.
TEST(LayoutListEditing, DeselectingTheActiveElementActivatesTheLastSelectedInListOrder) {
    CFormElementPtrList layout;
    CFormElement* a = AddBox(layout, 0, 0, 10, 10);
    CFormElement* b = AddBox(layout, 20, 0, 10, 10);
    CFormElement* c = AddBox(layout, 40, 0, 10, 10);
    layout.SelectElement(c);
    layout.SelectElement(a);
    layout.SelectElement(b);
    layout.DeselectElement(b);
    EXPECT_EQ(layout.m_pActiveElement, c); // nearest the end, not the one selected before
    layout.DeselectElement(a);             // not active: the active one stays
    EXPECT_EQ(layout.m_pActiveElement, c);
    // With c the only selected element left, there is no candidate, so the active pointer is
    // cleared.
    layout.DeselectElement(c);
    EXPECT_EQ(layout.m_pActiveElement, nullptr);
}

// Each case inserts a fresh box at 9,9 into a list of two boxes. -1 and any index at or past the
// count (2 and 99) append, while 0 and 1 put the box before the element at that index. The dump
// lists elements in list order, so each expected string shows where the box landed.
TEST(LayoutListEditing, InsertElementAtAppendsForMinusOneOrAnIndexAtTheEnd) {
    struct Case {
        int index;
        const char* dump;
    };
    for (const Case& c :
         {Case{-1, "H d0 CFormAlias@0,0+1x1 CFormAlias@1,0+1x1 CFormAlias@9,9+1x1"},
          Case{2, "H d0 CFormAlias@0,0+1x1 CFormAlias@1,0+1x1 CFormAlias@9,9+1x1"},
          Case{99, "H d0 CFormAlias@0,0+1x1 CFormAlias@1,0+1x1 CFormAlias@9,9+1x1"},
          Case{0, "H d0 CFormAlias@9,9+1x1 CFormAlias@0,0+1x1 CFormAlias@1,0+1x1"},
          Case{1, "H d0 CFormAlias@0,0+1x1 CFormAlias@9,9+1x1 CFormAlias@1,0+1x1"}}) {
        CFormElementPtrList layout;
        AddBox(layout, 0, 0, 1, 1);
        AddBox(layout, 1, 0, 1, 1);
        // NewBox makes an element that belongs to no list; on success the list takes ownership of
        // it.
        EXPECT_TRUE(layout.InsertElementAt(c.index, NewBox(9, 9, 1, 1)));
        EXPECT_EQ(Dump(layout), c.dump) << c.index;
    }
}

// An empty pointer is refused outright.
TEST(LayoutListEditing, InsertElementAtRefusesNullAndAnElementAlreadyInTheList) {
    CFormElementPtrList layout;
    CFormElement* a = AddBox(layout, 0, 0, 1, 1);
    std::unique_ptr<CFormElement> none;
    EXPECT_FALSE(layout.InsertElementAt(0, std::move(none)));
    // A second owner of an element in the list is refused and keeps it.
    std::unique_ptr<CFormElement> again(a);
    EXPECT_FALSE(layout.InsertElementAt(0, std::move(again)));
    EXPECT_EQ(again.get(), a);
    // release() gives up the pointer without deleting it; otherwise both this unique_ptr and the
    // list would free a.
    again.release();
    EXPECT_EQ(layout.GetCount(), 1u);
}

// Every position list here is refused, each for its own reason: {1,1} repeats, {2,0} descends,
// {-1,0} starts with -1, and {0} gives one position for two elements.
TEST(LayoutListEditing, InsertElementsAtRefusesPositionsThatDoNotAscend) {
    CFormElementPtrList layout;
    AddBox(layout, 0, 0, 1, 1);
    for (const std::vector<int>& positions : {std::vector<int>{1, 1}, {2, 0}, {-1, 0}, {0}}) {
        std::vector<std::unique_ptr<CFormElement>> elements;
        elements.push_back(NewBox(5, 5, 1, 1));
        elements.push_back(NewBox(6, 6, 1, 1));
        EXPECT_FALSE(layout.InsertElementsAt(positions, std::move(elements)));
        // On refusal the caller's vector keeps both elements, so a failed insert neither takes nor
        // destroys anything.
        EXPECT_EQ(elements.size(), 2u);
        EXPECT_TRUE(elements[0] && elements[1]);
    }
    EXPECT_EQ(layout.GetCount(), 1u);
}

// The test shows a round trip. IndicesOfElements answers in the order asked (6,0,3,7), and
// RemoveElements hands the owners back in that same order. Each position passed to
// InsertElementsAt is the final index after the earlier inserts. The remainder 1,2,4,5 becomes
// 0,1,2,4,5, then 0..5, then 0..6, then 0..7.
TEST(LayoutListEditing, RemovedElementsComeBackAtTheirIndices) {
    CFormElementPtrList layout;
    for (int i = 0; i < 8; ++i)
        AddBox(layout, i, 0, 1, 1);
    const std::string before = Dump(layout);
    CFormElementPtrList::ElementArray all;
    layout.GetAllElements(all);
    const CFormElementPtrList::ElementArray scattered = {all[6], all[0], all[3], all[7]};
    const std::vector<int> positions = layout.IndicesOfElements(scattered);
    EXPECT_EQ(positions, (std::vector<int>{6, 0, 3, 7}));
    auto removed = layout.RemoveElements(scattered);
    // Eight boxes minus the four removed leaves four.
    EXPECT_EQ(layout.GetCount(), 4u);
    // Back in ascending order of their old positions.
    std::vector<std::unique_ptr<CFormElement>> ordered;
    ordered.push_back(std::move(removed[1]));
    ordered.push_back(std::move(removed[2]));
    ordered.push_back(std::move(removed[0]));
    ordered.push_back(std::move(removed[3]));
    EXPECT_TRUE(layout.InsertElementsAt(std::vector<int>{0, 3, 6, 7}, std::move(ordered)));
    EXPECT_EQ(Dump(layout), before);
}

// For an element not in the list nothing is handed back, yet RemoveElement still clears its
// selected flag. It also drops the active pointer that pointed at it.
TEST(LayoutListEditing, RemoveElementNotInTheListStillUnselectsAndClearsTheActiveElement) {
    CFormElementPtrList layout;
    AddBox(layout, 0, 0, 1, 1);
    std::unique_ptr<CFormElement> outside = NewBox(5, 5, 1, 1);
    outside->m_bSelected = true;
    layout.m_pActiveElement = outside.get();
    EXPECT_EQ(layout.RemoveElement(outside.get()), nullptr);
    EXPECT_FALSE(outside->m_bSelected);
    EXPECT_EQ(layout.m_pActiveElement, nullptr);
    EXPECT_EQ(layout.IndexOfElement(outside.get()), -1);
}

// Only an array naming each list element exactly once is accepted. A short array, a duplicate, a
// foreign element, a longer array or a null entry is refused, and the order stays as it was.
TEST(LayoutListEditing, SetElementOrderTakesOnlyAPermutation) {
    CFormElementPtrList layout;
    CFormElement* a = AddBox(layout, 0, 0, 1, 1);
    CFormElement* b = AddBox(layout, 1, 0, 1, 1);
    CFormElement* c = AddBox(layout, 2, 0, 1, 1);
    std::unique_ptr<CFormElement> stranger = NewBox(9, 9, 1, 1);
    const std::string before = Dump(layout);
    using Order = CFormElementPtrList::ElementArray;
    for (const Order& bad : {Order{a, b}, Order{a, a, b}, Order{a, b, stranger.get()},
                             Order{a, b, c, c}, Order{a, b, nullptr}}) {
        EXPECT_FALSE(layout.SetElementOrder(bad));
        EXPECT_EQ(Dump(layout), before);
    }
    // The accepted order c,a,b puts c at index 0 and b at index 2.
    EXPECT_TRUE(layout.SetElementOrder(Order{c, a, b}));
    EXPECT_EQ(layout.IndexOfElement(c), 0);
    EXPECT_EQ(layout.IndexOfElement(b), 2);
}

// The band's corners are normalized, so {30,30,10,10} covers 10..30 on both axes. The first box
// spans exactly 10..30, so edges that touch count as inside. The second box reaches x 35, past the
// right edge, and is left out. Only the first box carries the trailing markers in the dump.
TEST(LayoutListEditing, SelectInRectTakesElementsTouchingTheEdgesButNotOnesItCuts) {
    CFormElementPtrList layout;
    AddBox(layout, 10, 10, 20, 20); // exactly the band
    AddBox(layout, 15, 15, 20, 5);  // cut by the right edge
    // Corners given in the other order.
    EXPECT_TRUE(layout.SelectInRect({30, 30, 10, 10}, false));
    EXPECT_EQ(Dump(layout), "H d0 CFormAlias@10,10+20x20*! CFormAlias@15,15+20x5");
}

// The return value reports whether any selection changed. When adding over empty paper nothing
// changes, so it is false and a stays selected. Without adding, the old selection is cleared,
// which counts as a change. A repeat then has nothing left to clear.
TEST(LayoutListEditing, SelectInRectOverEmptyPaperClearsUnlessAdding) {
    CFormElementPtrList layout;
    CFormElement* a = AddBox(layout, 10, 10, 5, 5);
    layout.SelectElement(a);
    EXPECT_FALSE(layout.SelectInRect({100, 100, 200, 200}, true));
    EXPECT_TRUE(a->m_bSelected);
    EXPECT_TRUE(layout.SelectInRect({100, 100, 200, 200}, false));
    EXPECT_FALSE(a->m_bSelected);
    EXPECT_EQ(layout.m_pActiveElement, nullptr);
    EXPECT_FALSE(layout.SelectInRect({100, 100, 200, 200}, false)); // nothing changed now
}

// While helper images are hidden, a band never counts them as inside. Without adding, the already
// unselected helper gives no change. When adding, a helper's existing selected flag is left as it
// was. Once helpers are shown, the same band selects it.
TEST(LayoutListEditing, HiddenHelperPicturesAreNotInsideAndKeepTheirFlagWhenAdding) {
    CFormElementPtrList layout;
    CFormImage* helper = AddHelperImage(layout, 10, 10);
    layout.m_bShowHelperImages = false;
    EXPECT_FALSE(layout.SelectInRect({0, 0, 100, 100}, false));
    EXPECT_FALSE(helper->m_bSelected);
    helper->m_bSelected = true;
    EXPECT_FALSE(layout.SelectInRect({0, 0, 100, 100}, true));
    EXPECT_TRUE(helper->m_bSelected);
    layout.m_bShowHelperImages = true;
    helper->m_bSelected = false;
    EXPECT_TRUE(layout.SelectInRect({0, 0, 100, 100}, false));
    EXPECT_TRUE(helper->m_bSelected);
}

// a and c are selected, and c is active as the last one chosen.
TEST(LayoutListEditing, ABandSelectionAlwaysLeavesAnActiveElement) {
    CFormElementPtrList layout;
    CFormElement* a = AddBox(layout, 0, 0, 5, 5);
    CFormElement* b = AddBox(layout, 100, 0, 5, 5);
    CFormElement* c = AddBox(layout, 200, 0, 5, 5);
    layout.SelectElement(a);
    layout.SelectElement(c);
    // Adding b while c stays active; then a band that drops c keeps a and b.
    EXPECT_TRUE(layout.SelectInRect({90, -1, 110, 10}, true));
    // Adding b by band leaves the active element as it was.
    EXPECT_EQ(layout.m_pActiveElement, c);
    EXPECT_TRUE(layout.SelectInRect({-1, -1, 110, 10}, false));
    EXPECT_TRUE(a->m_bSelected && b->m_bSelected && !c->m_bSelected);
    // c is no longer selected, so the active element falls to b, the last selected one in list
    // order.
    EXPECT_EQ(layout.m_pActiveElement, b);
}

// Only helper pictures are deselected. The helper was active, so the active element moves to the
// remaining selected box. The true/false result tells whether anything was deselected.
TEST(LayoutListEditing, DeselectHelperImagesKeepsOthersAndReactivates) {
    CFormElementPtrList layout;
    CFormElement* box = AddBox(layout, 0, 0, 5, 5);
    CFormImage* helper = AddHelperImage(layout, 10, 10);
    layout.SelectElement(box);
    layout.SelectElement(helper);
    EXPECT_TRUE(layout.DeselectHelperImages());
    EXPECT_TRUE(box->m_bSelected);
    EXPECT_FALSE(helper->m_bSelected);
    EXPECT_EQ(layout.m_pActiveElement, box);
    EXPECT_FALSE(layout.DeselectHelperImages());
}

// Both getters clear the caller's array before filling it: the three nulls do not survive. Both
// boxes share one position, so the comparison is by identity.
TEST(LayoutListEditing, SnapshotsReplaceTheCallersArray) {
    CFormElementPtrList layout;
    CFormElement* a = AddBox(layout, 0, 0, 5, 5);
    CFormElement* b = AddBox(layout, 0, 0, 5, 5);
    layout.SelectElement(b);
    CFormElementPtrList::ElementArray array = {nullptr, nullptr, nullptr};
    layout.GetSelectedElements(array);
    EXPECT_EQ(array, CFormElementPtrList::ElementArray{b});
    layout.GetAllElements(array);
    EXPECT_EQ(array, (CFormElementPtrList::ElementArray{a, b}));
}

} // namespace
