#pragma once

#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "engine/tween/Ease.h"

namespace Engine {

struct TweenState;

enum class LoopMode {
    Restart,
    Yoyo,         ///< Every second loop plays backwards.
    Incremental,  ///< Each loop goes on from where the last one ended; not for sequences.
};

inline constexpr int loopForever = -1;

/// A handle to a running tween; see "engine/tween/Tweens.h" for making one. The tween plays whether
/// or not the handle is kept, also while its target is inactive, and ends with its target.
/// Everything here does nothing on an empty handle or a tween that has ended.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

    /// `Ease::OutQuad` unless set; a sequence is linear.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int loops, LoopMode mode = LoopMode::Restart) const;
    /// Runs on real time, so also while the game is paused.
    Tween Unscaled(bool unscaled = true) const;

    /// A callback is skipped once its `owner`, the object that it uses, is gone.
    Tween OnStart(Object& owner, Action action) const;
    Tween OnUpdate(Object& owner, Action action) const;
    Tween OnComplete(Object& owner, Action action) const;

    bool isActive() const;
    /// Stops where it is, without its completion.
    void Kill() const;
    /// Jumps to the end and runs the completion. An endless tween goes on.
    void Complete() const;

protected:
    friend class Sequence;
    std::weak_ptr<TweenState> state_;
};

/// Plays tweens, pauses and calls in order. Set a tween's delay and loops before adding it.
class Sequence : public Tween {
public:
    explicit Sequence(Object& target);

    Sequence& Append(const Tween& tween);
    /// Alongside the tween that was appended last.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float atSeconds, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    /// `action` may use the sequence's target.
    Sequence& AppendCallback(Action action);
};

}  // namespace Engine
