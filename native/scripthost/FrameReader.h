#pragma once
// Reassembles frames from a byte stream: bytes are appended as they arrive
// and complete frame bodies are taken out in order.
#include <cstddef>
#include <cstdint>
#include <string>

namespace native {

class FrameReader {
public:
    enum class Result { Frame, NeedMore, Error };

    void Append(const char* data, std::size_t size);
    // Frame: `body` holds the next frame's body (message id and values).
    // NeedMore: no complete frame yet. Error: the stream announced a body
    // shorter than a message id or longer than the frame limit; the reader
    // stays in error from then on.
    Result Next(std::string& body);
    void Clear();
    std::size_t Buffered() const { return m_buffer.size() - m_read; }
    // Why the reader is in error ("frame length N is outside 2..1048576").
    std::string ErrorText() const;

private:
    std::string m_buffer;
    std::size_t m_read = 0;
    bool m_failed = false;
    std::uint32_t m_badLength = 0;
};

}  // namespace native
