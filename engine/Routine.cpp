#include "engine/Routine.h"

#include <algorithm>
#include <exception>
#include <unordered_map>

#include "engine/App.h"
#include "engine/AsyncOperation.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace engine {

namespace detail {

struct RoutineTask {
    // What every frame's pass reads comes first (one cache line).
    uint64_t id = 0;
    Ref<Component> owner;
    Component* ownerRaw = nullptr;  // for the owner's routine count, valid while owner lives
    Routine::Handle top;
    std::coroutine_handle<> leaf;
    double until = 0.0;   // for timed waits
    int frame = 0;        // frame count when the wait began (end of frame: the frame it is due)
    bool running = false;
    bool stopped = false;
    bool failed = false;
    WaitSpec wait;
    std::string error;
};

namespace {
struct Scheduler {
    ~Scheduler() {
        for (auto& t : tasks)
            if (t->top) t->top.destroy();
    }
    std::vector<std::unique_ptr<RoutineTask>> tasks;
    std::unordered_map<uint64_t, RoutineTask*> byId;
    uint64_t nextId = 1;
    int finished = 0;  // tasks ended since ended tasks were last dropped
    // Tasks waiting for the end of the frame, and for another routine's end:
    // without any, the end-of-frame pass and the search for waiters are skipped.
    int endOfFrameWaits = 0;
    int routineEndWaits = 0;
};
Scheduler& S() {
    static Scheduler s;
    return s;
}

RoutineTask* TaskOf(std::coroutine_handle<> h) {
    return Routine::Handle::from_address(h.address()).promise().task;
}

void CountWait(WaitKind kind, int delta) {
    if (kind == WaitKind::EndOfFrame) S().endOfFrameWaits += delta;
    else if (kind == WaitKind::RoutineEnd) S().routineEndWaits += delta;
}

// The task waits for nothing (what the wait held is let go).
void ClearWait(RoutineTask* t) {
    WaitSpec& w = t->wait;
    if (w.kind == WaitKind::None) return;
    CountWait(w.kind, -1);
    w.kind = WaitKind::None;
    w.seconds = 0.0;
    if (w.predicate) w.predicate = nullptr;
    if (w.operation) w.operation.reset();
    w.routineId = 0;
}

void Forget(RoutineTask* t) {
    // A destroyed owner's count no longer matters (and its memory may be gone).
    if (t->ownerRaw && t->owner) World::CountRoutine(t->ownerRaw, -1);
    t->ownerRaw = nullptr;
    S().byId.erase(t->id);
}

// Ends a task that is not running: frees its frames.
void Finish(RoutineTask* t) {
    if (t->top) {
        Routine::Handle h = t->top;
        t->top = {};
        h.destroy();
    }
    t->leaf = {};
    ClearWait(t);
    Forget(t);
    t->stopped = true;
    ++S().finished;
}

void Resume(RoutineTask* t) {
    if (t->stopped || t->running || !t->leaf) return;
    ClearWait(t);
    t->running = true;
    std::coroutine_handle<> leaf = t->leaf;
    leaf.resume();
    t->running = false;
    if (t->failed) {
        std::string owner = t->owner ? t->owner->GetTypeName() : std::string("(destroyed component)");
        Log::Exception(owner + " routine: " + t->error);
        Finish(t);
        return;
    }
    if (t->stopped || (t->top && t->top.done())) Finish(t);
}

bool Due(RoutineTask* t, bool endOfFrame, int frame) {
    const WaitSpec& w = t->wait;
    if (endOfFrame) return w.kind == WaitKind::EndOfFrame && frame >= t->frame;
    switch (w.kind) {
        case WaitKind::NextFrame: return frame > t->frame;
        case WaitKind::Seconds: return frame > t->frame && Time::timeAsDouble() >= t->until;
        case WaitKind::RealSeconds: return frame > t->frame && Time::realtimeSinceStartupAsDouble() >= t->until;
        case WaitKind::Until: {
            if (frame <= t->frame || !w.predicate) return false;
            try {
                return w.predicate();
            } catch (const std::exception& e) {
                t->failed = true;
                t->error = e.what();
            } catch (...) {
                t->failed = true;
                t->error = "unknown exception";
            }
            return false;
        }
        case WaitKind::Async: return !w.operation || w.operation->isDone();
        case WaitKind::RoutineEnd: return !RoutineControl::IsRunning(w.routineId);
        default: return false;
    }
}
// A routine waiting for one that just ended goes on in the same stage.
void WakeWaitersOf(uint64_t id, bool endOfFrame) {
    Scheduler& s = S();
    if (s.routineEndWaits == 0) return;
    for (size_t i = 0; i < s.tasks.size(); ++i) {
        RoutineTask* w = s.tasks[i].get();
        if (w->stopped || w->running || w->wait.kind != WaitKind::RoutineEnd || w->wait.routineId != id) continue;
        if (!w->owner) continue;
        uint64_t wid = w->id;
        Resume(w);
        if (w->stopped) WakeWaitersOf(wid, endOfFrame);
    }
}
}  // namespace

namespace {
// Records the wait's frame and due time; the kind and what it holds are set by the caller.
void BeginWait(RoutineTask* t, WaitKind kind, double seconds) {
    int frame = Time::frameCount();
    switch (kind) {
        case WaitKind::EndOfFrame: {
            FrameStage st = App::stage();
            bool before = st != FrameStage::Idle && st != FrameStage::EndOfFrame && st != FrameStage::Destroy;
            t->frame = before ? frame : frame + 1;
            break;
        }
        case WaitKind::Seconds: t->frame = frame; t->until = Time::timeAsDouble() + seconds; break;
        case WaitKind::RealSeconds:
            t->frame = frame;
            t->until = Time::realtimeSinceStartupAsDouble() + seconds;
            break;
        default: t->frame = frame; break;
    }
    CountWait(kind, 1);
}
}  // namespace

void SuspendRoutine(std::coroutine_handle<> h, WaitSpec wait) {
    RoutineTask* t = TaskOf(h);
    if (!t) return;
    t->leaf = h;
    ClearWait(t);
    BeginWait(t, wait.kind, wait.seconds);
    t->wait = std::move(wait);
}

void SuspendRoutine(std::coroutine_handle<> h, WaitKind kind, double seconds) {
    RoutineTask* t = TaskOf(h);
    if (!t) return;
    t->leaf = h;
    ClearWait(t);
    if (kind == WaitKind::NextFrame) {  // the most common wait, in short
        t->frame = Time::frameCount();
        t->wait.kind = kind;
        t->wait.seconds = 0.0;
        return;
    }
    BeginWait(t, kind, seconds);
    t->wait.kind = kind;
    t->wait.seconds = seconds;
}

RoutineHandle RoutineControl::Start(Component* owner, Routine routine) {
    if (!routine.valid()) return {};
    if (!owner || !owner->IsAlive()) return {};
    SceneObject* o = owner->gameObject();
    if (!o || !o->activeInHierarchy()) {
        Log::Error("Routine of " + owner->GetTypeName() + " couldn't be started because the scene object '" +
                   (o ? o->name() : std::string()) + "' is inactive!");
        return {};
    }
    Scheduler& s = S();
    auto task = std::make_unique<RoutineTask>();
    RoutineTask* t = task.get();
    t->id = s.nextId++;
    t->owner = Ref<Component>(owner);
    t->ownerRaw = owner;
    t->top = routine.release();
    t->top.promise().task = t;
    t->leaf = t->top;
    World::CountRoutine(owner, 1);
    s.byId.emplace(t->id, t);
    s.tasks.push_back(std::move(task));
    uint64_t id = t->id;
    Resume(t);  // runs to its first wait
    return RoutineHandle(id);
}

void RoutineControl::Stop(uint64_t id) {
    auto it = S().byId.find(id);
    if (it == S().byId.end()) return;
    RoutineTask* t = it->second;
    if (t->running) {
        t->stopped = true;  // ends when it next waits
        Forget(t);
    } else {
        Finish(t);
    }
}

void RoutineControl::StopAllOf(Component* owner) {
    std::vector<uint64_t> ids;
    for (auto& [id, t] : S().byId)
        if (t->ownerRaw == owner) ids.push_back(id);
    for (uint64_t id : ids) Stop(id);
    World::ClearRoutineCount(owner);
}

bool RoutineControl::IsRunning(uint64_t id) { return S().byId.count(id) > 0; }

int RoutineControl::Count() { return static_cast<int>(S().byId.size()); }

void RoutineControl::RunStage(bool endOfFrame) {
    Scheduler& s = S();
    // Nothing can be due at the end of the frame when no task waits for it;
    // what the pass would tidy up is tidied by the next frame's pass.
    if (endOfFrame && s.endOfFrameWaits == 0) return;
    const int frame = Time::frameCount();
    for (size_t i = 0; i < s.tasks.size(); ++i) {
        RoutineTask* t = s.tasks[i].get();
        if (t->stopped || t->running) continue;
        if (!t->owner) {
            Finish(t);
            continue;
        }
        if (Due(t, endOfFrame, frame)) {
            uint64_t id = t->id;
            Resume(t);
            if (t->stopped) WakeWaitersOf(id, endOfFrame);
        } else if (t->failed) {
            Log::Exception(t->owner->GetTypeName() + " routine: " + t->error);
            Finish(t);
        }
    }
    // Drop ended tasks (none of them is running at this point).
    if (s.finished == 0) return;
    s.finished = 0;
    s.tasks.erase(std::remove_if(s.tasks.begin(), s.tasks.end(),
                                 [](const std::unique_ptr<RoutineTask>& t) { return t->stopped && !t->running; }),
                  s.tasks.end());
}

void RoutineControl::Reset() {
    Scheduler& s = S();
    for (auto& t : s.tasks)
        if (t->top) {
            Routine::Handle h = t->top;
            t->top = {};
            h.destroy();
        }
    s.tasks.clear();
    s.byId.clear();
    s.nextId = 1;
    s.endOfFrameWaits = 0;
    s.routineEndWaits = 0;
    s.finished = 0;
}

}  // namespace detail

