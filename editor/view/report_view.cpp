/*
 * Implements the layout's window on wxWidgets. It turns mouse and key events into layout points
 * and tool keys for the document's current tool, and implements the IOperatorView calls the tools
 * make back. Zoom and scroll state (m_dZoom, m_pageOffset, m_scroll, m_scrollSize) feeds both the
 * coordinate conversions and the scroll bars, and each change to it invalidates the cached page
 * bitmap. Painting blits the cache over the update region and then draws the tracking shapes on
 * top, so rubber bands and drag trackers do not force the page to be drawn again. Menu commands
 * and their enabled and checked states are answered here first and otherwise passed to the
 * document helpers.
 */
#include "editor/view/report_view.h"

#include "editor/core/plandor_settings.h"
#include "editor/tools/tool_cursor.h"
#include "editor/view/test_print.h"
#include "platform/ui/startup_report.h"

#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/settings.h>
#include <wx/statusbr.h>
#include <wx/utils.h>

#include <algorithm>

namespace {

constexpr int kMessagePane = 0;
constexpr int kPositionPane = 1;
constexpr int kZoomPane = 2;

riz::Colour ToColour(const wxColour& colour) {
    return riz::MakeColour(colour.Red(), colour.Green(), colour.Blue());
}

// Only Shift and Control become tool flags; the tools ask for Alt live through IsAltDown.
unsigned KeyFlags(const wxKeyboardState& state) {
    unsigned flags = 0;
    if (state.ShiftDown())
        flags |= COperator::kKeyShift;
    if (state.ControlDown())
        flags |= COperator::kKeyControl;
    return flags;
}

// Numpad arrows map like the main arrows; every other key gives 0, which OnKeyDown reads as not
// meant for the tool.
int ToolKeyOf(int wxKey) {
    switch (wxKey) {
    case WXK_ESCAPE:
        return kToolKeyEscape;
    case WXK_LEFT:
    case WXK_NUMPAD_LEFT:
        return kToolKeyLeft;
    case WXK_UP:
    case WXK_NUMPAD_UP:
        return kToolKeyUp;
    case WXK_RIGHT:
    case WXK_NUMPAD_RIGHT:
        return kToolKeyRight;
    case WXK_DOWN:
    case WXK_NUMPAD_DOWN:
        return kToolKeyDown;
    default:
        return 0;
    }
}

// Turns the masks into an image: AND 1 pixels get the mask colour and become transparent, and AND
// 0 pixels are white where XOR is set and black otherwise. The hot spot reaches wxCursor as image
// options.
wxCursor MakeColumnCursor() {
    const MonochromeCursor& masks = ColumnCursorMasks();
    constexpr int size = MonochromeCursor::kSize;
    wxImage image(size, size);
    // Transparent pixels get a colour the cursor never shows.
    const unsigned char maskRed = 0, maskGreen = 255, maskBlue = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            if (masks.AndBit(x, y))
                image.SetRGB(x, y, maskRed, maskGreen, maskBlue);
            else if (masks.XorBit(x, y))
                image.SetRGB(x, y, 255, 255, 255);
            else
                image.SetRGB(x, y, 0, 0, 0);
        }
    image.SetMaskColour(maskRed, maskGreen, maskBlue);
    image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_X, masks.hotSpotX);
    image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_Y, masks.hotSpotY);
    return wxCursor(image);
}

} // namespace

