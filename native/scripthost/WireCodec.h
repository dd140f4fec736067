#pragma once
// Encoding of the messages that travel between the protocol scripts and the
// login and world servers (the format is written down in docs/CONTENT.md,
// "Wire format"). A frame is a 4-byte big-endian body length followed by the
// body: a 2-byte big-endian message id and zero or more encoded values.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "native/scripthost/WireValue.h"

namespace native {

struct WireMessage {
    std::uint16_t id = 0;
    std::vector<WireValue> values;
};

class WireCodec {
public:
    static constexpr std::size_t kHeaderBytes = 4;
    // Largest body (message id plus values) a frame may carry.
    static constexpr std::size_t kMaxBodyBytes = 1u << 20;
    // Deepest nesting of lists and maps inside one value.
    static constexpr int kMaxDepth = 32;
    // Most values one message may carry at its top level.
    static constexpr std::size_t kMaxMessageValues = 200;
    // Most list elements and map entries one frame may hold (all levels
    // together), so that a frame never becomes more than a few times its
    // size in memory.
    static constexpr std::size_t kMaxFrameEntries = 1u << 16;

    enum Tag : std::uint8_t {
        kTagNil = 0, kTagFalse = 1, kTagTrue = 2, kTagInt = 3, kTagDouble = 4,
        kTagString = 5, kTagList = 6, kTagMap = 7,
    };

    // Appends the encoding of one value. Fails (and leaves `out` as it was)
    // when the value nests deeper than kMaxDepth.
    static bool EncodeValue(const WireValue& value, std::string& out, std::string* error = nullptr);
    // Reads one value at `pos`, advancing it. Fails on truncated or malformed
    // input, an unknown tag, or nesting deeper than kMaxDepth.
    static bool DecodeValue(std::string_view in, std::size_t& pos, WireValue& out, std::string* error = nullptr);

    // A whole frame: header and body. Fails when the body would exceed
    // kMaxBodyBytes, the values exceed kMaxMessageValues or a value is too deep.
    static bool EncodeFrame(const WireMessage& message, std::string& out, std::string* error = nullptr);
    // A frame body (without the 4-byte header). Fails on anything
    // DecodeValue refuses, more than kMaxMessageValues values and more than
    // kMaxFrameEntries list and map entries.
    static bool DecodeBody(std::string_view body, WireMessage& out, std::string* error = nullptr);

    static void PutU32(std::string& out, std::uint32_t v);
    static std::uint32_t GetU32(const char* p);
};

}  // namespace native
