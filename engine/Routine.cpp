#include "engine/Routine.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <exception>
#include <unordered_map>

#include "engine/App.h"
#include "engine/AsyncOperation.h"
#include "engine/BlockPool.h"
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

    // The kind and the state side by side, read or written at once.
    static uint16_t Pack(WaitKind k, uint8_t st) {
        const uint8_t bytes[2] = {static_cast<uint8_t>(k), st};
        uint16_t v;
        std::memcpy(&v, bytes, sizeof v);
        return v;
    }
    uint16_t KindAndState() const {
        uint16_t v;
        std::memcpy(&v, reinterpret_cast<const unsigned char*>(this) + offsetof(WaitState, kind), sizeof v);
        return v;
    }
    void SetKindAndState(uint16_t v) {
        std::memcpy(reinterpret_cast<unsigned char*>(this) + offsetof(WaitState, kind), &v, sizeof v);
    }
};
static_assert(offsetof(WaitState, state) == offsetof(WaitState, kind) + 1, "kind and state are side by side");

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
    // g_objectsGone when the frame pass last began: every owner it did not
    // find gone was alive then (entries started later had theirs alive).
    uint64_t ownersSeenAt = ~uint64_t{0};
    // Counts the times the list lost entries (dropped or cleared: during a
    // pass, only a reset of the world); and the times it lost or gained
    // entries or a routine ended, failed or was stopped, so that a pass
    // reads the list and the state of the routine it resumed again only
    // after such a time.
    uint64_t shrunk = 0;
    uint64_t changes = 0;
};
Scheduler& S() {
    static Scheduler s;
    return s;
}

// g_resumed names the frame being resumed and where its entry keeps its kind
// of wait (NextFrame reads it); these find that entry again after the list
// moved.
void ClearResumed() { g_resumed = ResumedFrame{}; }
std::ptrdiff_t ResumedOffset() {
    if (!g_resumed.waitKind) return -1;
    return g_resumed.waitKind - reinterpret_cast<uint8_t*>(S().entries.data());
}
void RestoreResumed(ResumedFrame r, std::ptrdiff_t offset) {
    std::vector<Entry>& entries = S().entries;
    const bool inList =
        offset >= 0 && static_cast<std::size_t>(offset) < entries.size() * sizeof(Entry);  // gone when the world was reset
    g_resumed.leaf = inList ? r.leaf : nullptr;
    g_resumed.waitKind = inList ? reinterpret_cast<uint8_t*>(entries.data()) + offset : nullptr;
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
    ++S().changes;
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
        const ResumedFrame outer = g_resumed;  // a routine that started this one
        const std::ptrdiff_t outerAt = ResumedOffset();
        std::coroutine_handle<> leaf = e.leaf;
        g_resumed = ResumedFrame{leaf.address(), &e.WaitState::kind};
        leaf.resume();  // may start routines: the list may move, `e` is not used again
        RestoreResumed(outer, outerAt);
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
    Entry& e = EntryOf(t);
    e.leaf = h;
    ClearWait(t, e);
    BeginWait(t, e, wait.kind, wait.seconds);
    e.setKind(wait.kind);
    t->wait = std::move(wait);
}

