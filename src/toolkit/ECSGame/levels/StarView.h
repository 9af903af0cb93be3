#pragma once

#include "engine/scene/Node.h"
#include "toolkit/Prelude.h"

namespace VelmarTools::ECSGame {

/// A star that stamps down into its place, and then sparkles.
class StarView : public Component {
public:
    Ref<Node> starParent;
    Ref<Node> particles;

    /// Animated, a little faster than the other form.
    void SetState(bool collected);
    void SetState(bool collected, bool withAnimation);

private:
    void Show(bool collected, float seconds);
};

}  // namespace VelmarTools::ECSGame
