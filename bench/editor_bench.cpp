// Editing cost of the layout editor: a layout of 2N elements with every
// second one selected; the selection is distributed, moved by 100 arrow-key
// presses (one merged step), deleted, and the deletion undone and redone.
// The cost per element must not grow with the layout: at N = 8,000 it may
// be at most 1.5 times that at N = 2,000. The program measures both in the
// same run, prints the ratio and fails when it is exceeded.
#include "bench/median_time.h"
#include "bench/run_benchmarks.h"
#include "editor/core/clipboard.h"
#include "editor/core/report_doc.h"
#include "layout/form_alias.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr double kAllowedRatio = 1.5;
constexpr int kArrowMoves = 100;

// The document needs a clipboard; editing never touches it here.
class NoClipboard : public IClipboard {
public:
    bool HasLayoutData() override { return false; }
    bool SetLayoutData(std::vector<std::uint8_t>) override { return false; }
    std::optional<std::vector<std::uint8_t>> GetLayoutData() override { return std::nullopt; }
};

void FillLayout(CReportDoc& doc, int n) {
    CFormElementPtrList& layout = doc.GetLayout();
    for (int i = 0; i < 2 * n; ++i) {
        auto area = std::make_unique<CFormAlias>();
        area->m_ptPosition = {(i * 37) % 480, (i * 53) % 690};
        area->m_szExtent = {10 + i % 7, 5 + i % 11};
        area->m_strName = "Feld";
        CFormElement* element = layout.AddTail(std::move(area));
        if (i % 2 == 1)
            layout.SelectElement(element);
    }
}

void Edit(CReportDoc& doc) {
    doc.OnAlign(AlignMode::DistributeHorizontally);
    for (int i = 0; i < kArrowMoves; ++i)
        doc.NudgeSelection({1, 0});
    doc.OnEditDelete();
    doc.OnEditUndo();
    doc.OnEditRedo();
}

void BM_Editing(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        NoClipboard clipboard;
        auto doc = std::make_unique<CReportDoc>(clipboard);
        FillLayout(*doc, n);
        state.ResumeTiming();
        Edit(*doc);
        state.PauseTiming();
        doc.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_Editing)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);

// Time per element (seconds) of one edit of a fresh layout.
double CostPerElement(int n) {
    NoClipboard clipboard;
    CReportDoc doc(clipboard);
    FillLayout(doc, n);
    const auto start = std::chrono::steady_clock::now();
    Edit(doc);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / n;
}

} // namespace

int main(int argc, char** argv) {
    if (!RunRegisteredBenchmarks(argc, argv))
        return 1;

    KeepFreedMemory();
    const auto [small, large] = AlternatingLeast(
        9, 3, [] { return CostPerElement(2000); }, [] { return CostPerElement(8000); });
    const double ratio = large / small;
    std::printf("editing cost 8000/2000: %.2f (goal ≤ %.1f)\n", ratio, kAllowedRatio);
    return ratio <= kAllowedRatio ? 0 : 1;
}
