#include "engine/App.h"
#include "engine/ApplicationFocus.h"

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/Clock.h"
#include "engine/FramePacing.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/audio/Audio.h"
#include "engine/gui/GUI.h"
#include "engine/animation/Animator.h"
#include "engine/assets/BundleCache.h"
#include "engine/net/WebRequest.h"
#include "engine/rendering/Camera.h"

namespace engine {
namespace {
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

// A named function of the program's wiring (an input hook, a wait source):
// setting a name again replaces its function, in its place.
template <class F>
struct Named {
    std::string name;
    F fn;
};
template <class F>
void SetNamed(std::vector<Named<F>>& list, const std::string& name, F fn) {
    for (Named<F>& n : list)
        if (n.name == name) {
            n.fn = std::move(fn);
            return;
        }
    list.push_back({name, std::move(fn)});
}
template <class F>
void RemoveNamed(std::vector<Named<F>>& list, const std::string& name) {
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->name == name) {
            list.erase(it);
            return;
        }
}

using InputHook = Named<std::function<void()>>;
std::vector<InputHook>& Hooks() {
    static std::vector<InputHook> hooks;
    return hooks;
}

struct AppState {
    FrameStage stage = FrameStage::Idle;
    bool quitting = false;
    bool paused = false;
    bool focused = true;
    // FramePacing::StepReady() was told since the current (or last) frame began.
    bool stepReady = false;
    // The frames are App::Run's, paced: the bundle cache's due batch is made
    // durable in a paced frame's wait, not at the end of a frame.
    bool paced = false;
};
AppState& State() {
    static AppState s;
    return s;
}

std::atomic<bool>& QuitRequested() {
    static std::atomic<bool> requested{false};
    return requested;
}

void RunHooks() {
    if (Hooks().empty()) return;
    // Copy: a hook may add or remove hooks.
    std::vector<InputHook> hooks = Hooks();
    for (InputHook& h : hooks) {
        try {
            h.fn();
        } catch (const std::exception& e) {
            Log::Exception("Input hook '" + h.name + "': " + e.what());
        } catch (...) {
            Log::Exception("Input hook '" + h.name + "': unknown exception");
        }
    }
}
}  // namespace