// The measure surface draws into a small memory bitmap so tools can measure as the screen draws
// without a paint event; the DC must hold the bitmap before the surface wraps it. The view
// registers as an observer before OnInitialUpdate lays it out.
CReportView::CReportView(wxWindow* parent, CReportDoc& doc)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
               wxHSCROLL | wxVSCROLL | wxWANTS_CHARS | wxBORDER_NONE),
      m_doc(doc), m_bSnap(PlandorSettings::GetSnapToGrid()), m_measureBitmap(8, 8) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    m_measureDC.SelectObject(m_measureBitmap);
    m_measureSurface = std::make_unique<DcSurface>(m_measureDC);

    Bind(wxEVT_PAINT, &CReportView::OnPaint, this);
    Bind(wxEVT_SIZE, &CReportView::OnSize, this);
    Bind(wxEVT_SCROLLWIN_TOP, &CReportView::OnScroll, this);
    Bind(wxEVT_SCROLLWIN_BOTTOM, &CReportView::OnScroll, this);
    Bind(wxEVT_SCROLLWIN_LINEUP, &CReportView::OnScroll, this);
    Bind(wxEVT_SCROLLWIN_LINEDOWN, &CReportView::OnScroll, this);
    Bind(wxEVT_SCROLLWIN_PAGEUP, &CReportView::OnScroll, this);
    Bind(wxEVT_SCROLLWIN_PAGEDOWN, &CReportView::OnScroll, this);
    Bind(wxEVT_SCROLLWIN_THUMBTRACK, &CReportView::OnScroll, this);
    Bind(wxEVT_SCROLLWIN_THUMBRELEASE, &CReportView::OnScroll, this);
    Bind(wxEVT_LEFT_DOWN, &CReportView::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &CReportView::OnLeftUp, this);
    Bind(wxEVT_LEFT_DCLICK, &CReportView::OnLeftDoubleClick, this);
    Bind(wxEVT_MOTION, &CReportView::OnMouseMove, this);
    Bind(wxEVT_MOUSEWHEEL, &CReportView::OnMouseWheel, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &CReportView::OnCaptureLost, this);
    Bind(wxEVT_KEY_DOWN, &CReportView::OnKeyDown, this);
    Bind(wxEVT_SET_CURSOR, &CReportView::OnSetCursor, this);
    Bind(wxEVT_MENU, &CReportView::OnMenuCommand, this);
    Bind(wxEVT_UPDATE_UI, &CReportView::OnUpdateCommand, this);

    m_doc.AddObserver(*this);
    OnInitialUpdate();
}

CReportView::~CReportView() {
    // Undoes the constructor in reverse order: the observer is removed, capture is released if
    // held, and the surface is destroyed before the bitmap leaves the DC it draws on.
    m_doc.RemoveObserver(*this);
    if (HasCapture())
        ReleaseMouse();
    m_measureSurface.reset();
    m_measureDC.SelectObject(wxNullBitmap);
}

// --- Zoom and scrolling -------------------------------------------------------------

void CReportView::OnInitialUpdate() {
    // Starts at the minimum zoom with no tracking shapes, fits the page to the layout's
    // orientation, and lays out scrolling with no anchor.
    m_dZoom = zoom::kMinimum;
    m_tracking = {};
    m_trackingBounds = {};
    SetPageSizeFromLayout();
    RecalcZoomLayout(std::nullopt);
    InvalidateCache();
}

void CReportView::SetPageSizeFromLayout() {
    const bool portrait = m_doc.GetLayout().Portrait;
    // Portrait pages are 500 by 705 page units and landscape pages swap the two; the view size is
    // then set again to its current value on the mapper with the new page size.
    m_screenMapper.SetPageSize(portrait ? 500 : 705, portrait ? 705 : 500);
    const riz::Size view = m_screenMapper.GetViewSize();
    m_screenMapper.SetViewSize(view.cx, view.cy);
}

wxSize CReportView::TrueClientSize() const {
    // The whole window: the view has no border, and the scroll bars are
    // left out of the page's room.
    return GetSize();
}

void CReportView::RecalcZoomLayout(const std::optional<ZoomAnchor>& anchor) {
    // LayOutZoom derives the page offset, scroll range, page step and scroll position from the
    // window size, zoom and anchor; with no result nothing changes. m_bBusy makes OnSize ignore
    // any size event raised while ScrollTo sets the bars.
    const wxSize client = TrueClientSize();
    const auto layout = LayOutZoom({client.x, client.y}, m_dZoom, m_screenMapper, anchor);
    if (!layout)
        return;
    m_pageOffset = layout->pageOffset;
    m_scrollSize = layout->scrollSize;
    m_pageStep = layout->pageStep;
    m_bBusy = true;
    ScrollTo({layout->scrollPosition.x, layout->scrollPosition.y});
    m_bBusy = false;
    ShowStatus(kZoomPane, ZoomText(m_dZoom));
}

