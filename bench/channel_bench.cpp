// The channel search against its literal, exponential form. Summary lines:
// the literal search over the program's on 10 sailors sharing 9 crystals
// (goal at least 1000), the program's time from 50 to 200 sailors with 5
// crystals over 30 channels (goal at most 16, i.e. quadratic), and whether
// both give the same slots for 40 sailors who can all be placed. Fails when
// a goal is missed.
#include "bench/median_time.h"
#include "bench/run_benchmarks.h"
#include "regatta/data/channel_assignment.h"
#include "tests/support/literal_channel_search.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>
#include <vector>

namespace {

// The band number given to every sailor and passed to both searches.
constexpr int kBand = 35;
// The literal search on TenOnNine must take at least 1000 times as long as the pruned one.
constexpr double kSpeedGoal = 1000.0;
// 200 sailors are four times 50, so a quadratic cost grows by 4 x 4 = 16.
constexpr double kGrowthGoal = 16.0;

// Ignores all progress reports and never asks to cancel, so AssignBand always runs to its end
// without any display.
class NullSink : public ChannelProgressSink {
public:
    void SetSailorCount(int) override {}
    void SetPossible(double) override {}
    void SetSteps(int) override {}
    void SetProgress(int) override {}
    void SetProblemText(const std::string&) override {}
    void FillUnplaced(const CSailorPtrList&) override {}
    void SetBandDone(int) override {}
    void RefreshProgress() override {}
    bool IsCancelRequested() const override { return false; }
    void Finish(bool) override {}
};

// A band of sailors with the given crystals, and its slots before any search.
class Band {
public:
    // Sailor i is named "S<i>", and its crystals fill its channel slots from slot 0 upward. Once
    // every sailor is added, the channels are copied into m_before as the starting state.
    explicit Band(const std::vector<std::vector<int>>& crystals) {
        for (std::size_t i = 0; i < crystals.size(); ++i) {
            auto sailor = std::make_unique<CSailor>();
            sailor->m_strName = "S" + std::to_string(i);
            sailor->m_nBand = kBand;
            for (std::size_t slot = 0; slot < crystals[i].size(); ++slot)
                sailor->m_nChannels[slot] = crystals[i][slot];
            m_list.AddSailor(std::move(sailor));
        }
        for (const auto& sailor : m_list)
            m_before.push_back(sailor->m_nChannels);
    }
    // A search writes its result into m_nChannels, so every run first restores the copy in
    // m_before. Without this, each timed run would start from the previous run's result. Index i
    // matches the order of construction.
    const CSailorList& Reset() {
        for (int i = 0; i < m_list.GetCount(); ++i)
            m_list.GetAt(i)->m_nChannels = m_before[static_cast<std::size_t>(i)];
        return m_list;
    }
    // A copy of every sailor's current slots, used to compare the results of the two searches.
    std::vector<std::array<std::int32_t, CSailor::kChannelSlots>> Slots() const {
        std::vector<std::array<std::int32_t, CSailor::kChannelSlots>> slots;
        for (const auto& sailor : m_list)
            slots.push_back(sailor->m_nChannels);
        return slots;
    }

private:
    CSailorList m_list;
    std::vector<std::array<std::int32_t, CSailor::kChannelSlots>> m_before;
};

std::unique_ptr<Band> MakeBand(const std::vector<std::vector<int>>& crystals) {
    return std::make_unique<Band>(crystals);
}

// `sailors` sailors who all own the crystals 1..`crystals`.
std::unique_ptr<Band> SharedCrystals(int sailors, int crystals) {
    // For example, (10, 9) gives ten identical sailors, each owning channels 1 to 9.
    std::vector<int> all;
    for (int c = 1; c <= crystals; ++c)
        all.push_back(c);
    return MakeBand(std::vector<std::vector<int>>(static_cast<std::size_t>(sailors), all));
}

// `sailors` sailors with `crystals` distinct random crystals out of `channels`;
// with `placeable`, sailor i owns channel i + 1, so everyone can be placed.
std::unique_ptr<Band> RandomCrystals(int sailors, int crystals, int channels, bool placeable,
                                     unsigned seed) {
    // The fixed seed gives the same band every time, so the benchmark and main both build
    // identical bands from seed 7.
    std::mt19937 random(seed);
    std::vector<std::vector<int>> all;
    for (int s = 0; s < sailors; ++s) {
        std::vector<int> pool;
        // When placeable is set, sailor s's own channel s + 1 is left out here and put back below,
        // so it is never drawn twice.
        for (int c = 1; c <= channels; ++c)
            if (!placeable || c != s + 1)
                pool.push_back(c);
        std::shuffle(pool.begin(), pool.end(), random);
        // This needs channels - 1 >= crystals, or the pool would grow with zero entries instead of
        // drawn channels.
        pool.resize(static_cast<std::size_t>(placeable ? crystals - 1 : crystals));
        // The own channel goes in at a random index from 0 to crystals - 1. With
        // RandomCrystals(40, 3, 40, true, 11), sailor 5 keeps two of the other 39 channels, and
        // channel 6 lands at index 0, 1 or 2.
        if (placeable)
            pool.insert(pool.begin() + std::uniform_int_distribution<int>(0, crystals - 1)(random),
                        s + 1);
        all.push_back(pool);
    }
    return MakeBand(all);
}

void Pruned(Band& band) {
    NullSink sink;
    // Reset runs first, so each call searches from the original crystals.
    benchmark::DoNotOptimize(AssignBand(band.Reset(), kBand, sink));
}

void Literal(Band& band) {
    benchmark::DoNotOptimize(riz::test::LiteralAssignBand(band.Reset(), kBand).steps);
}

// Built once and shared by both ten-sailor benchmarks and main. Reuse works because every search
// resets the band first.
Band& TenOnNine() {
    static auto band = SharedCrystals(10, 9);
    return *band;
}

void BM_LiteralTenSailorsNineCrystals(benchmark::State& state) {
    for (auto _ : state)
        Literal(TenOnNine());
}
BENCHMARK(BM_LiteralTenSailorsNineCrystals)->Unit(benchmark::kMillisecond);

void BM_PrunedTenSailorsNineCrystals(benchmark::State& state) {
    for (auto _ : state)
        Pruned(TenOnNine());
}
BENCHMARK(BM_PrunedTenSailorsNineCrystals)->Unit(benchmark::kMicrosecond);

void BM_PrunedFourteenSailorsThirteenCrystals(benchmark::State& state) {
    auto band = SharedCrystals(14, 13);
    for (auto _ : state)
        Pruned(*band);
}
BENCHMARK(BM_PrunedFourteenSailorsThirteenCrystals)->Unit(benchmark::kMicrosecond);

void BM_PrunedFiveCrystalsOverThirtyChannels(benchmark::State& state) {
    auto band = RandomCrystals(static_cast<int>(state.range(0)), 5, 30, false, 7);
    for (auto _ : state)
        Pruned(*band);
}
BENCHMARK(BM_PrunedFiveCrystalsOverThirtyChannels)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Unit(benchmark::kMicrosecond);

void BM_PrunedFortyPlaceableSailors(benchmark::State& state) {
    auto band = RandomCrystals(40, 3, 40, true, 11);
    for (auto _ : state)
        Pruned(*band);
}
BENCHMARK(BM_PrunedFortyPlaceableSailors)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (!RunRegisteredBenchmarks(argc, argv))
        return 1;