bool RoutineHandle::IsRunning() const { return id_ != 0 && detail::RoutineControl::IsRunning(id_); }
void RoutineHandle::Stop() const {
    if (id_) detail::RoutineControl::Stop(id_);
}

bool RoutineHandle::Awaiter::await_ready() const { return !detail::RoutineControl::IsRunning(id); }
void RoutineHandle::Awaiter::await_suspend(std::coroutine_handle<> h) const {
    detail::WaitSpec w;
    w.kind = detail::WaitKind::RoutineEnd;
    w.routineId = id;
    detail::SuspendRoutine(h, std::move(w));
}

bool AsyncAwaiter::await_ready() const { return !operation || operation->isDone(); }
void AsyncAwaiter::await_suspend(std::coroutine_handle<> h) const {
    detail::WaitSpec w;
    w.kind = detail::WaitKind::Async;
    w.operation = operation;
    detail::SuspendRoutine(h, std::move(w));
}

void Routine::promise_type::unhandled_exception() {
    std::string what;
    try {
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
        what = "unknown exception";
    }
    if (task) {
        task->failed = true;
        task->error = std::move(what);
    } else {
        Log::Exception("routine: " + what);
    }
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) const noexcept {
    promise_type& p = h.promise();
    if (p.parent && p.task && !p.task->failed) {
        p.task->leaf = p.parent;
        return p.parent;
    }
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(std::coroutine_handle<> parent) {
    detail::RoutineTask* t = detail::TaskOf(parent);
    promise_type& p = child.h_.promise();
    p.task = t;
    p.parent = parent;
    if (t) t->leaf = child.h_;
    return child.h_;
}

}  // namespace engine
