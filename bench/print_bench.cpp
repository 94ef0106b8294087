// Building, filling and printing the nine parts of a final standings print
// of 1,000 sailors (every class, every list) to the recording surface.
#include "bench/large_regatta.h"
#include "layout/form_table.h"
#include "layout/form_text.h"
#include "layout/render/recording_surface.h"
#include "regatta/data/regatta.h"
#include "regatta/print/print_parts.h"

#include <benchmark/benchmark.h>

namespace {

// Gives each of the first `count` sailors values derived from its index, so that the clubs,
// classes and lists vary. For example, i = 3 gives club "Verein 3", junior, not in ranking 1, in
// ranking 2, total 111 and 37*... no: total 111 and 33 discarded.
void AddSailors(CRegatta& regatta, int count) {
    std::vector<std::unique_ptr<CSailor>> sailors = MakeSailors(count);
    for (int i = 0; i < count; ++i) {
        CSailor& sailor = *sailors[i];
        sailor.m_strVorname = "V";
        sailor.m_strClub = "Verein " + std::to_string(i % 40);
        sailor.m_bJunior = i % 3 == 0;
        sailor.m_bRanking1 = i % 2 == 0;
        sailor.m_bRanking2 = i % 5 != 0;
        sailor.m_nTotal = (i * 37) % 900;
        sailor.m_nDiscarded = (i * 11) % 50;
    }
    // The whole vector is handed over at once, after all its fields are set.
    regatta.m_sailors.AddSailors(std::move(sailors));
}

// Every layout is the same standings table, built in memory.
class StandingsLayouts : public LayoutLoader {
public:
    // The layout kind and the flag are ignored. Each call builds a fresh list, so no part shares a
    // layout with another.
    std::shared_ptr<CFormElementPtrList> Load(PrintLayout, bool) override {
        auto layout = std::make_shared<CFormElementPtrList>();
        Build(*layout);
        return layout;
    }

private:
    static void Build(CFormElementPtrList& layout) {
        layout.AddTail(std::make_unique<CFormText>(riz::Point{250, 20}, "[Titel] [Altersklasse]"));
        auto table = std::make_unique<CFormTable>(riz::Point{30, 80});
        table->m_szExtent = {440, 600};
        table->m_bTwoColoured = true;
        // Seven placeholder columns, each 14 wide, inside the table's 440 by 600 extent.
        for (const char* code : {"[Rang]", "[Segel]", "[Name]", "[Verein]", "[Rangliste1]",
                                 "[Rangliste2]", "[Punkte]"}) {
            CFormTableEntry entry;
            entry.m_strText = code;
            entry.m_nWidth = 14;
            table->m_columns.push_back(entry);
        }
        layout.AddTail(std::move(table));
    }
};

void BM_FinalPrintOfNineParts(benchmark::State& state) {
    CRegatta regatta;
    regatta.m_strTitle = "Benchmark";
    AddSailors(regatta, static_cast<int>(state.range(0)));
    const FinalPrintChoice everything{true, true, true, true, true, true};
    int pages = 0;
    StandingsLayouts layouts;
    for (auto _ : state) {
        // The parts are built inside the loop, so each iteration pays for building, filling and
        // taking the job, not just for printing.
        RegattaPrintParts parts(regatta, layouts);
        parts.BuildFinalPrintParts(everything);
        parts.FillAll(PrintSubject::Standings(PrintLayout::FinalStanding), true);
        LayoutPrintJob job = parts.TakeJob();
        RecordingSurface surface;
        LayoutPrintPages printPages;
        // Counting and printing use the same page size, so the page numbers 1 to Total() that
        // PrintPage gets match the pages that were counted.
        printPages.Count(job, surface, {2480, 3508});
        pages = printPages.Total();
        for (int page = 1; page <= pages; ++page) {
            printPages.PrintPage(job, surface, {2480, 3508}, page);
            // The recorded calls are dropped after each page, so the surface does not grow with
            // the page count.
            surface.ClearCalls();
        }
    }
    // This holds the page total of the last iteration.
    state.counters["pages"] = pages;
}
// The argument 1000 reaches AddSailors through state.range(0).
BENCHMARK(BM_FinalPrintOfNineParts)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
