// The layout view: the left pane of Plandor's main window. It shows the page
// with its grid, the elements and the selected table columns at a zoom from
// 1 (the whole page) to 10, hands mouse and key input in layout units to the
// document's current tool, shows the pointer position and the zoom in the
// frame's status bar, carries the orientation, zoom, grid and print commands
// and answers the document's command table for the frame.
//
// Painting: the page is painted once into a cached bitmap (again after a
// document change, a zoom, a scroll or a resize); the shapes that follow the
// mouse are painted over it, and a mouse move repaints only the area they
// covered and cover now.
//
// The document is not owned and must outlive the view.
#pragma once

#include "editor/core/report_commands.h"
#include "editor/core/report_doc.h"
#include "editor/tools/operator_view.h"
#include "editor/view/view_painter.h"
#include "editor/view/zoom_layout.h"
#include "layout/form_mapper.h"
#include "layout/ui/dc_surface.h"
#include "layout/ui/layout_print_runner.h"

#include <wx/bitmap.h>
#include <wx/cmndata.h>
#include <wx/cursor.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/window.h>

#include <memory>
#include <optional>

class CReportView : public wxWindow, public ReportDocObserver, public IOperatorView {
public:
    CReportView(wxWindow* parent, CReportDoc& doc);
    ~CReportView() override;

    // After a layout was created or opened: zoom 1, the page of its
    // orientation, centred.
    void OnInitialUpdate();
    // The program's printer settings (not owned); the view keeps its own
    // until then.
    void SetPrintData(wxPrintData& printData) { m_printData = &printData; }
    // Page 1 of the layout with the sample values and 40 sample rows; false
    // when the print did not start.
    bool PrintTestPage(LayoutPrintMode mode);

    // The view's commands, then the document's command table: false (and
    // nothing done) for an id neither knows.
    bool RunCommand(int id);
    std::optional<CommandState> GetCommandState(int id) const;

    double GetZoom() const { return m_dZoom; }
    // The zoom around a client point (nullopt: centred), clamped to 1 to 10.
    void SetZoom(double zoom, std::optional<wxPoint> anchor);
    riz::Point ClientToLayout(wxPoint client) const;
    wxPoint LayoutToClient(riz::Point layout) const;
    wxPoint GetScrollPosition() const { return {m_scroll.x, m_scroll.y}; }
    wxSize GetScrollSize() const { return {m_scrollSize.cx, m_scrollSize.cy}; }
    const TrackingShapes& GetTrackingShapes() const { return m_tracking; }
    // The area the last mouse step asked to repaint (client pixels).
    wxRect GetLastDamage() const { return m_lastDamage; }
    // The client area as painted now, without the shapes that follow the mouse.
    wxImage GetPagePicture();

    // ReportDocObserver: the page turns with the layout's orientation.
    void OnUpdateAllViews() override;

    // IOperatorView
    DrawSurface& GetMeasureSurface() override { return *m_measureSurface; }
    const CFormMapper& GetScreenMapper() const override { return m_screenMapper; }
    bool IsSnapOn() const override { return m_bSnap; }
    bool IsAltDown() const override;
    bool IsShiftDown() const override;
    riz::Size GetDragThreshold() const override;
    void BeginMouseCapture() override;
    void EndMouseCapture() override;
    void RepaintNow() override;
    void SetRubberBand(std::optional<TrackingSegment> corners) override;
    void SetTrackingLine(std::optional<TrackingSegment> line) override;
    void UpdateDragTrackers() override;
    void SetMessageText(const std::string& text) override;

private:
    void RecalcZoomLayout(const std::optional<ZoomAnchor>& anchor);
    void ZoomAroundPoint(std::optional<wxPoint> anchor);
    void ChangeZoom(double zoom, std::optional<wxPoint> anchor);
    void SetPageSizeFromLayout();
    void ScrollTo(wxPoint position);
    void InvalidateCache();
    void RebuildCache();
    // Rebuilds the cache when it is out of date or of another size.
    void UpdateCache();
    // The tracking shapes changed: repaint what they covered and cover.
    void RepaintTracking();
    wxSize TrueClientSize() const;
    wxPoint PageOrigin() const;
    void ShowStatus(int pane, const wxString& text);
    const wxCursor* CursorFor(int toolCursor);

    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnScroll(wxScrollWinEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnLeftDoubleClick(wxMouseEvent& event);
    void OnMouseMove(wxMouseEvent& event);
    void OnMouseWheel(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnSetCursor(wxSetCursorEvent& event);
    void OnMenuCommand(wxCommandEvent& event);
    void OnUpdateCommand(wxUpdateUIEvent& event);

    CReportDoc& m_doc;
    bool m_bBusy = false;
    bool m_bSnap = true;
    riz::Point m_pageOffset;
    riz::Point m_scroll;
    riz::Size m_scrollSize;
    riz::Size m_pageStep{1, 1};
    double m_dZoom = 1.0;
    CFormMapper m_screenMapper;

    wxBitmap m_cache;
    bool m_bCacheValid = false;
    TrackingShapes m_tracking;
    riz::Rect m_trackingBounds; // page device pixels
    wxRect m_lastDamage;

    wxBitmap m_measureBitmap;
    wxMemoryDC m_measureDC;
    std::unique_ptr<DcSurface> m_measureSurface;
    std::unique_ptr<wxCursor> m_columnCursor;
    std::unique_ptr<wxCursor> m_systemCursors[7];

    wxPrintData m_ownPrintData;
    wxPrintData* m_printData = &m_ownPrintData;
};
