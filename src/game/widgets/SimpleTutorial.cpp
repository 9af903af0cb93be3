#include "game/widgets/SimpleTutorial.h"

#include "engine/tween/Tweens.h"
#include "game/windows/BrovaBonusInterruptionWindow.h"
#include "game/windows/BrovaWindows.h"

namespace Brova {

void SimpleTutorial::OnCreate() {
    BehaviourHasInstance::OnCreate();
    _startOpacity.clear();
    for (const Ref<Graphic>& graphic : _graphics) _startOpacity.push_back(graphic->color.a);
}

void SimpleTutorial::Show(bool show, bool instant, float delay) {
    if (!instance) return;
    const Ref<BrovaWindows> router = BrovaWindows::instance;
    if (router && router->IsWindowShown<BrovaBonusInterruptionWindow>()) show = false;

    for (std::size_t i = 0; i < instance->_graphics.size(); ++i) {
        Graphic& graphic = *instance->_graphics[i];
        const float alpha = show ? instance->_startOpacity.at(i) : 0;
        Tweens::Kill(graphic);
        Tweens::Fade(graphic, alpha, instant ? 0 : 1).SetDelay(delay);
    }
}

}  // namespace Brova
