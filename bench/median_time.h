// The yardstick timing of the benchmarks' summary lines.
#pragma once

#include <algorithm>
#include <cstddef>
#include <ctime>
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
