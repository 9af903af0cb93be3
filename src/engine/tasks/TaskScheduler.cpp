/*
 * Keeps suspended coroutines in two lists and resumes them in sweeps. `Wait::Begin` adds a task,
 * `Sweep` tests whether it is due or dead, and `Resume` runs it to its next wait or, once it
 * finishes, goes on with its awaiter. A task that awaits a suspended one is in neither list: the
 * awaited task's `awaiter` holds it.
 */
#include "engine/tasks/TaskScheduler.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/tasks/Task.h"

namespace Engine {
namespace {

/// Unwinds a suspended task, and those that wait for it.
void Abandon(std::shared_ptr<TaskState> task) {
    for (; task; task = std::exchange(task->awaiter, nullptr)) {
        task->status = TaskState::Status::Stopped;
        // The frame pointer is cleared before `destroy`, so that destructors of the coroutine's
        // locals cannot reach the frame and destroy it again.
        if (task->frame) std::exchange(task->frame, nullptr).destroy();
    }
}

void Resume(std::shared_ptr<TaskState> task) {
    while (task && task->IsAlive()) {
        task->frame.resume();
        // Not finished means suspended again, and the new wait or awaited task already holds it.
        if (task->status != TaskState::Status::Finished) return;
        // A living awaiter gets the error rethrown from `result` when it resumes, so it is logged
        // here only when there is none.
        if (!task->awaiter || !task->awaiter->IsAlive()) task->ReportError();
        task = std::exchange(task->awaiter, nullptr);
    }
    // Reached with null at the end of the chain, which does nothing, or with a dead task to
    // unwind.
    Abandon(std::move(task));
}

}  // namespace

TaskState::~TaskState() {
    ReportError();
}

bool TaskState::IsAlive() const {
    if (status != Status::Running || (owner && !*owner) || (runsWhile && !runsWhile()))
        return false;
    const bool servesAwaiter = awaiter && (!owner || owner == awaiter->owner);
    return !servesAwaiter || awaiter->IsAlive();
}

void TaskState::ReportError() {
    if (error) Log::Exception(std::exchange(error, nullptr));
}

void Chain(TaskState& task, std::shared_ptr<TaskState> awaiter) {
    // There is one slot for an awaiter; a second would displace the first, which would then never
    // resume.
    if (task.awaiter) throw std::logic_error("a task can be awaited only once at a time");
    if (task.frame) {
        task.awaiter = std::move(awaiter);
        return;
    }
    // The task was abandoned and will never finish; the next sweep unwinds the awaiter too.
    awaiter->status = TaskState::Status::Stopped;
    // Queued instead of destroyed here, since the awaiter is still in the middle of its own
    // `co_await`.
    Service<TaskScheduler>().Add(std::move(awaiter), EndOfFrame());
}

void Wait::Begin(std::shared_ptr<TaskState> task) {
    Service<TaskScheduler>().Add(std::move(task), std::move(*this));
}

void TaskScheduler::Add(std::shared_ptr<TaskState> task, Wait wait) {
    auto& entries = wait.kind_ == Wait::Kind::EndOfFrame ? atEndOfFrame_ : timed_;
    entries.push_back({std::move(task), std::move(wait), Time::frameCount()});
}

bool TaskScheduler::Advance(Entry& entry) {
    // Sixty frames of a sixtieth of a second must make one second, whatever the rounding.
    constexpr float tolerance = 1e-4f;
    Wait& wait = entry.wait;
    if (wait.kind_ == Wait::Kind::EndOfFrame) return true;
    // A wait does not count the frame in which it began; otherwise `NextFrame`, a wait of 0
    // seconds, could end in that same frame.
    if (entry.startFrame == Time::frameCount()) return false;
    if (wait.kind_ == Wait::Kind::Condition) return wait.condition_();
    wait.seconds_ -= wait.kind_ == Wait::Kind::Seconds ? Time::deltaTime() : Time::realDeltaTime();
    // A wait of 0.05 at 0.02 a frame leaves 0.03, 0.01 and then -0.01, so it ends in the third
    // frame. The negated test also lets a NaN end instead of waiting forever.
    return !(wait.seconds_ > tolerance);
}

void TaskScheduler::Sweep(std::vector<Entry>& entries) {
    // Resumed tasks append their next waits, which belong to the next sweep.
    for (std::size_t i = 0, count = entries.size(); i < count; ++i) {
        // Moved out because `Resume` may append to this vector and reallocate it. The slot left
        // behind has a null task, which the final erase looks for.
        Entry entry = std::move(entries[i]);
        bool due = true;
        // The conditions are the caller's code and may throw. `due` is then still true, so
        // `Resume` finds the task stopped and unwinds it, and the sweep continues.
        try {
            due = !entry.task->IsAlive() || Advance(entry);
        } catch (...) {
            Log::Exception(std::current_exception());
            entry.task->status = TaskState::Status::Stopped;
        }
        if (due) {
            Resume(std::move(entry.task));
        } else {
            entries[i] = std::move(entry);
        }
    }
    std::erase_if(entries, [](const Entry& entry) { return !entry.task; });
}

void TaskScheduler::StopAll() {
    for (auto* entries : {&timed_, &atEndOfFrame_}) {
        // The list is swapped out first, so that a wait begun during the unwinding does not
        // disturb this loop.
        for (Entry& entry : std::exchange(*entries, {})) Abandon(std::move(entry.task));
    }
}

}  // namespace Engine
