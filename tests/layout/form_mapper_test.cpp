// Fitting the page into a device rectangle, converting both ways, and the
// font height conversions, with the numbers the layouts rely on.
#include "layout/form_mapper.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>

namespace {

CFormMapper Fitted(int cx, int cy, bool portrait = true) {
    CFormMapper mapper;
    if (!portrait)
        mapper.SetPageSize(705, 500);
    mapper.SetViewSize(cx, cy);
    return mapper;
}

TEST(FormMapper, FitsFullWidthUnlessTooTall) {
    const CFormMapper wide = Fitted(1000, 2000);
    EXPECT_DOUBLE_EQ(wide.GetDeviceWidth(), 1000.0);
    EXPECT_DOUBLE_EQ(wide.GetDeviceHeight(), 1410.0);

    const CFormMapper square = Fitted(1000, 1000);
    EXPECT_DOUBLE_EQ(square.GetDeviceHeight(), 1000.0);
    EXPECT_NEAR(square.GetDeviceWidth(), 709.2198, 1e-4);
    EXPECT_EQ(square.GetViewSize(), (riz::Size{1000, 1000}));

    const CFormMapper lying = Fitted(1410, 1410, false);
    EXPECT_DOUBLE_EQ(lying.GetDeviceWidth(), 1410.0);
    EXPECT_DOUBLE_EQ(lying.GetDeviceHeight(), 1000.0);
}

TEST(FormMapper, ConvertsBothWaysTruncating) {
    CFormMapper mapper = Fitted(1000, 1410);
    EXPECT_EQ(mapper.PageToDevice(500, 705), (riz::Point{1000, 1410}));
    EXPECT_EQ(mapper.PageToDevice(1, 1), (riz::Point{2, 2}));
    EXPECT_EQ(mapper.DeviceToPage(1, 1), (riz::Point{0, 0}));
    EXPECT_EQ(mapper.DeviceToPage(999, 1409), (riz::Point{499, 704}));
    EXPECT_EQ(mapper.PageToDevice(-3, -3), (riz::Point{-6, -6}));
    EXPECT_EQ(mapper.DeviceToPage(-3, -3), (riz::Point{-1, -1})); // toward zero

    int x = 100;
    int y = 200;
    mapper.PageToDeviceInPlace(x, y);
    EXPECT_EQ(x, 200);
    EXPECT_EQ(y, 400);
}

TEST(FormMapper, BeforeFittingAndOnAnEmptyViewNothingIsUndefined) {
    const CFormMapper fresh;
    EXPECT_EQ(fresh.GetPageSize(), (riz::Size{500, 705}));
    EXPECT_EQ(fresh.GetViewSize(), (riz::Size{1, 1}));
    EXPECT_EQ(fresh.PageToDevice(500, 705), (riz::Point{0, 1}));

    // A minimised window: the device size is 0 and the divisions give
    // infinities or NaN, which must come out as clamped numbers.
    const CFormMapper empty = Fitted(0, 0);
    EXPECT_EQ(empty.PageToDevice(10, 10), (riz::Point{0, 0}));
    EXPECT_EQ(empty.DeviceToPage(0, 0), (riz::Point{0, 0}));
    EXPECT_EQ(empty.DeviceToPage(5, -5), (riz::Point{INT_MAX, -INT_MAX}));
}

TEST(FormMapper, ScaledFontFollowsTheMapperOnly) {
    const CFormMapper mapper = Fitted(1000, 1410);
    riz::LogFont stored;
    stored.height = -160;
    stored.escapement = -900;
    stored.weight = 700;
    stored.faceName = "Arial";
    const riz::LogFont scaled = CreateScaledFont(stored, mapper);
    EXPECT_EQ(scaled.height, -32);
    riz::LogFont expected = stored;
    expected.height = -32;
    EXPECT_EQ(scaled, expected);

    stored.height = 160; // a cell height is taken by its size as well
    EXPECT_EQ(CreateScaledFont(stored, mapper).height, -32);
    stored.height = INT_MIN;
    EXPECT_LT(CreateScaledFont(stored, mapper).height, 0);

    // On a tiny page a font keeps one device unit; 0 (the default size) stays.
    for (const int height : {-80, 80, -1}) {
        stored.height = height;
        EXPECT_EQ(CreateScaledFont(stored, Fitted(40, 56)).height, -1) << height;
    }
    stored.height = 0;
    EXPECT_EQ(CreateScaledFont(stored, mapper).height, 0);
}

TEST(FormMapper, FontHeightsAndPoints) {
    struct Case {
        double points;
        int height;
    };
    for (const Case c : {Case{12, -101}, Case{12.2, -101}, Case{12.3, -105}, Case{10, -84},
                         Case{20, -168}, Case{0, 0}}) {
        EXPECT_EQ(PointSizeToLogFontHeight(c.points), c.height) << c.points;
    }
    EXPECT_EQ(LogFontHeightToScreen(-160, 96), -25); // 19 points
    EXPECT_EQ(LogFontHeightToScreen(-84, 96), -13);  // 10 points
    EXPECT_EQ(LogFontHeightToScreen(-84, 72), -10);
    EXPECT_DOUBLE_EQ(LogFontHeightToPointSize(-160), 19.0);
    EXPECT_DOUBLE_EQ(LogFontHeightToPointSize(-84), 10.0);
    EXPECT_DOUBLE_EQ(LogFontHeightToPointSize(-168), 20.0);
    // Out-of-range input stays defined.
    EXPECT_LT(PointSizeToLogFontHeight(1e300), 0);
    EXPECT_EQ(PointSizeToLogFontHeight(std::numeric_limits<double>::quiet_NaN()), 0);
}

} // namespace
