// The layout list: defaults, selection and finding elements at a point.
#include "layout/form_alias.h"
#include "layout/form_element_list.h"
#include "layout/form_image.h"
#include "layout/form_line.h"
#include "layout/form_mapper.h"
#include "layout/form_text.h"
#include "layout/render/recording_surface.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using riz::Point;

// Appends an area with the given position and extent, then returns the pointer AddTail hands back,
// cast to the area type.
CFormAlias* AddArea(CFormElementPtrList& layout, Point position, riz::Size extent) {
    auto area = std::make_unique<CFormAlias>();
    area->m_ptPosition = position;
    area->m_szExtent = extent;
    return static_cast<CFormAlias*>(layout.AddTail(std::move(area)));
}

// Does the same as AddArea, but marks the picture as a helper, which FindAt and SelectAt pass over
// while helper pictures are hidden.
CFormImage* AddHelperImage(CFormElementPtrList& layout, Point position, riz::Size extent) {
    auto image = std::make_unique<CFormImage>();
    image->m_ptPosition = position;
    image->m_szExtent = extent;
    image->m_bHelper = true;
    return static_cast<CFormImage*>(layout.AddTail(std::move(image)));
}

TEST(FormElementList, Defaults) {
    CFormElementPtrList layout;
    EXPECT_TRUE(layout.IsEmpty());
    EXPECT_EQ(layout.m_pActiveElement, nullptr);
    EXPECT_TRUE(layout.Portrait);
    EXPECT_EQ(layout.Duplex, 0);
    EXPECT_TRUE(layout.m_bShowHelperImages);
}

// The later area overlaps the earlier one at (75, 75) and wins there. The helper picture is added
// last and covers both, yet it is found only where no ordinary element lies, as at (200, 200).
TEST(FormElementList, FindAtTakesTheTopmostOrdinaryElementBeforeHelperPictures) {
    CFormElementPtrList layout;
    CFormAlias* lower = AddArea(layout, {0, 0}, {100, 100});
    CFormAlias* upper = AddArea(layout, {50, 50}, {100, 100});
    CFormImage* helperOnTop = AddHelperImage(layout, {0, 0}, {300, 300});
    EXPECT_EQ(layout.FindAt({75, 75}), upper);
    EXPECT_EQ(layout.FindAt({25, 25}), lower);
    EXPECT_EQ(layout.FindAt({200, 200}), helperOnTop);
    EXPECT_EQ(layout.FindAt({400, 400}), nullptr);

    // Once helpers are hidden, the picture is not found at all, even when it is selected and its
    // corner handle at (0, 0) would otherwise count.
    layout.m_bShowHelperImages = false;
    EXPECT_EQ(layout.FindAt({200, 200}), nullptr);
    helperOnTop->m_bSelected = true;
    EXPECT_EQ(layout.FindAt({0, 0}), nullptr); // not even at its handle
}

// A point near the line's end point hits its second handle, and FindAt leaves that handle number
// on the element.
TEST(FormElementList, FindAtRecordsTheHandleHit) {
    CFormElementPtrList layout;
    auto* line = static_cast<CFormLine*>(
        layout.AddTail(std::make_unique<CFormLine>(Point{0, 0}, Point{100, 0})));
    EXPECT_EQ(layout.FindAt({99, 1}), line);
    EXPECT_EQ(line->m_nHandle, 2);
}

// Without the extend flag a click replaces the selection. With it, the clicked element is added to
// the selection and becomes the active one.
TEST(FormElementList, SelectAtReplacesOrExtendsTheSelection) {
    CFormElementPtrList layout;
    CFormAlias* a = AddArea(layout, {0, 0}, {100, 100});
    CFormAlias* b = AddArea(layout, {200, 0}, {100, 100});
    EXPECT_TRUE(layout.SelectAt({50, 50}, false));
    EXPECT_TRUE(a->m_bSelected);
    EXPECT_EQ(layout.m_pActiveElement, a);

    layout.SelectAt({250, 50}, false);
    EXPECT_FALSE(a->m_bSelected);
    EXPECT_TRUE(b->m_bSelected);
    EXPECT_EQ(layout.m_pActiveElement, b);

    layout.SelectAt({50, 50}, true);
    EXPECT_TRUE(a->m_bSelected);
    EXPECT_TRUE(b->m_bSelected);
    EXPECT_EQ(layout.m_pActiveElement, a);
    EXPECT_EQ(layout.GetSelectedCount(), 2);

    // A shift-click into empty space clears everything.
    EXPECT_TRUE(layout.SelectAt({150, 50}, true));
    EXPECT_EQ(layout.GetSelectedCount(), 0);
    EXPECT_EQ(layout.m_pActiveElement, nullptr);
}

