#pragma once
// Engine-internal: small blocks cut from large chunks in the order they are
// asked for, a freed block kept for the next block of its size (sizes in
// steps of 16 bytes). Blocks asked for one after the other lie side by side,
// whatever their sizes, so what is made together (an object and its
// components) is read together. Sizes above the pool's largest come from the
// heap. One thread per pool, like the engine's handles.
//
// A pool may ask for its chunks on huge pages: each chunk is then laid on a
// huge page boundary and advised so (Linux, where the system allows it; the
// chunk keeps plain pages otherwise, and is an aligned heap block where
// mapping fails), so that walking many objects does not wait on the address
// translation of each one's page.
//
// The engine's own pools (objects, routine frames) take every block from the
// heap in the sanitizer build, so that its checks still see each one: they
// are made with no largest size there (kSanitizedHeap).
#include <cstddef>
#include <vector>

namespace engine::detail {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitizedHeap = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kSanitizedHeap = true;
#else
inline constexpr bool kSanitizedHeap = false;
#endif
#else
inline constexpr bool kSanitizedHeap = false;
#endif

class BlockPool {
public:
    static constexpr std::size_t kGrain = 16;
    static constexpr std::size_t kHugePage = std::size_t{2} << 20;
    enum class Pages { Plain, Huge };

    // `chunk` is a multiple of kHugePage for Pages::Huge.
    BlockPool(std::size_t largest, std::size_t chunk, Pages pages);
    // Returns the chunks: only for a pool none of whose blocks is still used.
    ~BlockPool();
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;

    void* Take(std::size_t size);
    // `size` as asked for when the block was taken.
    void Give(void* p, std::size_t size) noexcept;

    // What it holds: its chunks, and how many of them the system was asked
    // to lay on huge pages.
    std::size_t chunks() const { return chunks_.size(); }
    std::size_t hugeChunks() const;

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    struct Chunk {
        char* start;
        bool mapped;  // from the system's mapping (else from the heap)
        bool advised;
    };
    static std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain; }
    void NewChunk();

    std::size_t largest_;
    std::size_t chunkSize_;
    Pages pages_;
    std::vector<FreeBlock*> free_;  // per class
    std::vector<Chunk> chunks_;
    char* next_ = nullptr;
    char* end_ = nullptr;
};

}  // namespace engine::detail
