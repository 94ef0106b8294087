/*
 * Stops the process with a message on stderr when a promised property of input handling does not
 * hold.
 */
#include "fuzz/workouts.h"

#include <cstdio>
#include <cstdlib>

namespace workout {

void CheckInputHandling(bool holds, const char* what) {
    if (holds)
        return;
    std::fprintf(stderr, "input handling broke its promise: %s\n", what);
    std::abort();
}

} // namespace workout
