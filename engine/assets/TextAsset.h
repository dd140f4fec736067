/*
 * Holds a name and raw bytes as given at construction, without checking any encoding.
 */
#pragma once
// engine::TextAsset: a text or byte asset (scripts, version texts).
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class TextAsset {
public:
    TextAsset() = default;
    TextAsset(std::string name, std::vector<uint8_t> bytes) : m_Name(std::move(name)), m_Bytes(std::move(bytes)) {}

    const std::string& name() const { return m_Name; }
    const std::vector<uint8_t>& bytes() const { return m_Bytes; }
    // Builds a new string on each call. Zero bytes are kept, so its length equals bytes().size().
    std::string text() const { return std::string(m_Bytes.begin(), m_Bytes.end()); }

private:
    std::string m_Name;
    std::vector<uint8_t> m_Bytes;
};

}  // namespace engine