    // The literal search is slow, so five runs suffice. The pruned one is fast enough for 501
    // runs.
    const double literal = MedianSeconds(5, [] { Literal(TenOnNine()); });
    const double pruned = MedianSeconds(501, [] { Pruned(TenOnNine()); });
    const double speedRatio = literal / pruned;
    std::printf("literal / pruned: %.0f (goal >= %.0f)\n", speedRatio, kSpeedGoal);

    auto fifty = RandomCrystals(50, 5, 30, false, 7);
    auto twoHundred = RandomCrystals(200, 5, 30, false, 7);
    // The results come back in lambda order, so the 200-sailor time is first.
    const auto [prunedLarge, prunedSmall] =
        AlternatingLeastSeconds([&] { Pruned(*twoHundred); }, [&] { Pruned(*fifty); });
    const double growth = prunedLarge / prunedSmall;
    std::printf("pruned 200 / 50 sailors: %.1f (goal <= %.0f)\n", growth, kGrowthGoal);

    auto forty = RandomCrystals(40, 3, 40, true, 11);
    // Both searches run on the same band, and each resets it first. Comparing the slots therefore
    // checks the same input.
    Literal(*forty);
    const auto literalSlots = forty->Slots();
    Pruned(*forty);
    const bool same = forty->Slots() == literalSlots;
    std::printf("40 placeable sailors, pruned gives the literal result: %s (goal yes)\n",
                same ? "yes" : "no");
    // The run passes only when all three goals hold.
    return speedRatio >= kSpeedGoal && growth <= kGrowthGoal && same ? 0 : 1;
}
