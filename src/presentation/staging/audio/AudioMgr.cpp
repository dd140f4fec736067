/*
 * On waking, the manager turns its child objects into groups of sources with one handler each,
 * collects their mixers and snapshots, and applies the player's volumes. From then on the static
 * operations fetch the live manager, look up a handler by group name and pass the clip to it.
 * Names tie the parts together: enumeration names, child object names and snapshot names have to
 * match exactly. StatusChange moves the current state, which decides where sounds by name and new
 * sequences go. Each frame Update runs the handlers' steps and then the sequences, which play
 * through the same static operations.
 */
#include "presentation/staging/audio/AudioMgr.h"

#include <algorithm>

#include "assets/ILoadAdapter.h"
#include "assets/ResourceLoader.h"
#include "core/Resettable.h"
#include "core/Service.h"
#include "data/local/GlobalPlayerSetting.h"
#include "engine/Log.h"
#include "engine/Mathf.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/text/Format.h"
#include "presentation/staging/audio/AudioClips.h"
#include "presentation/staging/audio/AudioSourceBase.h"
#include "presentation/staging/audio/AudioSourceCrossFaderHandler.h"
#include "presentation/staging/audio/AudioSourceFadeOutPlayHandler.h"

namespace {

// The manager (ms_Mgr): set when it wakes, null again once it is destroyed.
struct MgrState {
    engine::Ref<AudioMgr> mgr;
};
engine::Ref<AudioMgr>& Mgr() { return Resettable<MgrState>::Get().mgr; }

std::string NameOf(EAudioMgrStatusName e) { return engine::EnumName(e); }
std::string NameOf(EAudioMgrMainAudioName e) { return engine::EnumName(e); }

}  // namespace

// ---------------------------------------------------------------- set-up

void AudioMgr::Awake() {
    // This has to come first: the volume calls at the end of Awake reach the handlers through the
    // static manager and would do nothing without it.
    Mgr() = engine::Ref<AudioMgr>(this);
    engine::Object::DontDestroyOnLoad(gameObject());

    // One group per child object: its sources in the order the child lists them.
    for (const engine::Ref<engine::Transform>& child : transform()->children()) {
        std::vector<engine::Ref<engine::AudioSource>> sources = child->GetComponents<engine::AudioSource>();
        const std::string& group = child->gameObject()->name();
        // A child without sources forms no group, and of several children with the same name only
        // the first one counts.
        if (sources.empty() || m_AudioSource.contains(group)) continue;
        m_AudioSource.insert_or_assign(group, sources);
        // Only the group's first source is asked for its mixer. Mixers are compared by name, so
        // groups that share one add it once.
        if (const auto& output = sources.front()->outputAudioMixerGroup()) {
            std::shared_ptr<engine::AudioMixer> mixer = output->audioMixer();
            const bool known = mixer && std::any_of(m_Mixer.begin(), m_Mixer.end(), [&](const auto& m) {
                                   return m->name() == mixer->name();
                               });
            if (mixer && !known) m_Mixer.push_back(mixer);
        }
    }
    // The first mixer that has a snapshot of a name provides it.
    for (const auto& mixer : m_Mixer)
        for (const char* name : SnapshotName)
            if (auto snapshot = mixer->FindSnapshot(name); snapshot && !m_Snapshot.contains(name))
                m_Snapshot.insert_or_assign(name, snapshot);
    for (const auto& [group, sources] : m_AudioSource) {
        // The number of sources picks the kind of handler. A group whose Init answers false gets
        // no entry, and later plays on it find no handler.
        std::shared_ptr<AudioSourceBase> handler = PickSourceHandler(static_cast<int>(sources.size()));
        if (handler && handler->Init(sources, this)) m_AudioSourceHandler.insert_or_assign(group, handler);
    }
    // The volumes are set last because they are passed on to the handlers that exist at that
    // moment. Without player settings both start at full volume, 1.
    GlobalPlayerSetting* settings = GlobalPlayerSetting::instance();
    SetSoundVolume(settings ? settings->SoundVolume() : 1.0f);
    SetAudioVolume(settings ? settings->BGMVolume() : 1.0f);
}

