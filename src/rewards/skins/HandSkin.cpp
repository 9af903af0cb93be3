/*
 * Looks up a hand skin by id in the root's hand controller and puts its icon on whichever targets
 * are set.
 */
#include "rewards/skins/HandSkin.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/BrovaRoot.h"
#include "rewards/skins/SkinControllers.h"

namespace Sewing {

void HandSkin::SetSkin(std::int64_t id) {
    const SkinConfig config = BrovaRoot::instance->handSkinController->GetSkinConfig(id);
    if (_image) _image->sprite = config->ico;
    if (_sprite) _sprite->sprite = config->ico;
}

}  // namespace Sewing
