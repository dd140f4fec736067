#pragma once
// engine::AudioClip: a sound asset, known by name, length and format (the
// headless engine plays nothing, so it keeps no samples).
#include <string>

namespace engine {

class AudioClip {
public:
    AudioClip() = default;
    AudioClip(std::string name, float length, int frequency = 44100, int channels = 2)
        : m_Name(std::move(name)), m_Length(length), m_Frequency(frequency), m_Channels(channels) {}

    const std::string& name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    float length() const { return m_Length; }
    int frequency() const { return m_Frequency; }
    int channels() const { return m_Channels; }

private:
    std::string m_Name;
    float m_Length = 0.0f;
    int m_Frequency = 44100;
    int m_Channels = 2;
};

}  // namespace engine
