#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace Engine {
class Label;
}

namespace Brova::Closet {

/// Shows the stars earned, against those that the next floor needs.
class ToysClosetUnlockButton : public Component {
public:
    Ref<Node> stars;  ///< Lays out the two texts.
    Ref<Label> amountStarsText;
    Ref<Label> neededStarsText;
    float pulseScale = 1.3f;
    float pulseDuration = 0.15f;

    void SetStars(int amount, int needed);
    void Pulse();

protected:
    void OnFrame() override;

private:
    Tween pulseTween;
};

}  // namespace Brova::Closet
