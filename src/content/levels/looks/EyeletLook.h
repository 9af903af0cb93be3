#pragma once

#include "engine/scene/Node.h"
#include "game/Prelude.h"

namespace Engine {
class SpriteRenderer;
}

namespace Sewing {
class SewingHole;
}

namespace Brova::Content {

/// Dresses the hole on its node: a ring while it pulses, and an eyelet that stays, and keeps still,
/// once the hole has hidden its own picture.
class EyeletLook : public Component {
public:
    Ref<SewingHole> hole;
    Ref<SpriteRenderer> ring;
    Ref<SpriteRenderer> threadedEyelet;

protected:
    void OnLateFrame() override;
};

}  // namespace Brova::Content
