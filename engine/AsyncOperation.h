#pragma once
// engine::AsyncOperation: a piece of work that finishes over several frames
// (scene loads, and whatever other facilities hand out). Routines can
// `co_await` a std::shared_ptr to one. Producers either drive it themselves
// (SetProgress, Complete) or override Step() and Track() it, so the engine
// steps it once per frame at the start of the frame until it is done.
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
public:
    AsyncOperation() = default;
    virtual ~AsyncOperation() = default;
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;

    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    // For scene loads: while false the load stops at progress 0.9.
    bool allowSceneActivation() const { return allowSceneActivation_; }
    void SetAllowSceneActivation(bool allow) { allowSceneActivation_ = allow; }
    // Called once when done (at once if it already is).
    void OnCompleted(std::function<void(AsyncOperation&)> callback);

    // ---- for producers ----
    void SetProgress(float progress) { progress_ = progress; }
    // Progress 1, done, completion callbacks run (each guarded).
    void Complete();
    // Called once per frame while tracked and not done.
    virtual void Step() {}
    // Whether the next Step moves it on by itself, waiting on no transfer,
    // time or owner: while a tracked operation does, the next frame is not
    // paced (FramePacing). None by default.
    virtual bool StepsOnByItself() const { return false; }
    static void Track(std::shared_ptr<AsyncOperation> operation);
    // An operation that is already done.
    static std::shared_ptr<AsyncOperation> Done();

private:
    float progress_ = 0.0f;
    bool done_ = false;
    bool allowSceneActivation_ = true;
    std::vector<std::function<void(AsyncOperation&)>> completed_;
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

}  // namespace engine
