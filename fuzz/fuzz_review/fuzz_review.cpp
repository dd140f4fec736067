// Review cache records: the stored form of an arena review.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "data/player/PvPReviewFormat.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tzfuzz::FreshWorld();
    std::string error;
    PvPReviewFormat::Decode(std::span<const uint8_t>(data, size), error);
    return 0;
}
