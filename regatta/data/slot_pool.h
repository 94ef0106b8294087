// Memory for the many small objects of one size that a regatta creates in
// bulk and frees in bulk, such as its race entries: reading a large regatta
// file makes ten thousands of them, and the general allocator costs more per
// object than reading the object does. Slots are carved from large blocks
// and reused through a free list of the thread that freed them, so no lock
// is taken per object. Blocks are kept until the program ends; free slots
// of a thread that ends stay unused.
#pragma once

#include <cstddef>
#include <new>

#if defined(__has_include)
#if __has_include(<sanitizer/asan_interface.h>)
#include <sanitizer/asan_interface.h>
#endif
#endif
// Free slots are poisoned under AddressSanitizer, so a use after free of a
// pooled object is still found.
#ifndef ASAN_POISON_MEMORY_REGION
#define ASAN_POISON_MEMORY_REGION(addr, size) ((void)(addr), (void)(size))
#define ASAN_UNPOISON_MEMORY_REGION(addr, size) ((void)(addr), (void)(size))
#endif

namespace slot_pool_detail {

// A new block of at least `bytes`, aligned for any object, poisoned; kept
// reachable for the rest of the program.
std::byte* TakeBlock(std::size_t bytes);

} // namespace slot_pool_detail

// Slots of SlotSize bytes, aligned for any object.
template <std::size_t SlotSize> class SlotPool {
    static_assert(SlotSize >= sizeof(void*));
    static_assert(SlotSize % alignof(std::max_align_t) == 0,
                  "every slot is aligned for any object");

public:
    static void* Allocate() {
        State& state = state_;
        if (FreeSlot* slot = state.free) {
            ASAN_UNPOISON_MEMORY_REGION(slot, SlotSize);
            state.free = slot->next;
            return slot;
        }
        if (state.next == state.end) {
            state.next = slot_pool_detail::TakeBlock(kBlockBytes);
            state.end = state.next + kBlockBytes;
        }
        std::byte* slot = state.next;
        state.next += SlotSize;
        ASAN_UNPOISON_MEMORY_REGION(slot, SlotSize);
        return slot;
    }

    static void Free(void* pointer) noexcept {
        State& state = state_;
        auto* slot = static_cast<FreeSlot*>(pointer);
        slot->next = state.free;
        state.free = slot;
        ASAN_POISON_MEMORY_REGION(slot, SlotSize);
    }

private:
    static constexpr std::size_t kBlockBytes = 64 * 1024 / SlotSize * SlotSize;
    struct FreeSlot {
        FreeSlot* next;
    };
    struct State {
        FreeSlot* free = nullptr;
        std::byte* next = nullptr;
        std::byte* end = nullptr;
    };
    static inline constinit thread_local State state_{};
};

// Rounds a class's size up to the pool's slot size.
constexpr std::size_t SlotSizeFor(std::size_t size) {
    constexpr std::size_t align = alignof(std::max_align_t);
    return (size + align - 1) / align * align;
}
