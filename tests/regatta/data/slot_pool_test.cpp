#include "regatta/data/slot_pool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

namespace {

// A slot size of its own, so no other pooled class shares these slots.
constexpr std::size_t kSlot = 48;
using Pool = SlotPool<kSlot>;

} // namespace

TEST(SlotPoolTest, SlotsAreAlignedApartAndFreedOnesComeFirst) {
    // More slots than one block holds.
    std::vector<void*> slots;
    for (int i = 0; i < 5000; ++i) {
        slots.push_back(Pool::Allocate());
        std::memset(slots.back(), 0xA5, kSlot);
    }
    std::vector<std::uintptr_t> addresses;
    for (void* slot : slots)
        addresses.push_back(reinterpret_cast<std::uintptr_t>(slot));
    std::sort(addresses.begin(), addresses.end());
    for (std::size_t i = 0; i < addresses.size(); ++i) {
        EXPECT_EQ(addresses[i] % alignof(std::max_align_t), 0u) << i;
        if (i > 0) {
            EXPECT_GE(addresses[i] - addresses[i - 1], kSlot) << i;
        }
    }

    Pool::Free(slots[10]);
    Pool::Free(slots[20]);
    EXPECT_EQ(Pool::Allocate(), slots[20]);
    EXPECT_EQ(Pool::Allocate(), slots[10]);
    for (void* slot : slots)
        Pool::Free(slot);
}

// Objects may be freed on another thread than the one that made them; the
// freeing thread uses the slot again.
TEST(SlotPoolTest, SlotFreedOnAnotherThreadIsUsedThere) {
    void* slot = Pool::Allocate();
    void* again = nullptr;
    std::thread([&] {
        Pool::Free(slot);
        again = Pool::Allocate();
        std::memset(again, 0, kSlot);
        Pool::Free(again);
    }).join();
    EXPECT_EQ(again, slot);
}
