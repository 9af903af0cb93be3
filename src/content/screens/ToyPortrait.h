#pragma once

#include "content/ui/Placement.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"

namespace Brova::Content {

/// Shows the level's toy, alive and without its background, in its rectangle. It paints the toy
/// there itself, through a camera that goes with the level but draws nothing on its own, so the
/// toy costs no pass of its own each frame.
class ToyPortrait : public Graphic {
public:
    static ToyPortrait& Create(Parent parent, Spot spot, Vec2 size);

    void Draw(Batcher& batcher, const Color& tint) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Camera> camera_;
};

}  // namespace Brova::Content