void AudioMgr::Update() {
    m_AudioUpdater();
    const float dt = engine::Time::deltaTime();
    // Last to first; playing an entry reaches the handlers only, never the sequence list.
    for (size_t i = m_PlaySequence.size(); i-- > 0;)
        if (m_PlaySequence[i].Advance(dt)) m_PlaySequence.erase(m_PlaySequence.begin() + static_cast<long>(i));
}

AudioMgr* AudioMgr::getInstance() { return Mgr().get(); }

bool AudioMgr::isValid() { return Mgr().get() != nullptr; }

// ---------------------------------------------------------------- mixer state

void AudioMgr::StatusChange(EAudioMgrStatusName eName, bool bResetThenPlay, float timeToReach) {
    // A state without a snapshot leaves everything as it was, including the current main audio
    // name. Otherwise the state's handler is reset before the transition, if asked for, and the
    // three state fields change together so that they keep naming the same state.
    AudioMgr* mgr = getInstance();
    if (!mgr) return;
    const std::string name = NameOf(eName);
    const auto* snapshot = mgr->m_Snapshot.get(name);
    if (!snapshot) return;
    if (bResetThenPlay)
        if (auto handler = HandlerOf(name)) handler->ResetPlay();
    (*snapshot)->TransitionTo(timeToReach);
    mgr->m_SnapshotName = name;
    mgr->m_StatusName = eName;
    // The cast relies on both enumerations giving the same number to the same state; a state added
    // to one must be added to the other with an equal value.
    mgr->m_MainAudioName = static_cast<EAudioMgrMainAudioName>(static_cast<int>(eName));
}

// ---------------------------------------------------------------- music

void AudioMgr::PlayMusicByName(EAudioMgrStatusName status, bool reset, float time, EAudioMgrMainAudioName group,
                               std::string_view name, bool loop) {
    if (!isValid()) return;
    // The state switches before the loader and the name are checked, so an empty name still
    // changes the mixer and simply starts no clip.
    StatusChange(status, reset, time);
    ILoadAdapter* loader = ResourceLoader::Adapter();
    if (!loader || name.empty()) return;
    // The callback captures only the group and the loop flag and goes through the static
    // PlayAudio, so if the manager is gone by the time the clip arrives, no handler is found and
    // nothing plays.
    LoadAudioClip(*loader, name, "AudioMgr",
                  [group, loop](const std::shared_ptr<engine::AudioClip>& clip) { PlayAudio(group, clip, loop); });
}

void AudioMgr::PlayUIAudio(std::string_view name, bool bLoopPlay) {
    PlayMusicByName(EAudioMgrStatusName::UI, false, 1.0f, EAudioMgrMainAudioName::UI, name, bLoopPlay);
}

void AudioMgr::PlayMapSceneAudio(std::string_view name) {
    PlayMusicByName(EAudioMgrStatusName::MapScene, false, 1.0f, EAudioMgrMainAudioName::MapScene, name, true);
}

void AudioMgr::PlayBattleSceneAudio(std::string_view name) {
    // Battle music differs from the other music by name: it resets the group's handler first and
    // blends the mixer in 0.5 seconds instead of 1.
    PlayMusicByName(EAudioMgrStatusName::BattleScene, true, 0.5f, EAudioMgrMainAudioName::BattleScene, name, true);
}

void AudioMgr::PlayCutSceneAudio(std::string_view name, bool isLoop) {
    PlayMusicByName(EAudioMgrStatusName::CutScene, false, 1.0f, EAudioMgrMainAudioName::CutScene, name, isLoop);
}

