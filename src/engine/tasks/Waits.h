#pragma once

#include <coroutine>
#include <functional>
#include <memory>

namespace Engine {

struct TaskState;

/// Something for a `Task` to `co_await`. All but `EndOfFrame` resume in a later frame, between the
/// frame steps and the late steps, in the order in which they began.
class [[nodiscard]] Wait {
public:
    enum class Kind { Seconds, RealSeconds, Condition, EndOfFrame };

    Wait(Kind kind, float seconds, std::function<bool()> condition = {})
        : kind_(kind), seconds_(seconds), condition_(std::move(condition)) {}

    bool await_ready() const { return condition_ && condition_(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> task) {
        Begin(task.promise().state);
    }
    void await_resume() const {}

private:
    friend class TaskScheduler;
    void Begin(std::shared_ptr<TaskState> task);

    Kind kind_;
    float seconds_;
    std::function<bool()> condition_;
};

/// Scaled seconds: they stand still while the game is paused.
inline Wait Seconds(float seconds) {
    return {Wait::Kind::Seconds, seconds};
}

inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}

inline Wait NextFrame() {
    return RealSeconds(0);
}

/// After this frame is drawn; when awaited at a frame's end, after the next one.
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame, 0};
}

/// Asks at once and then once a frame, but only while the task's owner lives.
inline Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

}  // namespace Engine
