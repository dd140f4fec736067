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

// A started routine's own record; what each frame's pass reads of it is in
// its entry of the pass list (Entry), the rest here.
struct RoutineTask {
    uint64_t id = 0;
    Component* ownerRaw = nullptr;  // for the owner's routine count, valid while the owner lives
    Routine::Handle top;
    uint32_t slot = 0;     // its entry in the pass list
    double until = 0.0;    // for timed waits
    WaitSpec wait;         // what a wait holds beyond its kind and frame (those are the entry's)
    std::string error;
};

namespace {

// What the scheduler reads of a started routine each frame (its list of
// routines keeps one per routine, in start order).
struct WaitState {
    std::coroutine_handle<> leaf;  // the frame to resume
    int frame = 0;                 // frame count when the wait began (end of frame: the frame it is due)
    uint8_t kind = 0;              // a WaitKind
    uint8_t state = 0;             // kRunning, kStopped, kFailed, kEnded (the routine ran to its end)

    static constexpr uint8_t kRunning = 1;
    static constexpr uint8_t kStopped = 2;
    static constexpr uint8_t kFailed = 4;
    static constexpr uint8_t kEnded = 8;
    bool Is(uint8_t bits) const { return (state & bits) != 0; }
    void Set(uint8_t bit, bool on) { state = static_cast<uint8_t>(on ? state | bit : state & ~bit); }
};

// The routine being resumed: its task here, its frame and where its entry
// keeps its kind of wait in g_resumed (read by NextFrame).
struct Resuming {
    RoutineTask* task = nullptr;
};
Resuming g_resuming;

void SetResuming(RoutineTask* t, WaitState* e, void* leaf) {
    g_resuming = Resuming{t};
    g_resumed = ResumedFrame{leaf, e ? &e->kind : nullptr};
}
void ClearResuming() { SetResuming(nullptr, nullptr, nullptr); }
// The list moved: the entry of the routine being resumed is `e`.
void MoveResuming(WaitState* e) { g_resumed.waitKind = &e->kind; }

// One started routine in the pass list, in start order: the frame to resume,
// what it waits for and its state, densely, so that a pass over routines
// waiting a frame reads little more than their frames.
struct Entry : WaitState {
    Ref<Component> owner;
    std::unique_ptr<RoutineTask> task;

