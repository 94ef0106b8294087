// Printing a table of 16,000 rows over all its pages against printing the
// same rows laid out once on one tall page: finding each page's first row
// directly keeps paging within 1.1 times the single pass.
#include "bench/median_time.h"
#include "bench/run_benchmarks.h"
#include "layout/form_element_list.h"
#include "layout/form_env.h"
#include "layout/form_table.h"
#include "layout/print_mapping.h"
#include "layout/render/recording_surface.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kRows = 16000;
constexpr double kGoal = 1.1;
constexpr riz::Size kPrintableArea{4960, 7016}; // A4 at 600 dpi
constexpr int kRowUnits = 20;

struct TablePrint {
    // `pageHeights` layout pages stacked into one page (with a printable area
    // as much taller), so a table taller than one page can print on one.
    TablePrint(int tableHeight, int pageHeights) {
        const riz::Size page = LayoutPageSize(true);
        mapper.SetPageSize(page.cx, page.cy * pageHeights);
        mapper.SetViewSize(kPrintableArea.cx, kPrintableArea.cy * pageHeights);
        auto table = std::make_unique<CFormTable>(riz::Point{20, 20});
        table->m_szExtent = {460, tableHeight};
        for (int c = 0; c < 4; ++c) {
            CFormTableEntry column;
            column.m_strText = "[Spalte" + std::to_string(c) + "]";
            column.m_nWidth = 25;
            table->m_columns.push_back(column);
        }
        layout.AddTail(std::move(table));
        rows.resize(kRows);
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (int c = 0; c < 4; ++c)
                rows[r].AddAttrib("[Spalte" + std::to_string(c) + "]", "Wert " + std::to_string(r));
        env.m_pRows = &rows;
    }

    // Prints every page; returns the pages.
    int PrintAll() {
        const int pages = layout.GetPageCount(surface, mapper, env);
        for (int page = 1; page <= pages; ++page) {
            layout.Print(surface, page, mapper, env);
            surface.ClearCalls();
        }
        return pages;
    }

    CFormMapper mapper;
    CFormElementPtrList layout;
    std::vector<CFormEnvRow> rows;
    CFormEnv env;
    RecordingSurface surface{{600, 600}};
};

// Pages of 660 units, and one page tall enough for every row.
TablePrint& Paged() {
    static TablePrint print(660, 1);
    return print;
}
TablePrint& Unpaged() {
    static TablePrint print(kRows * kRowUnits, kRows * kRowUnits / LayoutPageSize(true).cy + 2);
    return print;
}

void BM_PrintPaged(benchmark::State& state) {
    int pages = 0;
    for (auto _ : state)
        pages = Paged().PrintAll();
    state.counters["pages"] = pages;
}
BENCHMARK(BM_PrintPaged)->Unit(benchmark::kMillisecond);

void BM_PrintUnpaged(benchmark::State& state) {
    int pages = 0;
    for (auto _ : state)
        pages = Unpaged().PrintAll();
    state.counters["pages"] = pages;
}
BENCHMARK(BM_PrintUnpaged)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (!RunRegisteredBenchmarks(argc, argv))
        return 1;

    const auto [paged, unpaged] =
        AlternatingLeastSeconds([] { Paged().PrintAll(); }, [] { Unpaged().PrintAll(); }, 5, 3);
    const double ratio = paged / unpaged;
    std::printf("paged / unpaged: %.2f (goal ≤ %.1f)\n", ratio, kGoal);
    return ratio <= kGoal ? 0 : 1;
}
