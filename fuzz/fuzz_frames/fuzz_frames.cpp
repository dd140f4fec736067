// The network core's frames: the stream is cut into frames by FrameReader
// (fed in pieces whose size the first byte picks) and every frame body, as
// well as the whole input taken as one body, goes through WireCodec.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/FuzzSupport.h"
#include "native/scripthost/FrameReader.h"
#include "native/scripthost/WireCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tzfuzz::FreshWorld();
    const char* bytes = reinterpret_cast<const char*>(data);
    native::WireMessage message;
    native::WireCodec::DecodeBody(std::string_view(bytes, size), message);
    if (size == 0) return 0;
    const size_t piece = 1 + data[0] % 16;
    native::FrameReader reader;
    std::string body;
    for (size_t at = 1; at < size; at += piece) {
        reader.Append(bytes + at, std::min(piece, size - at));
        for (;;) {
            const auto result = reader.Next(body);
            if (result != native::FrameReader::Result::Frame) break;
            native::WireMessage frame;
            std::string error;
            native::WireCodec::DecodeBody(body, frame, &error);
        }
    }
    return 0;
}