    WaitKind kind() const { return static_cast<WaitKind>(WaitState::kind); }
    void setKind(WaitKind k) { WaitState::kind = static_cast<uint8_t>(k); }
};
static_assert(sizeof(Entry) <= 32, "an entry of the pass list stays within half a cache line");

struct Scheduler {
    ~Scheduler() {
        for (Entry& e : entries)
            if (e.task && e.task->top) e.task->top.destroy();
    }
    std::vector<Entry> entries;
    std::unordered_map<uint64_t, RoutineTask*> byId;
    uint64_t nextId = 1;
    int finished = 0;  // tasks ended since ended tasks were last dropped
    // Tasks waiting for the end of the frame, and for another routine's end:
    // without any, the end-of-frame pass and the search for waiters are skipped.
    int endOfFrameWaits = 0;
    int routineEndWaits = 0;
    // The entry of the routine being resumed (g_resuming), so that its wait
    // is recorded without reading its task.
    size_t currentSlot = 0;
    // g_objectsGone when the frame pass last began: every owner it did not
    // find gone was alive then (entries started later had theirs alive).
    uint64_t ownersSeenAt = ~uint64_t{0};
    // Counts the times the list lost entries (dropped or cleared), so that a
    // pass looks for its entry again only after such a time.
    uint64_t shrunk = 0;
};
Scheduler& S() {
    static Scheduler s;
    return s;
}

Entry& EntryOf(RoutineTask* t) { return S().entries[t->slot]; }

RoutineTask* TaskOf(std::coroutine_handle<> h) {
    return Routine::Handle::from_address(h.address()).promise().task;
}

void CountWait(WaitKind kind, int delta) {
    if (kind == WaitKind::EndOfFrame) S().endOfFrameWaits += delta;
    else if (kind == WaitKind::RoutineEnd) S().routineEndWaits += delta;
}

// The task waits for nothing (what the wait held is let go).
void ClearWait(RoutineTask* t, Entry& e) {
    const WaitKind kind = e.kind();
    if (kind == WaitKind::None) return;
    CountWait(kind, -1);
    e.setKind(WaitKind::None);
    if (kind == WaitKind::NextFrame || kind == WaitKind::EndOfFrame || kind == WaitKind::Forever) return;
    WaitSpec& w = t->wait;
    w.seconds = 0.0;
    if (w.predicate) w.predicate = nullptr;
    if (w.operation) w.operation.reset();
    w.routineId = 0;
}

void Forget(RoutineTask* t, Entry& e) {
    // A destroyed owner's count no longer matters (and its memory may be gone).
    if (t->ownerRaw && e.owner) World::CountRoutine(t->ownerRaw, -1);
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
    Entry& e = EntryOf(t);
    e.leaf = {};
    ClearWait(t, e);
    Forget(t, e);
    e.Set(WaitState::kStopped, true);
    ++S().finished;
}

// After a routine ran to its next wait: ends it when it failed, was stopped
// or ran to its end.
void AfterRun(RoutineTask* t, Entry& e) {
    e.Set(WaitState::kRunning, false);
    if (e.Is(WaitState::kFailed)) {
        std::string owner = e.owner ? e.owner->GetTypeName() : std::string("(destroyed component)");
        Log::Exception(owner + " routine: " + t->error);
        Finish(t);
        return;
    }
    if (e.Is(WaitState::kStopped) || e.Is(WaitState::kEnded)) Finish(t);
}

// Resumes the routine of the entry at `slot` (its task is `t`) in frame `frame`.
void Resume(size_t slot, RoutineTask* t, int frame) {
    Scheduler& s = S();
    {
        Entry& e = s.entries[slot];
        if (e.Is(WaitState::kStopped) || e.Is(WaitState::kRunning) || !e.leaf) return;
        ClearWait(t, e);
        e.Set(WaitState::kRunning, true);
        e.frame = frame;  // what a wait for the next frame recorded in place keeps
        const Resuming outer = g_resuming;  // a routine that started this one
        const ResumedFrame outerFrame = g_resumed;
        const size_t outerSlot = s.currentSlot;
        std::coroutine_handle<> leaf = e.leaf;
        SetResuming(t, &e, leaf.address());
        s.currentSlot = slot;
        leaf.resume();  // may start routines: the list may move, `e` is not used again
        g_resuming = outer;
        g_resumed = outerFrame;
        s.currentSlot = outerSlot;
        if (outer.task) MoveResuming(&s.entries[outerSlot]);
    }
    if (slot >= s.entries.size() || s.entries[slot].task.get() != t) return;  // the world was reset
    AfterRun(t, s.entries[slot]);
}

bool Due(const Entry& e, bool endOfFrame, int frame) {
    if (endOfFrame) return e.kind() == WaitKind::EndOfFrame && frame >= e.frame;
    switch (e.kind()) {
        case WaitKind::NextFrame: return frame > e.frame;
        case WaitKind::Seconds: return frame > e.frame && Time::timeAsDouble() >= e.task->until;
        case WaitKind::RealSeconds: return frame > e.frame && Time::realtimeSinceStartupAsDouble() >= e.task->until;
        case WaitKind::Until: {
            RoutineTask* t = e.task.get();
            if (frame <= e.frame || !t->wait.predicate) return false;
            try {
                return t->wait.predicate();
            } catch (const std::exception& ex) {
                EntryOf(t).Set(WaitState::kFailed, true);
                t->error = ex.what();
            } catch (...) {
                EntryOf(t).Set(WaitState::kFailed, true);
                t->error = "unknown exception";
            }
            return false;
        }
        case WaitKind::Async: return !e.task->wait.operation || e.task->wait.operation->isDone();
        case WaitKind::RoutineEnd: return !RoutineControl::IsRunning(e.task->wait.routineId);
        default: return false;
    }
}
// A routine waiting for one that just ended goes on in the same stage.
void WakeWaitersOf(uint64_t id, bool endOfFrame) {
    Scheduler& s = S();
    if (s.routineEndWaits == 0) return;
    for (size_t i = 0; i < s.entries.size(); ++i) {
        Entry& w = s.entries[i];
        if (w.Is(WaitState::kStopped) || w.Is(WaitState::kRunning) || w.kind() != WaitKind::RoutineEnd || w.task->wait.routineId != id) continue;
        if (!w.owner) continue;
        RoutineTask* t = w.task.get();
        Resume(i, t, Time::frameCount());
        if (s.entries[i].Is(WaitState::kStopped)) WakeWaitersOf(t->id, endOfFrame);
    }
}

// The entry of the routine that suspends: the one being resumed, as a rule.
Entry& SuspendingEntry(RoutineTask* t) {
    Scheduler& s = S();
    return t == g_resuming.task ? s.entries[s.currentSlot] : EntryOf(t);
}

// Records the wait's frame and due time; the kind and what it holds are set by the caller.
void BeginWait(RoutineTask* t, Entry& e, WaitKind kind, double seconds) {
    int frame = Time::frameCount();
    switch (kind) {
        case WaitKind::EndOfFrame: {
            FrameStage st = App::stage();
            bool before = st != FrameStage::Idle && st != FrameStage::EndOfFrame && st != FrameStage::Destroy;
            e.frame = before ? frame : frame + 1;
            break;
        }
        case WaitKind::Seconds: e.frame = frame; t->until = Time::timeAsDouble() + seconds; break;
        case WaitKind::RealSeconds:
            e.frame = frame;
            t->until = Time::realtimeSinceStartupAsDouble() + seconds;
            break;
        default: e.frame = frame; break;
    }
    CountWait(kind, 1);
}
}  // namespace

