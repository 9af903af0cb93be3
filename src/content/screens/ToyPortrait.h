#pragma once

#include "content/ui/Placement.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"

namespace Brova::Content {

/// Shows the level's toy, alive and without its background, in the image of its node.
class ToyPortrait : public Component {
public:
    static ToyPortrait& Create(Parent parent, Spot spot, Vec2 size);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Camera> camera_;
};

}  // namespace Brova::Content
