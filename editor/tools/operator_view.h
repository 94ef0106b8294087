// The view as the editing tools see it: the surface and mapper to hit-test
// with, the switches and keys the tools ask about, the mouse capture, the
// tracking shapes drawn over the page, and the status message. The layout
// view implements it; tests use a small fake, so the tools need no window.
#pragma once

#include "platform/geometry.h"

#include <optional>
#include <string>

class CFormMapper;
class DrawSurface;

// The key codes the view hands to a tool (the Windows virtual-key values).
enum ToolKey : int {
    kToolKeyEscape = 27,
    kToolKeyLeft = 37,
    kToolKeyUp = 38,
    kToolKeyRight = 39,
    kToolKeyDown = 40,
};

// Two points in layout units: the rubber band's corners or the line being
// drawn.
struct TrackingSegment {
    riz::Point from;
    riz::Point to;
    friend bool operator==(const TrackingSegment&, const TrackingSegment&) = default;
};

class IOperatorView {
public:
    virtual ~IOperatorView() = default;

    // Measures as the screen draws (device units of the screen mapper).
    virtual DrawSurface& GetMeasureSurface() = 0;
    virtual const CFormMapper& GetScreenMapper() const = 0;
    // Snapping to the grid is switched on.
    virtual bool IsSnapOn() const = 0;
    // The key is held now.
    virtual bool IsAltDown() const = 0;
    virtual bool IsShiftDown() const = 0;
    // The system's drag distances in screen pixels.
    virtual riz::Size GetDragThreshold() const = 0;

    virtual void BeginMouseCapture() = 0;
    // Releases the capture when the view holds it.
    virtual void EndMouseCapture() = 0;
    // Repaints what changed before the next input arrives.
    virtual void RepaintNow() = 0;

    // Shapes the view draws over the page until they are removed (nullopt).
    virtual void SetRubberBand(std::optional<TrackingSegment> corners) = 0;
    virtual void SetTrackingLine(std::optional<TrackingSegment> line) = 0;
    // The dragged elements moved: their trackers are shown where they are
    // now, or removed when the document no longer drags.
    virtual void UpdateDragTrackers() = 0;

    // The main window's message pane; an empty text shows the idle message.
    virtual void SetMessageText(const std::string& text) = 0;
};
