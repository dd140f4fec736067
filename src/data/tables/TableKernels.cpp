/*
 * Scans sheet text and hash slots through small kernels, each written once as a plain loop and,
 * where the target has SSE2, once with vector instructions. Two constant sets gather them as
 * function tables with the same signatures. Active() picks one on each call from an atomic flag,
 * which SetPlain() changes and a callback registered with the app clears. The text kernels give
 * bit masks over windows of 64 bytes, bit k standing for byte k. The slot kernels take 0 as an
 * empty slot.
 */
#include "data/tables/TableKernels.h"

#include <atomic>
#include <bit>

#include "engine/App.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {
// ---- plain twins ----
void WindowMarksPlain(const char* p, uint64_t& ends, uint64_t& high) {
    // Reads exactly 64 bytes, so a shorter tail of text is for the caller to handle. For "ab\tc\n"
    // at the start of the window, bits 2 and 4 of `ends` are set.
    ends = 0;
    high = 0;
    for (int k = 0; k < 64; ++k) {
        const uint64_t bit = uint64_t{1} << k;
        if (p[k] == '\t' || p[k] == '\n' || p[k] == '\r') ends |= bit;
        if ((static_cast<unsigned char>(p[k]) & 0x80) != 0) high |= bit;
    }
}

// Writes two words a window: marks[2w] has every cell end, marks[2w + 1] just those that are a
// line end or a tab with a quote right after it. For `a\tb\t"` the ends are bits 1 and 3, the
// stops bit 3 alone.
void BlockMarksPlain(const char* p, size_t windows, uint64_t* marks) {
    for (size_t w = 0; w < windows; ++w, p += 64) {
        uint64_t ends = 0;
        uint64_t stops = 0;
        for (int k = 0; k < 64; ++k) {
            const uint64_t bit = uint64_t{1} << k;
            if (p[k] == '\n' || p[k] == '\r') {
                ends |= bit;
                stops |= bit;
            } else if (p[k] == '\t') {
                ends |= bit;
                // Looks one byte ahead, so for a tab in the last place the byte after the last
                // window must be readable too.
                if (p[k + 1] == '"') stops |= bit;
            }
        }
        marks[2 * w] = ends;
        marks[2 * w + 1] = stops;
    }
}

bool QuoteOrNonAsciiPlain(std::string_view text) {
    for (const char c : text)
        if (c == '"' || (static_cast<unsigned char>(c) & 0x80) != 0) return true;
    return false;
}

// The index of the first empty slot, or -1 when a slot before it bears the tag or none of the
// eight is empty; the caller cannot tell these two apart. Slots after the first empty one do not
// count. `tag` must have no bits outside `tagMask`, or it matches nothing.
int FreeSlotOfEightPlain(const uint32_t* slots, uint32_t tagMask, uint32_t tag) {
    for (int k = 0; k < 8; ++k) {
        if (slots[k] == 0) return k;
        if ((slots[k] & tagMask) == tag) return -1;
    }
    return -1;
}

size_t SlotsInUsePlain(const uint32_t* slots, size_t capacity, uint32_t positionMask, uint32_t rows) {
    size_t used = 0;
    bool bad = false;
    for (size_t i = 0; i < capacity; ++i) {
        const uint32_t slot = slots[i];
        if (slot == 0) continue;
        ++used;
        // The masked bits hold position + 1. With a mask of 0xFF and 3 rows, slot 0x503 is
        // position 2 and passes, 0x504 is position 3 and fails. Masked bits of 0 wrap to the
        // largest value and fail as well.
        if ((slot & positionMask) - 1u >= rows) bad = true;
    }
    // No true count can exceed `capacity`, so capacity + 1 serves as the failure answer.
    return bad ? capacity + 1 : used;
}

