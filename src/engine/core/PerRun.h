#pragma once

#include <functional>

namespace Engine {

/// Runs `cleanUp` when the current run of the game ends; the latest added goes first.
void AtRunEnd(std::function<void()> cleanUp);
/// Called by the `Runtime` as it is destroyed.
void EndRun();

/// A static that lasts for one run of the game: made at first use, destroyed with the `Runtime`.
/// Tests relaunch the game inside one process, and nothing may leak from one run into the next.
template <class T>
class PerRun {
public:
    PerRun() : make_([] { return new T(); }) {}
    explicit PerRun(const T& initial) : make_([initial] { return new T(initial); }) {}
    PerRun(const PerRun&) = delete;

    T& operator*() {
        if (!value_) {
            value_ = make_();
            AtRunEnd([this] {
                delete value_;
                value_ = nullptr;
            });
        }
        return *value_;
    }
    T* operator->() { return &**this; }

private:
    std::function<T*()> make_;
    T* value_ = nullptr;
};

/// The run's one `T`.
template <class T>
T& Service() {
    static PerRun<T> service;
    return *service;
}

}  // namespace Engine
