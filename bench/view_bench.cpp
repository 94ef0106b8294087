// Mouse moves of the layout view: a layout of 2,000 elements with three
// large pictures in a 1280 x 960 client at zoom 1 and zoom 4. One mouse move
// during a drag (the select tool's cursor query over all elements, the drag
// step, and the repaint of the damaged area from the cached page plus the
// trackers) must cost at most a tenth of a full repaint without the cache.
// Both are measured in the same run on cairo surfaces through the painter
// the view uses; the program prints the larger ratio of the two zooms and
// fails when it exceeds the goal.
#include "bench/median_time.h"
#include "bench/run_benchmarks.h"
#include "editor/core/clipboard.h"
#include "editor/core/report_doc.h"
#include "editor/tools/new_element_ops.h"
#include "editor/view/view_painter.h"
#include "editor/view/zoom_layout.h"
#include "layout/form_alias.h"
#include "layout/form_image.h"
#include "layout/form_line.h"
#include "layout/form_mapper.h"
#include "layout/form_text.h"
#include "layout/render/cairo_surface.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

constexpr double kGoal = 0.1;
constexpr riz::Size kClient{1280, 960};
constexpr int kElements = 2000;

class NoClipboard : public IClipboard {
public:
    bool HasLayoutData() override { return false; }
    bool SetLayoutData(std::vector<std::uint8_t>) override { return false; }
    std::optional<std::vector<std::uint8_t>> GetLayoutData() override { return std::nullopt; }
};

// A 24-bit bottom-up bitmap with a header, as pictures are stored.
std::vector<std::uint8_t> MakePicture(int width, int height) {
    const int stride = (width * 3 + 3) & ~3;
    std::vector<std::uint8_t> bytes(40 + std::size_t(stride) * std::size_t(height));
    auto put32 = [&](std::size_t at, std::uint32_t v) { std::memcpy(&bytes[at], &v, 4); };
    put32(0, 40);
    put32(4, std::uint32_t(width));
    put32(8, std::uint32_t(height));
    bytes[12] = 1;  // planes
    bytes[14] = 24; // bits per pixel
    for (std::size_t i = 40; i < bytes.size(); ++i)
        bytes[i] = std::uint8_t(i * 7);
    return bytes;
}

void FillLayout(CFormElementPtrList& layout) {
    for (int i = 0; i < 3; ++i) {
        auto image = std::make_unique<CFormImage>();
        image->m_ptPosition = {20 + 150 * i, 40 + 200 * i};
        image->m_szExtent = {200, 150};
        image->SetPicture(MakePicture(2000, 1500), 40);
        layout.AddTail(std::move(image));
    }
    for (int i = 3; i < kElements; ++i) {
        const riz::Point at{(i * 37) % 470, (i * 53) % 680};
        switch (i % 3) {
        case 0:
            layout.AddTail(std::make_unique<CFormText>(at, "[Name] " + std::to_string(i)));
            break;
        case 1:
            layout.AddTail(std::make_unique<CFormLine>(at, riz::Point{at.x + 25, at.y + 8}));
            break;
        default: {
            auto area = std::make_unique<CFormAlias>();
            area->m_ptPosition = at;
            area->m_szExtent = {20, 12};
            area->m_strName = "Feld";
            layout.AddTail(std::move(area));
        }
        }
    }
}

// A cairo image of the client size with the layout's drawing surface on it.
struct CairoTarget {
    CairoTarget() {
        image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kClient.cx, kClient.cy);
        cairo = cairo_create(image);
        surface = std::make_unique<CairoSurface>(cairo, riz::Size{96, 96});
    }
    ~CairoTarget() {
        surface.reset();
        cairo_destroy(cairo);
        cairo_surface_destroy(image);
    }
    cairo_surface_t* image = nullptr;
    cairo_t* cairo = nullptr;
    std::unique_ptr<CairoSurface> surface;
};

// The view as the layout view behaves, painting into cairo images: the page
// into the cache, the cache and the tracking shapes into the window.
class BenchView : public IOperatorView {
public:
    BenchView(CReportDoc& doc, double zoom) : doc_(doc) {
        layout_ = *LayOutZoom(kClient, zoom, mapper_, std::nullopt);
        origin_ = {layout_.pageOffset.x - layout_.scrollPosition.x,
                   layout_.pageOffset.y - layout_.scrollPosition.y};
    }

    riz::Point ClientToLayout(riz::Point client) const {
        return ::ClientToLayout(client, layout_.scrollPosition, layout_.pageOffset, mapper_);
    }

    // The whole client painted without the cache, as after a change.
    void PaintUncached() {
        PaintPageInto(window_);
        cairo_surface_flush(window_.image);
    }
    void BuildCache() { PaintPageInto(cache_); }