void SuspendRoutine(std::coroutine_handle<> h, WaitSpec wait) {
    RoutineTask* t = TaskOf(h);
    if (!t) return;
    Entry& e = SuspendingEntry(t);
    e.leaf = h;
    ClearWait(t, e);
    BeginWait(t, e, wait.kind, wait.seconds);
    e.setKind(wait.kind);
    t->wait = std::move(wait);
}

void SuspendRoutine(std::coroutine_handle<> h, WaitKind kind, double seconds) {
    RoutineTask* t = TaskOf(h);
    if (!t) return;
    Entry& e = SuspendingEntry(t);
    e.leaf = h;
    ClearWait(t, e);
    if (kind == WaitKind::NextFrame) {  // the most common wait, in short
        e.frame = Time::frameCount();
        e.setKind(kind);
        return;
    }
    BeginWait(t, e, kind, seconds);
    e.setKind(kind);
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
    t->ownerRaw = owner;
    t->top = routine.release();
    t->top.promise().task = t;
    t->slot = static_cast<uint32_t>(s.entries.size());
    Entry e;
    e.leaf = t->top;
    e.owner = Ref<Component>(owner);
    e.task = std::move(task);
    s.entries.push_back(std::move(e));
    if (g_resuming.task) MoveResuming(&s.entries[s.currentSlot]);  // the list may have moved
    World::CountRoutine(owner, 1);
    s.byId.emplace(t->id, t);
    uint64_t id = t->id;
    Resume(t->slot, t, Time::frameCount());  // runs to its first wait
    return RoutineHandle(id);
}

