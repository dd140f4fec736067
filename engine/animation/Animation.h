#pragma once
// Animation: the named-clip player. It holds clips by name (a length each,
// no curves), plays one at a time on scaled time and stops at its end unless
// it loops. Templates list the clips: {"type": "engine.Animation",
// "clips": [{"name": "BT_AE", "length": 0.8, "loop": false}], "clip": "BT_AE",
// "playOnAwake": false}. The wrap mode, when set, overrides the clips' own
// loop flags; Sample applies the current clip at the time set without
// playing (recorded for tests: nothing is drawn).
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"

namespace engine {

enum class WrapMode { Default = 0, Once = 1, Loop = 2 };

struct AnimationClipInfo {
    std::string name;
    float length = 1.0f;
    bool loop = false;
};

class Animation : public Component {
public:
    std::vector<AnimationClipInfo> clips;
    std::string clip;  // the clip Play() plays
    bool playOnAwake = false;
    WrapMode wrapMode = WrapMode::Default;

    void AddClip(std::string_view name, float length, bool loop = false);
    const AnimationClipInfo* GetClip(std::string_view name) const;
    // Plays the named clip from its start; false when there is none.
    bool Play(std::string_view name);
    bool Play() { return Play(clip); }
    void Stop() { m_Playing = false; }
    bool isPlaying() const { return m_Playing; }
    // Seconds into the playing clip.
    float time() const { return m_Time; }
    // Puts the current clip at a time (playing or not).
    void SetTime(float seconds) { m_Time = seconds; }
    // Applies the current clip at its time now; every sample is recorded.
    struct SampleRecord {
        std::string clip;
        float time = 0.0f;
    };
    void Sample() { m_Samples.push_back({clip, m_Time}); }
    const std::vector<SampleRecord>& samples() const { return m_Samples; }
    // Every clip started, in order (for tests).
    const std::vector<std::string>& played() const { return m_Played; }

    void Start() override;
    void Update() override;
    void Deserialize(const nlohmann::json& fields) override;

private:
    bool m_Playing = false;
    float m_Time = 0.0f;
    float m_Length = 0.0f;
    bool m_Loop = false;
    std::vector<std::string> m_Played;
    std::vector<SampleRecord> m_Samples;
};

void RegisterAnimationComponents();

}  // namespace engine
