#pragma once
// Room for the small objects a battle's buffs make and drop in numbers (the
// instructions, their sets and function executors with their trigger and
// condition lists, the buff commands and their data): a block given back is
// kept, by its size rounded up to 16 bytes, for the next object of that size,
// so a wave set up after another takes its room from the waves before it
// instead of the heap. What is made in it is made and destroyed as before;
// only where its bytes come from changes. Main thread only, as the battle.
//
//   std::shared_ptr<BattleInst> set = MakePooled<BattleInst>(process, instruction, scope);
//   PooledVector<EBattleInstTrigger> triggers;   // a vector whose room comes from here
//
// In a build with the address sanitizer every block comes from the heap and
// goes back to it, so a use after free is still found.
#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace rulepool {

constexpr std::size_t kGrain = 16;
constexpr std::size_t kLargest = 512;  // bigger blocks come from the heap
constexpr std::size_t kKeptPerSize = 4096;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooling = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooling = false;
#else
constexpr bool kPooling = true;
#endif
#else
constexpr bool kPooling = true;
#endif

struct FreeBlock {
    FreeBlock* next;
};

struct SizeList {
    FreeBlock* head = nullptr;
    std::size_t count = 0;
};

// One list per size; never destroyed, as a block may come back at exit.
inline SizeList* Lists() {
    static SizeList lists[kLargest / kGrain];
    return lists;
}

inline bool Pooled(std::size_t bytes, std::size_t align) {
    return kPooling && bytes != 0 && bytes <= kLargest && align <= alignof(std::max_align_t);
}

inline void* Take(std::size_t bytes, std::size_t align) {
    if (!Pooled(bytes, align)) return ::operator new(bytes);
    const std::size_t slot = (bytes - 1) / kGrain;
    SizeList& list = Lists()[slot];
    if (FreeBlock* block = list.head) {
        list.head = block->next;
        --list.count;
        return block;
    }
    return ::operator new((slot + 1) * kGrain);
}

inline void Give(void* pointer, std::size_t bytes, std::size_t align) noexcept {
    if (pointer == nullptr) return;
    if (!Pooled(bytes, align)) {
        ::operator delete(pointer);
        return;
    }
    SizeList& list = Lists()[(bytes - 1) / kGrain];
    if (list.count >= kKeptPerSize) {
        ::operator delete(pointer);
        return;
    }
    list.head = ::new (pointer) FreeBlock{list.head};
    ++list.count;
}

}  // namespace rulepool

template <class T>
class RuleAllocator {
public:
    using value_type = T;

    RuleAllocator() noexcept = default;
    template <class U>
    RuleAllocator(const RuleAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
        return static_cast<T*>(rulepool::Take(n * sizeof(T), alignof(T)));
    }
    void deallocate(T* pointer, std::size_t n) noexcept { rulepool::Give(pointer, n * sizeof(T), alignof(T)); }

    template <class U>
    bool operator==(const RuleAllocator<U>&) const noexcept {
        return true;
    }
};

template <class T>
using PooledVector = std::vector<T, RuleAllocator<T>>;

// std::make_shared with the object and its count in one pooled block.
template <class T, class... Args>
std::shared_ptr<T> MakePooled(Args&&... args) {
    return std::allocate_shared<T>(RuleAllocator<T>{}, std::forward<Args>(args)...);
}
