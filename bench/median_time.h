// The yardstick timing of the benchmarks' summary lines.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

// Median time of `runs` calls of `f`, in seconds.
template <class F> double MedianSeconds(int runs, F&& f) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        f();
        times.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
    return times[static_cast<std::size_t>(runs / 2)];
}
