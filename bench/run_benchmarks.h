// The start of every benchmark program's main: the registered benchmarks run
// as the library's own main would run them, before the summary line.
#pragma once

#include <benchmark/benchmark.h>

// False when an argument is not the library's.
inline bool RunRegisteredBenchmarks(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return false;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return true;
}
