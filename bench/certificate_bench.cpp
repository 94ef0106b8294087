// Printing every certificate of a list to the recording surface: the list
// ranked once, one page per sailor. Four times the sailors may cost at most
// six times as much (linear: 4); the program prints the ratio and fails when
// it is exceeded.
#include "bench/large_regatta.h"
#include "bench/median_time.h"
#include "bench/run_benchmarks.h"
#include "layout/form_text.h"
#include "layout/render/recording_surface.h"
#include "regatta/data/regatta.h"
#include "regatta/print/certificates.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr double kGoal = 6.0;
const riz::Size kPage{2480, 3508}; // A4 at 300 dpi

std::unique_ptr<CRegatta> MakeRegatta(int sailors) {
    auto regatta = std::make_unique<CRegatta>();
    regatta->m_strTitle = "Benchmark";
    std::vector<std::unique_ptr<CSailor>> list = MakeSailors(sailors);
    for (int i = 0; i < sailors; ++i) {
        list[i]->m_strVorname = "V";
        list[i]->m_nTotal = (i * 37) % 900;
    }
    regatta->m_sailors.AddSailors(std::move(list));
    return regatta;
}

std::shared_ptr<CFormElementPtrList> CertificateLayout() {
    auto layout = std::make_shared<CFormElementPtrList>();
    int y = 60;
    for (const char* text : {"Urkunde", "[Titel]", "[Name]", "Segel [Segel], [Verein]",
                             "belegte mit [Punkte] Punkten", "den [Rang]. Platz", "[Datum]"}) {
        layout->AddTail(std::make_unique<CFormText>(riz::Point{250, y}, text));
        y += 80;
    }
    return layout;
}

// The whole print: the list ranked, every page counted and printed.
int PrintAll(const CRegatta& regatta, const std::shared_ptr<CFormElementPtrList>& layout) {
    LayoutPrintJob job = CertificateList(regatta, CertificateChoice{}).BuildPrintJob(layout);
    RecordingSurface surface;
    LayoutPrintPages pages;
    pages.Count(job, surface, kPage);
    for (int page = 1; page <= pages.Total(); ++page) {
        pages.PrintPage(job, surface, kPage, page);
        surface.ClearCalls(); // a printer keeps no page either
    }
    return pages.Total();
}

void BM_PrintCertificates(benchmark::State& state) {
    const auto regatta = MakeRegatta(static_cast<int>(state.range(0)));
    const auto layout = CertificateLayout();
    for (auto _ : state)
        benchmark::DoNotOptimize(PrintAll(*regatta, layout));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PrintCertificates)->Arg(125)->Arg(500)->Complexity()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (!RunRegisteredBenchmarks(argc, argv))
        return 1;

    KeepFreedMemory();
    const auto layout = CertificateLayout();
    const auto small = MakeRegatta(125);
    const auto large = MakeRegatta(500);
    const auto [smallTime, largeTime] =
        AlternatingLeastSeconds([&] { benchmark::DoNotOptimize(PrintAll(*small, layout)); },
                                [&] { benchmark::DoNotOptimize(PrintAll(*large, layout)); });
    const double ratio = largeTime / smallTime;
    std::printf("printing 125 certificates: %.1f ms\n", smallTime * 1e3);
    std::printf("certificates 500 / 125: %.1f (goal <= %.0f)\n", ratio, kGoal);
    return ratio <= kGoal ? 0 : 1;
}
