// Zoom steps, the page's place in the scrolled area and mouse conversion.
#include "editor/view/zoom_layout.h"

#include "layout/form_mapper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Each step in multiplies by 1.25, starting from 100 %, and the text rounds to the nearest whole
// percent (476.8 becomes 477). The eleventh step would reach about 1164 % and is clamped to 1000
// %.
TEST(ZoomStepsTest, TenStepsInThenClampedAtTen) {
    std::vector<std::string> texts;
    double z = zoom::kMinimum;
    for (int i = 0; i < 11; ++i) {
        z = zoom::ZoomedIn(z);
        texts.push_back(ZoomText(z));
    }
    EXPECT_EQ(texts,
              (std::vector<std::string>{"Zoom 125 %", "Zoom 156 %", "Zoom 195 %", "Zoom 244 %",
                                        "Zoom 305 %", "Zoom 381 %", "Zoom 477 %", "Zoom 596 %",
                                        "Zoom 745 %", "Zoom 931 %", "Zoom 1000 %"}));
    EXPECT_FALSE(zoom::IsBelowMaximum(z)) << "zoom in is greyed";
    EXPECT_TRUE(zoom::IsAboveMinimum(z));
    // 1.1 divided by 1.25 would be 0.88, so zooming out stops at the whole page.
    EXPECT_DOUBLE_EQ(zoom::ZoomedOut(1.1), 1.0);
    // A zoom within a tiny tolerance of 1.0 counts as the minimum, so zoom out is disabled there.
    EXPECT_FALSE(zoom::IsAboveMinimum(1.0 + 1e-10));
}

TEST(ZoomStepsTest, WheelNotches) {
    // The wheel delta is divided by the notch size, and each notch multiplies by 1.15: 240 over
    // 120 is two notches, and a negative delta divides instead.
    EXPECT_DOUBLE_EQ(zoom::ZoomedByWheel(1.0, 120, 120), 1.15);
    EXPECT_DOUBLE_EQ(zoom::ZoomedByWheel(2.0, 240, 120), 2.0 * 1.15 * 1.15);
    EXPECT_DOUBLE_EQ(zoom::ZoomedByWheel(2.0, -120, 120), 2.0 / 1.15);
    // At the whole page a notch backward changes nothing.
    EXPECT_FALSE(zoom::Differs(1.0, zoom::ZoomedByWheel(1.0, -120, 120)));
    // 9.5 × 1.15 = 10.925, which is clamped to the maximum.
    EXPECT_DOUBLE_EQ(zoom::ZoomedByWheel(9.5, 120, 120), 10.0);
    // A notch size of 0 leaves the zoom unchanged instead of dividing by it.
    EXPECT_DOUBLE_EQ(zoom::ZoomedByWheel(3.0, 120, 0), 3.0) << "a device without notches";
}

// Every layout test runs for a large, a tall narrow and a short wide client.
class ZoomLayoutTest : public testing::TestWithParam<riz::Size> {
protected:
    CFormMapper mapper;
};

// For example, a 1280 by 960 client gives a page step of 1152 by 864 and leaves the page within
// about 1216 by 912 pixels, with one pixel of slack for rounding.
TEST_P(ZoomLayoutTest, WholePageFitsWithoutScrollBarsAndIsCentred) {
    const riz::Size client = GetParam();
    for (bool portrait : {true, false}) {
        mapper.SetPageSize(portrait ? 500 : 705, portrait ? 705 : 500);
        const auto layout = LayOutZoom(client, 1.0, mapper, std::nullopt);
        ASSERT_TRUE(layout);
        EXPECT_EQ(layout->scrollSize, client);
        EXPECT_EQ(layout->scrollPosition, (riz::Point{0, 0}));
        const riz::Size page = PagePixels(mapper);
        EXPECT_LE(page.cx, client.cx * 95 / 100 + 1);
        EXPECT_LE(page.cy, client.cy * 95 / 100 + 1);
        EXPECT_EQ(layout->pageOffset.x, (client.cx - page.cx) / 2);
        EXPECT_EQ(layout->pageOffset.y, (client.cy - page.cy) / 2);
        EXPECT_EQ(layout->pageStep, (riz::Size{client.cx * 9 / 10, client.cy * 9 / 10}));
    }
}