    // The damaged area: the cache, then the shapes over it.
    void RepaintDamage() {
        if (damage_.IsEmpty())
            return;
        cairo_t* cr = window_.cairo;
        cairo_save(cr);
        cairo_rectangle(cr, damage_.left, damage_.top, damage_.Width(), damage_.Height());
        cairo_clip(cr);
        cairo_set_source_surface(cr, cache_.image, 0, 0);
        cairo_paint(cr);
        cairo_translate(cr, origin_.x, origin_.y);
        PaintTrackingShapes(*window_.surface, tracking_, doc_.GetLayout(), mapper_);
        cairo_restore(cr);
        cairo_surface_flush(window_.image);
        damage_ = {};
    }

    DrawSurface& GetMeasureSurface() override { return *measure_.surface; }
    const CFormMapper& GetScreenMapper() const override { return mapper_; }
    bool IsSnapOn() const override { return true; }
    bool IsAltDown() const override { return false; }
    bool IsShiftDown() const override { return false; }
    riz::Size GetDragThreshold() const override { return {4, 4}; }
    void BeginMouseCapture() override {}
    void EndMouseCapture() override {}
    void RepaintNow() override {}
    void SetRubberBand(std::optional<TrackingSegment> corners) override {
        tracking_.rubberBand = corners;
        Track();
    }
    void SetTrackingLine(std::optional<TrackingSegment> line) override {
        tracking_.line = line;
        Track();
    }
    void UpdateDragTrackers() override {
        tracking_.dragTrackers = doc_.IsDragging();
        Track();
    }
    void SetMessageText(const std::string&) override {}

private:
    void PaintPageInto(CairoTarget& target) {
        cairo_save(target.cairo);
        cairo_translate(target.cairo, origin_.x, origin_.y);
        PaintPage(*target.surface, doc_.GetLayout(), mapper_,
                  {-origin_.x, -origin_.y, kClient.cx - origin_.x, kClient.cy - origin_.y},
                  ViewColours{});
        cairo_restore(target.cairo);
    }
    void Track() {
        const riz::Rect now = TrackingBounds(tracking_, doc_.GetLayout(), mapper_);
        const riz::Rect both = UniteRects(bounds_, now);
        bounds_ = now;
        damage_ = UniteRects(damage_, both.Offset(origin_.x, origin_.y));
    }

    CReportDoc& doc_;
    CFormMapper mapper_;
    ZoomLayout layout_;
    riz::Point origin_;
    CairoTarget cache_, window_, measure_;
    TrackingShapes tracking_;
    riz::Rect bounds_, damage_;
};

struct Ratio {
    double mouseMove = 0;
    double fullRepaint = 0;
    bool dragged = false; // the moves were drag steps
};

Ratio Measure(double zoom) {
    NoClipboard clipboard;
    CReportDoc doc(clipboard);
    InstallEditingTools(doc);
    FillLayout(doc.GetLayout());
    BenchView view(doc, zoom);
    view.BuildCache();

    Ratio result;
    result.fullRepaint = MedianSeconds(7, [&] { view.PaintUncached(); });

    // Grab one of the areas in the middle of the visible part and drag it.
    const riz::Point centre = view.ClientToLayout({kClient.cx / 2, kClient.cy / 2});
    auto area = std::make_unique<CFormAlias>();
    area->m_ptPosition = centre;
    area->m_szExtent = {30, 20};
    doc.GetLayout().AddTail(std::move(area));
    view.BuildCache();
    COperator& tool = doc.GetCurrentTool();
    const riz::Point press{centre.x + 15, centre.y + 10};
    tool.OnLButtonDown(view, press, 0);
    tool.OnMouseMove(view, {press.x + 20, press.y}, 0);
    view.RepaintDamage();
    int step = 0;
    result.mouseMove = MedianSeconds(101, [&] {
        const riz::Point point{press.x + 20 + (step % 40), press.y + (step % 25)};
        ++step;
        tool.OnSetCursor(view, point);
        tool.OnMouseMove(view, point, 0);
        view.RepaintDamage();
    });
    result.dragged = doc.IsDragging();
    tool.OnLButtonUp(view, press, 0);
    return result;
}

void BM_MouseMoveVersusRepaint(benchmark::State& state) {
    const double zoom = double(state.range(0));
    for (auto _ : state) {
        const Ratio r = Measure(zoom);
        state.counters["ratio"] = r.mouseMove / r.fullRepaint;
        state.counters["move_us"] = r.mouseMove * 1e6;
        state.counters["repaint_ms"] = r.fullRepaint * 1e3;
    }
}
BENCHMARK(BM_MouseMoveVersusRepaint)->Arg(1)->Arg(4)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (!RunRegisteredBenchmarks(argc, argv))
        return 1;

    double worst = 0;
    for (double zoom : {1.0, 4.0}) {
        const Ratio r = Measure(zoom);
        if (!r.dragged) {
            std::printf("mouse move: the element was not dragged\n");
            return 1;
        }
        worst = std::max(worst, r.mouseMove / r.fullRepaint);
    }
    std::printf("mouse move / full repaint: %.4f (goal ≤ %.1f)\n", worst, kGoal);
    return worst <= kGoal ? 0 : 1;
}
