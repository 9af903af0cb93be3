#pragma once

#include "engine/scene/Component.h"
#include "toolkit/Prelude.h"

namespace VelmarTools::UI {

/// A looping animation that runs by itself: it turns its elapsed time into a progress, which a
/// subclass applies.
class TweenInTime : public Component {
public:
    float duration = 1;  ///< Seconds a cycle.
    bool startsEnabled = false;
    float loopsCount = -1;  ///< 0 or less is endless; a fraction stops inside a cycle.
    bool realtime = false;
    /// Whether it plays; not the component's own switch. Change it with `SetEnabled`.
    bool enabled = false;
    float elapsed = 0;

    /// A change starts over, and applies progress 0 at once.
    void SetEnabled(bool value);
    /// Rises from 0 to 1 in the first half of a cycle, and falls back in the second.
    virtual float GetProgress() const;
    void OnProgress() { OnProgress(GetProgress()); }

    /// One that is playing keeps its elapsed time.
    virtual void Play(int loops);
    virtual void PlayOnce() { Play(1); }
    void PlayLooped() { Play(-1); }
    /// Plays, and finishes at the end of the frame in which it stops.
    Task<> Playing(int loops);
    Task<> PlayingOnce() { return Playing(1); }

protected:
    virtual void OnEnabledChanged() {}
    virtual void OnProgress(float progress) = 0;
    /// From 0 up to 1 through each cycle; 0 without a duration.
    float cyclePosition() const;

    void OnCreate() override { enabled = startsEnabled; }
    void OnFrame() override;
};

}  // namespace VelmarTools::UI
