#pragma once

#include "game/Prelude.h"
#include "toolkit/root/BehaviourHasInstance.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Brova {

class LevelTimerClock : public Component {
public:
    Ref<Node> arrow;
    Ref<Image> fillImage;

    /// `fill` is the share of the time that is left; the clock shows the share that has passed.
    void SetFillAmount(float fill);
};

/// The level screen's countdown. It must be active when the scene is created, and hides itself.
class LevelTimerView : public BehaviourHasInstance<LevelTimerView> {
public:
    Ref<Image> progressImage;
    Ref<Label> minutesText;
    Ref<Label> secondsText;
    Ref<Label> dots;
    Ref<Node> timeParent;
    Ref<LevelTimerClock> clock;
    float seconds = -1;
    float maxSeconds = 0;

    float Fill() const { return maxSeconds > 0 ? seconds / maxSeconds : 0; }

    void OnUpdate(float progress, float secondsLeft, float totalSeconds);
    void ShowText(bool show) { timeParent->SetActive(show); }

protected:
    void OnFirstFrame() override { node().SetActive(false); }

private:
    void setSeconds(float value);
};

}  // namespace Brova
