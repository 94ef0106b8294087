// Printing a long table over all its pages and repainting a full layout:
// 2,000 rows x 12 columns to the recording surface (the layout code alone),
// and a layout of 500 texts, 20 tables and a large picture repainted to the
// recording surface and to a cairo picture of screen size. Filling the rows
// and printing them must stay within 1.5 times printing the same table of
// texts without codes; the program prints the ratio with its yardstick and
// fails when it is exceeded.
#include "bench/median_time.h"
#include "bench/run_benchmarks.h"
#include "layout/dib.h"
#include "layout/form_element_list.h"
#include "layout/form_env.h"
#include "layout/form_image.h"
#include "layout/form_table.h"
#include "layout/form_text.h"
#include "layout/print_mapping.h"
#include "layout/render/cairo_surface.h"
#include "layout/render/recording_surface.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace {

std::unique_ptr<CFormTable> MakeTable(riz::Point position, riz::Size extent, int columns) {
    auto table = std::make_unique<CFormTable>(position);
    table->m_szExtent = extent;
    table->m_bTwoColoured = true;
    table->m_bFrame = true;
    for (int c = 0; c < columns; ++c) {
        CFormTableEntry column;
        column.m_strText = "[Spalte" + std::to_string(c) + "]";
        column.m_nWidth = 100 / columns;
        column.m_nAlign = c % 3;
        table->m_columns.push_back(column);
    }
    return table;
}

constexpr int kColumns = 12;
constexpr std::size_t kRows = 2000;
constexpr double kFillAndPrintGoal = 1.5;

// The table's values as a print fills them: every column's code, row by row.
std::vector<CFormEnvRow> FillRows() {
    static const std::vector<std::string> codes = [] {
        std::vector<std::string> names;
        for (int c = 0; c < kColumns; ++c)
            names.push_back("[Spalte" + std::to_string(c) + "]");
        return names;
    }();
    std::vector<CFormEnvRow> rows(kRows);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        rows[r].Reserve(codes.size());
        const std::string value = "Wert " + std::to_string(r);
        for (const std::string& code : codes)
            rows[r].AddAttrib(code, value);
    }
    return rows;
}

// Prints every page of `layout` with `rows`; answers the number of pages.
int PrintAllPages(CFormElementPtrList& layout, CFormTable& table,
                  const std::vector<CFormEnvRow>& rows, RecordingSurface& surface) {
    CFormEnv env;
    env.m_pRows = &rows;
    const CFormMapper mapper = MakePrintMapper(true, {4960, 7016}); // A4 at 600 dpi
    const int pages = table.GetPageCount(surface, mapper, env);
    for (int page = 1; page <= pages; ++page) {
        layout.Print(surface, page, mapper, env);
        surface.ClearCalls();
    }
    return pages;
}

// A layout with one long table whose columns hold codes.
struct LongTable {
    LongTable() {
        table = static_cast<CFormTable*>(layout.AddTail(MakeTable({20, 20}, {460, 660}, kColumns)));
    }
    CFormElementPtrList layout;
    CFormTable* table;
};

// The yardstick: the same table and pages, its columns holding texts as
// long as the values and its rows no values, so nothing is substituted.
struct LongTableWithoutCodes : LongTable {
    LongTableWithoutCodes() {
        for (CFormTableEntry& column : table->m_columns)
            column.m_strText = "Wert 1000";
    }
    const std::vector<CFormEnvRow> rows = std::vector<CFormEnvRow>(kRows);
};

void BM_PrintLongTable(benchmark::State& state) {
    LongTable longTable;
    const std::vector<CFormEnvRow> rows = FillRows();
    RecordingSurface surface({600, 600});
    int pages = 0;
    for (auto _ : state)
        pages = PrintAllPages(longTable.layout, *longTable.table, rows, surface);
    state.counters["pages"] = pages;
}
BENCHMARK(BM_PrintLongTable)->Unit(benchmark::kMillisecond);

void BM_FillAndPrintLongTable(benchmark::State& state) {
    LongTable longTable;
    RecordingSurface surface({600, 600});
    for (auto _ : state)
        PrintAllPages(longTable.layout, *longTable.table, FillRows(), surface);
}
BENCHMARK(BM_FillAndPrintLongTable)->Unit(benchmark::kMillisecond);

void BM_PrintLongTableWithoutCodes(benchmark::State& state) {
    LongTableWithoutCodes plain;
    RecordingSurface surface({600, 600});
    for (auto _ : state)
        PrintAllPages(plain.layout, *plain.table, plain.rows, surface);
}
BENCHMARK(BM_PrintLongTableWithoutCodes)->Unit(benchmark::kMillisecond);

std::unique_ptr<CFormElementPtrList> MakeFullLayout() {
    auto layout = std::make_unique<CFormElementPtrList>();
    auto picture = std::make_unique<CFormImage>();
    picture->m_ptPosition = {0, 0};
    picture->m_szExtent = {500, 333};
    std::vector<std::uint8_t> rgb(3000 * 2000 * 3);
    for (std::size_t i = 0; i < rgb.size(); ++i)
        rgb[i] = std::uint8_t(i * 7);
    picture->SetPicture(MakeDib24(3000, 2000, rgb), 40);
    layout->AddTail(std::move(picture));
    for (int i = 0; i < 500; ++i) {
        auto text = std::make_unique<CFormText>(riz::Point{(i % 10) * 50, (i / 10) * 14},
                                                "Text [Titel] " + std::to_string(i));
        text->m_nAlign = i % 3;
        layout->AddTail(std::move(text));
    }
    for (int t = 0; t < 20; ++t)
        layout->AddTail(MakeTable({(t % 4) * 125, 400 + (t / 4) * 60}, {120, 55}, 6));
    return layout;
}

void BM_RepaintLayoutRecorded(benchmark::State& state) {
    auto layout = MakeFullLayout();
    RecordingSurface surface;
    const CFormMapper mapper = MakePrintMapper(true, {1000, 1410});
    for (auto _ : state) {
        layout->Draw(surface, mapper);
        surface.ClearCalls();
    }
}
BENCHMARK(BM_RepaintLayoutRecorded)->Unit(benchmark::kMillisecond);

void BM_RepaintLayoutCairo(benchmark::State& state) {
    auto layout = MakeFullLayout();
    CairoPngImage image(1000, 1410);
    const CFormMapper mapper = MakePrintMapper(true, {1000, 1410});
    for (auto _ : state)
        layout->Draw(image.Surface(), mapper);
}
BENCHMARK(BM_RepaintLayoutCairo)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (!RunRegisteredBenchmarks(argc, argv))
        return 1;

    LongTable longTable;
    LongTableWithoutCodes plain;
    RecordingSurface surface({600, 600});
    const auto [filled, unsubstituted] = AlternatingLeastSeconds(
        [&] { PrintAllPages(longTable.layout, *longTable.table, FillRows(), surface); },
        [&] { PrintAllPages(plain.layout, *plain.table, plain.rows, surface); });
    const double ratio = filled / unsubstituted;
    std::printf("printing %zu rows x %d columns without codes: %.2f ms\n", kRows, kColumns,
                unsubstituted * 1e3);
    std::printf("fill+print / print without codes: %.2f (goal <= %.1f)\n", ratio,
                kFillAndPrintGoal);
    return ratio <= kFillAndPrintGoal ? 0 : 1;
}