#if defined(__SSE2__)
// ---- SSE2 ----
void WindowMarksSse2(const char* p, uint64_t& ends, uint64_t& high) {
    const __m128i tab = _mm_set1_epi8('\t');
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    ends = 0;
    high = 0;
    for (int k = 0; k < 4; ++k) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
        const __m128i e = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, tab), _mm_cmpeq_epi8(v, lf)), _mm_cmpeq_epi8(v, cr));
        // Each load gives 16 bits, shifted to its place in the window: byte 35 is bit 3 of load 2,
        // so bit 32 + 3.
        ends |= static_cast<uint64_t>(static_cast<uint32_t>(_mm_movemask_epi8(e))) << (16 * k);
        // The byte mask collects top bits, which are the non-ASCII marks themselves, so no
        // comparison is needed.
        high |= static_cast<uint64_t>(static_cast<uint32_t>(_mm_movemask_epi8(v))) << (16 * k);
    }
}

void BlockMarksSse2(const char* p, size_t windows, uint64_t* marks) {
    const __m128i tab = _mm_set1_epi8('\t');
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i quote = _mm_set1_epi8('"');
    for (size_t w = 0; w < windows; ++w, p += 64) {
        uint64_t ends = 0;
        uint64_t stops = 0;
        for (int k = 0; k < 4; ++k) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
            // The same 16 places one byte later, which pairs each tab with its follower even
            // across load and window borders. The last load always reads one byte past the last
            // window.
            const __m128i after = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k + 1));
            const __m128i t = _mm_cmpeq_epi8(v, tab);
            const __m128i l = _mm_or_si128(_mm_cmpeq_epi8(v, lf), _mm_cmpeq_epi8(v, cr));
            const __m128i s = _mm_or_si128(l, _mm_and_si128(t, _mm_cmpeq_epi8(after, quote)));
            ends |= static_cast<uint64_t>(static_cast<uint32_t>(_mm_movemask_epi8(_mm_or_si128(t, l)))) << (16 * k);
            stops |= static_cast<uint64_t>(static_cast<uint32_t>(_mm_movemask_epi8(s))) << (16 * k);
        }
        marks[2 * w] = ends;
        marks[2 * w + 1] = stops;
    }
}

bool QuoteOrNonAsciiSse2(std::string_view text) {
    const char* p = text.data();
    size_t n = text.size();
    const __m128i quote = _mm_set1_epi8('"');
    for (; n >= 64; p += 64, n -= 64) {
        __m128i any = _mm_setzero_si128();
        for (int k = 0; k < 4; ++k) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
            // A byte outside ASCII has its top bit set; so has the mark of a quote.
            any = _mm_or_si128(any, _mm_or_si128(v, _mm_cmpeq_epi8(v, quote)));
        }
        if (_mm_movemask_epi8(any) != 0) return true;
    }
    // Fewer than 64 bytes are left here, none perhaps; the plain loop finishes them.
    return QuoteOrNonAsciiPlain(std::string_view(p, n));
}

// Two bits for each 32-bit lane of two comparisons, `low`'s first.
unsigned Bits(__m128i low, __m128i high) {
    // Packing with saturation keeps -1 and 0 as they are in 16-bit lanes, so the byte mask has
    // bits 2i and 2i + 1 for slot i.
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_packs_epi32(low, high)));
}

int FreeSlotOfEightSse2(const uint32_t* slots, uint32_t tagMask, uint32_t tag) {
    const __m128i* at = reinterpret_cast<const __m128i*>(slots);
    const __m128i low = _mm_loadu_si128(at);
    const __m128i high = _mm_loadu_si128(at + 1);
    const __m128i zero = _mm_setzero_si128();
    const __m128i tags = _mm_set1_epi32(static_cast<int>(tagMask));
    const __m128i want = _mm_set1_epi32(static_cast<int>(tag));
    // Two bits for each slot, in slot order.
    const unsigned empty = Bits(_mm_cmpeq_epi32(low, zero), _mm_cmpeq_epi32(high, zero));
    const unsigned same =
        Bits(_mm_cmpeq_epi32(_mm_and_si128(low, tags), want), _mm_cmpeq_epi32(_mm_and_si128(high, tags), want));
    // Must come before the shift below: with no bit set, the zero count is 32, and shifting a
    // 32-bit value by that is undefined.
    if (empty == 0) return -1;
    const unsigned first = static_cast<unsigned>(std::countr_zero(empty));
    // Keeps the matches before the first empty slot. If that is slot 3, `first` is 6, the mask
    // 0x3F covers slots 0 to 2, and the answer is 6 / 2 = 3.
    if ((same & ((1u << first) - 1)) != 0) return -1;
    return static_cast<int>(first / 2);
}

