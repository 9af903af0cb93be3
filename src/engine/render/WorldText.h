#pragma once

#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"

namespace Engine {

/// Text in the world. Its style and box are in layout units, 64 to a world unit.
class WorldText : public Renderer {
public:
    std::string text;
    TextStyle style;
    TextPaint paint;
    /// Centred on the node. Without a width, the text is aligned on the node and never wraps.
    Vec2 box{0, 0};

    void Draw(Batcher& batcher) override;
    Bounds bounds() const override;

private:
    TextLayout layout_;
};

}  // namespace Engine
