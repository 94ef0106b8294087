// Scoring and the regatta file at the size of a large event: 300 sailors,
// 40 races of 4 groups. Scoring (points, discards, provisional ranking) must
// stay within 8 times one plain pass over every entry, writing and reading
// the file within 50 times a memcpy of its bytes into memory already in
// use, and adding ten times the sailors to a list within 15 times the time;
// the program prints the ratios with their yardsticks and fails when one is
// exceeded.
#include "bench/large_regatta.h"
#include "bench/median_time.h"
#include "bench/run_benchmarks.h"
#include "platform/archive.h"
#include "regatta/data/file_version.h"
#include "regatta/data/regatta.h"
#include "regatta/data/score_system.h"
#include "tests/support/memory_regatta_settings.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

namespace {

constexpr int kSailors = 300;
constexpr int kRaces = 40;
constexpr int kGroups = 4;
constexpr double kScoringGoal = 8.0;
constexpr double kFileGoal = 50.0;
constexpr double kAddingGoal = 15.0;

// Files of the current version hold their discard tables; these settings
// keep none.
const riz::test::MemoryRegattaSettings kFixedSettings;

// Every race done; places rotate so that points and discards vary.
CRegatta& LargeRegatta() {
    static CRegatta regatta = [] {
        CRegatta r;
        r.m_sailors.AddSailors(MakeSailors(kSailors));
        constexpr int perGroup = kSailors / kGroups;
        AddDoneRaces(r, kRaces, kGroups, perGroup, [&r](CTurnMember& m, int t, int g, int p) {
            const int sailor = (g * perGroup + p + t * 7) % kSailors;
            m.m_pSailor = r.m_sailors.GetAt(sailor);
            m.m_nGroup = static_cast<std::uint8_t>(g);
            m.m_nNextGroup = static_cast<std::uint8_t>(g);
            m.m_nPlace = static_cast<std::int8_t>(p + 1);
            m.m_nPenalty = (sailor + t) % 37 == 0 ? PenaltyDND : PenaltyNone;
            m.m_nPoints = 10 * (p + 1) + 10 * perGroup * g;
        });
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

// Stores into `buffer`, which keeps its memory from one call to the next.
void WriteAndRead(CRegatta& regatta, std::vector<std::uint8_t>& buffer) {
    riz::Archive out = riz::Archive::ForStoring(std::move(buffer));
    out.SetFileVersion(kRegattaFileVersion);
    regatta.Store(out);
    buffer = out.TakeBytes();
    riz::Archive in = riz::Archive::ForLoading(buffer);
    in.SetFileVersion(kRegattaFileVersion);
    CRegatta read;
    read.Load(in, kFixedSettings);
    benchmark::DoNotOptimize(read.m_sailors.GetCount());
}

std::vector<std::uint8_t> FileBytes(CRegatta& regatta) {
    riz::Archive out = riz::Archive::ForStoring();
    out.SetFileVersion(kRegattaFileVersion);
    regatta.Store(out);
    return out.TakeBytes();
}

void BM_ArchiveWriteRead(benchmark::State& state) {
    CRegatta& regatta = LargeRegatta();
    std::vector<std::uint8_t> buffer;
    for (auto _ : state)
        WriteAndRead(regatta, buffer);
}
BENCHMARK(BM_ArchiveWriteRead)->Unit(benchmark::kMillisecond);

// The two halves apart, to see which one a change helps.
void BM_ArchiveWrite(benchmark::State& state) {
    CRegatta& regatta = LargeRegatta();
    std::vector<std::uint8_t> buffer;
    for (auto _ : state) {
        riz::Archive out = riz::Archive::ForStoring(std::move(buffer));
        out.SetFileVersion(kRegattaFileVersion);
        regatta.Store(out);
        buffer = out.TakeBytes();
    }
}
BENCHMARK(BM_ArchiveWrite)->Unit(benchmark::kMicrosecond);

void BM_ArchiveRead(benchmark::State& state) {
    const std::vector<std::uint8_t> bytes = FileBytes(LargeRegatta());
    for (auto _ : state) {
        riz::Archive in = riz::Archive::ForLoading(bytes);
        in.SetFileVersion(kRegattaFileVersion);
        CRegatta read;
        read.Load(in, kFixedSettings);
        benchmark::DoNotOptimize(read.m_sailors.GetCount());
    }
}
BENCHMARK(BM_ArchiveRead)->Unit(benchmark::kMicrosecond);

// The yardstick: copying the file's bytes into memory already in use.
void BM_MemcpyFileBytes(benchmark::State& state) {
    const std::vector<std::uint8_t> bytes = FileBytes(LargeRegatta());
    std::vector<std::uint8_t> copy(bytes.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), bytes.data(), bytes.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_MemcpyFileBytes)->Unit(benchmark::kMicrosecond);

// Building a list of n sailors, each name checked against those before.
void BM_AddSailors(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto sailors = MakeSailors(count);
        CSailorList list;
        state.ResumeTiming();
        list.AddSailors(std::move(sailors));
        benchmark::DoNotOptimize(list.GetCount());
    }
    state.SetComplexityN(count);
}
BENCHMARK(BM_AddSailors)->Arg(1000)->Arg(10000)->Complexity()->Unit(benchmark::kMicrosecond);

// Processor time of adding `count` new sailors to an empty list.
double AddingSeconds(int count) {
    auto sailors = MakeSailors(count);
    CSailorList list;
    const double start = ThreadSeconds();
    list.AddSailors(std::move(sailors));
    const double seconds = ThreadSeconds() - start;
    benchmark::DoNotOptimize(list.GetCount());
    return seconds;
}

} // namespace

int main(int argc, char** argv) {
    if (!RunRegisteredBenchmarks(argc, argv))
        return 1;

    KeepFreedMemory();
    CRegatta& regatta = LargeRegatta();
    const auto [scoring, plain] = AlternatingLeastSeconds(
        [&] { Score(regatta); }, [&] { benchmark::DoNotOptimize(PlainSum(regatta)); });
    const double scoringRatio = scoring / plain;
    std::printf("plain pass over %d entries: %.1f us\n", kSailors * kRaces, plain * 1e6);
    std::printf("scoring / plain pass: %.1f (goal <= %.0f)\n", scoringRatio, kScoringGoal);

    const std::vector<std::uint8_t> bytes = FileBytes(regatta);
    std::vector<std::uint8_t> copy(bytes.size());
    std::vector<std::uint8_t> buffer;
    const auto [file, copying] =
        AlternatingLeastSeconds([&] { WriteAndRead(regatta, buffer); },
                                [&] {
                                    std::memcpy(copy.data(), bytes.data(), bytes.size());
                                    benchmark::ClobberMemory();
                                });
    const double fileRatio = file / copying;
    std::printf("memcpy of the file's %zu bytes: %.1f us\n", bytes.size(), copying * 1e6);
    std::printf("write+read / memcpy: %.0f (goal <= %.0f)\n", fileRatio, kFileGoal);

    // Ten times the sailors may cost at most 15 times as much (linear: 10).
    const auto [small, large] = AlternatingLeast(
        15, 3, [] { return AddingSeconds(1000); }, [] { return AddingSeconds(10000); });
    const double addingRatio = large / small;
    std::printf("adding 1000 sailors: %.0f us\n", small * 1e6);
    std::printf("adding 10000 / 1000 sailors: %.1f (goal <= %.0f)\n", addingRatio, kAddingGoal);
    return scoringRatio <= kScoringGoal && fileRatio <= kFileGoal && addingRatio <= kAddingGoal ? 0
                                                                                                : 1;
}
