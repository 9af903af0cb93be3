#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tasks/Waits.h"

namespace Engine {

/// Holds the suspended tasks of a run, and resumes them from the frame loop.
class TaskScheduler {
public:
    ~TaskScheduler() { StopAll(); }

    void Add(std::shared_ptr<TaskState> task, Wait wait);
    void ResumeDue() { Sweep(timed_); }
    void ResumeAtEndOfFrame() { Sweep(atEndOfFrame_); }
    void StopAll();

private:
    struct Entry {
        std::shared_ptr<TaskState> task;
        Wait wait;
        std::int64_t startFrame;
    };

    static bool Advance(Entry& entry);
    static void Sweep(std::vector<Entry>& entries);

    std::vector<Entry> timed_;
    std::vector<Entry> atEndOfFrame_;
};

}  // namespace Engine
