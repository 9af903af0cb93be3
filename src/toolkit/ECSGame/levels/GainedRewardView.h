#pragma once

#include "engine/scene/Node.h"
#include "toolkit/Prelude.h"

namespace Engine {
class Label;
}
namespace VelmarTools::UI {
class TweenInTime;
}

namespace VelmarTools::ECSGame {

class GainedRewardView : public Component {
public:
    Ref<Label> rewardText;
    Ref<TweenInTime> tween;
    float duration = 0.5f;  ///< Real seconds of the count-up.

    void SetReward(double reward);
    void PlayTween();
    /// Counts up from 0 during one run of the tween, and ends when both have.
    Task<> ShowingReward(double reward);
};

}  // namespace VelmarTools::ECSGame
