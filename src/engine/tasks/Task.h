#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/tasks/Waits.h"

namespace Engine {

/// What a running coroutine, its `Task` handles and the scheduler share.
struct TaskState {
    enum class Status { Running, Finished, Stopped };

    virtual ~TaskState();
    /// Whether the task may still be resumed.
    bool IsAlive() const;
    /// Logs the error, unless somebody has already been given it.
    void ReportError();

    Status status = Status::Running;
    std::coroutine_handle<> frame;
    std::optional<Ref<Object>> owner;
    std::function<bool()> runsWhile;     ///< A further condition of life; may be empty.
    std::shared_ptr<TaskState> awaiter;  ///< The task that goes on when this one has finished.
    std::exception_ptr error;
};

/// Suspends `awaiter` until `task` has finished.
void Chain(TaskState& task, std::shared_ptr<TaskState> awaiter);

template <class T>
struct TaskResult : TaskState {
    std::optional<T> value;
};
template <>
struct TaskResult<void> : TaskState {};

template <class T>
struct TaskPromiseBase {
    template <class U = T>
    void return_value(U&& value) {
        state->value.emplace(std::forward<U>(value));
    }
    std::shared_ptr<TaskResult<T>> state = std::make_shared<TaskResult<T>>();
};
template <>
struct TaskPromiseBase<void> {
    void return_void() {}
    std::shared_ptr<TaskResult<void>> state = std::make_shared<TaskResult<void>>();
};

/// An eager coroutine: it runs up to its first wait inside the call, and goes on whether or not
/// the `Task` is kept. Take parameters by value, and never make a capturing lambda a coroutine.
///
/// Its owner is the `Object` whose method it is, or its first parameter when that is an `Object&`.
/// It never resumes once its owner is gone, and neither does a task that awaits it. An awaited task
/// with no owner, or with the awaiter's own, ends with its awaiter. What it throws goes to its
/// awaiter, or else to the log.
template <class T = void>
class Task {
public:
    struct promise_type : TaskPromiseBase<T> {
        promise_type() = default;
        template <class First, class... Rest>
        explicit promise_type([[maybe_unused]] First& first, Rest&...) {
            if constexpr (std::is_convertible_v<std::add_pointer_t<First>, const Object*>) {
                const Object& owner = first;
                this->state->owner = Ref(const_cast<Object&>(owner));
            }
        }

        Task get_return_object() {
            this->state->frame = std::coroutine_handle<promise_type>::from_promise(*this);
            return Task(this->state);
        }
        std::suspend_never initial_suspend() { return {}; }
        std::suspend_never final_suspend() noexcept {
            this->state->frame = nullptr;
            this->state->status = TaskState::Status::Finished;
            return {};
        }
        void unhandled_exception() { this->state->error = std::current_exception(); }
    };

    /// No task; awaiting an empty `Task<>` goes on at once.
    Task() = default;

    bool isRunning() const { return state_ && state_->IsAlive(); }
    bool isFinished() const { return state_ && state_->status == TaskState::Status::Finished; }

    /// The task does not resume from its current, or next, wait.
    void Stop() {
        if (state_ && !isFinished()) state_->status = TaskState::Status::Stopped;
    }
    /// The task ends at a wait once `condition` is false.
    void RunWhile(std::function<bool()> condition) {
        if (state_) state_->runsWhile = std::move(condition);
    }

    /// The value of a finished task; rethrows what the task threw.
    T result() const {
        if (state_ && state_->error) std::rethrow_exception(std::exchange(state_->error, nullptr));
        if constexpr (!std::is_void_v<T>) {
            if (!state_) throw std::bad_optional_access();
            return state_->value.value();
        }
    }

    bool await_ready() const { return !state_ || isFinished(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> awaiter) const {
        Chain(*state_, awaiter.promise().state);
    }
    T await_resume() const { return result(); }

private:
    explicit Task(std::shared_ptr<TaskResult<T>> state) : state_(std::move(state)) {}

    std::shared_ptr<TaskResult<T>> state_;
};

}  // namespace Engine
