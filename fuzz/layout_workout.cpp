#include "fuzz/workouts.h"
#include "layout/form_element_draw.h"
#include "layout/form_element_list.h"
#include "layout/form_line.h"
#include "layout/form_mapper.h"
#include "layout/form_table.h"
#include "layout/layout_print_job.h"
#include "layout/print_mapping.h"
#include "layout/render/recording_surface.h"
#include "platform/errors.h"

#include <climits>
#include <ctime>
#include <memory>
#include <vector>

namespace workout {

namespace {

using Bytes = std::vector<std::uint8_t>;

// A4 at 600 dots per inch, as a printer's printable area.
constexpr riz::Size kPrintableArea{4960, 7016};
// A screen view a little larger than the page.
constexpr riz::Size kViewArea{1000, 1410};

// The elements read before the reader stopped: a bad file is refused with
// the archive's error (or the newer-version box) and nothing else.
void Read(Input bytes, CFormElementPtrList& layout) {
    try {
        riz::Archive archive = riz::Archive::ForLoading(bytes);
        layout.SerializeLayout(archive);
    } catch (const riz::Error&) {
    }
}

Bytes Write(CFormElementPtrList& layout) {
    riz::Archive archive = riz::Archive::ForStoring();
    layout.SerializeLayout(archive);
    return archive.TakeBytes();
}

// Written, the layout reads back whole and writes the same bytes again.
void CheckRoundTrip(CFormElementPtrList& layout) {
    const Bytes written = Write(layout);
    CFormElementPtrList again;
    try {
        riz::Archive archive = riz::Archive::ForLoading(written);
        again.SerializeLayout(archive);
    } catch (const riz::Error&) {
        CheckInputHandling(false, "a written layout does not read back");
    }
    CheckInputHandling(Write(again) == written, "a layout read again writes other bytes");
}

// The points worth hitting on an element: its corners and edge middles
// (its handles), and the extremes of the plane.
std::vector<riz::Point> PointsOn(const CFormElement& element) {
    std::vector<riz::Point> points{{INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, {0, 0}};
    riz::Rect rect;
    if (const auto* box = dynamic_cast<const CFormBoxElement*>(&element))
        rect = riz::Rect::FromPointSize(box->m_ptPosition, box->m_szExtent);
    else if (const auto* line = dynamic_cast<const CFormLine*>(&element))
        rect = {line->m_ptStart.x, line->m_ptStart.y, line->m_ptEnd.x, line->m_ptEnd.y};
    const int middleX = riz::Midpoint(rect.left, rect.right);
    const int middleY = riz::Midpoint(rect.top, rect.bottom);
    for (int x : {rect.left, middleX, rect.right})
        for (int y : {rect.top, middleY, rect.bottom})
            points.push_back({x, y});
    return points;
}

// The editor's screen: plain, then everything selected with handles, hit
// tests at every handle, table column hits and drags of every handle by
// the largest distances.
void DrawOnScreen(CFormElementPtrList& layout) {
    RecordingSurface surface;
    CFormMapper mapper;
    const riz::Size page = LayoutPageSize(layout.Portrait);
    mapper.SetPageSize(page.cx, page.cy);
    mapper.SetViewSize(kViewArea.cx, kViewArea.cy);
    layout.Draw(surface, mapper);

    std::vector<riz::Point> points;
    for (const auto& element : layout.Elements()) {
        const std::vector<riz::Point> on = PointsOn(*element);
        points.insert(points.end(), on.begin(), on.end());
    }
    for (riz::Point point : points) {
        layout.SelectAt(point, true);
        for (const auto& element : layout.Elements())
            if (auto* table = dynamic_cast<CFormTable*>(element.get()))
                table->HitTestColumn(surface, mapper, point);
    }
    for (const auto& element : layout.Elements())
        element->m_bSelected = true;
    if (!layout.IsEmpty())
        layout.m_pActiveElement = &layout.GetAt(0);
    surface.ClearCalls();
    layout.Draw(surface, mapper);
    surface.ClearCalls();

    for (int handle = 0; handle <= 8; ++handle) {
        for (const auto& element : layout.Elements())
            element->m_nHandle = handle;
        layout.BeginDragSelected(surface, mapper, {0, 0});
        for (riz::Point to : {riz::Point{INT_MAX, INT_MIN}, riz::Point{INT_MIN, INT_MAX}}) {
            layout.DragSelected(surface, mapper, to);
            DrawDragTrackers(layout, surface, mapper);
        }
        layout.EndDragSelected(surface, mapper, {INT_MIN, INT_MIN});
        surface.ClearCalls();
    }
    layout.Draw(surface, mapper);
}

std::tm FixedTime() {
    std::tm time{};
    time.tm_year = 126;
    time.tm_mon = 4;
    time.tm_mday = 17;
    time.tm_hour = 9;
    time.tm_min = 30;
    return time;
}

// Every page of a print with three rows, on a printer's page.
void Print(const std::shared_ptr<CFormElementPtrList>& layout) {
    LayoutPrintJob job;
    auto& part = *job.emplace_back(std::make_unique<LayoutPrintPart>(layout));
    part.env = CFormEnv(FixedTime());
    part.env.AddAttrib("[Titel]", "Frühjahrspokal");
    for (int row = 1; row <= 3; ++row) {
        CFormEnvRow& values = part.rows.emplace_back();
        values.AddAttrib("[Platz]", row);
        values.AddAttrib("[Name]", "Segler " + std::to_string(row));
    }
    part.UseRows();
    RecordingSurface surface({600, 600});
    LayoutPrintPages pages;
    pages.Count(job, surface, kPrintableArea);
    for (int page = 1; page <= pages.Total(); ++page) {
        pages.PrintPage(job, surface, kPrintableArea, page);
        surface.ClearCalls();
    }
    CheckInputHandling(surface.SavedStates() == 0, "printing leaves drawing states saved");
}

} // namespace

void LayoutFile(Input bytes) {
    auto layout = std::make_shared<CFormElementPtrList>();
    Read(bytes, *layout);
    CheckRoundTrip(*layout);
    Print(layout);
    DrawOnScreen(*layout);
    CheckRoundTrip(*layout);
}

} // namespace workout
