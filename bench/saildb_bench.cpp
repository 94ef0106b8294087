// The sailor database at the size of a large club federation. Reading and
// writing 10,000 records in memory must stay within 3 times copying the same
// records in memory (what owning them costs at the least); sorting the rows
// must grow at most 6 times from 2,500 to 10,000 records, and typing one
// character into a record's field (which sorts the rows again and rebuilds
// the club list) at most 5 times. The program prints the three ratios and
// fails when one is exceeded.
#include "bench/median_time.h"
#include "platform/folders.h"
#include "regatta/database/sailor_database_model.h"
#include "regatta/database/sailor_db.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <vector>

namespace {

constexpr int kLarge = 10000;
constexpr int kSmall = 2500;
constexpr double kReadWriteRatio = 3.0;
constexpr double kSortRatio = 6.0;
constexpr double kTypingRatio = 5.0;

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

// The same records as values, for the yardstick.
const std::vector<CSailorDB>& RecordValues() {
    static const std::vector<CSailorDB> values = [] {
        const CSailorDBList records = MakeRecords(kLarge);
        std::vector<CSailorDB> copied;
        for (const CSailorDB* record : records)
            copied.push_back(*record);
        return copied;
    }();
    return values;
}

// The yardstick: a deep copy of the records, made and freed as ReadWrite
// makes and frees its list.
void CopyRecords(const std::vector<CSailorDB>& values) {
    const std::vector<CSailorDB> copy = values;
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

void BM_CopyRecords(benchmark::State& state) {
    for (auto _ : state)
        CopyRecords(RecordValues());
}
BENCHMARK(BM_CopyRecords)->Unit(benchmark::kMicrosecond);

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

} // namespace

int main(int argc, char** argv) {
    KeepFreedMemory();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const std::string& bytes = FileBytes();
    const std::vector<CSailorDB>& values = RecordValues();
    const auto [readWrite, copying] =
        AlternatingLeastSeconds([&] { ReadWrite(bytes); }, [&] { CopyRecords(values); });
    const double ioRatio = readWrite / copying;
    std::printf("copy of %zu records: %.1f us\n", values.size(), copying * 1e6);
    std::printf("saildb read+write / record copy: %.1f (goal ≤ %.0f)\n", ioRatio, kReadWriteRatio);

    SailorDatabaseModel& small = ModelOf(kSmall);
    SailorDatabaseModel& large = ModelOf(kLarge);
    // Each sort takes microseconds: twice the usual blocks keep the median
    // steady on a busy machine.
    const auto [sortLarge, sortSmall] =
        AlternatingLeastSeconds([&] { SortTwice(large); }, [&] { SortTwice(small); }, 30);
    const double sortRatio = sortLarge / sortSmall;
    std::printf("saildb sort 2,500→10,000: %.1f (goal ≤ %.0f)\n", sortRatio, kSortRatio);

    small.Sort(0);
    large.Sort(0);
    const auto [typeLarge, typeSmall] =
        AlternatingLeastSeconds([&] { TypeCharacter(large); }, [&] { TypeCharacter(small); });
    const double typeRatio = typeLarge / typeSmall;
    std::printf("saildb typing 2,500→10,000: %.1f (goal ≤ %.0f)\n", typeRatio, kTypingRatio);

    return ioRatio <= kReadWriteRatio && sortRatio <= kSortRatio && typeRatio <= kTypingRatio ? 0
                                                                                              : 1;
}
