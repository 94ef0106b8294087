// Layout units and device units: CFormMapper fits the page into a device
// rectangle with its aspect ratio kept and converts between the two; the font
// functions convert stored font heights (tenths of a layout unit, negative)
// into device fonts and points. A layout unit is nominally 0.42 mm; that
// value enters only the conversions to and from points.
#pragma once

#include "platform/geometry.h"
#include "platform/log_font.h"

// A plain value class embedded in its host (view, printout). The host sets the
// page size for the layout's orientation and fits the mapper to its client or
// printable area with SetViewSize before mapping anything. The page's top-left
// corner maps to device (0, 0).
class CFormMapper {
public:
    // View 1 x 1, page 500 x 705 (upright), fitted.
    CFormMapper();

    // Page size in layout units: 500 x 705 upright, 705 x 500 lying. Sizes
    // below 1 are taken as 1. Call SetViewSize afterwards.
    void SetPageSize(int width, int height);
    // Fits the page into cx x cy device units: the full width unless the page
    // would then be taller than cy, else the full height.
    void SetViewSize(int cx, int cy);

    // Layout units to device units, truncated toward zero.
    riz::Point PageToDevice(int x, int y) const;
    void PageToDeviceInPlace(int& x, int& y) const;
    // Device units to layout units, truncated toward zero.
    riz::Point DeviceToPage(int x, int y) const;

    double GetDeviceWidth() const { return m_dDeviceWidth; }
    double GetDeviceHeight() const { return m_dDeviceHeight; }
    riz::Size GetViewSize() const { return {m_nViewWidth, m_nViewHeight}; }
    riz::Size GetPageSize() const { return {m_nPageWidth, m_nPageHeight}; }

private:
    double m_dDeviceWidth = 1.0;  // width of the whole page in device units
    double m_dDeviceHeight = 1.0; // height of the whole page in device units
    int m_nViewWidth = 1;         // the rectangle the page was fitted into
    int m_nViewHeight = 1;
    int m_nPageWidth = 500; // page size in layout units
    int m_nPageHeight = 705;
};

// The stored font scaled to the device by the mapper: lfHeight becomes
// -(h / 10), h being the device height of |lfHeight| layout units, but at
// least one unit (-1) for a nonzero stored height, since 0 asks a surface for
// its default size; every other field (escapement, weight, face, ...) stays.
// Hand the result to DrawSurface::SetFont.
riz::LogFont CreateScaledFont(const riz::LogFont& stored, const CFormMapper& mapper);

// floor(value + 0.5) as an int, clamped to -INT_MAX..INT_MAX; NaN gives 0.
int RoundHalfUp(double value);

// A stored font height in points, rounded to half points.
double LogFontHeightToPointSize(int lfHeight);

// A stored font height as the height of a screen font (negative pixels) on a
// screen with `pixelsPerInchY` pixels per inch vertically.
int LogFontHeightToScreen(int lfHeight, int pixelsPerInchY);

// A point size (rounded to half points first) as a stored font height
// (negative, tenths of a layout unit).
int PointSizeToLogFontHeight(double points);