void RoutineControl::Stop(uint64_t id) {
    auto it = S().byId.find(id);
    if (it == S().byId.end()) return;
    RoutineTask* t = it->second;
    Entry& e = EntryOf(t);
    if (e.Is(WaitState::kRunning)) {
        e.Set(WaitState::kStopped, true);  // ends when it next waits
        Forget(t, e);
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
    // The owners are read only when an object may have gone since the last
    // pass that read them all (or since this pass began): until then every
    // owner the pass saw alive still is.
    const uint64_t goneAtStart = g_objectsGone;
    const bool readOwners = endOfFrame || s.ownersSeenAt != goneAtStart;
    if (!endOfFrame) s.ownersSeenAt = goneAtStart;
    // The routine the pass resumes in short is named in g_resumed; from one
    // such routine to the next it still names the last one (only a resume
    // reads it, and every resume names its own routine first), and it is
    // cleared before anything else runs.
    uint64_t shrunk = s.shrunk;
    ClearResuming();
    for (size_t i = 0; i < s.entries.size(); ++i) {
        Entry& e = s.entries[i];
        // The usual case, in short: a routine that waits for the next frame
        // since an earlier one, neither stopped nor running, its owner alive
        // (known so while no object went since the pass last read them all),
        // resumed here (no routine is being resumed around the pass).
        if (__builtin_expect(!endOfFrame && e.kind() == WaitKind::NextFrame && e.state == 0 && frame > e.frame, 1) &&
            (__builtin_expect(!readOwners && g_objectsGone == goneAtStart, 1) || e.owner)) {
            RoutineTask* t = e.task.get();
            e.frame = frame;  // what a wait for the next frame recorded in place keeps
            e.setKind(WaitKind::None);
            e.state = WaitState::kRunning;
            const std::coroutine_handle<> leaf = e.leaf;
            g_resuming.task = t;
            g_resumed.leaf = leaf.address();
            g_resumed.waitKind = &e.WaitState::kind;
            s.currentSlot = i;
            leaf.resume();  // may start routines: the list may move
            if (__builtin_expect(s.shrunk != shrunk, 0)) {
                shrunk = s.shrunk;
                if (i >= s.entries.size() || s.entries[i].task.get() != t) {  // the world was reset
                    ClearResuming();
                    return;
                }
            }
            Entry& after = s.entries[i];
            if (__builtin_expect(!after.Is(WaitState::kFailed | WaitState::kStopped | WaitState::kEnded), 1)) {
                after.Set(WaitState::kRunning, false);
                continue;
            }
            ClearResuming();
            AfterRun(t, after);
            if (s.entries[i].Is(WaitState::kStopped)) WakeWaitersOf(t->id, endOfFrame);  // the task lives until the list is tidied
            continue;
        }
        ClearResuming();
        if (e.Is(WaitState::kStopped | WaitState::kRunning)) continue;
        RoutineTask* t = e.task.get();
        if ((readOwners || g_objectsGone != goneAtStart) && !e.owner) {
            Finish(t);
            continue;
        }
        if (!endOfFrame && e.kind() == WaitKind::NextFrame && frame <= e.frame) continue;
        // A predicate may start routines (the list may move): the entry is read again after.
        if (Due(e, endOfFrame, frame)) {
            Resume(i, t, frame);
            if (s.entries[i].Is(WaitState::kStopped)) WakeWaitersOf(t->id, endOfFrame);  // the task lives until the list is tidied
        } else if (s.entries[i].Is(WaitState::kFailed)) {
            Log::Exception(s.entries[i].owner->GetTypeName() + " routine: " + t->error);
            Finish(t);
        }
    }
    ClearResuming();
    // Drop ended tasks (none of them is running at this point).
    if (s.finished == 0) return;
    s.finished = 0;
    size_t kept = 0;
    for (size_t i = 0; i < s.entries.size(); ++i) {
        Entry& e = s.entries[i];
        if (e.Is(WaitState::kStopped) && !e.Is(WaitState::kRunning)) continue;
        if (kept != i) {
            s.entries[kept] = std::move(e);
            s.entries[kept].task->slot = static_cast<uint32_t>(kept);
        }
        ++kept;
    }
    if (kept != s.entries.size()) ++s.shrunk;
    s.entries.erase(s.entries.begin() + static_cast<std::ptrdiff_t>(kept), s.entries.end());
}

void RoutineControl::Reset() {
    Scheduler& s = S();
    for (Entry& e : s.entries)
        if (e.task && e.task->top) {
            Routine::Handle h = e.task->top;
            e.task->top = {};
            h.destroy();
        }
    s.entries.clear();
    ++s.shrunk;
    s.byId.clear();
    s.nextId = 1;
    s.endOfFrameWaits = 0;
    s.routineEndWaits = 0;
    s.finished = 0;
    s.currentSlot = 0;
    s.ownersSeenAt = ~uint64_t{0};
    ClearResuming();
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

namespace {

// Where routine frames come from: blocks cut from large chunks in the order
// they are asked for, a freed block kept for the next frame of its size. One
// pool per thread; the chunks are kept for the life of the program (a frame
// may be freed on another thread than the one that made it). The sanitizer
// build takes each frame from the heap, to keep its checks on frames.
#if defined(__SANITIZE_ADDRESS__)
#define TZ_ROUTINE_FRAMES_FROM_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TZ_ROUTINE_FRAMES_FROM_HEAP 1
#endif
#endif

#ifndef TZ_ROUTINE_FRAMES_FROM_HEAP
class FramePool {
public:
    static constexpr std::size_t kGrain = 16;
    static constexpr std::size_t kLargest = 1024;  // larger frames come from the heap
    static constexpr std::size_t kChunk = 64 * 1024;

    static std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain; }

    void* Take(std::size_t size) {
        const std::size_t c = ClassOf(size);
        if (FreeBlock* b = free_[c]) {
            free_[c] = b->next;
            return b;
        }
        const std::size_t bytes = c * kGrain;
        if (static_cast<std::size_t>(end_ - next_) < bytes) {
            next_ = static_cast<char*>(::operator new(kChunk));
            end_ = next_ + kChunk;
        }
        void* p = next_;
        next_ += bytes;
        return p;
    }
    void Give(void* p, std::size_t size) noexcept {
        const std::size_t c = ClassOf(size);
        auto* b = static_cast<FreeBlock*>(p);
        b->next = free_[c];
        free_[c] = b;
    }

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    FreeBlock* free_[kLargest / kGrain + 1] = {};
    char* next_ = nullptr;
    char* end_ = nullptr;
};
thread_local FramePool t_framePool;
#endif

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
#ifndef TZ_ROUTINE_FRAMES_FROM_HEAP
    if (size <= FramePool::kLargest) return t_framePool.Take(size);
#endif
    return ::operator new(size);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
#ifndef TZ_ROUTINE_FRAMES_FROM_HEAP
    if (size <= FramePool::kLargest) {
        t_framePool.Give(frame, size);
        return;
    }
#endif
    ::operator delete(frame);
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
        detail::EntryOf(task).Set(detail::WaitState::kFailed, true);
        task->error = std::move(what);
    } else {
        Log::Exception("routine: " + what);
    }
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) const noexcept {
    promise_type& p = h.promise();
    if (!p.task) return std::noop_coroutine();
    detail::Entry& e = detail::SuspendingEntry(p.task);
    if (!p.parent) {
        e.Set(detail::WaitState::kEnded, true);  // the routine itself ran to its end
        return std::noop_coroutine();
    }
    if (e.Is(detail::WaitState::kFailed)) return std::noop_coroutine();
    e.leaf = p.parent;
    return p.parent;
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(std::coroutine_handle<> parent) {
    detail::RoutineTask* t = detail::TaskOf(parent);
    promise_type& p = child.h_.promise();
    p.task = t;
    p.parent = parent;
    if (t) detail::SuspendingEntry(t).leaf = child.h_;
    return child.h_;
}

}  // namespace engine