void SuspendRoutine(std::coroutine_handle<> h, WaitKind kind, double seconds) {
    RoutineTask* t = TaskOf(h);
    if (!t) return;
    Entry& e = EntryOf(t);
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
    const std::ptrdiff_t resumedAt = ResumedOffset();  // the list may move
    s.entries.push_back(std::move(e));
    ++s.changes;
    RestoreResumed(g_resumed, resumedAt);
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
        ++S().changes;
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

namespace {
// One step of a pass for the entry at `i`, when it is not resumed in short:
// drops it if its owner is gone, resumes it if its wait is over. False when
// the world was reset meanwhile (the pass ends).
bool PassStep(size_t i, bool endOfFrame, bool readOwners, uint64_t goneAtStart, int frame) {
    Scheduler& s = S();
    const uint64_t shrunk = s.shrunk;
    ClearResumed();
    Entry& e = s.entries[i];
    if (e.Is(WaitState::kStopped | WaitState::kRunning)) return true;
    RoutineTask* t = e.task.get();
    if ((readOwners || g_objectsGone != goneAtStart) && !e.owner) {
        Finish(t);
        return true;
    }
    if (!endOfFrame && e.kind() == WaitKind::NextFrame && frame <= e.frame) return true;
    // A predicate may start routines (the list may move): the entry is read again after.
    const bool due = Due(e, endOfFrame, frame);
    if (s.shrunk != shrunk) return false;
    if (due) {
        Resume(i, t, frame);
        if (s.shrunk != shrunk) return false;
        if (s.entries[i].Is(WaitState::kStopped)) WakeWaitersOf(t->id, endOfFrame);  // the task lives until the list is tidied
    } else if (s.entries[i].Is(WaitState::kFailed)) {
        Log::Exception(s.entries[i].owner->GetTypeName() + " routine: " + t->error);
        Finish(t);
    }
    return s.shrunk == shrunk;
}

// After the frame pass resumed the entry at `i` in short, when the routine
// ended, failed or was stopped, or the list changed meanwhile.
bool AfterShortResume(size_t i, uint64_t shrunk) {
    Scheduler& s = S();
    if (s.shrunk != shrunk) return false;
    Entry& e = s.entries[i];
    RoutineTask* t = e.task.get();
    if (!e.Is(WaitState::kFailed | WaitState::kStopped | WaitState::kEnded)) {
        e.Set(WaitState::kRunning, false);
        return true;
    }
    ClearResumed();
    AfterRun(t, e);
    if (s.entries[i].Is(WaitState::kStopped)) WakeWaitersOf(t->id, false);  // the task lives until the list is tidied
    return s.shrunk == shrunk;
}

// The frame's pass when every owner it saw at its last pass is known alive
// (no object went since). The usual case is resumed in short: a routine that
// waits for the next frame since an earlier one, neither stopped nor
// running, its owner alive (so while no object goes during the pass). From
// one such routine to the next, g_resumed still names the last one (only a
// resume reads it, and every resume names its own routine first); it is
// cleared before anything else runs. False when the world was reset.
[[gnu::noinline]] bool FramePass(int frame, uint64_t goneAtStart) {
    Scheduler& s = S();
    const uint64_t shrunk = s.shrunk;
    uint64_t changes = s.changes;
    Entry* entries = s.entries.data();
    Entry* end = entries + s.entries.size();
    const uint16_t waiting = WaitState::Pack(WaitKind::NextFrame, 0);
    const uint16_t running = WaitState::Pack(WaitKind::None, WaitState::kRunning);
    for (Entry* p = entries; p != end; ++p) {
        Entry& e = *p;
        if (__builtin_expect(e.KindAndState() == waiting && frame > e.frame && g_objectsGone == goneAtStart, 1)) {
            const std::coroutine_handle<> leaf = e.leaf;
            // (Two plain stores: NextFrame reads the two names one by one.)
            g_resumed.waitKind = &e.WaitState::kind;
            e.frame = frame;  // what a wait for the next frame recorded in place keeps
            e.SetKindAndState(running);
            g_resumed.leaf = leaf.address();
            leaf.resume();  // may start routines: the list may move
            if (__builtin_expect(s.changes == changes, 1)) {  // it waits again, and nothing else changed
                e.state = 0;
                continue;
            }
            if (!AfterShortResume(static_cast<size_t>(p - entries), shrunk)) return false;
        } else if (!PassStep(static_cast<size_t>(p - entries), false, false, goneAtStart, frame)) {
            return false;
        }
        // The list may have moved: the pass goes on after the same place.
        const size_t i = static_cast<size_t>(p - entries);
        changes = s.changes;
        entries = s.entries.data();
        end = entries + s.entries.size();
        p = entries + i;
    }
    ClearResumed();
    return true;
}
}  // namespace

void RoutineControl::RunStage(bool endOfFrame) {
    Scheduler& s = S();
    // Nothing can be due at the end of the frame when no task waits for it;
    // what the pass would tidy up is tidied by the next frame's pass.
    if (endOfFrame && s.endOfFrameWaits == 0) return;
    // The owners are read only when an object may have gone since the last
    // pass that read them all (or since this pass began): until then every
    // owner the pass saw alive still is.
    const uint64_t goneAtStart = g_objectsGone;
    const bool readOwners = endOfFrame || s.ownersSeenAt != goneAtStart;
    if (!endOfFrame) s.ownersSeenAt = goneAtStart;
    ClearResumed();
    if (s.entries.empty()) {
        s.finished = 0;  // no routine: nothing to resume or drop
        return;
    }
    const int frame = Time::frameCount();
    if (!readOwners) {
        if (!FramePass(frame, goneAtStart)) return;
    } else {
        for (size_t i = 0; i < s.entries.size(); ++i)
            if (!PassStep(i, endOfFrame, true, goneAtStart, frame)) return;
        ClearResumed();
    }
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
    if (kept != s.entries.size()) {
        ++s.shrunk;
        ++s.changes;
    }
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
    ++s.changes;
    s.byId.clear();
    s.nextId = 1;
    s.endOfFrameWaits = 0;
    s.routineEndWaits = 0;
    s.finished = 0;
    s.ownersSeenAt = ~uint64_t{0};
    ClearResumed();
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

// Where routine frames come from: blocks cut from chunks of 64 KB in the
// order they are asked for, a freed block kept for the next frame of its size
// (larger frames, and every frame in the sanitizer build, from the heap). One
// pool per thread; the pools and their chunks are kept for the life of the
// program (a frame may be freed on another thread than the one that made it).
detail::BlockPool& FramePool() {
    using detail::BlockPool;
    if constexpr (detail::kSanitizedHeap) {
        static BlockPool heap(0, 0, BlockPool::Pages::Plain);  // no largest: every frame from the heap
        return heap;
    } else {
        thread_local BlockPool* pool = new BlockPool(1024, 64 * 1024, BlockPool::Pages::Plain);
        return *pool;
    }
}

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) { return FramePool().Take(size); }

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept { FramePool().Give(frame, size); }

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
        ++detail::S().changes;
        task->error = std::move(what);
    } else {
        Log::Exception("routine: " + what);
    }
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) const noexcept {
    promise_type& p = h.promise();
    if (!p.task) return std::noop_coroutine();
    detail::Entry& e = detail::EntryOf(p.task);
    if (!p.parent) {
        e.Set(detail::WaitState::kEnded, true);  // the routine itself ran to its end
        ++detail::S().changes;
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
    if (t) detail::EntryOf(t).leaf = child.h_;
    return child.h_;
}

}  // namespace engine
