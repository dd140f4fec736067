/*
 * Builds cutscenes from template data and runs their clips against one clock. Deserialize creates
 * tracks and clips through the factory table, so kinds must be registered before it runs. Play,
 * Update and SetTime move the time and leave it to Advance to enter, update and exit clips; Stop
 * unwinds what is still entered and Finish resets the state and calls the end callback. Clip hooks
 * may stop the cutscene while it is being stepped, so the loops recheck m_Playing and flags are
 * set before the hooks are called. The subtitle is one static state shared by all cutscenes.
 */
#include "engine/cutscene/Cutscene.h"

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/App.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/rendering/Camera.h"
#include "engine/text/Format.h"

namespace engine {

namespace {

struct Kinds {
    // The transparent comparator lets find take a string_view without building a string.
    std::map<std::string, CutsceneTypes::ClipFactory, std::less<>> clips;
    std::map<std::string, CutsceneTypes::TrackFactory, std::less<>> tracks;
};

// Program wiring: survives world resets.
Kinds& TypeTable() {
    static Kinds kinds;
    return kinds;
}

struct Subtitle {
    std::string text;
    float rgba[4] = {1, 1, 1, 0};
};

Subtitle& SubtitleState() {
    static Subtitle state = [] {
        // The initializer runs once, so one reset hook is registered, on first use. The hook calls
        // this function again, which works only after the static has been built, so it must not
        // run during registration.
        App::RegisterReset([] { SubtitleState() = Subtitle{}; });
        return Subtitle{};
    }();
    return state;
}

constexpr const char* kPlainTrack = "engine.CutsceneTrack";

}  // namespace

// ---------------------------------------------------------------- clips, tracks, groups

float CutsceneClip::GetClipWeight(float time) const {
    // With length 4, blend-in 1 and blend-out 2, time 0.5 gives 0.5, time 2 gives 1 and time 3
    // gives (4 - 3) / 2 = 0.5. Where the two blends overlap, the blend-in wins. A blend of 0 skips
    // its branch and so its division.
    const float len = length();
    if (time < 0.0f || time > len) return 0.0f;
    const float in = blendIn();
    const float out = blendOut();
    if (in > 0.0f && time < in) return time / in;
    if (out > 0.0f && time > len - out) return std::max(0.0f, (len - time) / out);
    return 1.0f;
}

// These lookups climb the back pointers and give null while the clip, or its track, is not
// attached yet.
CutsceneGroup* CutsceneClip::group() const { return m_Track != nullptr ? m_Track->group() : nullptr; }
Cutscene* CutsceneClip::cutscene() const { return m_Track != nullptr ? m_Track->cutscene() : nullptr; }
SceneObject* CutsceneClip::actor() const { return m_Track != nullptr ? m_Track->actor() : nullptr; }

// Takes ownership and sets the raw back pointer. The track must keep its address afterwards, which
// holds while it is owned through a unique_ptr.
void CutsceneTrack::AddClip(std::unique_ptr<CutsceneClip> clip, std::string typeName) {
    if (!clip) return;
    clip->m_Track = this;
    clip->m_TypeName = std::move(typeName);
    m_Clips.push_back(std::move(clip));
}

Cutscene* CutsceneTrack::cutscene() const { return m_Group != nullptr ? m_Group->cutscene() : nullptr; }
SceneObject* CutsceneTrack::actor() const { return m_Group != nullptr ? m_Group->actor() : nullptr; }

void CutsceneGroup::AddTrack(std::unique_ptr<CutsceneTrack> track, std::string typeName) {
    if (!track) return;
    track->m_Group = this;
    track->m_TypeName = std::move(typeName);
    m_Tracks.push_back(std::move(track));
}

// ---------------------------------------------------------------- kinds

void CutsceneTypes::RegisterClipFactory(std::string name, ClipFactory factory) {
    // Registering a name again replaces its earlier factory.
    TypeTable().clips[std::move(name)] = std::move(factory);
}

void CutsceneTypes::RegisterTrackFactory(std::string name, TrackFactory factory) {
    TypeTable().tracks[std::move(name)] = std::move(factory);
}

std::unique_ptr<CutsceneClip> CutsceneTypes::CreateClip(std::string_view name) {
    auto& clips = TypeTable().clips;
    auto it = clips.find(name);
    return it != clips.end() ? it->second() : nullptr;
}

std::unique_ptr<CutsceneTrack> CutsceneTypes::CreateTrack(std::string_view name) {
    // Answered before the table is searched, so a factory registered under this name is never
    // used.
    if (name == kPlainTrack) return std::make_unique<CutsceneTrack>();
    auto& tracks = TypeTable().tracks;
    auto it = tracks.find(name);
    return it != tracks.end() ? it->second() : nullptr;
}

// ---------------------------------------------------------------- the cutscene

void Cutscene::RegisterComponents() { ComponentRegistry::Register<Cutscene>(); }

void Cutscene::Deserialize(const nlohmann::json& fields) {
    if (auto it = fields.find("duration"); it != fields.end() && it->is_number()) m_Duration = it->get<float>();
    auto groups = fields.find("groups");
    if (groups == fields.end() || !groups->is_array()) return;
    bool first = true;
    for (const nlohmann::json& g : *groups) {
        if (!g.is_object()) continue;
        const std::string name = g.value("name", std::string());
        // Without a "director" field, the first group object counts as the director and later ones
        // don't.
        CutsceneGroup& group = AddGroup(name, g.value("director", first));
        first = false;
        group.m_ActorPath = g.value("actor", std::string());
        // With several director groups, the last one decides the camera path, even when it names
        // none.
        if (group.m_Director) m_CameraPath = g.value("camera", std::string());
        auto tracks = g.find("tracks");
        if (tracks == g.end() || !tracks->is_array()) continue;
        for (const nlohmann::json& t : *tracks) {
            if (!t.is_object()) continue;
            const std::string trackType = t.value("type", std::string(kPlainTrack));
            std::unique_ptr<CutsceneTrack> track = CutsceneTypes::CreateTrack(trackType);
            if (!track) {
                Log::Error(Format("Cutscene: unknown track kind {0} in group {1}", trackType, name));
                continue;
            }
            // The track is not in its group yet, so group(), cutscene() and actor() are null
            // inside its Deserialize. The same holds for clips below, which join their track only
            // after reading their fields.
            track->Deserialize(t);
            if (auto clips = t.find("clips"); clips != t.end() && clips->is_array()) {
                for (const nlohmann::json& c : *clips) {
                    if (!c.is_object()) continue;
                    const std::string clipType = c.value("type", std::string());
                    std::unique_ptr<CutsceneClip> clip = CutsceneTypes::CreateClip(clipType);
                    if (!clip) {
                        Log::Error(Format("Cutscene: unknown clip kind {0} in group {1}", clipType, name));
                        continue;
                    }
                    // Set before the kind's own Deserialize, which can therefore read the start
                    // time or change it.
                    if (auto s = c.find("start"); s != c.end() && s->is_number()) clip->SetStartTime(s->get<float>());
                    clip->Deserialize(c);
                    track->AddClip(std::move(clip), clipType);
                }
            }
            group.AddTrack(std::move(track), trackType);
        }
    }
}

CutsceneGroup& Cutscene::AddGroup(std::string name, bool director) {
    // Groups live on the heap, so the returned reference stays valid when the vector grows.
    auto group = std::make_unique<CutsceneGroup>();
    group->m_Cutscene = this;
    group->m_Name = std::move(name);
    group->m_Director = director;
    m_Groups.push_back(std::move(group));
    return *m_Groups.back();
}

void Cutscene::Bind() const {
    if (m_Bound || gameObject() == nullptr) return;
    // Set before the lookups, so a path that isn't found is logged once and not searched again on
    // every access. Without a game object nothing is latched and a later call tries again.
    m_Bound = true;
    for (const auto& group : m_Groups) {
        // An actor set at run time before binding takes precedence over the template path.
        if (group->m_Actor || group->m_ActorPath.empty()) continue;
        group->m_Actor = gameObject()->FindChild(group->m_ActorPath);
        if (!group->m_Actor)
            Log::Error(Format("Cutscene {0}: group {1} has no actor at {2}", gameObject()->name(), group->m_Name,
                              group->m_ActorPath));
    }
    if (!m_CameraPath.empty()) {
        if (Ref<SceneObject> node = gameObject()->FindChild(m_CameraPath)) m_Camera = node->GetComponent<Camera>();
    }
}

const std::vector<std::unique_ptr<CutsceneGroup>>& Cutscene::groups() const {
    Bind();
    return m_Groups;
}

CutsceneGroup* Cutscene::directorGroup() const {
    for (const auto& group : groups())
        if (group->isDirector()) return group.get();
    return nullptr;
}

Camera* Cutscene::currentDirectorCamera() const {
    Bind();
    return m_Camera.get();
}

float Cutscene::duration() const {
    // A negative duration, the default, means the end of the last clip; 0 is a real duration and
    // is kept.
    if (m_Duration >= 0.0f) return m_Duration;
    float end = 0.0f;
    for (const auto& group : m_Groups)
        for (const auto& track : group->tracks())
            for (const auto& clip : track->clips()) end = std::max(end, clip->endTime());
    return end;
}

void Cutscene::Play(EndCallback onEnd) {
    m_OnEnd = std::move(onEnd);
    // Calling Play during a play only replaces the end callback; the time runs on.
    if (m_Playing) return;
    Bind();
    for (const auto& group : m_Groups) {
        for (const auto& track : group->tracks()) {
            if (!track->m_Initialized) {
                track->m_Initialized = true;
                track->m_Valid = track->Initialize();
            }
            for (const auto& clip : track->clips()) {
                if (clip->m_Initialized) continue;
                clip->m_Initialized = true;
                // The tests short-circuit, so Initialize is not called when the track is invalid
                // or a needed actor is missing. The verdict is kept for later plays, so actors
                // have to be set before the first one.
                clip->m_Valid = track->m_Valid && !(clip->NeedsActor() && clip->actor() == nullptr) && clip->Initialize();
            }
        }
    }
    m_Playing = true;
    m_Paused = false;
    m_Stopping = false;
    m_Time = 0.0f;
    m_LastDelta = 0.0f;
    SubtitleState() = Subtitle{};
    for (const auto& group : m_Groups)
        for (const auto& track : group->tracks())
            if (track->m_Valid && !track->m_Entered) {
                track->m_Entered = true;
                track->Enter();
            }
    // Enters clips that start at 0 within Play itself, without waiting for the next Update.
    Advance(0.0f, 0.0f);
}

void Cutscene::Pause() {
    if (m_Playing) m_Paused = true;
}

void Cutscene::Resume() { m_Paused = false; }

void Cutscene::Advance(float from, float to) {
    for (const auto& group : m_Groups) {
        for (const auto& track : group->tracks()) {
            for (const auto& clip : track->clips()) {
                if (!m_Playing) return;
                if (!clip->m_Valid || clip->m_Exited) continue;
                const float start = clip->startTime();
                if (!clip->m_Entered) {
                    if (to < start) continue;
                    // Set before Enter, so that a Stop called from inside Enter also exits this
                    // clip.
                    clip->m_Entered = true;
                    clip->Enter();
                    if (!m_Playing) return;
                }
                const float len = clip->length();
                // Local times are clamped to the clip. For a clip at 2 with length 3, a step from
                // 4.5 to 5.5 gives local 3 and previous 2.5, then exits it. If the step began
                // before the start, previous is 0.
                const float local = std::min(to - start, std::max(len, 0.0f));
                const float previous = std::max(from - start, 0.0f);
                if (len > 0.0f) clip->Update(local, previous);
                if (!m_Playing) return;
                if (len <= 0.0f || to >= start + len) {
                    // Set before Exit, so that a Stop called from inside Exit doesn't exit the
                    // clip a second time.
                    clip->m_Exited = true;
                    clip->Exit();
                }
            }
        }
    }
}

void Cutscene::SetTime(float time) {
    time = std::max(time, 0.0f);
    if (!m_Playing) {
        m_Time = time;
        return;
    }
    if (time < m_Time) {
        for (const auto& group : m_Groups)
            for (const auto& track : group->tracks())
                for (const auto& clip : track->clips()) {
                    // Only clips that start after the new time are rearmed: a jump from 6 to 3
                    // reverses a clip at 4, which is entered again when the time returns to 4.
                    // Reverse is called in place of Exit, even for a clip still running.
                    if (!clip->m_Entered || clip->startTime() <= time) continue;
                    clip->m_Entered = false;
                    clip->m_Exited = false;
                    clip->Reverse();
                }
        m_Time = time;
        // An empty step: clips still running are updated at the new time, with local and previous
        // time equal unless clamped.
        Advance(time, time);
        return;
    }
    const float from = m_Time;
    m_Time = time;
    // A clip jumped over whole gets Enter, one Update at its full length and Exit in this single
    // call. A clip of length 0 gets no Update.
    Advance(from, time);
}

void Cutscene::Update() {
    if (!m_Playing || m_Paused) return;
    // Holds the frame time before the playback speed is applied.
    m_LastDelta = Time::deltaTime();
    const float from = m_Time;
    m_Time = from + m_LastDelta * m_PlaybackSpeed;
    Advance(from, m_Time);
    // A clip may have stopped the cutscene during Advance, hence the second look at m_Playing.
    if (m_Playing && m_Time >= duration()) Stop();
}

void Cutscene::Stop() {
    if (!m_Playing || m_Stopping) return;
    // m_Playing stays true until Finish, so this flag is what keeps a Stop called from an Exit
    // hook from starting the unwinding again.
    m_Stopping = true;
    for (const auto& group : m_Groups)
        for (const auto& track : group->tracks()) {
            for (const auto& clip : track->clips()) {
                // Clips exit before their track does. Clearing both flags lets the next Play enter
                // them again.
                if (clip->m_Entered && !clip->m_Exited) clip->Exit();
                clip->m_Entered = false;
                clip->m_Exited = false;
            }
            if (track->m_Entered) {
                track->m_Entered = false;
                track->Exit();
            }
        }
    Finish();
}

void Cutscene::Finish() {
    m_Playing = false;
    m_Paused = false;
    m_Stopping = false;
    m_Time = 0.0f;
    SubtitleState() = Subtitle{};
    // The callback is moved out and the member cleared before the call, so it runs once and may
    // call Play with a new callback that is not wiped afterwards. The state above is reset first,
    // so the callback sees a stopped cutscene.
    EndCallback onEnd = std::move(m_OnEnd);
    m_OnEnd = nullptr;
    if (onEnd) onEnd();
}

void Cutscene::OnDisable() {
    for (const auto& group : m_Groups)
        for (const auto& track : group->tracks())
            for (const auto& clip : track->clips())
                if (clip->m_Entered && clip->m_Valid) clip->RootDisabled();
}

const std::string& Cutscene::subtitleText() { return SubtitleState().text; }

float Cutscene::subtitleAlpha() { return SubtitleState().rgba[3]; }

void Cutscene::SetSubtitle(std::string text, float r, float g, float b, float a) {
    // The latest writer wins, whichever cutscene it belongs to.
    Subtitle& s = SubtitleState();
    s.text = std::move(text);
    s.rgba[0] = r;
    s.rgba[1] = g;
    s.rgba[2] = b;
    s.rgba[3] = a;
}

}  // namespace engine