void CReportView::ScrollTo(wxPoint position) {
    const wxSize shown = GetClientSize();
    const wxSize whole = TrueClientSize();
    // Along an axis whose scrolled area fits the whole window the bar's page
    // is that area, which hides the bar: the client left beside a bar shown
    // now would keep both bars showing each other.
    auto page = [](int scrolled, int fits, int visible) {
        return scrolled <= fits ? scrolled : visible;
    };
    const wxSize pageSize(page(m_scrollSize.cx, whole.x, shown.x),
                          page(m_scrollSize.cy, whole.y, shown.y));
    // The position is clamped to 0 through range minus page on each axis. Example: range 1200 and
    // page 800 allow 0 to 400, while a range of 700 in a window of 800 gives page 700 and maximum
    // 0, which hides the bar.
    const int maxX = std::max(0, m_scrollSize.cx - pageSize.x);
    const int maxY = std::max(0, m_scrollSize.cy - pageSize.y);
    m_scroll = {std::clamp(position.x, 0, maxX), std::clamp(position.y, 0, maxY)};
    SetScrollbar(wxHORIZONTAL, m_scroll.x, pageSize.x, m_scrollSize.cx);
    SetScrollbar(wxVERTICAL, m_scroll.y, pageSize.y, m_scrollSize.cy);
    InvalidateCache();
}

void CReportView::ZoomAroundPoint(std::optional<wxPoint> anchor) {
    // Without an anchor the layout is recomputed with no fixed point.
    if (!anchor) {
        RecalcZoomLayout(std::nullopt);
        return;
    }
    // The anchor's place on the page before the mapper is refitted.
    const ZoomAnchor at = AnchorAt({anchor->x, anchor->y}, m_pageOffset, m_scroll, m_screenMapper);
    RecalcZoomLayout(at);
}

void CReportView::ChangeZoom(double newZoom, std::optional<wxPoint> anchor) {
    // The new zoom is clamped to the allowed range and dropped when zoom::Differs finds no change.
    // Without an anchor the client centre is used, and at the minimum zoom no anchor is passed, so
    // the layout places the page itself.
    newZoom = std::clamp(newZoom, zoom::kMinimum, zoom::kMaximum);
    if (!zoom::Differs(m_dZoom, newZoom))
        return;
    m_dZoom = newZoom;
    const wxSize client = GetClientSize();
    if (!anchor)
        anchor = wxPoint(client.x / 2, client.y / 2);
    ZoomAroundPoint(zoom::IsAboveMinimum(m_dZoom) ? anchor : std::nullopt);
    Refresh(false);
}

void CReportView::SetZoom(double zoom, std::optional<wxPoint> anchor) {
    ChangeZoom(zoom, anchor);
}

riz::Point CReportView::ClientToLayout(wxPoint client) const {
    // The free functions do the mapping with this view's scroll, page offset and mapper; the
    // method only converts between wx and riz points.
    return ::ClientToLayout({client.x, client.y}, m_scroll, m_pageOffset, m_screenMapper);
}

wxPoint CReportView::LayoutToClient(riz::Point layout) const {
    const riz::Point client = ::LayoutToClient(layout, m_scroll, m_pageOffset, m_screenMapper);
    return {client.x, client.y};
}

wxPoint CReportView::PageOrigin() const {
    // The page's top-left in client pixels is its offset in the scrolled area minus the scroll.
    // Example: offset (40,20) and scroll (100,0) give (-60,20).
    return {m_pageOffset.x - m_scroll.x, m_pageOffset.y - m_scroll.y};
}

void CReportView::OnSize(wxSizeEvent& event) {
    // Skip lets the window's own size handling run too. Sizes under 2 pixels and size events
    // during RecalcZoomLayout are ignored. Above the minimum zoom the client centre stays put; at
    // the minimum the page is fitted afresh.
    event.Skip();
    const wxSize size = TrueClientSize();
    if (size.x < 2 || size.y < 2 || m_bBusy)
        return;
    if (zoom::IsAboveMinimum(m_dZoom))
        ZoomAroundPoint(wxPoint(size.x / 2, size.y / 2));
    else
        RecalcZoomLayout(std::nullopt);
    Refresh(false);
}

