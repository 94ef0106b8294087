/*
 * Measures heap use for tests. Except under AddressSanitizer, global operator new and new[] add
 * each request to a total and raise the largest size while an AllocationScope is alive. Its
 * constructor resets both global atomics before counting; the destructor stops counting. Every
 * delete frees with std::free.
 */
#include "tests/support/allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<bool> g_counting{false};
std::atomic<std::size_t> g_largestAllocation{0};
std::atomic<std::size_t> g_allocatedBytes{0};
} // namespace

namespace riz::test {

AllocationScope::AllocationScope() {
    g_largestAllocation = 0;
    g_allocatedBytes = 0;
    g_counting = true;
}

AllocationScope::~AllocationScope() {
    g_counting = false;
}

std::size_t AllocationScope::Largest() {
    return g_largestAllocation;
}

std::size_t AllocationScope::Total() {
    return g_allocatedBytes;
}

} // namespace riz::test

#if !defined(__SANITIZE_ADDRESS__)
namespace {
void* CountedAllocation(std::size_t size) {
    if (g_counting) {
        g_allocatedBytes += size;
        std::size_t largest = g_largestAllocation;
        // On failure the exchange reloads `largest`; the loop ends once the stored value is at
        // least `size`.
        while (size > largest && !g_largestAllocation.compare_exchange_weak(largest, size)) {
        }
    }
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
} // namespace

void* operator new(std::size_t size) {
    return CountedAllocation(size);
}
void* operator new[](std::size_t size) {
    return CountedAllocation(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
#endif