void AudioMgr::PlayCutSceneAudio(const std::shared_ptr<engine::AudioClip>& clip, bool isLoop, float fadeTime) {
    // The state changes and the group is reset even when the clip is null, so a null clip can be
    // used to switch to the cutscene state alone.
    StatusChange(EAudioMgrStatusName::CutScene, true, fadeTime);
    if (clip) PlayAudio(EAudioMgrMainAudioName::CutScene, clip, isLoop);
}

void AudioMgr::PlayCutsceneSound(const std::shared_ptr<engine::AudioClip>& clip, float fadeTime) {
    StatusChange(EAudioMgrStatusName::CutScene, true, fadeTime);
    // Unlike PlayCutSceneAudio, the clip goes to the handler as a one-shot, with no loop flag.
    if (clip) PlayOneShot(EAudioMgrMainAudioName::CutScene, clip);
}

bool AudioMgr::PlayAudio(EAudioMgrMainAudioName eName, const std::shared_ptr<engine::AudioClip>& clip, bool bLoop) {
    // False means that there is no manager or no handler for the group; the clip itself is not
    // checked here.
    std::shared_ptr<AudioSourceBase> handler = HandlerOf(NameOf(eName));
    if (!handler) return false;
    handler->Play(clip, bLoop);
    return true;
}

// ---------------------------------------------------------------- sounds and voices

bool AudioMgr::PlayByName(std::string_view name, bool voice) {
    // A clip the loader already holds plays within this call; any other is requested and plays
    // when it arrives. In the second case true means only that the load was started, since a later
    // failure is logged but not reported back.
    AudioMgr* mgr = getInstance();
    if (!mgr) return false;
    // The group asked for now keeps the sound, even if the state changes before it has loaded.
    std::shared_ptr<AudioSourceBase> handler = HandlerOf(NameOf(mgr->m_MainAudioName));
    if (!handler) return false;
    ILoadAdapter* loader = ResourceLoader::Adapter();
    if (!loader) {
        engine::Log::Error(engine::Format("AudioMgr: no resource loader to load audio \"{0}\"", name));
        return false;
    }
    if (std::shared_ptr<engine::AudioClip> clip = loader->FetchAudio(name)) {
        if (voice) handler->PlayVoice(clip);
        else handler->PlayOneShot(clip);
        return true;
    }
    // A weak pointer keeps a pending load from prolonging the handler's life. If the handler or
    // the manager has gone when the clip comes, the sound is dropped.
    std::weak_ptr<AudioSourceBase> weak = handler;
    LoadAudioClip(*loader, name, "AudioMgr", [weak, voice](const std::shared_ptr<engine::AudioClip>& clip) {
        std::shared_ptr<AudioSourceBase> h = weak.lock();
        if (!h || !isValid()) return;
        if (voice) h->PlayVoice(clip);
        else h->PlayOneShot(clip);
    });
    return true;
}

bool AudioMgr::PlayOneShot(std::string_view name) {
    if (!isValid() || name.empty()) return false;
    return PlayByName(name, false);
}

bool AudioMgr::PlayOneShot(EAudioMgrMainAudioName eName, const std::shared_ptr<engine::AudioClip>& clip) {
    if (!clip) return false;
    std::shared_ptr<AudioSourceBase> handler = HandlerOf(NameOf(eName));
    if (!handler) return false;
    handler->PlayOneShot(clip);
    return true;
}

bool AudioMgr::PlayOneShot(const std::shared_ptr<engine::AudioClip>& clip) {
    AudioMgr* mgr = getInstance();
    if (!mgr || !clip) return false;
    // This overload goes by the snapshot name, which only a StatusChange that found its snapshot
    // sets, whereas the sounds by name go by the main audio name, which starts at Global.
    std::shared_ptr<AudioSourceBase> handler = HandlerOf(mgr->m_SnapshotName);
    if (!handler) return false;
    handler->PlayOneShot(clip);
    return true;
}

