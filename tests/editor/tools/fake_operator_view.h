// A view for the tools without a window: the screen mapper at two device
// pixels per layout unit, a recording surface to measure with, switchable
// snap, Alt and Shift, and a record of what the tools asked the view to do.
#pragma once

#include "editor/tools/operator_view.h"
#include "layout/form_mapper.h"
#include "layout/render/recording_surface.h"

#include <optional>
#include <string>
#include <vector>

class FakeOperatorView : public IOperatorView {
public:
    FakeOperatorView() { mapper.SetViewSize(1000, 1410); }

    DrawSurface& GetMeasureSurface() override { return surface; }
    const CFormMapper& GetScreenMapper() const override { return mapper; }
    bool IsSnapOn() const override { return snap; }
    bool IsAltDown() const override { return alt; }
    bool IsShiftDown() const override { return shift; }
    riz::Size GetDragThreshold() const override { return {4, 4}; }
    void BeginMouseCapture() override { captured = true; }
    void EndMouseCapture() override { captured = false; }
    void RepaintNow() override { ++repaints; }
    void SetRubberBand(std::optional<TrackingSegment> corners) override { rubberBand = corners; }
    void SetTrackingLine(std::optional<TrackingSegment> line) override { trackingLine = line; }
    void UpdateDragTrackers() override { ++trackerUpdates; }
    void SetMessageText(const std::string& text) override { messages.push_back(text); }

    RecordingSurface surface;
    CFormMapper mapper;
    bool snap = true;
    bool alt = false;
    bool shift = false;
    bool captured = false;
    int repaints = 0;
    int trackerUpdates = 0;
    std::optional<TrackingSegment> rubberBand;
    std::optional<TrackingSegment> trackingLine;
    std::vector<std::string> messages;
};