void CReportView::OnScroll(wxScrollWinEvent& event) {
    // Line steps are 20 pixels and page steps come from the zoom layout. Bottom asks for the full
    // range and leaves the clamping to ScrollTo, and thumb events use the event's position.
    const bool horizontal = event.GetOrientation() == wxHORIZONTAL;
    const int current = horizontal ? m_scroll.x : m_scroll.y;
    const int page = horizontal ? m_pageStep.cx : m_pageStep.cy;
    const int line = 20;
    const wxEventType type = event.GetEventType();
    int position = current;
    if (type == wxEVT_SCROLLWIN_TOP)
        position = 0;
    else if (type == wxEVT_SCROLLWIN_BOTTOM)
        position = horizontal ? m_scrollSize.cx : m_scrollSize.cy;
    else if (type == wxEVT_SCROLLWIN_LINEUP)
        position -= line;
    else if (type == wxEVT_SCROLLWIN_LINEDOWN)
        position += line;
    else if (type == wxEVT_SCROLLWIN_PAGEUP)
        position -= page;
    else if (type == wxEVT_SCROLLWIN_PAGEDOWN)
        position += page;
    else
        position = event.GetPosition();
    ScrollTo(horizontal ? wxPoint(position, m_scroll.y) : wxPoint(m_scroll.x, position));
    Refresh(false);
}

// --- Painting ---------------------------------------------------------------------------

void CReportView::InvalidateCache() {
    m_bCacheValid = false;
}

void CReportView::RebuildCache() {
    // Draws the page into a client-sized bitmap with the device origin at the page origin, so page
    // code draws in page pixels; visible is the client rect in those same coordinates. Column
    // areas are filled half-transparent through a graphics context at origin 0, so their rects are
    // shifted by the origin by hand. The labels are then painted over them with the page origin
    // restored.
    const wxSize client = GetClientSize();
    if (!m_cache.IsOk() || m_cache.GetSize() != client)
        m_cache.Create(std::max(client.x, 1), std::max(client.y, 1));
    wxMemoryDC dc(m_cache);
    const wxPoint origin = PageOrigin();
    const ViewColours colours{ToColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)),
                              ToColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW))};
    dc.SetDeviceOrigin(origin.x, origin.y);
    const riz::Rect visible{-origin.x, -origin.y, client.x - origin.x, client.y - origin.y};
    {
        DcSurface surface(dc);
        PaintPage(surface, m_doc.GetLayout(), m_screenMapper, visible, colours);
    }
    const ColumnSelectionShapes columns =
        GetColumnSelectionShapes(m_doc, *m_measureSurface, m_screenMapper);
    if (!columns.areas.empty()) {
        dc.SetDeviceOrigin(0, 0);
        if (std::unique_ptr<wxGraphicsContext> gc{wxGraphicsContext::Create(dc)}) {
            gc->SetPen(*wxTRANSPARENT_PEN);
            gc->SetBrush(wxBrush(wxColour(204, 228, 255, 128)));
            // Only the visible part: a column far off the page lies beyond
            // what the bitmap's drawing holds.
            for (const riz::Rect& area : columns.areas) {
                const riz::Rect shown = riz::Intersection(area, visible);
                if (!shown.IsEmpty())
                    gc->DrawRectangle(shown.left + origin.x, shown.top + origin.y, shown.Width(),
                                      shown.Height());
            }
        }
        dc.SetDeviceOrigin(origin.x, origin.y);
        DcSurface surface(dc);
        PaintColumnLabels(surface, columns);
    }
    m_bCacheValid = true;
}

void CReportView::UpdateCache() {
    // Rebuilds only when something invalidated the cache or the client size changed since it was
    // built.
    if (!m_bCacheValid || m_cache.GetSize() != GetClientSize())
        RebuildCache();
}

wxImage CReportView::GetPagePicture() {
    // Tracking shapes are not part of this picture, since OnPaint draws them only onto the window.
    UpdateCache();
    return m_cache.ConvertToImage();
}

