#pragma once
// The vector kernels of the tables: the marks a sheet reader cuts its cells
// at, the id dictionary's slot probes, and the check for a quote or a byte
// outside ASCII. Each has a plain twin that gives the same answers a byte or
// a slot at a time; the vector one runs where the target has SSE2, unless
// SetPlain(true) asks for the plain ones (a switch for checks and
// measurements; the world reset turns it off again). The twins are reached
// on their own through Vector() and Plain(), so a test can run both on the
// same inputs.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace TableKernels {

// The kernels of one kind.
struct Set {
    // The separators (tab, line feed, carriage return) and the bytes outside
    // ASCII among the 64 bytes at `p`, one bit a byte.
    void (*windowMarks)(const char* p, uint64_t& ends, uint64_t& high);
    // For `windows` times 64 bytes at `p` (the byte after them read too):
    // two marks for each 64 bytes, one bit a byte: the separators, and those
    // that stop a run of usual cells (a line end, or a tab before a quote).
    void (*blockMarks)(const char* p, size_t windows, uint64_t* marks);
    // Whether the text holds a quote or a byte outside ASCII.
    bool (*quoteOrNonAscii)(std::string_view text);
    // Of the eight slots at `slots`: the first empty one when no slot before
    // it has `tag` in the bits of `tagMask`; -1 otherwise.
    int (*freeSlotOfEight)(const uint32_t* slots, uint32_t tagMask, uint32_t tag);
    // How many of `capacity` slots are in use (not 0), each naming a
    // position below `rows` (its bits of `positionMask` hold position + 1);
    // capacity + 1 when one names another.
    size_t (*slotsInUse)(const uint32_t* slots, size_t capacity, uint32_t positionMask, uint32_t rows);
};

// The vector kernels (the plain ones where the target has no vector unit).
const Set& Vector();
// Their plain twins.
const Set& Plain();
// The kernels the tables run: Vector(), or Plain() while that is asked for.
const Set& Active();
void SetPlain(bool plain);

}  // namespace TableKernels