bool AudioMgr::PlayVoice(std::string_view name) {
    engine::Log::Warning("PlayVoice " + std::string(name));
    return PlayByName(name, true);
}

bool AudioMgr::PlayVoice(EAudioMgrMainAudioName eName, const std::shared_ptr<engine::AudioClip>& clip) {
    if (!isValid()) return false;
    std::shared_ptr<AudioSourceBase> handler = HandlerOf(NameOf(eName));
    if (!handler || !clip) return false;
    handler->PlayVoice(clip);
    return true;
}

bool AudioMgr::StopVoice() {
    AudioMgr* mgr = getInstance();
    if (!mgr) return false;
    return StopVoice(mgr->m_MainAudioName);
}

bool AudioMgr::StopVoice(EAudioMgrMainAudioName eName) {
    AudioMgr* mgr = getInstance();
    if (!mgr) return false;
    std::shared_ptr<AudioSourceBase> handler = HandlerOf(NameOf(eName));
    if (!handler) return false;
    handler->StopVoice();
    // Stopping the voice that sounds now is not enough, since a sequence of the same group could
    // start another one later. Such a sequence is removed whole, its remaining sounds included;
    // one with only sounds left, or of another group, runs on.
    auto& seqs = mgr->m_PlaySequence;
    // Walking from the back keeps the indexes still to be visited valid after an erase.
    for (size_t i = seqs.size(); i-- > 0;) {
        const AudioPlaySequence& s = seqs[i];
        if (!s.m_AudioPlayList || (s.m_MainAudioName == eName && s.HasPendingVoice()))
            seqs.erase(seqs.begin() + static_cast<long>(i));
    }
    return true;
}

// ---------------------------------------------------------------- volumes

void AudioMgr::SetAudioVolume(float volume) {
    // Only handlers that exist now are reached; the volume is not stored in the manager.
    if (AudioMgr* mgr = getInstance())
        for (const auto& [group, handler] : mgr->m_AudioSourceHandler) handler->SetAudioVolume(volume);
}

void AudioMgr::SetSoundVolume(float volume) {
    if (AudioMgr* mgr = getInstance())
        for (const auto& [group, handler] : mgr->m_AudioSourceHandler) handler->SetSoundVolume(volume);
}

void AudioMgr::SetAudioVolume(EAudioMgrStatusName eName, float volume) {
    if (auto handler = HandlerOf(NameOf(eName))) handler->SetAudioVolume(volume);
}

void AudioMgr::SetSoundVolume(EAudioMgrStatusName eName, float volume) {
    if (auto handler = HandlerOf(NameOf(eName))) handler->SetSoundVolume(volume);
}

void AudioMgr::SetVolume(float volume) {
    AudioMgr* mgr = getInstance();
    // Only the first mixer collected in Awake is changed, and the value is handed on as given,
    // without clamping.
    if (mgr && !mgr->m_Mixer.empty()) mgr->m_Mixer.front()->SetFloat("masterVolume", volume);
}

// Values outside 0..1 are cut to that range, so 1.5 becomes 1. This works without a manager.
void AudioMgr::SetListenerVolume(float volume) { engine::AudioListener::SetVolume(engine::Mathf::Clamp01(volume)); }

// ---------------------------------------------------------------- sequences

void AudioMgr::PlaySequence(const AudioPlayList& audioPlayList) {
    AudioMgr* mgr = getInstance();
    // Without a manager the entries still sound, each on an object of its own, but no later
    // StopVoice can reach them.
    if (!mgr) {
        UnmanagedPlaySequence(audioPlayList);
        return;
    }
    // The sequence keeps the group that is current now, even if the state changes while it runs.
    // Nothing plays yet: an entry at time 0 is heard on the sequence's first Advance.
    mgr->m_PlaySequence.emplace_back(audioPlayList, mgr->m_MainAudioName);
}

