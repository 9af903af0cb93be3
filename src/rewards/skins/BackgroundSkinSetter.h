#pragma once

#include "engine/render/Material.h"
#include "game/Prelude.h"
#include "toolkit/skins/CharacterSkinSetter.h"

namespace Engine {
class MeshRenderer;
class ParticleEmitter;
}  // namespace Engine

namespace Brova {

/// Puts a background skin on a level. A bonus level keeps a look of its own.
class BackgroundSkinSetter : public Component, public DiZador::ISkinSettable {
public:
    Ref<MeshRenderer> _background;
    Ref<MeshRenderer> _customSizeBackground;  ///< For 2:1 pictures. Optional.
    Material _bonusLevelMaterial;
    Ref<ParticleEmitter> _stars;  ///< Optional.

    void SetSkin(std::int64_t id) override;
    void ApplyBonusBackground();

protected:
    void OnFrame() override;

private:
    /// Shows exactly one of the two backgrounds.
    void Show(const Material& material, bool customSize);
};

}  // namespace Brova