void App::RegisterReset(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void App::ResetWorld() {
    // By index on a copy of each entry: a reset may register further resets.
    auto& r = Resets();
    for (size_t i = r.size(); i-- > 0;) {
        std::function<void()> reset = r[i];
        reset();
    }
    detail::World::Reset();
    TimeControl::Reset();
    Clock::Reset();
    Layers::Reset();
    State() = AppState{};
    QuitRequested().store(false);
    Log::Reset();
}

void App::Step(float seconds) {
    AppState& s = State();
    if (s.stage != FrameStage::Idle) {
        Log::Error("App::Step called during a frame; ignored.");
        return;
    }
    auto& w = detail::World::Get();
    s.stepReady = false;
    double dt = seconds > 0.0f ? seconds : 0.0;
    TimeControl::BeginFrame(dt);
    if (!Clock::UsingSystemClock()) Clock::Advance(dt);
    Audio::StepFrame(static_cast<float>(dt));

    s.stage = FrameStage::Loading;
    detail::SceneControl::ProcessPending();
    detail::AsyncControl::StepAll();

    s.stage = FrameStage::Input;
    RunHooks();

    s.stage = FrameStage::Start;
    w.RunStarts();

    s.stage = FrameStage::Fixed;
    // With no component to step (nothing is attached while none runs), the
    // fixed time only moves on, by the same steps.
    if (w.fixedUpdaters.empty()) {
        TimeControl::SkipFixedSteps(100000);
    } else {
        for (int guard = 0; guard < 100000 && TimeControl::NextFixedStep(); ++guard) w.RunFixedUpdate();
        TimeControl::EndFixedSteps();
    }

    s.stage = FrameStage::Update;
    w.RunUpdate();

    s.stage = FrameStage::Routines;
    w.RunTimers();
    detail::RoutineControl::RunStage(false);

    s.stage = FrameStage::Animation;
    if (!w.frameLists[static_cast<size_t>(FrameList::Animators)].empty()) Animator::StepAll(Time::deltaTime());

    s.stage = FrameStage::LateUpdate;
    w.RunLateUpdate();

    s.stage = FrameStage::Render;
    if (!w.frameLists[static_cast<size_t>(FrameList::Cameras)].empty()) Camera::RenderAll();

    s.stage = FrameStage::GUI;
    GUI::RunPass();

    s.stage = FrameStage::EndOfFrame;
    detail::RoutineControl::RunStage(true);

    s.stage = FrameStage::Destroy;
    w.ProcessDestroyQueue();
    w.Compact();
    // The preferences changed in this frame are written once, now; the
    // bundle cache's saves are made durable together once their batch is due
    // (in App::Run, in the wait before the next paced frame instead: never
    // among the frames of a load that run at once).
    Prefs::SaveIfChanged();
    if (!s.paced) BundleCache::FlushIfDue();
    s.stage = FrameStage::Idle;
}

void App::StepFrames(int frames, float seconds) {
    for (int i = 0; i < frames; ++i) Step(seconds);
}

void App::Run(float frameRate, int maxFrames) {
    Clock::UseSystemClock(true);
    using clock = std::chrono::steady_clock;
    const auto frame = std::chrono::duration<double>(frameRate > 0.0f ? 1.0 / frameRate : 1.0 / 30.0);
    auto last = clock::now();
    int stepped = 0;
    while (!IsQuitting()) {
        if (QuitRequested().exchange(false) || (maxFrames >= 0 && stepped >= maxFrames)) {
            Quit();
            break;
        }
        // An idle frame waits out its time unless a transfer in flight ends
        // or a watched descriptor is ready first: what waits on a download or
        // a server's reply goes on as soon as it is there. A frame after one
        // with a step ready runs at once. The bundle cache's due sync takes
        // its time out of the idle wait.
        State().paced = true;
        if (!FramePacing::IsStepReady()) {
            BundleCache::FlushIfDue();
            FramePacing::WaitIdle(last + std::chrono::duration_cast<clock::duration>(frame));
        }
        auto now = clock::now();
        Step(static_cast<float>(std::chrono::duration<double>(now - last).count()));
        last = now;
        ++stepped;
    }
    State().paced = false;
}

void FramePacing::StepReady() { State().stepReady = true; }

namespace {
std::vector<Named<FramePacing::WaitSource>>& WaitSources() {
    static std::vector<Named<FramePacing::WaitSource>> sources;
    return sources;
}
}  // namespace

void FramePacing::SetWaitSource(const std::string& name, WaitSource source) {
    SetNamed(WaitSources(), name, std::move(source));
}

void FramePacing::RemoveWaitSource(const std::string& name) { RemoveNamed(WaitSources(), name); }

void FramePacing::WaitIdle(std::chrono::steady_clock::time_point deadline) {
    static std::vector<Watch> watches;  // kept: no allocation per frame
    watches.clear();
    for (Named<WaitSource>& s : WaitSources())
        if (s.fn && s.fn(watches)) return;
    WebRequest::WaitForEndOrUntil(deadline, watches);
}

bool FramePacing::IsStepReady() {
    return State().stepReady || detail::SceneControl::HasPending() || detail::AsyncControl::AnyStepsOnByItself();
}

void App::RequestQuit() { QuitRequested().store(true); }

bool App::IsQuitRequested() { return QuitRequested().load(); }

FrameStage App::stage() { return State().stage; }

void App::SetInputHook(const std::string& name, std::function<void()> hook) { SetNamed(Hooks(), name, std::move(hook)); }

void App::RemoveInputHook(const std::string& name) { RemoveNamed(Hooks(), name); }

void App::Quit() {
    if (State().quitting) return;
    detail::World::Get().BroadcastQuit();
    State().quitting = true;
    Prefs::SaveIfChanged(true);
    BundleCache::Flush();
}

bool App::IsQuitting() { return State().quitting; }

void App::Shutdown() { detail::World::Get().ShutdownAll(); }

void App::SetPaused(bool paused) {
    if (State().paused == paused) return;
    State().paused = paused;
    detail::World::Get().BroadcastPause(paused);
    if (paused) Prefs::SaveIfChanged(true);
}

bool App::IsPaused() { return State().paused; }

void ApplicationFocus::Set(bool focused) {
    if (State().focused == focused) return;
    State().focused = focused;
    std::vector<Ref<Component>> handlers;
    for (const auto& o : detail::World::Get().objects)
        if (o && o->IsAlive() && o->activeInHierarchy())
            for (const Ref<Component>& c : o->GetComponents<Component>())
                if (dynamic_cast<IApplicationFocusHandler*>(c.get()) != nullptr) handlers.push_back(c);
    for (const Ref<Component>& r : handlers)
        if (Component* c = r.get())
            detail::Guarded(c, "OnApplicationFocus", [c, focused] {
                dynamic_cast<IApplicationFocusHandler*>(c)->OnApplicationFocus(focused);
            });
}

bool ApplicationFocus::IsFocused() { return State().focused; }

}  // namespace engine
