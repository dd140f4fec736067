#pragma once
// AudioMgr: the client's one audio component. It plays music, sounds and
// voices by asset name or by loaded clip, switches the mixer between the six
// audio states (snapshots named after EAudioMgrStatusName), keeps one source
// handler per group of sources (a child object of the manager named after a
// state) and runs timed sound sequences.
//
// The start-up makes it from the object template "AudioMgr", keeps it across
// scene loads and hands it the model-to-sound table. Callers reach it through
// the static operations, which act on the manager (ms_Mgr) and do nothing, or
// answer false, while there is none.
//
// Music by name switches the mixer state at once and plays the clip on its
// group once the loader has it. Sounds and voices by name go to the group of
// the current main audio name, fixed when they are asked for. Clips are
// loaded through the resource loader (ResourceLoader::Adapter()); a clip the loader
// cannot give is logged as an error and nothing plays.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Delegate.h"
#include "engine/OrderedMap.h"
#include "engine/Ref.h"
#include "presentation/staging/audio/AudioPlayData.h"
#include "presentation/staging/audio/EAudioMgrStatusName.h"

namespace engine {
class AudioClip;
class AudioMixer;
class AudioMixerSnapshot;
class AudioSource;
}  // namespace engine
class AudioSourceBase;

class AudioMgr : public engine::Component {
public:
    using UpdateEventHandler = engine::Delegate<void()>;
    using AudioPlayList = std::shared_ptr<std::vector<AudioPlayData>>;

    // One running sound sequence over a caller's list (shared, not copied).
    class AudioPlaySequence {
    public:
        AudioPlaySequence(AudioPlayList list, EAudioMgrMainAudioName group)
            : m_AudioPlayList(std::move(list)), m_MainAudioName(group) {}

        float m_Time = 0.0f;
        int m_PlayedIndex = -1;
        AudioPlayList m_AudioPlayList;
        EAudioMgrMainAudioName m_MainAudioName;

        EAudioMgrMainAudioName OutputAudioName() const { return m_MainAudioName; }
        // Plays the entries due in [time, time + dt); true once every entry has played.
        bool Advance(float dt);
        // An entry after the played one, not before the sequence time, is a voice.
        bool HasPendingVoice() const;
    };

    // The snapshot names searched at start, in enumeration order.
    static constexpr const char* SnapshotName[6] = {"Global", "UI", "MainScene", "BattleScene", "MapScene",
                                                    "CutScene"};

    AudioMgr() = default;
    AudioMgr(const AudioMgr&) = delete;

    void Awake() override;
    void Update() override;

    // ---- the manager ----
    static AudioMgr* getInstance();
    static bool isValid();
    const std::string& Snapshot() const { return m_SnapshotName; }
    EAudioMgrStatusName Status() const { return m_StatusName; }
    EAudioMgrMainAudioName MainAudio() const { return m_MainAudioName; }

    // ---- mixer state ----
    static void StatusChange(EAudioMgrStatusName eName, bool bResetThenPlay, float timeToReach);

    // ---- music by asset name ----
    static void PlayUIAudio(std::string_view name, bool bLoopPlay);
    static void PlayMapSceneAudio(std::string_view name);
    static void PlayBattleSceneAudio(std::string_view name);
    static void PlayCutSceneAudio(std::string_view name, bool isLoop);
    // ---- music and sounds by clip, for the cutscene clips ----
    static void PlayCutSceneAudio(const std::shared_ptr<engine::AudioClip>& clip, bool isLoop, float fadeTime);
    static void PlayCutsceneSound(const std::shared_ptr<engine::AudioClip>& clip, float fadeTime);
    static bool PlayAudio(EAudioMgrMainAudioName eName, const std::shared_ptr<engine::AudioClip>& clip, bool bLoop);

    // ---- sounds and voices ----
    static bool PlayOneShot(std::string_view name);
    static bool PlayOneShot(EAudioMgrMainAudioName eName, const std::shared_ptr<engine::AudioClip>& clip);
    static bool PlayOneShot(const std::shared_ptr<engine::AudioClip>& clip);
    static bool PlayVoice(std::string_view name);
    static bool PlayVoice(EAudioMgrMainAudioName eName, const std::shared_ptr<engine::AudioClip>& clip);
    static bool StopVoice();
    static bool StopVoice(EAudioMgrMainAudioName eName);

    // ---- volumes ----
    static void SetAudioVolume(float volume);
    static void SetSoundVolume(float volume);
    static void SetAudioVolume(EAudioMgrStatusName eName, float volume);
    static void SetSoundVolume(EAudioMgrStatusName eName, float volume);
    static void SetVolume(float volume);
    static void SetListenerVolume(float volume);

    // ---- sequences ----
    static void PlaySequence(const AudioPlayList& audioPlayList);
    static void UnmanagedPlaySequence(const AudioPlayList& audioPlayList);

    // ---- handlers ----
    static AudioSourceBase* GetHandler(std::string_view name);
    static bool GetAudioSourceHandle(std::string_view audioName, AudioSourceBase*& handler);
    static std::shared_ptr<AudioSourceBase> PickSourceHandler(int NumberOfSource);

    // The per-frame steps of the handlers: called once every frame, before
    // the sequences; a handler added twice is called twice, removing takes
    // out the last equal one.
    void AddAudioUpdater(const UpdateEventHandler& handler) { m_AudioUpdater.Append(handler); }
    void RemoveAudioUpdater(const UpdateEventHandler& handler) { m_AudioUpdater.RemoveLast(handler); }
    std::size_t AudioUpdaterCount() const { return m_AudioUpdater.Count(); }

    // The model-to-sound table of the resource loader (read by the preloader).
    engine::OrderedMap<std::string, std::vector<std::string>> m_FbxAnimationDependSound;

    // ---- what the manager holds (tests and the preloader read them) ----
    const engine::OrderedMap<std::string, std::vector<engine::Ref<engine::AudioSource>>>& AudioSources() const {
        return m_AudioSource;
    }
    const std::vector<std::shared_ptr<engine::AudioMixer>>& Mixers() const { return m_Mixer; }
    std::size_t SequenceCount() const { return m_PlaySequence.size(); }

private:
    static void PlayMusicByName(EAudioMgrStatusName status, bool reset, float time, EAudioMgrMainAudioName group,
                                std::string_view name, bool loop);
    // A clip by name: at once when the loader has it, else once it has loaded.
    static bool PlayByName(std::string_view name, bool voice);
    static std::shared_ptr<AudioSourceBase> HandlerOf(std::string_view name);

    engine::OrderedMap<std::string, std::vector<engine::Ref<engine::AudioSource>>> m_AudioSource;
    engine::OrderedMap<std::string, std::shared_ptr<AudioSourceBase>> m_AudioSourceHandler;
    std::vector<AudioPlaySequence> m_PlaySequence;
    std::vector<std::shared_ptr<engine::AudioMixer>> m_Mixer;
    engine::OrderedMap<std::string, std::shared_ptr<engine::AudioMixerSnapshot>> m_Snapshot;
    std::string m_SnapshotName;
    EAudioMgrStatusName m_StatusName = EAudioMgrStatusName::Global;
    EAudioMgrMainAudioName m_MainAudioName = EAudioMgrMainAudioName::Global;
    engine::DelegateChain<void()> m_AudioUpdater;
};