size_t SlotsInUseSse2(const uint32_t* slots, size_t capacity, uint32_t positionMask, uint32_t rows) {
    // Four slots at a time: a lane of -1 for each slot in use, and the
    // position (position + 1 - 1, an empty slot's wrapping to the largest)
    // compared without sign as flipped signed numbers.
    const __m128i zero = _mm_setzero_si128();
    const __m128i flip = _mm_set1_epi32(INT32_MIN);
    const __m128i mask = _mm_set1_epi32(static_cast<int>(positionMask));
    const __m128i one = _mm_set1_epi32(1);
    const __m128i last = _mm_set1_epi32(static_cast<int>((rows - 1u) ^ 0x80000000u));
    __m128i inUse = zero;
    __m128i outside = zero;
    size_t i = 0;
    for (; i + 4 <= capacity; i += 4) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(slots + i));
        const __m128i full = _mm_xor_si128(_mm_cmpeq_epi32(v, zero), _mm_set1_epi32(-1));
        const __m128i at = _mm_xor_si128(_mm_sub_epi32(_mm_and_si128(v, mask), one), flip);
        // A full lane is -1, so subtracting it adds one to that lane's count.
        inUse = _mm_sub_epi32(inUse, full);
        outside = _mm_or_si128(outside, _mm_and_si128(full, _mm_cmpgt_epi32(at, last)));
    }
    uint32_t lanes[4];
    _mm_storeu_si128(reinterpret_cast<__m128i*>(lanes), inUse);
    const size_t used = size_t{lanes[0]} + lanes[1] + lanes[2] + lanes[3];
    const bool bad = _mm_movemask_epi8(outside) != 0;
    // The up to three slots left over go to the plain twin, whose failure answer is relative to
    // its own shorter length and is turned into that of the whole below.
    const size_t rest = SlotsInUsePlain(slots + i, capacity - i, positionMask, rows);
    if (bad || rest > capacity - i) return capacity + 1;
    return used + rest;
}

// The initializers go by position, so their order must follow the members of Set, here and in
// kPlain.
constexpr TableKernels::Set kVector{WindowMarksSse2, BlockMarksSse2, QuoteOrNonAsciiSse2, FreeSlotOfEightSse2,
                                    SlotsInUseSse2};
#endif

constexpr TableKernels::Set kPlain{WindowMarksPlain, BlockMarksPlain, QuoteOrNonAsciiPlain, FreeSlotOfEightPlain,
                                   SlotsInUsePlain};
#if !defined(__SSE2__)
constexpr TableKernels::Set kVector = kPlain;
#endif

std::atomic<bool> g_Plain{false};
}  // namespace

namespace TableKernels {

const Set& Vector() { return kVector; }
const Set& Plain() { return kPlain; }
// The flag guards no other data, so relaxed order is enough. A caller that keeps the reference
// stays with its set after a switch.
const Set& Active() { return g_Plain.load(std::memory_order_relaxed) ? kPlain : kVector; }

void SetPlain(bool plain) {
    // The static's initializer runs once, at the first call, so repeated calls register a single
    // callback.
    static const bool registered = [] {
        engine::App::RegisterReset([] { g_Plain.store(false, std::memory_order_relaxed); });
        return true;
    }();
    (void)registered;
    g_Plain.store(plain, std::memory_order_relaxed);
}

}  // namespace TableKernels
