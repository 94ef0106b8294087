// Building the live upload's five files for a large event (1,000 sailors,
// 60 races of 10 groups) into memory, against appending the finished output
// to a string in the same piece sizes; neither touches the file system. The
// building must stay within 10 times the appending; the program prints the
// ratio and fails when it is exceeded.
#include "bench/large_regatta.h"
#include "bench/median_time.h"
#include "bench/run_benchmarks.h"
#include "regatta/data/regatta.h"
#include "regatta/upload/json_writer.h"
#include "regatta/upload/upload_data.h"
#include "regatta/upload/upload_files.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kSailors = 1000;
constexpr int kRaces = 60;
constexpr int kGroups = 10;
constexpr double kAllowedRatio = 10.0;

// Every race done; places rotate, and some entries carry a penalty.
const UploadRegatta& LargeUpload() {
    static const UploadRegatta data = [] {
        CRegatta r;
        r.m_strTitle = "Großer Preis";
        std::vector<std::unique_ptr<CSailor>> sailors = MakeSailors(kSailors);
        for (int i = 0; i < kSailors; ++i) {
            sailors[i]->m_strClub = "Segelclub Überlingen";
            sailors[i]->m_nTotal = 10 * i;
        }
        r.m_sailors.AddSailors(std::move(sailors));
        constexpr int perGroup = kSailors / kGroups;
        AddDoneRaces(r, kRaces, kGroups, perGroup, [&r](CTurnMember& member, int t, int g, int m) {
            member.m_pSailor = r.m_sailors.GetAt(g * perGroup + m);
            member.m_nPlace = static_cast<std::int8_t>((m + t) % perGroup + 1);
            member.m_nPoints = 10 * member.m_nPlace;
            member.m_nPenalty = m % 17 == 0 ? PenaltyDNF : PenaltyNone;
            member.m_nNextGroup = static_cast<std::uint8_t>((g + m) % kGroups);
        });
        return CopyRegattaForUpload(r);
    }();
    return data;
}

std::string BuildAll(const UploadRegatta& data) {
    std::string out;
    StringJsonSink sink(out);
    JsonWriter writer(sink);
    for (UploadFile file : kUploadFiles)
        WriteUploadFile(file, data, writer);
    return out;
}

// The sizes of the pieces the writer hands its sink.
class PieceSizes : public JsonSink {
public:
    void Write(std::string_view bytes) override { sizes.push_back(bytes.size()); }
    std::vector<std::size_t> sizes;
};

// The finished output cut into the pieces the writer handed out.
std::vector<std::string_view> Pieces(const UploadRegatta& data, std::string_view output) {
    PieceSizes sink;
    JsonWriter writer(sink);
    for (UploadFile file : kUploadFiles)
        WriteUploadFile(file, data, writer);
    std::vector<std::string_view> pieces;
    std::size_t offset = 0;
    for (std::size_t size : sink.sizes) {
        pieces.push_back(output.substr(offset, size));
        offset += size;
    }
    return pieces;
}

void BM_BuildFiveFiles(benchmark::State& state) {
    const UploadRegatta& data = LargeUpload();
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildAll(data));
}
BENCHMARK(BM_BuildFiveFiles)->Unit(benchmark::kMillisecond);

void BM_AppendFinishedOutput(benchmark::State& state) {
    const std::string output = BuildAll(LargeUpload());
    const std::vector<std::string_view> pieces = Pieces(LargeUpload(), output);
    for (auto _ : state)
        benchmark::DoNotOptimize(AppendPieces(pieces));
}
BENCHMARK(BM_AppendFinishedOutput)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (!RunRegisteredBenchmarks(argc, argv))
        return 1;

    const UploadRegatta& data = LargeUpload();
    const std::string output = BuildAll(data);
    const std::vector<std::string_view> pieces = Pieces(data, output);
    const auto [build, append] =
        AlternatingLeastSeconds([&] { benchmark::DoNotOptimize(BuildAll(data)); },
                                [&] { benchmark::DoNotOptimize(AppendPieces(pieces)); });
    const double ratio = build / append;
    std::printf("json build / append: %.1f (goal ≤ %.0f)\n", ratio, kAllowedRatio);
    return ratio <= kAllowedRatio ? 0 : 1;
}
