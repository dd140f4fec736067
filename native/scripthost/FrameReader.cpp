/*
 * Gathers stream bytes in one buffer and cuts length-prefixed bodies out of it. m_read marks the
 * consumed front, and a bad length stops both Append and Next until Clear.
 */
#include "native/scripthost/FrameReader.h"

#include "native/scripthost/WireCodec.h"

namespace native {

void FrameReader::Append(const char* data, std::size_t size) {
    if (m_failed) return;
    // Drop consumed bytes before the buffer grows further.
    if (m_read > 0 && m_read >= m_buffer.size() / 2) {
        m_buffer.erase(0, m_read);
        m_read = 0;
    }
    m_buffer.append(data, size);
}

FrameReader::Result FrameReader::Next(std::string& body) {
    if (m_failed) return Result::Error;
    std::size_t avail = m_buffer.size() - m_read;
    if (avail < WireCodec::kHeaderBytes) return Result::NeedMore;
    std::uint32_t len = WireCodec::GetU32(m_buffer.data() + m_read);
    // Tested before waiting for the body, so an oversized length fails at once instead of growing
    // the buffer.
    if (len < 2 || len > WireCodec::kMaxBodyBytes) {
        m_failed = true;
        m_badLength = len;
        return Result::Error;
    }
    // The header check above keeps this subtraction from wrapping. m_read stays put, so the next
    // call reads the same header again.
    if (avail - WireCodec::kHeaderBytes < len) return Result::NeedMore;
    body.assign(m_buffer, m_read + WireCodec::kHeaderBytes, len);
    m_read += WireCodec::kHeaderBytes + len;
    if (m_read == m_buffer.size()) {
        m_buffer.clear();
        m_read = 0;
    }
    return Result::Frame;
}

void FrameReader::Clear() {
    m_buffer.clear();
    m_read = 0;
    m_failed = false;
    m_badLength = 0;
}

std::string FrameReader::ErrorText() const {
    if (!m_failed) return std::string();
    return "frame length " + std::to_string(m_badLength) + " is outside 2.." + std::to_string(WireCodec::kMaxBodyBytes);
}

}  // namespace native
