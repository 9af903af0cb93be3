/*
 * Picks the material for a level's background and the renderer to carry it, and switches the other
 * renderer off. On a bonus level the requested id is ignored in favour of the bonus look.
 */
#include "rewards/skins/BackgroundSkinSetter.h"

#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "game/BrovaRoot.h"
#include "game/levels/BrovaLevelsController.h"
#include "rewards/skins/SkinControllers.h"

namespace Brova {

void BackgroundSkinSetter::SetSkin(std::int64_t id) {
    const Ref<BrovaRoot> root = BrovaRoot::instance;
    if (!root) return;
    if (root->levels->isBonusLevel) return ApplyBonusBackground();

    const SkinConfig config = root->backgroundSkinController->GetSkinConfig(id);
    // The reference cast throws std::bad_cast if the config is of another kind.
    const auto& skin = dynamic_cast<const BrovaBackgroundSkinViewConfig&>(*config);
    // Without a custom-size renderer a 2:1 picture falls back to the ordinary one, so Show is not
    // asked to use a null target.
    Show(skin.backgroundMaterial, skin.is2to1Ratio && _customSizeBackground);
}

void BackgroundSkinSetter::ApplyBonusBackground() {
    Show(_bonusLevelMaterial, /*customSize=*/false);
    if (_stars) _stars->Play();
}

void BackgroundSkinSetter::Show(const Material& material, bool customSize) {
    _background->node().SetActive(!customSize);
    if (_customSizeBackground) _customSizeBackground->node().SetActive(customSize);
    (customSize ? _customSizeBackground : _background)->material = material;
}

void BackgroundSkinSetter::OnFrame() {
    if (Input::DevKeyPressed(Key::B)) ApplyBonusBackground();
}

}  // namespace Brova