void AudioMgr::UnmanagedPlaySequence(const AudioPlayList& audioPlayList) {
    if (!audioPlayList) return;
    // The delays run side by side from now, so entries at 0.5 and 2 start after 0.5 and 2 seconds.
    // The entry's type makes no difference here.
    for (const AudioPlayData& entry : *audioPlayList) {
        PlayOnOwnObject("palySnd", entry.m_PlayAudioClip, entry.m_PlayTimer);  // no clip: nothing
    }
}

bool AudioMgr::AudioPlaySequence::Advance(float dt) {
    if (!m_AudioPlayList) return true;
    const std::vector<AudioPlayData>& list = *m_AudioPlayList;
    // An empty list ends at once, because -1 equals 0 - 1. Otherwise the end is noticed on the
    // call after the last entry has played, as that call itself still answers false.
    if (m_PlayedIndex == static_cast<int>(list.size()) - 1) return true;
    // The window includes its start but not its end, and the next one starts at exactly this end,
    // so no entry falls into two windows. With steps of 0.25, an entry at 0.25 is skipped by the
    // first call and played by the second.
    const float t0 = m_Time, t1 = m_Time + dt;
    // Every entry after the played one is looked at; the scan does not stop at one not yet due.
    for (int i = m_PlayedIndex + 1; i < static_cast<int>(list.size()); ++i) {
        const AudioPlayData& e = list[static_cast<size_t>(i)];
        if (!(t0 <= e.m_PlayTimer && e.m_PlayTimer < t1)) continue;
        if (e.m_PlayType == eAD_Voice) PlayVoice(m_MainAudioName, e.m_PlayAudioClip);
        else if (e.m_PlayType == eAD_Sound) PlayOneShot(m_MainAudioName, e.m_PlayAudioClip);
        // The index moves on even when the entry had no clip to play, so a clip that failed to
        // load does not hold up the sequence.
        m_PlayedIndex = i;
    }
    m_Time = t1;
    return false;
}

bool AudioMgr::AudioPlaySequence::HasPendingVoice() const {
    if (!m_AudioPlayList) return false;
    const std::vector<AudioPlayData>& list = *m_AudioPlayList;
    // Before anything has played the index is -1, so the scan starts at entry 0.
    for (size_t i = static_cast<size_t>(m_PlayedIndex + 1); i < list.size(); ++i)
        if (list[i].m_PlayTimer >= m_Time && list[i].m_PlayType == eAD_Voice) return true;
    return false;
}

// ---------------------------------------------------------------- handlers

std::shared_ptr<AudioSourceBase> AudioMgr::HandlerOf(std::string_view name) {
    AudioMgr* mgr = getInstance();
    if (!mgr) return nullptr;
    // A copy of the shared pointer is returned, so the handler stays alive while the caller uses
    // it.
    const auto* handler = mgr->m_AudioSourceHandler.get(std::string(name));
    return handler ? *handler : nullptr;
}

// The temporary shared pointer ends here, so the raw pointer is valid only as long as the manager
// keeps the handler. Don't hold it beyond the manager's life.
AudioSourceBase* AudioMgr::GetHandler(std::string_view name) { return HandlerOf(name).get(); }

bool AudioMgr::GetAudioSourceHandle(std::string_view audioName, AudioSourceBase*& handler) {
    handler = nullptr;
    if (!isValid()) return false;
    handler = GetHandler(audioName);
    return handler != nullptr;
}

// One source gets the plain handler, two get the fade-out handler, three or more the cross-fader.
// The result still needs Init with its sources before use.
std::shared_ptr<AudioSourceBase> AudioMgr::PickSourceHandler(int NumberOfSource) {
    if (NumberOfSource <= 0) return nullptr;
    if (NumberOfSource == 1) return std::make_shared<AudioSourceBaseHandler>();
    if (NumberOfSource == 2) return std::make_shared<AudioSourceFadeOutPlayHandler>();
    return std::make_shared<AudioSourceCrossFaderHandler>();
}
