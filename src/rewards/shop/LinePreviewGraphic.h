#pragma once

#include <vector>

#include "engine/ui/Graphic.h"
#include "game/Prelude.h"

namespace Engine {
class Renderer;
}

namespace Brova {

class LineIconRenderer;

/// Draws a preview rig straight into its rectangle, as the rig's camera would show it in a square
/// texture. For a preview that changes every frame, this saves a render-target pass a frame.
class LinePreviewGraphic : public Graphic {
public:
    /// Shows the rig from now on.
    void Show(LineIconRenderer& rig);

    void Draw(Batcher& batcher, const Color& tint) override;

private:
    Ref<LineIconRenderer> rig_;
    std::vector<Ref<Renderer>> renderers_;  // In the order that the camera paints them.
};

}  // namespace Brova
