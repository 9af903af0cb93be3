#pragma once

#include "game/Prelude.h"
#include "toolkit/skins/CharacterSkinSetter.h"

namespace Engine {
class Image;
class SpriteRenderer;
}  // namespace Engine

namespace Sewing {

/// A pointing hand, in the interface or in the world.
class HandSkin : public Component, public DiZador::ISkinSettable {
public:
    Ref<Image> _image;            ///< Optional.
    Ref<SpriteRenderer> _sprite;  ///< Optional.

    void SetSkin(std::int64_t id) override;
};

}  // namespace Sewing
