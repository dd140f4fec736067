/*
 * Hands out small memory blocks cut from large chunks and keeps returned ones in free lists, one
 * per size class, for reuse. Take looks in the class's list first, then cuts from the current
 * chunk, and calls NewChunk when the rest is too short. Sizes over largest_ go straight to
 * operator new and delete. Chunks are released only in the destructor, which ends every block cut
 * from them. No lock is taken here, so callers must keep threads apart.
 */
#include "engine/BlockPool.h"

#include <cstdint>
#include <new>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace engine::detail {

BlockPool::BlockPool(std::size_t largest, std::size_t chunk, Pages pages)
    : largest_(largest), chunkSize_(chunk), pages_(pages), free_(ClassOf(largest) + 1, nullptr) {}

BlockPool::~BlockPool() {
    for (const Chunk& c : chunks_) {
#ifdef __linux__
        if (c.mapped) {
            munmap(c.start, chunkSize_);
            continue;
        }
#endif
        // Must match how NewChunk got the memory: the aligned operator new there needs the aligned
        // delete here.
        if (pages_ == Pages::Huge) ::operator delete(c.start, std::align_val_t{kHugePage});
        else ::operator delete(c.start);
    }
}

std::size_t BlockPool::hugeChunks() const {
    std::size_t n = 0;
    for (const Chunk& c : chunks_) n += c.advised ? 1 : 0;
    return n;
}

void BlockPool::NewChunk() {
    // What is left of the chunk so far is a free block of its size (the
    // blocks are whole steps, and what is left is less than the block that
    // did not fit).
    if (const std::size_t left = static_cast<std::size_t>(end_ - next_) / kGrain; left > 0 && left < free_.size()) {
        auto* b = reinterpret_cast<FreeBlock*>(next_);
        b->next = free_[left];
        free_[left] = b;
    }
    Chunk chunk{nullptr, false, false};
    if (pages_ == Pages::Huge) {
#ifdef __linux__
        // Mapped twice as large, then cut to the huge page boundaries inside.
        void* m = mmap(nullptr, chunkSize_ + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (m != MAP_FAILED) {
            const auto at = reinterpret_cast<std::uintptr_t>(m);
            // Rounds up to a multiple of kHugePage, which must be a power of two for the mask to
            // work. With H for kHugePage and a mapping at 5.25H, start is 6H: 0.75H is unmapped in
            // front and 0.25H behind, which leaves exactly chunkSize_.
            const std::uintptr_t start = (at + kHugePage - 1) & ~(std::uintptr_t{kHugePage} - 1);
            if (start > at) munmap(m, start - at);
            const std::uintptr_t tail = at + chunkSize_ + kHugePage - (start + chunkSize_);
            if (tail > 0) munmap(reinterpret_cast<void*>(start + chunkSize_), tail);
            chunk.start = reinterpret_cast<char*>(start);
            chunk.mapped = true;
#ifdef MADV_HUGEPAGE
            chunk.advised = madvise(chunk.start, chunkSize_, MADV_HUGEPAGE) == 0;
#endif
        }
#endif
        // Also reached when mmap failed, so a chunk of huge pages may still come from operator
        // new.
        if (chunk.start == nullptr)
            chunk.start = static_cast<char*>(::operator new(chunkSize_, std::align_val_t{kHugePage}));
    } else {
        chunk.start = static_cast<char*>(::operator new(chunkSize_));
    }
    chunks_.push_back(chunk);
    next_ = chunk.start;
    end_ = chunk.start + chunkSize_;
}

void* BlockPool::Take(std::size_t size) {
    if (size == 0) size = 1;  // a block of its own all the same
    if (size > largest_) return ::operator new(size);
    const std::size_t c = ClassOf(size);
    if (FreeBlock* b = free_[c]) {
        free_[c] = b->next;
        return b;
    }
    const std::size_t bytes = c * kGrain;
    // No second check follows, so a chunk must have room for a block of the largest class.
    if (static_cast<std::size_t>(end_ - next_) < bytes) NewChunk();
    void* p = next_;
    next_ += bytes;
    return p;
}

// `size` must be the one given to Take: none is stored with the block, and another could put it in
// the wrong class's list or pass it to the wrong deallocator.
void BlockPool::Give(void* p, std::size_t size) noexcept {
    if (p == nullptr) return;
    if (size == 0) size = 1;
    if (size > largest_) {
        ::operator delete(p);
        return;
    }
    const std::size_t c = ClassOf(size);
    auto* b = static_cast<FreeBlock*>(p);
    // The link is written into the block itself, over the caller's old bytes; the block given last
    // is taken first.
    b->next = free_[c];
    free_[c] = b;
}

}  // namespace engine::detail