TEST(FormElementList, HiddenHelperPicturesAreNeverSelected) {
    CFormElementPtrList layout;
    CFormImage* helper = AddHelperImage(layout, {0, 0}, {100, 100});
    layout.m_bShowHelperImages = false;
    layout.SelectAt({50, 50}, false);
    EXPECT_FALSE(helper->m_bSelected);
    layout.m_bShowHelperImages = true;
    layout.SelectAt({50, 50}, false);
    EXPECT_TRUE(helper->m_bSelected);
}

// ClearSelection drops both the selected flags and the active element. DeleteAll empties the list
// and also clears the active pointer that SelectAt set.
TEST(FormElementList, ClearSelectionAndDeleteAll) {
    CFormElementPtrList layout;
    CFormAlias* a = AddArea(layout, {0, 0}, {10, 10});
    AddArea(layout, {0, 0}, {10, 10})->m_bSelected = true;
    a->m_bSelected = true;
    layout.m_pActiveElement = a;
    EXPECT_TRUE(layout.ClearSelection());
    EXPECT_EQ(layout.GetSelectedCount(), 0);
    EXPECT_EQ(layout.m_pActiveElement, nullptr);

    layout.SelectAt({5, 5}, false);
    ASSERT_NE(layout.m_pActiveElement, nullptr);
    layout.DeleteAll();
    EXPECT_TRUE(layout.IsEmpty());
    EXPECT_EQ(layout.m_pActiveElement, nullptr);
}

TEST(FormElementList, TextIsFoundWhereItsMeasuredRunLies) {
    // Two device units per layout unit; the recording surface makes each
    // character of the 32-unit font 16 units wide, so "Mitte" measures 40 x 16
    // layout units, centred on the anchor.
    CFormMapper mapper;
    mapper.SetViewSize(1000, 1410);
    RecordingSurface surface;
    CFormElementPtrList layout;
    auto* text = static_cast<CFormText*>(
        layout.AddTail(std::make_unique<CFormText>(Point{100, 100}, "Mitte")));
    text->m_nAlign = kTextAlignCenter;
    // Drawing measures the text, which sets its extent and the offset that centres it, 20 units to
    // the left, half of the 40-unit width.
    layout.Draw(surface, mapper);
    EXPECT_EQ(text->m_szExtent, (riz::Size{40, 16}));
    EXPECT_EQ(text->m_szOffset.cx, -20);

    // The box spans x 80 to 120 and y 100 to 116. x = 81 hits, but x = 80 lies on the edge and
    // misses, and so does y = 116.
    EXPECT_EQ(layout.FindAt({81, 108}), text);
    EXPECT_EQ(layout.FindAt({119, 115}), text);
    EXPECT_EQ(layout.FindAt({80, 108}), nullptr);
    EXPECT_EQ(layout.FindAt({100, 116}), nullptr);
    // Selecting the text lets its corner handles count, so (121, 117), just outside the
    // bottom-right corner, is taken as handle 3.
    layout.SelectAt({100, 108}, false);
    ASSERT_EQ(layout.m_pActiveElement, text);
    EXPECT_EQ(layout.FindAt({121, 117}), text); // the bottom-right corner handle
    EXPECT_EQ(text->m_nHandle, 3);
}

// An area that records the drag calls it receives.
class DragProbe : public CFormAlias {
public:
    // Keeps a reference to the caller's log, so the log must outlive the probe.
    DragProbe(std::string name, std::vector<std::string>& log) : log_(log) { m_strName = name; }
    void BeginDrag(DrawSurface&, const CFormMapper&, Point p) override { Log("begin", p); }
    void Drag(DrawSurface&, const CFormMapper&, Point p) override { Log("drag", p); }
    void EndDrag(DrawSurface&, const CFormMapper&, Point p) override { Log("end", p); }

private:
    void Log(const char* what, Point p) {
        log_.push_back(m_strName + " " + what + " " + std::to_string(p.x) + "," +
                       std::to_string(p.y));
    }
    std::vector<std::string>& log_;
};

// Only the first and third of three elements are selected. Each phase (begin, drag, end) visits
// the selected elements in list order before the next phase starts.
TEST(FormElementList, DragTheSelectionInListOrder) {
    std::vector<std::string> log;
    CFormElementPtrList layout;
    for (const char* name : {"a", "b", "c"})
        layout.AddTail(std::make_unique<DragProbe>(name, log));
    // GetAt takes a list position. b stays unselected and must not show up in the log.
    layout.GetAt(0).m_bSelected = true;
    layout.GetAt(2).m_bSelected = true;
    RecordingSurface surface;
    CFormMapper mapper;
    layout.BeginDragSelected(surface, mapper, {1, 2});
    layout.DragSelected(surface, mapper, {3, 4});
    layout.EndDragSelected(surface, mapper, {5, 6});
    EXPECT_EQ(log, (std::vector<std::string>{"a begin 1,2", "c begin 1,2", "a drag 3,4",
                                             "c drag 3,4", "a end 5,6", "c end 5,6"}));
}

} // namespace
