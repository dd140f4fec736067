/*
 * Finishes operations, runs their completion callbacks and steps the tracked ones. Track puts an
 * unfinished operation in one process-wide list; App::Step calls StepAll, which steps the list and
 * keeps what is still not done. Callbacks and steps run through RunGuarded, so one that throws is
 * logged and the others go on.
 */
#include "engine/AsyncOperation.h"

#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

namespace {
std::vector<std::shared_ptr<AsyncOperation>>& Tracked() {
    static std::vector<std::shared_ptr<AsyncOperation>> ops;
    return ops;
}

void RunGuarded(const char* what, const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Exception(std::string("AsyncOperation.") + what + ": " + e.what());
    } catch (...) {
        Log::Exception(std::string("AsyncOperation.") + what + ": unknown exception");
    }
}
}  // namespace

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> callback) {
    if (!callback) return;
    if (done_) {
        RunGuarded("completed", [&] { callback(*this); });
        return;
    }
    completed_.push_back(std::move(callback));
}

void AsyncOperation::Complete() {
    if (done_) return;
    progress_ = 1.0f;
    // Set before the callbacks run: a callback that calls Complete again returns at once, and one
    // that adds another callback has it run there and then.
    done_ = true;
    std::vector<std::function<void(AsyncOperation&)>> calls;
    calls.swap(completed_);
    for (auto& c : calls) RunGuarded("completed", [&] { c(*this); });
}

void AsyncOperation::Track(std::shared_ptr<AsyncOperation> operation) {
    if (operation && !operation->isDone()) Tracked().push_back(std::move(operation));
}

std::shared_ptr<AsyncOperation> AsyncOperation::Done() {
    auto op = std::make_shared<AsyncOperation>();
    op->Complete();
    return op;
}

namespace detail {
void AsyncControl::StepAll() {
    auto& ops = Tracked();
    if (ops.empty()) return;
    std::vector<std::shared_ptr<AsyncOperation>> batch;
    // Swapped out so that a step may call Track without disturbing the loop. With A and B tracked,
    // if A's step tracks C and B finishes, the list ends as C, A, and C is first stepped by the
    // next StepAll.
    batch.swap(ops);
    for (auto& op : batch)
        if (!op->isDone()) RunGuarded("Step", [&] { op->Step(); });
    for (auto& op : batch)
        if (!op->isDone()) ops.push_back(op);
    // Operations tracked during the steps are already in `ops`.
}

bool AsyncControl::AnyStepsOnByItself() {
    for (const auto& op : Tracked())
        if (!op->isDone() && op->StepsOnByItself()) return true;
    return false;
}

void AsyncControl::Reset() { Tracked().clear(); }
}  // namespace detail

}  // namespace engine
