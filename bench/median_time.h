// The yardstick timing of the benchmarks' summary lines, and the yardstick
// of the text writers.
#pragma once

#include <algorithm>
#include <cstddef>
#include <ctime>
#include <limits>
#include <malloc.h>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The calling thread's processor time in seconds: unlike the wall clock it
// does not count the time other programs on a busy machine take.
inline double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Reading this clock is a system call that takes microseconds on a virtual
// machine, so a time sample covers as many calls as last a millisecond: a
// yardstick of a few microseconds would otherwise mostly measure the clock.
// Answers that number of calls (at least one); `f` runs once for it, which
// also warms it up.
template <class F> int CallsPerSample(F& f) {
    constexpr double kShortestSample = 1e-3;
    const double start = ThreadSeconds();
    f();
    const double once = ThreadSeconds() - start;
    return once >= kShortestSample ? 1
                                   : static_cast<int>(kShortestSample / std::max(once, 1e-7)) + 1;
}

// Processor seconds per call of `f`, timed over `calls` calls.
template <class F> double BatchSeconds(F& f, int calls) {
    const double start = ThreadSeconds();
    for (int call = 0; call < calls; ++call)
        f();
    return (ThreadSeconds() - start) / calls;
}

// Median processor time of one call of `f`, in seconds, from `runs` samples.
template <class F> double MedianSeconds(int runs, F&& f) {
    const int calls = CallsPerSample(f);
    std::vector<double> times;
    for (int i = 0; i < runs; ++i)
        times.push_back(BatchSeconds(f, calls));
    std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
    return times[static_cast<std::size_t>(runs / 2)];
}

// Freed memory stays with the program, as in one that has been running for
// a while: otherwise every large run pays the system again for the pages
// the previous one gave back, which is not the code's cost.
inline void KeepFreedMemory() {
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 32 << 20); // the largest glibc takes
}

// The median of `values` (not empty).
inline double Median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// What `measureFirst` and `measureSecond` answer (a time or a cost),
// measured in alternating blocks so that other load on the machine meets
// both; each block starts with a run that is not counted, so that each finds
// the memory of its own size set up. Blocks follow each other for at least
// `blocks` blocks and a second of processor time (at most 20 times
// `blocks`). Answers the least value of each: on a busy machine other
// programs only ever add time, in phases that outlast many blocks (a shared
// cache taken for a while), so that medians of two runs differ by a third
// while the least values repeat.
template <class First, class Second>
std::pair<double, double> AlternatingLeast(int blocks, int runsPerBlock, First&& measureFirst,
                                           Second&& measureSecond) {
    constexpr double kShortestSeconds = 1.0;
    const double start = ThreadSeconds();
    double first = std::numeric_limits<double>::infinity();
    double second = first;
    for (int block = 0; block < 20 * blocks; ++block) {
        if (block >= blocks && ThreadSeconds() - start >= kShortestSeconds)
            break;
        measureFirst();
        for (int run = 0; run < runsPerBlock; ++run)
            first = std::min(first, measureFirst());
        measureSecond();
        for (int run = 0; run < runsPerBlock; ++run)
            second = std::min(second, measureSecond());
    }
    return {first, second};
}

// The processor seconds per call of `first` and of `second`, the task and
// its yardstick of a summary line, measured in alternating blocks (the
// least of each, as above).
template <class First, class Second>
std::pair<double, double> AlternatingLeastSeconds(First&& first, Second&& second, int blocks = 15,
                                                  int runsPerBlock = 3) {
    const int firstCalls = CallsPerSample(first);
    const int secondCalls = CallsPerSample(second);
    return AlternatingLeast(
        blocks, runsPerBlock, [&] { return BatchSeconds(first, firstCalls); },
        [&] { return BatchSeconds(second, secondCalls); });
}

// The finished text appended in the pieces a writer hands out, to fresh
// strings of `piecesPerText` pieces each (all to one string when 0): what a
// writer costs at the least. Returns the bytes appended.
inline std::size_t AppendPieces(std::span<const std::string_view> pieces,
                                std::size_t piecesPerText = 0) {
    std::size_t total = 0;
    std::string out;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (piecesPerText != 0 && i % piecesPerText == 0) {
            total += out.size();
            out = std::string();
        }
        out += pieces[i];
    }
    return total + out.size();
}
