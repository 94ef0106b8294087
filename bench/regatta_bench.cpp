// Scoring and the regatta file at the size of a large event: 300 sailors,
// 40 races of 4 groups. Scoring (points, discards, provisional ranking) must
// stay within 20 times one plain pass over every entry; the program prints
// the ratio and fails when it is exceeded.
#include "bench/median_time.h"
#include "platform/archive.h"
#include "regatta/data/file_version.h"
#include "regatta/data/regatta.h"
#include "regatta/data/score_system.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace {

constexpr int kSailors = 300;
constexpr int kRaces = 40;
constexpr int kGroups = 4;
constexpr double kAllowedRatio = 20.0;

// Every race done; places rotate so that points and discards vary.
CRegatta& LargeRegatta() {
    static CRegatta regatta = [] {
        CRegatta r;
        for (int i = 0; i < kSailors; ++i) {
            auto s = std::make_unique<CSailor>();
            s->m_strName = "Segler" + std::to_string(i);
            s->m_strVorname = "Vorname";
            s->m_strSailNo = std::to_string(1000 + i);
            s->m_nLot = i + 1;
            r.m_sailors.AddSailor(std::move(s));
        }
        const int perGroup = kSailors / kGroups;
        for (int t = 0; t < kRaces; ++t) {
            auto turn = std::make_unique<CTurn>();
            turn->m_nNumber = t;
            for (int g = 0; g < kGroups; ++g) {
                auto group = std::make_unique<CTurnGroup>();
                group->m_nIndex = g;
                group->m_bDone = true;
                for (int p = 0; p < perGroup; ++p) {
                    const int sailor = (g * perGroup + p + t * 7) % kSailors;
                    auto m = std::make_unique<CTurnMember>();
                    m->m_pSailor = r.m_sailors.GetAt(sailor);
                    m->m_nGroup = static_cast<std::uint8_t>(g);
                    m->m_nNextGroup = static_cast<std::uint8_t>(g);
                    m->m_nPlace = static_cast<std::int8_t>(p + 1);
                    m->m_nPenalty = (sailor + t) % 37 == 0 ? PenaltyDND : PenaltyNone;
                    m->m_nPoints = 10 * (p + 1) + 10 * perGroup * g;
                    group->AddMember(std::move(m));
                }
                turn->AddGroup(std::move(group));
            }
            r.m_turns.AddTail(std::move(turn));
        }
        return r;
    }();
    return regatta;
}

void Score(CRegatta& regatta) {
    regatta.CalculatePoints();
    CSailorPtrList standings = regatta.GetSailors(true, false, false);
    regatta.RankSailors(true, standings);
    benchmark::DoNotOptimize(standings.data());
}

// The yardstick: one pass that adds up every entry's points.
long long PlainSum(const CRegatta& regatta) {
    long long sum = 0;
    for (const auto& turn : regatta.m_turns)
        for (const auto& group : turn->m_groups)
            for (const auto& member : group->m_members)
                sum += member->m_nPoints;
    return sum;
}

void BM_ScoreAndRank(benchmark::State& state) {
    CRegatta& regatta = LargeRegatta();
    for (auto _ : state)
        Score(regatta);
}
BENCHMARK(BM_ScoreAndRank)->Unit(benchmark::kMicrosecond);

void BM_PlainSum(benchmark::State& state) {
    const CRegatta& regatta = LargeRegatta();
    for (auto _ : state)
        benchmark::DoNotOptimize(PlainSum(regatta));
}
BENCHMARK(BM_PlainSum)->Unit(benchmark::kMicrosecond);

void BM_ArchiveWriteRead(benchmark::State& state) {
    CRegatta& regatta = LargeRegatta();
    g_nFileVersion = kRegattaFileVersion;
    for (auto _ : state) {
        riz::Archive out = riz::Archive::ForStoring();
        regatta.Serialize(out);
        const std::vector<std::uint8_t> bytes = out.TakeBytes();
        riz::Archive in = riz::Archive::ForLoading(bytes);
        CRegatta read;
        read.Serialize(in);
        benchmark::DoNotOptimize(read.m_sailors.GetCount());
    }
}
BENCHMARK(BM_ArchiveWriteRead)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    CRegatta& regatta = LargeRegatta();
    const double scoring = MedianSeconds(51, [&] { Score(regatta); });
    const double plain = MedianSeconds(51, [&] { benchmark::DoNotOptimize(PlainSum(regatta)); });
    const double ratio = scoring / plain;
    std::printf("scoring / plain pass: %.1f (allowed %.0f)\n", ratio, kAllowedRatio);
    return ratio <= kAllowedRatio ? 0 : 1;
}