void CReportView::OnPaint(wxPaintEvent&) {
    // Only the update region's rectangles are copied from the cache, and ReportStartupPainted is
    // called once the page is blitted. Tracking shapes are then drawn straight onto the window,
    // and only when their bounds are not empty.
    wxPaintDC dc(this);
    UpdateCache();
    {
        wxMemoryDC cache(m_cache);
        for (wxRegionIterator it(GetUpdateRegion()); it; ++it) {
            const wxRect r = it.GetRect();
            dc.Blit(r.x, r.y, r.width, r.height, &cache, r.x, r.y);
        }
    }
    riz::ReportStartupPainted();
    if (m_trackingBounds.IsEmpty())
        return;
    const wxPoint origin = PageOrigin();
    dc.SetDeviceOrigin(origin.x, origin.y);
    DcSurface surface(dc);
    PaintTrackingShapes(surface, m_tracking, m_doc.GetLayout(), m_screenMapper);
}

void CReportView::RepaintTracking() {
    // Invalidates the union of the old and new tracking bounds, so the old shapes are painted over
    // from the cache and the new ones drawn; the page bitmap itself stays valid. Example: a band
    // shrinking from 100 by 100 to 50 by 50 repaints the whole old area.
    const riz::Rect now = TrackingBounds(m_tracking, m_doc.GetLayout(), m_screenMapper);
    const riz::Rect damage = UniteRects(m_trackingBounds, now);
    m_trackingBounds = now;
    if (damage.IsEmpty())
        return;
    const wxPoint origin = PageOrigin();
    m_lastDamage =
        wxRect(damage.left + origin.x, damage.top + origin.y, damage.Width(), damage.Height());
    RefreshRect(m_lastDamage, false);
}

void CReportView::OnUpdateAllViews() {
    // A layout whose orientation no longer matches the page, where portrait means taller than
    // wide, resets the page size and the zoom layout. The drag trackers follow the document's drag
    // state, and the page is rebuilt on the next paint.
    const riz::Size page = m_screenMapper.GetPageSize();
    if (m_doc.GetLayout().Portrait != (page.cy > page.cx)) {
        SetPageSizeFromLayout();
        RecalcZoomLayout(std::nullopt);
    }
    m_tracking.dragTrackers = m_doc.IsDragging();
    m_trackingBounds = TrackingBounds(m_tracking, m_doc.GetLayout(), m_screenMapper);
    InvalidateCache();
    Refresh(false);
}

// --- The tools' view -------------------------------------------------------------------

bool CReportView::IsAltDown() const {
    // Reads the keyboard's live state and not an event's, so it answers for the moment it is
    // asked.
    return wxGetKeyState(WXK_ALT);
}

bool CReportView::IsShiftDown() const {
    return wxGetKeyState(WXK_SHIFT);
}

riz::Size CReportView::GetDragThreshold() const {
    // The system drag distances for this window; the select tool raises them to at least 6.
    return {wxSystemSettings::GetMetric(wxSYS_DRAG_X, this),
            wxSystemSettings::GetMetric(wxSYS_DRAG_Y, this)};
}

void CReportView::BeginMouseCapture() {
    // The HasCapture tests make a repeated begin, or an end without capture, do nothing.
    if (!HasCapture())
        CaptureMouse();
}

void CReportView::EndMouseCapture() {
    if (HasCapture())
        ReleaseMouse();
}

void CReportView::RepaintNow() {
    // Refresh followed by Update paints at once instead of waiting for the event loop.
    Refresh(false);
    Update();
}

void CReportView::SetRubberBand(std::optional<TrackingSegment> corners) {
    m_tracking.rubberBand = corners;
    RepaintTracking();
}

void CReportView::SetTrackingLine(std::optional<TrackingSegment> line) {
    m_tracking.line = line;
    RepaintTracking();
}

void CReportView::UpdateDragTrackers() {
    m_tracking.dragTrackers = m_doc.IsDragging();
    RepaintTracking();
}

