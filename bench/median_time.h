// The yardstick timing of the benchmarks' summary lines, and the yardstick
// of the text writers.
#pragma once

#include <algorithm>
#include <cstddef>
#include <ctime>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The calling thread's processor time in seconds: unlike the wall clock it
// does not count the time other programs on a busy machine take.
inline double ThreadSeconds() {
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
