#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Node.h"
#include "game/Prelude.h"

namespace Brova {

/// A level's countdown, in scaled seconds. The `GameManager` beside it decides whether it runs.
class LevelTimer : public Component {
public:
    float TimeLeft = 0;
    float maxTime = 20;
    int secondsToAddForRv = 60;
    bool IsOn = false;
    Event<> OnTimerEnd;

    float Progress() const { return maxTime > 0 ? TimeLeft / maxTime : 0; }

    /// `GameConfig::debugTimerSeconds`, when above 0, replaces `maxTime`.
    void Reset();
    void Activate();
    void Deactivate();

    void SubscribeTimerEnd(Object& owner, Action action);
    void UnsubscriveTimerEnd(const Object& owner) { OnTimerEnd.Unsubscribe(owner); }

protected:
    void OnFirstFrame() override { Reset(); }
    void OnFrame() override;
    void OnDisable() override;

private:
    void UpdateView() const;
};

}  // namespace Brova
