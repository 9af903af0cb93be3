/*
 * Hands each setter the root's controller for its kind, or null while there is no root. The result
 * is a plain pointer, which does not keep the controller alive.
 */
#include "rewards/skins/SkinSetters.h"

#include "game/BrovaRoot.h"
#include "rewards/skins/SkinControllers.h"

namespace Sewing {

Object* LineSkinSetter::controller() const {
    return BrovaRoot::instance ? BrovaRoot::instance->lineSkinController.get() : nullptr;
}

Object* HandSkinSetter::controller() const {
    return BrovaRoot::instance ? BrovaRoot::instance->handSkinController.get() : nullptr;
}

Object* BackgroundSkinSetter::controller() const {
    return BrovaRoot::instance ? BrovaRoot::instance->backgroundSkinController.get() : nullptr;
}

}  // namespace Sewing
