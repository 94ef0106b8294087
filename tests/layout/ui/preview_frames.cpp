/*
 * Finds the print preview a test opened and paints its pages off screen. PreviewFrames scans
 * wxTopLevelWindows for preview frames, NewPreviewFrame picks the first one absent from an earlier
 * snapshot, and PaintPreviewPage reaches the frame's preview through PreviewOf, has it render the
 * chosen page and paints the canvas into a memory bitmap that comes back as an image.
 */
#include "tests/layout/ui/preview_frames.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/print.h>

#include <algorithm>

namespace riz::test {

namespace {

// Reaches the preview wx keeps to the frame.
struct PreviewOfFrame : wxPreviewFrame {
    static wxPrintPreviewBase* Of(wxPreviewFrame& frame) {
        // A pointer to the protected member, formed inside a derived class, may be applied to a
        // plain wxPreviewFrame, which is how the frame's preview pointer is read here.
        return frame.*(&PreviewOfFrame::m_printPreview);
    }
};

} // namespace

wxPrintPreviewBase* PreviewOf(wxPreviewFrame& frame) {
    return PreviewOfFrame::Of(frame);
}

std::vector<wxPreviewFrame*> PreviewFrames() {
    std::vector<wxPreviewFrame*> frames;
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* frame = dynamic_cast<wxPreviewFrame*>(window))
            frames.push_back(frame);
    return frames;
}

// With several new frames the first in top-level window order is returned.
wxPreviewFrame* NewPreviewFrame(const std::vector<wxPreviewFrame*>& before) {
    for (wxPreviewFrame* frame : PreviewFrames())
        if (std::find(before.begin(), before.end(), frame) == before.end())
            return frame;
    return nullptr;
}

wxImage PaintPreviewPage(wxPreviewFrame& frame, int page) {
    wxPrintPreviewBase* preview = PreviewOf(frame);
    wxPreviewCanvas* canvas = preview ? preview->GetCanvas() : nullptr;
    // What the canvas does on a page change: render when idle, then paint.
    if (!canvas || !preview->SetCurrentPage(page) || !preview->UpdatePageRendering()) {
        ADD_FAILURE() << "the preview shows no page " << page;
        return wxImage();
    }
    const wxSize area = canvas->GetVirtualSize();
    wxBitmap painted(area.x, area.y, 24);
    {
        // The DC sits in its own block so it lets go of the bitmap before ConvertToImage below.
        wxMemoryDC dc(painted);
        // The grey around the paper lets PaperOf find the white page by its edge.
        dc.SetBackground(*wxLIGHT_GREY_BRUSH);
        dc.Clear();
        if (!preview->PaintPage(canvas, dc)) {
            ADD_FAILURE() << "page " << page << " of the preview was not painted";
            return wxImage();
        }
    }
    return painted.ConvertToImage();
}

} // namespace riz::test
