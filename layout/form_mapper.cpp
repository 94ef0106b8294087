#include "layout/form_mapper.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace {

// Millimetres per layout unit and per point (25.4 / 72).
constexpr double kMillimetresPerUnit = 0.42;
constexpr double kMillimetresPerPoint = 0.35277777777777775;

// Truncates toward zero into -INT_MAX..INT_MAX (so negating stays defined); a
// view of no size gives NaN or infinities, which become 0 or the nearest
// limit instead of undefined behaviour.
int TruncateToInt(double value) {
    if (std::isnan(value))
        return 0;
    if (value >= double(INT_MAX))
        return INT_MAX;
    if (value <= -double(INT_MAX))
        return -INT_MAX;
    return int(value);
}

double RoundToHalfPoints(double points) {
    return std::floor(2.0 * points + 0.5) * 0.5;
}

} // namespace

CFormMapper::CFormMapper() {
    SetViewSize(1, 1);
}

void CFormMapper::SetPageSize(int width, int height) {
    m_nPageWidth = width < 1 ? 1 : width;
    m_nPageHeight = height < 1 ? 1 : height;
}

void CFormMapper::SetViewSize(int cx, int cy) {
    m_nViewWidth = cx;
    m_nViewHeight = cy;
    m_dDeviceWidth = cx;
    m_dDeviceHeight = double(m_nPageHeight) * cx / m_nPageWidth;
    if (m_dDeviceHeight > cy) {
        m_dDeviceHeight = cy;
        m_dDeviceWidth = double(cy) * m_nPageWidth / m_nPageHeight;
    }
}

riz::Point CFormMapper::PageToDevice(int x, int y) const {
    return {TruncateToInt(x * m_dDeviceWidth / m_nPageWidth),
            TruncateToInt(y * m_dDeviceHeight / m_nPageHeight)};
}

void CFormMapper::PageToDeviceInPlace(int& x, int& y) const {
    const riz::Point device = PageToDevice(x, y);
    x = device.x;
    y = device.y;
}

riz::Point CFormMapper::DeviceToPage(int x, int y) const {
    // The products are int products in the original; 64 bits keep them exact.
    return {TruncateToInt(double(std::int64_t(m_nPageWidth) * x) / m_dDeviceWidth),
            TruncateToInt(double(std::int64_t(m_nPageHeight) * y) / m_dDeviceHeight)};
}

riz::LogFont CreateScaledFont(const riz::LogFont& stored, const CFormMapper& mapper) {
    const int units = TruncateToInt(std::fabs(double(stored.height)));
    const int h = mapper.PageToDevice(0, units).y - mapper.PageToDevice(0, 0).y;
    riz::LogFont scaled = stored;
    // A height of 0 would be drawn at the surface's default size, however
    // small the page: a stored font keeps at least one device unit.
    scaled.height = stored.height == 0 ? 0 : -std::max(1, h / 10);
    return scaled;
}

int RoundHalfUp(double value) {
    return TruncateToInt(std::floor(value + 0.5));
}

double LogFontHeightToPointSize(int lfHeight) {
    const double points =
        std::fabs(double(lfHeight)) / 10.0 * kMillimetresPerUnit / kMillimetresPerPoint;
    return RoundToHalfPoints(points);
}

int LogFontHeightToScreen(int lfHeight, int pixelsPerInchY) {
    const double pixels = LogFontHeightToPointSize(lfHeight) * pixelsPerInchY / 72.0;
    return -RoundHalfUp(pixels);
}

int PointSizeToLogFontHeight(double points) {
    const double tenths =
        RoundToHalfPoints(points) * kMillimetresPerPoint / kMillimetresPerUnit * 10.0;
    return -RoundHalfUp(tenths);
}
