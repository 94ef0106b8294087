// The sailor database at the size of a large club federation. Reading and
// writing 10,000 records in memory must stay within 5 times copying the same
// records in memory (copying the file's bytes with memcpy is no yardstick
// for building 10,000 objects); sorting the rows and typing one character into a record's field
// (which sorts the rows again and rebuilds the club list) must grow at most
// 5 times from 2,500 to 10,000 records. The program prints the three ratios
// and fails when one is exceeded.
#include "platform/folders.h"
#include "regatta/database/sailor_database_model.h"
#include "regatta/database/sailor_db.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <malloc.h>
#include <random>
#include <vector>

namespace {

constexpr int kLarge = 10000;
constexpr int kSmall = 2500;
constexpr double kAllowedRatio = 5.0;

// Names, clubs and channels drawn from a fixed seed, umlauts included.
CSailorDBList MakeRecords(int count) {
    static const char* const syllables[] = {"Mü",  "ler", "Ha", "ber", "Ze", "ll", "ö",
                                            "Sch", "mi",  "dt", "Kä",  "ß",  "an", "Wa"};
    std::mt19937 random(20261213);
    auto word = [&](int parts) {
        std::string text;
        for (int i = 0; i < parts; ++i)
            text += syllables[random() % std::size(syllables)];
        return text;
    };
    std::vector<std::string> clubs; // as many as a large federation has
    for (int i = 0; i < 300; ++i)
        clubs.push_back("Modellsegelclub " + word(2) + " " + std::to_string(i));
    CSailorDBList records;
    for (int i = 0; i < count; ++i) {
        auto record = std::make_unique<CSailorDB>();
        record->m_strName = word(3) + std::to_string(i);
        record->m_strVorname = word(2);
        record->m_strSailNo = "GER " + std::to_string(random() % 1000);
        record->m_strClub = clubs[random() % clubs.size()];
        record->m_nBand = 40;
        for (int c = 0; c < 4; ++c)
            record->m_nChannels[static_cast<std::size_t>(c)] = 61 + c;
        records.AddUnique(std::move(record));
    }
    return records;
}

const std::string& FileBytes() {
    static const std::string bytes = MakeRecords(kLarge).Write();
    return bytes;
}

void ReadWrite(const std::string& bytes) {
    CSailorDBList records;
    records.Read(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    const std::string written = records.Write();
    benchmark::DoNotOptimize(written.data());
}

// The yardstick: copying the records that the file holds, in memory.
const CSailorDBList& Records() {
    static const CSailorDBList records = [] {
        CSailorDBList list;
        const std::string& bytes = FileBytes();
        list.Read(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
        return list;
    }();
    return records;
}

void Copy(const CSailorDBList& records) {
    std::vector<std::unique_ptr<CSailorDB>> copy;
    copy.reserve(static_cast<std::size_t>(records.GetCount()));
    for (const auto& record : records)
        copy.push_back(std::make_unique<CSailorDB>(*record));
    benchmark::DoNotOptimize(copy.data());
}

SailorDatabaseModel& ModelOf(int count) {
    static SailorDatabaseModel small, large;
    SailorDatabaseModel& model = count == kSmall ? small : large;
    if (model.GetRowCount() == 0) {
        const std::string path =
            riz::GetPrivateTempFolder() + "/saildb_bench_" + std::to_string(count) + ".DAT";
        riz::WriteFileAtomically(path, MakeRecords(count).Write());
        model.Load(path);
        std::remove(path.c_str());
    }
    return model;
}

// Alternately by club and by name, so every sort reorders the rows.
void SortTwice(SailorDatabaseModel& model) {
    model.Sort(3);
    model.Sort(0);
}

// One character typed at the end of the middle row's name and taken back.
void TypeCharacter(SailorDatabaseModel& model) {
    for (const char* suffix : {"x", ""}) {
        const int row = model.GetRowCount() / 2;
        CSailorDB values = *model.GetRecord(row);
        if (*suffix)
            values.m_strName += suffix;
        else
            values.m_strName.pop_back();
        model.StoreRecord(row, values);
        benchmark::DoNotOptimize(model.GetClubs().size());
    }
}

void BM_ReadWrite(benchmark::State& state) {
    for (auto _ : state)
        ReadWrite(FileBytes());
}
BENCHMARK(BM_ReadWrite)->Unit(benchmark::kMicrosecond);

void BM_Copy(benchmark::State& state) {
    for (auto _ : state)
        Copy(Records());
}
BENCHMARK(BM_Copy)->Unit(benchmark::kMicrosecond);

void BM_Sort(benchmark::State& state) {
    SailorDatabaseModel& model = ModelOf(static_cast<int>(state.range(0)));
    for (auto _ : state)
        SortTwice(model);
}
BENCHMARK(BM_Sort)->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMicrosecond);

void BM_TypeCharacter(benchmark::State& state) {
    SailorDatabaseModel& model = ModelOf(static_cast<int>(state.range(0)));
    model.Sort(0);
    for (auto _ : state)
        TypeCharacter(model);
}
BENCHMARK(BM_TypeCharacter)->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMicrosecond);

// This thread's processor time in seconds: other programs sharing the
// machine do not count.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Median processor time of `runs` calls of `f`, in seconds.
template <class F> double MedianSeconds(int runs, F&& f) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const double start = ThreadSeconds();
        f();
        times.push_back(ThreadSeconds() - start);
    }
    std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
    return times[static_cast<std::size_t>(runs / 2)];
}

} // namespace

int main(int argc, char** argv) {
    // Large buffers come from the heap and stay there, so that the pages a
    // fresh buffer touches first do not count as the code's time.
    mallopt(M_MMAP_THRESHOLD, 256 << 20);
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const double readWrite = MedianSeconds(51, [] { ReadWrite(FileBytes()); });
    const double copy = MedianSeconds(51, [] { Copy(Records()); });
    const double ioRatio = readWrite / copy;
    std::printf("saildb read+write / copy: %.1f (goal ≤ %.0f)\n", ioRatio, kAllowedRatio);

    SailorDatabaseModel& small = ModelOf(kSmall);
    SailorDatabaseModel& large = ModelOf(kLarge);
    const double sortRatio =
        MedianSeconds(51, [&] { SortTwice(large); }) / MedianSeconds(51, [&] { SortTwice(small); });
    std::printf("saildb sort 2,500→10,000: %.1f (goal ≤ %.0f)\n", sortRatio, kAllowedRatio);

    small.Sort(0);
    large.Sort(0);
    const double typeRatio = MedianSeconds(201, [&] { TypeCharacter(large); }) /
                             MedianSeconds(201, [&] { TypeCharacter(small); });
    std::printf("saildb typing 2,500→10,000: %.1f (goal ≤ %.0f)\n", typeRatio, kAllowedRatio);

    return ioRatio <= kAllowedRatio && sortRatio <= kAllowedRatio && typeRatio <= kAllowedRatio ? 0
                                                                                                : 1;
}
