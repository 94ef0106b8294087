// Counts the allocations of the test binary this is linked into while an
// AllocationScope lives, so a test can show that a reader's memory follows
// its input and not the counts and lengths written in it. The sanitizer
// build keeps its own allocator (which refuses huge requests) and counts
// nothing.
#pragma once

#include <cstddef>

namespace riz::test {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kCountingAllocations = false;
#else
inline constexpr bool kCountingAllocations = true;
#endif

// Counts from its construction to its destruction; scopes do not nest.
class AllocationScope {
public:
    AllocationScope();
    ~AllocationScope();
    AllocationScope(const AllocationScope&) = delete;
    AllocationScope& operator=(const AllocationScope&) = delete;

    // The largest single request so far.
    static std::size_t Largest();
    // The sum of all requests so far (frees not subtracted): a bound of the
    // peak.
    static std::size_t Total();
};

} // namespace riz::test
