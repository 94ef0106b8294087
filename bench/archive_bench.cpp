// Writing and reading archives of 100,000 strings and objects.
#include "platform/archive.h"

#include <benchmark/benchmark.h>

namespace {

// A record that stores its number, its name and then its partner object, and loads them back in
// that same order. The partner is loaded as a reference. Loading must mirror the store order
// exactly, because swapping any two steps would shift every field read after them.
class BenchRecord : public riz::Serializable {
    RIZ_DECLARE_SERIAL(BenchRecord)
public:
    std::int32_t number = 0;
    std::string name = "Müller";
    BenchRecord* partner = nullptr;
    void Serialize(riz::Archive& ar) override {
        if (ar.IsStoring()) {
            ar << number << name;
            ar.WriteObject(partner);
        } else {
            ar >> number >> name;
            partner = ar.ReadReference<BenchRecord>();
        }
    }
};
RIZ_IMPLEMENT_SERIAL(BenchRecord, riz::Serializable, 1)

constexpr int kCount = 100000;

std::vector<BenchRecord> MakeRecords() {
    // Record i points at record i - 1, so record 0 has no partner and the others form one chain.
    // Returning the vector moves its buffer, so those pointers stay valid for the caller.
    std::vector<BenchRecord> records(kCount);
    for (int i = 0; i < kCount; ++i) {
        records[i].number = i;
        records[i].partner = i > 0 ? &records[i - 1] : nullptr;
    }
    return records;
}

std::vector<std::uint8_t> StoreRecords(const std::vector<BenchRecord>& records) {
    riz::Archive ar = riz::Archive::ForStoring();
    // The count goes first so the loader knows how many objects follow. Then all the objects are
    // written, and after them all the names.
    ar.WriteCount(kCount);
    for (const auto& r : records)
        ar.WriteObject(&r);
    for (const auto& r : records)
        ar << r.name;
    return ar.TakeBytes();
}

void BM_StoreStringsAndObjects(benchmark::State& state) {
    auto records = MakeRecords();
    for (auto _ : state)
        benchmark::DoNotOptimize(StoreRecords(records));
    // Each record counts twice, once as an object and once as a string, so one iteration is
    // 200,000 items.
    state.SetItemsProcessed(state.iterations() * kCount * 2);
}
BENCHMARK(BM_StoreStringsAndObjects)->Unit(benchmark::kMillisecond);

void BM_LoadStringsAndObjects(benchmark::State& state) {
    // The bytes are built once, outside the timed loop, so only loading is measured.
    auto bytes = StoreRecords(MakeRecords());
    for (auto _ : state) {
        riz::Archive ar = riz::Archive::ForLoading(bytes);
        std::uint32_t count = ar.ReadCount();
        std::vector<std::unique_ptr<BenchRecord>> loaded;
        loaded.reserve(count);
        for (std::uint32_t i = 0; i < count; ++i)
            loaded.push_back(ar.ReadOwned<BenchRecord>());
        std::string s;
        // The strings are read after all the objects, matching the order StoreRecords wrote them.
        // Each string overwrites s.
        for (std::uint32_t i = 0; i < count; ++i)
            ar >> s;
        benchmark::DoNotOptimize(loaded);
    }
    state.SetItemsProcessed(state.iterations() * kCount * 2);
}
BENCHMARK(BM_LoadStringsAndObjects)->Unit(benchmark::kMillisecond);

} // namespace
