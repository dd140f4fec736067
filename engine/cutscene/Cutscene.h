#pragma once
// engine::Cutscene: the cutscene sequencer. A cutscene is an object template
// whose root carries this component; its groups hold tracks of timed clips.
// The first group is the director group (its camera and director clips such
// as pause points); every further group animates one actor (a scene object
// bound in the template by a path below the cutscene, or set at run time).
//
// Clip and track kinds are program wiring: the game plugs its own in with
// CutsceneTypes::RegisterClip<T>(name) / RegisterTrack<T>(name), and the
// template names them by "type". An unknown kind is logged and left out.
//
// Playing: Play(onEnd) initialises the tracks and clips once (a clip whose
// Initialize answers false, or an actor clip without actor, is invalid and
// never run), enters the tracks, then moves the current time on by the
// frame's scaled time x playback speed in the component's Update. A clip is
// entered when the time reaches its start, updated with its local time while
// it lasts, and exited once the time passes its end (a clip of length 0 is
// entered and exited in one step). Pause/Resume hold and release the time;
// SetTime jumps: clips passed on the way forward are entered and exited,
// clips behind a jump back are reversed. Stop (or reaching the end) exits the
// running clips and the tracks, sets the time back to 0 and calls the end
// callback once. Disabling the cutscene object tells the running clips
// (RootDisabled).
//
// Template fields: "duration" (seconds; default the end of the last clip),
// "groups": [{"name", "actor" (path below the cutscene), "camera" (director
// group: path of the node with its camera), "tracks": [{"type", "clips":
// [{"type", "start", ...the kind's own fields}]}]}].
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {

class Camera;
class Cutscene;
class CutsceneGroup;
class CutsceneTrack;
class SceneObject;

// One timed clip. The kind's own fields come from its template entry.
class CutsceneClip {
public:
    virtual ~CutsceneClip() = default;

    float startTime() const { return m_StartTime; }
    void SetStartTime(float start) { m_StartTime = start; }
    // The clip's length (each kind keeps its own); 0 by default.
    virtual float length() const { return 0.0f; }
    float endTime() const { return m_StartTime + length(); }
    virtual float blendIn() const { return 0.0f; }
    virtual float blendOut() const { return 0.0f; }
    // Whether the clip acts on its group's actor (then it is invalid without one).
    virtual bool NeedsActor() const { return false; }

    virtual void Deserialize(const nlohmann::json& fields) { (void)fields; }
    virtual bool Initialize() { return true; }
    virtual void Enter() {}
    virtual void Update(float time, float previousTime) {
        (void)time;
        (void)previousTime;
    }
    virtual void Exit() {}
    virtual void Reverse() {}
    virtual void RootDisabled() {}

    // The blend envelope at a local time: rising over the blend-in, falling
    // over the blend-out, 1 between.
    float GetClipWeight(float time) const;

    CutsceneTrack* track() const { return m_Track; }
    CutsceneGroup* group() const;
    Cutscene* cutscene() const;
    SceneObject* actor() const;
    const std::string& typeName() const { return m_TypeName; }

private:
    friend class CutsceneTrack;
    friend class Cutscene;
    float m_StartTime = 0.0f;
    CutsceneTrack* m_Track = nullptr;  // the owning track (owned with it by the cutscene)
    std::string m_TypeName;
    bool m_Initialized = false;
    bool m_Valid = true;
    bool m_Entered = false;
    bool m_Exited = false;
};

// A track: its clips in order, told of entering and leaving the play.
class CutsceneTrack {
public:
    virtual ~CutsceneTrack() = default;
    virtual void Deserialize(const nlohmann::json& fields) { (void)fields; }
    virtual bool Initialize() { return true; }
    virtual void Enter() {}
    virtual void Exit() {}

    const std::vector<std::unique_ptr<CutsceneClip>>& clips() const { return m_Clips; }
    void AddClip(std::unique_ptr<CutsceneClip> clip, std::string typeName = {});
    CutsceneGroup* group() const { return m_Group; }
    Cutscene* cutscene() const;
    SceneObject* actor() const;
    const std::string& typeName() const { return m_TypeName; }

private:
    friend class CutsceneGroup;
    friend class Cutscene;
    CutsceneGroup* m_Group = nullptr;
    std::string m_TypeName;
    std::vector<std::unique_ptr<CutsceneClip>> m_Clips;
    bool m_Initialized = false;
    bool m_Valid = true;
    bool m_Entered = false;
};

// A group of tracks; the director group first, then one per actor.
class CutsceneGroup {
public:
    const std::string& name() const { return m_Name; }
    bool isDirector() const { return m_Director; }
    SceneObject* actor() const { return m_Actor.get(); }
    void SetActor(Ref<SceneObject> actor) { m_Actor = std::move(actor); }
    const std::vector<std::unique_ptr<CutsceneTrack>>& tracks() const { return m_Tracks; }
    void AddTrack(std::unique_ptr<CutsceneTrack> track, std::string typeName = {});
    Cutscene* cutscene() const { return m_Cutscene; }

private:
    friend class Cutscene;
    Cutscene* m_Cutscene = nullptr;  // the owner (this group lives inside it)
    std::string m_Name;
    bool m_Director = false;
    std::string m_ActorPath;
    Ref<SceneObject> m_Actor;
    std::vector<std::unique_ptr<CutsceneTrack>> m_Tracks;
};

class CutsceneTypes {
public:
    using ClipFactory = std::function<std::unique_ptr<CutsceneClip>()>;
    using TrackFactory = std::function<std::unique_ptr<CutsceneTrack>()>;
    template <class T>
    static void RegisterClip(std::string name) {
        RegisterClipFactory(std::move(name), [] { return std::unique_ptr<CutsceneClip>(std::make_unique<T>()); });
    }
    template <class T>
    static void RegisterTrack(std::string name) {
        RegisterTrackFactory(std::move(name), [] { return std::unique_ptr<CutsceneTrack>(std::make_unique<T>()); });
    }
    static void RegisterClipFactory(std::string name, ClipFactory factory);
    static void RegisterTrackFactory(std::string name, TrackFactory factory);
    static std::unique_ptr<CutsceneClip> CreateClip(std::string_view name);
    // The plain track "engine.CutsceneTrack" is always known.
    static std::unique_ptr<CutsceneTrack> CreateTrack(std::string_view name);
};

class Cutscene : public Component {
public:
    using EndCallback = std::function<void()>;

    Cutscene() = default;
    Cutscene(const Cutscene&) = delete;
    Cutscene& operator=(const Cutscene&) = delete;

    // Groups in order (the director group first when there is one).
    const std::vector<std::unique_ptr<CutsceneGroup>>& groups() const;
    CutsceneGroup* directorGroup() const;
    CutsceneGroup& AddGroup(std::string name, bool director = false);

    void Play(EndCallback onEnd = {});
    void Pause();
    void Resume();
    void Stop();
    bool isPlaying() const { return m_Playing; }
    bool isPaused() const { return m_Paused; }

    float time() const { return m_Time; }
    void SetTime(float time);
    float duration() const;
    void SetDuration(float seconds) { m_Duration = seconds; }
    float playbackSpeed() const { return m_PlaybackSpeed; }
    void SetPlaybackSpeed(float speed) { m_PlaybackSpeed = speed; }
    // The frame time of the last step (what clips read as "the last frame's duration").
    float lastDeltaTime() const { return m_LastDelta; }

    // The director group's camera, or null.
    Camera* currentDirectorCamera() const;

    // The subtitle line the clips write (text and colour as RGBA), shown on
    // screen; cleared when a play starts and stops.
    static const std::string& subtitleText();
    static void SetSubtitle(std::string text, float r, float g, float b, float a);
    static float subtitleAlpha();

    void Update() override;
    void OnDisable() override;
    void Deserialize(const nlohmann::json& fields) override;

    static void RegisterComponents();

private:
    void Bind() const;
    void Advance(float from, float to);
    void Finish();

    mutable bool m_Bound = false;
    std::vector<std::unique_ptr<CutsceneGroup>> m_Groups;
    std::string m_CameraPath;
    mutable Ref<Camera> m_Camera;
    float m_Duration = -1.0f;
    float m_Time = 0.0f;
    float m_PlaybackSpeed = 1.0f;
    float m_LastDelta = 0.0f;
    bool m_Playing = false;
    bool m_Paused = false;
    bool m_Stopping = false;
    EndCallback m_OnEnd;
};

}  // namespace engine
