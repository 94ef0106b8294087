// The HTML standings export of a large event, 500 sailors and 30 races of 5
// groups, built in memory: the standings page and every race page must cost
// at most 5 times appending the finished pages to a string in pieces of the
// same sizes (each piece starting at a tag or a line). The program prints the
// ratio with its yardstick and fails when it is exceeded.
#include "bench/large_regatta.h"
#include "bench/median_time.h"
#include "bench/run_benchmarks.h"
#include "regatta/data/regatta.h"
#include "regatta/export/standings_export.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kSailors = 500;
constexpr int kRaces = 30;
constexpr int kGroups = 5;
constexpr double kGoal = 5.0;

CRegatta& LargeRegatta() {
    static CRegatta regatta = [] {
        CRegatta r;
        std::vector<std::unique_ptr<CSailor>> sailors = MakeSailors(kSailors);
        for (int i = 0; i < kSailors; ++i) {
            CSailor& s = *sailors[i];
            if (i % 10 == 0)
                s.m_strVorname = "J\xC3\xBCrgen";
            s.m_strClub = i % 7 == 0 ? "Wind & Welle" : "Seglerverein";
            s.m_bJunior = i % 4 == 0;
            s.m_nTotal = 10 * ((i * 37) % 900);
            s.m_nDiscarded = 10 * (i % 20);
        }
        r.m_sailors.AddSailors(std::move(sailors));
        constexpr int perGroup = kSailors / kGroups;
        AddDoneRaces(r, kRaces, kGroups, perGroup, [&r](CTurnMember& m, int t, int g, int p) {
            m.m_pSailor = r.m_sailors.GetAt((g * perGroup + p + t * 11) % kSailors);
            m.m_nPlace = static_cast<std::int8_t>(perGroup - p);
            m.m_nPenalty = p % 23 == 0 ? PenaltyDNF : PenaltyNone;
        });
        return r;
    }();
    return regatta;
}

const ExportClasses kClasses{true, true, true};

std::vector<std::string> BuildExport(CRegatta& regatta) {
    std::vector<std::string> pages;
    for (const auto& turn : regatta.m_turns)
        pages.push_back(BuildHtmlRacePage(*turn, "ergebnis"));
    pages.push_back(BuildHtmlStandingsPage(regatta, "ergebnis", kClasses));
    return pages;
}

// The finished pages cut before every tag and after every line end.
std::vector<std::string_view> Pieces(const std::vector<std::string>& pages) {
    std::vector<std::string_view> pieces;
    for (const std::string& page : pages) {
        std::size_t start = 0;
        for (std::size_t i = 1; i <= page.size(); ++i)
            if (i == page.size() || page[i] == '<' || page[i - 1] == '\n') {
                pieces.push_back(std::string_view(page).substr(start, i - start));
                start = i;
            }
    }
    return pieces;
}

// The yardstick: the same bytes appended piece by piece to fresh strings,
// one per page.
std::size_t AppendPages(const std::vector<std::string_view>& pieces) {
    return AppendPieces(pieces, pieces.size() / (kRaces + 1) + 1);
}

void BM_HtmlExport(benchmark::State& state) {
    CRegatta& regatta = LargeRegatta();
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildExport(regatta));
}
BENCHMARK(BM_HtmlExport)->Unit(benchmark::kMillisecond);

void BM_AppendFinishedPieces(benchmark::State& state) {
    const std::vector<std::string> pages = BuildExport(LargeRegatta());
    const std::vector<std::string_view> pieces = Pieces(pages);
    for (auto _ : state)
        benchmark::DoNotOptimize(AppendPages(pieces));
}
BENCHMARK(BM_AppendFinishedPieces)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (!RunRegisteredBenchmarks(argc, argv))
        return 1;

    CRegatta& regatta = LargeRegatta();
    const std::vector<std::string> pages = BuildExport(regatta);
    const std::vector<std::string_view> pieces = Pieces(pages);
    const auto [exporting, appending] =
        AlternatingLeastSeconds([&] { benchmark::DoNotOptimize(BuildExport(regatta)); },
                                [&] { benchmark::DoNotOptimize(AppendPages(pieces)); });
    const double ratio = exporting / appending;
    std::printf("appending %zu pieces of the finished pages: %.0f us\n", pieces.size(),
                appending * 1e6);
    std::printf("html export / append: %.1f (goal <= %.0f)\n", ratio, kGoal);
    return ratio <= kGoal ? 0 : 1;
}
