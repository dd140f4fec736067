#include "engine/BlockPool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

using engine::detail::BlockPool;

namespace {

char* Take(BlockPool& pool, std::size_t size) { return static_cast<char*>(pool.Take(size)); }

}  // namespace

TEST(BlockPoolTest, BlocksAskedForOneAfterTheOtherLieSideBySideWhateverTheirSizes) {
    BlockPool pool(1024, 64 * 1024, BlockPool::Pages::Plain);
    char* a = Take(pool, 24);
    char* b = Take(pool, 40);
    char* c = Take(pool, 16);
    char* d = Take(pool, 1);
    EXPECT_EQ(b, a + 32);
    EXPECT_EQ(c, b + 48);
    EXPECT_EQ(d, c + 16);
    char* none = Take(pool, 0);  // a block of its own too
    EXPECT_EQ(none, d + 16);
    EXPECT_EQ(Take(pool, 16), none + 16);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(a) % BlockPool::kGrain, 0u);
    EXPECT_EQ(pool.chunks(), 1u);
}

TEST(BlockPoolTest, AFreedBlockServesTheNextBlockOfItsSizeOnly) {
    BlockPool pool(1024, 64 * 1024, BlockPool::Pages::Plain);
    char* a = Take(pool, 40);
    char* b = Take(pool, 100);
    pool.Give(a, 40);
    char* other = Take(pool, 64);  // another size: a new block
    EXPECT_NE(other, a);
    EXPECT_EQ(Take(pool, 33), a);  // 33 to 48 bytes share the step
    EXPECT_NE(Take(pool, 40), a);
    pool.Give(b, 100);
    EXPECT_EQ(Take(pool, 112), b);
}

TEST(BlockPoolTest, WhatAChunkCannotHoldStartsTheNextAndItsRestIsKeptForItsSize) {
    BlockPool pool(2048, 4096, BlockPool::Pages::Plain);
    char* first = Take(pool, 2048);
    Take(pool, 1536);  // 512 bytes left in the chunk
    char* next = Take(pool, 1024);
    EXPECT_EQ(pool.chunks(), 2u);
    EXPECT_TRUE(next < first || next >= first + 4096);
    EXPECT_EQ(Take(pool, 512), first + 3584);
    EXPECT_EQ(Take(pool, 512), next + 1024);
}

TEST(BlockPoolTest, SizesAboveTheLargestComeFromTheHeap) {
    BlockPool pool(64, 4096, BlockPool::Pages::Plain);
    char* big = Take(pool, 65);
    std::memset(big, 7, 65);
    EXPECT_EQ(pool.chunks(), 0u);
    pool.Give(big, 65);
    // With no largest size every block is the heap's (the sanitizer build's pools).
    BlockPool heap(0, 0, BlockPool::Pages::Plain);
    char* one = Take(heap, 8);
    char* none = Take(heap, 0);
    EXPECT_NE(one, none);
    EXPECT_EQ(heap.chunks(), 0u);
    heap.Give(one, 8);
    heap.Give(none, 0);
}

TEST(BlockPoolTest, AHugePageChunkStartsOnAHugePageAndIsWholeWhateverTheSystemAllows) {
    BlockPool pool(4096, BlockPool::kHugePage, BlockPool::Pages::Huge);
    char* a = Take(pool, 16);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(a) % BlockPool::kHugePage, 0u);
    std::memset(a, 1, BlockPool::kHugePage);  // the whole chunk is there to write
    EXPECT_EQ(pool.chunks(), 1u);
    EXPECT_LE(pool.hugeChunks(), 1u);
    // The rest holds 511 blocks of 4 KB; the next starts a chunk on a
    // boundary of its own.
    for (int i = 0; i < 511; ++i) Take(pool, 4096);
    EXPECT_EQ(pool.chunks(), 1u);
    char* b = Take(pool, 4096);
    EXPECT_EQ(pool.chunks(), 2u);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(b) % BlockPool::kHugePage, 0u);
}
