#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace Engine {

/// What holds for all cameras.
struct RenderSettings {
    /// Fog thickens evenly between two distances from the camera.
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    float fogStart = 0;
    float fogEnd = 300;

    /// Fills the picture of cameras that clear with the sky; see the shader "Sky".
    std::optional<Material> sky;

    float renderScale = 1;  // The picture's resolution as a share of the window's.
    int antialiasing = 0;   // Samples a pixel; off below 2.
    bool debugLines = false;

    static RenderSettings& current();
};

}  // namespace Engine