void CReportView::SetMessageText(const std::string& text) {
    // An empty text shows the idle message; texts from the tools arrive as UTF-8.
    ShowStatus(kMessagePane, text.empty() ? wxString("Bereit") : wxString::FromUTF8(text));
}

void CReportView::ShowStatus(int pane, const wxString& text) {
    // Writes to the status bar of the top-level frame; without a frame or bar, or with a pane
    // beyond the bar's fields, nothing is written.
    auto* frame = wxDynamicCast(wxGetTopLevelParent(this), wxFrame);
    wxStatusBar* bar = frame ? frame->GetStatusBar() : nullptr;
    if (bar && pane < bar->GetFieldsCount())
        bar->SetStatusText(text, pane);
}

// --- Mouse and keys ---------------------------------------------------------------------

void CReportView::OnLeftDown(wxMouseEvent& event) {
    // Focus is taken so that the arrow keys and Escape come to this view afterwards.
    SetFocus();
    m_doc.GetCurrentTool().OnLButtonDown(*this, ClientToLayout(event.GetPosition()),
                                         KeyFlags(event));
}

void CReportView::OnLeftUp(wxMouseEvent& event) {
    m_doc.GetCurrentTool().OnLButtonUp(*this, ClientToLayout(event.GetPosition()), KeyFlags(event));
}

void CReportView::OnLeftDoubleClick(wxMouseEvent&) {
    // The dialog must not open while a press holds the mouse.
    m_doc.GetCurrentTool().OnCaptureLost(*this);
    EndMouseCapture();
    m_doc.EditSelectedElement();
}

void CReportView::OnMouseMove(wxMouseEvent& event) {
    // The position pane follows every move, whatever the tool does with it.
    const riz::Point point = ClientToLayout(event.GetPosition());
    ShowStatus(kPositionPane, PositionText(point));
    m_doc.GetCurrentTool().OnMouseMove(*this, point, KeyFlags(event));
}

void CReportView::OnMouseWheel(wxMouseEvent& event) {
    // The wheel zooms around the pointer when it is inside the client, otherwise around the client
    // centre that ChangeZoom uses by default.
    std::optional<wxPoint> anchor;
    if (wxRect(GetClientSize()).Contains(event.GetPosition()))
        anchor = event.GetPosition();
    ChangeZoom(zoom::ZoomedByWheel(m_dZoom, event.GetWheelRotation(), event.GetWheelDelta()),
               anchor);
}

void CReportView::OnCaptureLost(wxMouseCaptureLostEvent&) {
    m_doc.GetCurrentTool().OnCaptureLost(*this);
}

void CReportView::OnKeyDown(wxKeyEvent& event) {
    // Alt switches snapping off during a drag; it must not reach the menu bar.
    if (event.GetKeyCode() == WXK_ALT && HasCapture())
        return;
    // Only the keys that ToolKeyOf maps reach the tool.
    const int key = ToolKeyOf(event.GetKeyCode());
    if (key == 0) {
        event.Skip(); // Delete and the rest reach the frame's accelerators
        return;
    }
    m_doc.GetCurrentTool().OnKeyDown(*this, key, KeyFlags(event));
}

void CReportView::OnSetCursor(wxSetCursorEvent& event) {
    // The tool's cursor number is turned into a cursor; for 0 or an unknown number the event is
    // skipped so the default handling shows its own.
    const riz::Point point = ClientToLayout({event.GetX(), event.GetY()});
    if (const wxCursor* cursor = CursorFor(m_doc.GetCurrentTool().OnSetCursor(*this, point)))
        event.SetCursor(*cursor);
    else
        event.Skip();
}

const wxCursor* CReportView::CursorFor(int toolCursor) {
    // Cursors are built on first use and kept, the column cursor in m_columnCursor and the stock
    // ones in m_systemCursors by number. kStock follows ToolCursor's order from kCursorArrow to
    // kCursorSizeWE, so the number indexes it; the arrow and anything outside 1 to 6 give null.
    if (toolCursor == kCursorColumn) {
        if (!m_columnCursor)
            m_columnCursor = std::make_unique<wxCursor>(MakeColumnCursor());
        return m_columnCursor.get();
    }
    static constexpr wxStockCursor kStock[] = {
        wxCURSOR_ARROW,    wxCURSOR_CROSS,  wxCURSOR_SIZING, wxCURSOR_SIZENWSE,
        wxCURSOR_SIZENESW, wxCURSOR_SIZENS, wxCURSOR_SIZEWE,
    };
    if (toolCursor <= kCursorArrow || toolCursor >= int(std::size(kStock)))
        return nullptr;
    auto& cursor = m_systemCursors[toolCursor];
    if (!cursor)
        cursor = std::make_unique<wxCursor>(kStock[toolCursor]);
    return cursor.get();
}

