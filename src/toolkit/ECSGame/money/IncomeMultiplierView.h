#pragma once

#include "engine/scene/Node.h"
#include "toolkit/Prelude.h"

namespace Engine {
class Label;
}

namespace VelmarTools::ECSGame {

/// Shows the running income multiplier and its time left. Every part is optional.
class IncomeMultiplierView : public Component {
public:
    Ref<Node> activeParent;
    Ref<Label> multiplierLabel;
    Ref<Label> remainingTime;

protected:
    void OnPhysicsStep() override;
};

}  // namespace VelmarTools::ECSGame
