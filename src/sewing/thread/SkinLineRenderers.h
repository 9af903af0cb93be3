#pragma once

#include "sewing/thread/SewingThreadLineRenderer.h"

namespace Sewing {

/// Switches the scene's point lights on.
class SewingGoldLineRenderer : public SewingThreadLineRenderer {
protected:
    void OnCreate() override;
};

class SewingSpiderWebLineRenderer : public SewingThreadLineRenderer {};

/// Its colours run along the thread.
class SewingRainbowLineRenderer : public SewingThreadLineRenderer {
public:
    float speed = 0;  ///< Texture repeats a second.
    float rainbowTextureTiling = 1;
    float offset = 0;
    float textureOffsetLength = 0;  ///< Keeps the pattern with the far end while thread is fed.

    void UpdateLineMaterial(float length) override;
};

/// Two textures run along the thread, each at its own speed.
class SewingLaserRayLineRenderer : public SewingThreadLineRenderer {
public:
    float speed = 0;
    float speed2 = 0;
    float rainbowTextureTiling = 1;
    float rainbowTextureTilingY = 1;
    float rainbowTextureOffsetY = 1;
    float offset = 0;
    float offset2 = 0;
    float textureOffsetLength = 0;

    void UpdateLineMaterial(float length) override;
};

}  // namespace Sewing