// --- Commands ---------------------------------------------------------------------------

bool CReportView::RunCommand(int id) {
    // Returns true for the commands the view handles itself. Portrait and landscape go to the
    // document, zoom steps zoom around the client centre, page zoom returns to the minimum, and
    // the grid command toggles snapping and stores it in the settings; every other id goes to
    // RunDocumentCommand.
    const wxSize client = GetClientSize();
    const wxPoint centre(client.x / 2, client.y / 2);
    switch (id) {
    case ID_PORTRAIT:
        m_doc.SetPortrait(true);
        return true;
    case ID_LANDSCAPE:
        m_doc.SetPortrait(false);
        return true;
    case ID_ZOOM_IN:
        ChangeZoom(zoom::ZoomedIn(m_dZoom), centre);
        return true;
    case ID_ZOOM_OUT:
        ChangeZoom(zoom::ZoomedOut(m_dZoom), centre);
        return true;
    case ID_ZOOM_PAGE:
        ChangeZoom(zoom::kMinimum, std::nullopt);
        return true;
    case ID_VIEW_GRID:
        m_bSnap = !m_bSnap;
        PlandorSettings::SetSnapToGrid(m_bSnap);
        return true;
    case wxID_PRINT:
        PrintTestPage(LayoutPrintMode::Dialog);
        return true;
    case wxID_PREVIEW:
        PrintTestPage(LayoutPrintMode::Preview);
        return true;
    default:
        return RunDocumentCommand(m_doc, id);
    }
}

std::optional<CommandState> CReportView::GetCommandState(int id) const {
    // The orientation is read from the mapper's page, which OnUpdateAllViews keeps in step with
    // the layout. Zoom in is enabled below the maximum and zoom out and page zoom above the
    // minimum; other ids take the document's answer, and nullopt lets OnUpdateCommand skip the
    // event.
    const riz::Size page = m_screenMapper.GetPageSize();
    const bool upright = page.cy > page.cx;
    switch (id) {
    case ID_PORTRAIT:
        return CommandState{true, upright};
    case ID_LANDSCAPE:
        return CommandState{true, !upright};
    case ID_ZOOM_IN:
        return CommandState{zoom::IsBelowMaximum(m_dZoom), false};
    case ID_ZOOM_OUT:
    case ID_ZOOM_PAGE:
        return CommandState{zoom::IsAboveMinimum(m_dZoom), false};
    case ID_VIEW_GRID:
        return CommandState{true, m_bSnap};
    case wxID_PRINT:
    case wxID_PREVIEW:
        return CommandState{true, false};
    default:
        return GetDocumentCommandState(m_doc, id);
    }
}

void CReportView::OnMenuCommand(wxCommandEvent& event) {
    // Commands RunCommand does not handle are skipped so they go on to other handlers.
    if (!RunCommand(event.GetId()))
        event.Skip();
}

void CReportView::OnUpdateCommand(wxUpdateUIEvent& event) {
    const std::optional<CommandState> state = GetCommandState(event.GetId());
    if (!state) {
        event.Skip();
        return;
    }
    event.Enable(state->enabled);
    // Only checkable items take the checked state.
    if (event.IsCheckable())
        event.Check(state->checked);
}

bool CReportView::PrintTestPage(LayoutPrintMode mode) {
    CFormElementPtrList& layout = m_doc.GetLayout();
    // The print job is built in a callback from the layout, not in advance.
    return RunLayoutPrint(
        this, *m_printData, "Layout", [&layout] { return BuildTestPrintJob(layout); }, mode);
}
