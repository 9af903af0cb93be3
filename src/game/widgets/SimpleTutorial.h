#pragma once

#include "engine/ui/Graphic.h"
#include "game/Prelude.h"
#include "toolkit/root/BehaviourHasInstance.h"

namespace Brova {

/// The picture of a moving finger that invites the player to drag.
class SimpleTutorial : public BehaviourHasInstance<SimpleTutorial> {
public:
    std::vector<Ref<Graphic>> _graphics;

    /// Fades over a second, unless `instant`. It hides instead while the bonus interruption window
    /// is up, and does nothing in a scene without the picture.
    static void Show(bool show, bool instant = false, float delay = 0);

protected:
    void OnCreate() override;

private:
    std::vector<float> _startOpacity;
};

}  // namespace Brova