TEST_P(ZoomLayoutTest, TopLeftOfThePageIsXZeroYZeroAtEveryZoom) {
    const riz::Size client = GetParam();
    // ZoomedIn clamps at 10, so without the break below z would stay at 10 and the loop would
    // never end.
    for (double z = 1.0; z <= 10.0; z = zoom::ZoomedIn(z)) {
        const auto layout = LayOutZoom(client, z, mapper, std::nullopt);
        ASSERT_TRUE(layout);
        // The page's top-left corner in client pixels is its offset in the scrolled area minus the
        // scroll position.
        const riz::Point corner = {layout->pageOffset.x - layout->scrollPosition.x,
                                   layout->pageOffset.y - layout->scrollPosition.y};
        EXPECT_EQ(PositionText(
                      ClientToLayout(corner, layout->scrollPosition, layout->pageOffset, mapper)),
                  "X 0   Y 0")
            << z;
        // Three pixels before the corner must map to coordinates at or below zero, not wrap onto
        // the page.
        const riz::Point before = {corner.x - 3, corner.y - 3};
        const riz::Point outside =
            ClientToLayout(before, layout->scrollPosition, layout->pageOffset, mapper);
        EXPECT_LE(outside.x, 0);
        EXPECT_LE(outside.y, 0);
        if (z >= 10.0)
            break;
    }
}

TEST_P(ZoomLayoutTest, TheAnchorStaysOverTheSamePagePoint) {
    const riz::Size client = GetParam();
    auto layout = LayOutZoom(client, 1.0, mapper, std::nullopt);
    ASSERT_TRUE(layout);
    const riz::Point anchors[] = {{client.cx / 3, client.cy / 4},
                                  {client.cx - 5, client.cy - 5},
                                  {client.cx / 2, client.cy / 2}};
    double z = 1.0;
    for (int step = 0; step < 12; ++step) {
        const riz::Point anchor = anchors[step % 3];
        const riz::Point before =
            ClientToLayout(anchor, layout->scrollPosition, layout->pageOffset, mapper);
        // The anchor has to be taken from the layout before the zoom changes, because the new
        // layout is placed from it.
        const ZoomAnchor at = AnchorAt(anchor, layout->pageOffset, layout->scrollPosition, mapper);
        // Eight steps in, then four out, with the anchor cycling through three client points.
        z = step < 8 ? zoom::ZoomedIn(z) : zoom::ZoomedOut(z);
        layout = LayOutZoom(client, z, mapper, at);
        ASSERT_TRUE(layout);
        const riz::Point after =
            ClientToLayout(anchor, layout->scrollPosition, layout->pageOffset, mapper);
        // Where the page is larger than the client the anchor keeps its page
        // point (one pixel is at most one unit); where it fits, the page is
        // centred without scrolling.
        const riz::Size page = PagePixels(mapper);
        // The one-unit tolerance holds because at zoom 1 and above a pixel spans at most one unit.
        if (page.cx > client.cx)
            EXPECT_NEAR(after.x, before.x, 1) << "step " << step;
        else
            EXPECT_EQ(layout->pageOffset.x, (client.cx - page.cx) / 2) << "step " << step;
        if (page.cy > client.cy)
            EXPECT_NEAR(after.y, before.y, 1) << "step " << step;
        else
            EXPECT_EQ(layout->scrollSize.cy, client.cy) << "step " << step;
        // The scrolled area holds the page and stays within its range.
        EXPECT_GE(layout->scrollSize.cx, layout->pageOffset.x + page.cx);
        EXPECT_GE(layout->scrollSize.cy, layout->pageOffset.y + page.cy);
        EXPECT_GE(layout->scrollPosition.x, 0);
        // The scroll position stays between 0 and the scrolled size minus the client width.
        EXPECT_LE(layout->scrollPosition.x, layout->scrollSize.cx - client.cx);
    }
}

INSTANTIATE_TEST_SUITE_P(Clients, ZoomLayoutTest,
                         testing::Values(riz::Size{1280, 960}, riz::Size{400, 700},
                                         riz::Size{801, 333}));

// A client 1 pixel wide or 0 pixels high yields no layout, and afterwards the mapper's view size
// is 1 by 1.
TEST(ZoomLayoutEdgeTest, TinyClientChangesNothing) {
    CFormMapper mapper;
    EXPECT_FALSE(LayOutZoom({1, 500}, 1.0, mapper, std::nullopt));
    EXPECT_FALSE(LayOutZoom({500, 0}, 2.0, mapper, std::nullopt));
    EXPECT_EQ(mapper.GetViewSize(), (riz::Size{1, 1}));
}

// At zoom 3, converting a page point to client pixels and back must give the same point, checked
// at the origin, an inner point and (499, 704).
TEST(ZoomLayoutEdgeTest, LayoutToClientInvertsClientToLayout) {
    CFormMapper mapper;
    const auto layout = LayOutZoom({1000, 800}, 3.0, mapper, std::nullopt);
    ASSERT_TRUE(layout);
    for (riz::Point p : {riz::Point{0, 0}, riz::Point{250, 300}, riz::Point{499, 704}}) {
        const riz::Point client =
            LayoutToClient(p, layout->scrollPosition, layout->pageOffset, mapper);
        EXPECT_EQ(ClientToLayout(client, layout->scrollPosition, layout->pageOffset, mapper), p);
    }
}

} // namespace
