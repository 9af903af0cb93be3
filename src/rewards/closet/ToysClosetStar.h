#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Node.h"
#include "engine/tween/Ease.h"
#include "game/Prelude.h"

namespace Engine {
class MeshRenderer;
class ParticleEmitter;
}  // namespace Engine

namespace Brova::Closet {

/// One of a toy's three stars.
class ToysClosetStar : public Component {
public:
    Ref<MeshRenderer> activeStar;
    Ref<MeshRenderer> unactiveStar;
    Ref<ParticleEmitter> particles;

    // How it flies in.
    float moveDuration = 0.5f;
    Ease moveEase = Ease::InCubic;
    float zOoffset = 1;
    Ease alphaEase = Ease::InCubic;
    float scale = 1.5f;

    bool isLocked = true;   ///< Until it sets off.
    bool isActive = false;  ///< Once it has landed.

    /// Lights it: in place when `forced`, else it flies in and the closet counts it.
    void Unlock(bool forced, Action onDone = {});
    void Lock();
    void ShowUnlit() const;

private:
    void Pose(float z, float size, float alpha) const;

    float startScale = 0;  ///< As authored; read when it is first lit.
};

}  // namespace Brova::Closet
