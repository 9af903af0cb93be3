#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace Brova {

/// The turning part of the prize wheel. Angles are degrees, anticlockwise from the pointer.
class Roulette : public Component {
public:
    Ref<Node> _rotator;

    Event<> SpinStarted;
    /// With the final angle, 0 to 360: exactly the one that was drawn, not one read off the node.
    Event<float> SpinFinished;

    float startAngle = 0;
    float currentAngle = 0;
    float desiredAngle = 0;
    float spinStartTime = -1;  ///< Game seconds.
    float desiredDuration = -1;

    /// Draws where to stop. A free spin stops only on the first four of six segments.
    void Spin(bool free, Action finished = {});
    /// Turns clockwise until it stands at `-angle`, wherever it starts. Replaces a running spin.
    void Spin(float angle, float duration);

    bool spinning() const { return spinStartTime > -1; }
    /// Where the running spin stops, 0 to 360, as `SpinFinished` will say.
    float finalAngle() const;

    /// Poses the wheel by the clock alone, for a caller that drives the spin from its own frames.
    void UpdateView();
    void ResetTimers() { spinStartTime = -1; }

private:
    void TurnTo(float angle);
    void SlowDown();
    void Finish();

    Action tempAction;
    Tween rotation;
};

}  // namespace Brova
