#include "regatta/data/slot_pool.h"

#include <mutex>

namespace slot_pool_detail {

namespace {

// Every block begins with the address of the block taken before it, so all
// blocks stay reachable from one root and leak checkers see no leak.
struct BlockHeader {
    BlockHeader* previous;
};
constexpr std::size_t kHeaderBytes = alignof(std::max_align_t);
static_assert(sizeof(BlockHeader) <= kHeaderBytes);

std::mutex blocksMutex;
BlockHeader* lastBlock = nullptr;

} // namespace

std::byte* TakeBlock(std::size_t bytes) {
    auto* block = static_cast<std::byte*>(::operator new(kHeaderBytes + bytes));
    auto* header = reinterpret_cast<BlockHeader*>(block);
    {
        const std::lock_guard lock(blocksMutex);
        header->previous = lastBlock;
        lastBlock = header;
    }
    std::byte* slots = block + kHeaderBytes;
    ASAN_POISON_MEMORY_REGION(slots, bytes);
    return slots;
}

} // namespace slot_pool_detail
