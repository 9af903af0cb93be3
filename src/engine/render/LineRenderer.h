#pragma once

#include <vector>

#include "engine/core/Curve.h"
#include "engine/render/Renderer.h"

namespace Engine {

enum class LineTextureMode {
    Stretch,  // u runs from 0 to 1 along the line; tile it with the material's texture scale.
    Tile,     // u is the distance along the line.
};

/// A ribbon through points, facing along z, with smooth edges and round joins.
class LineRenderer : public Renderer {
public:
    std::vector<Vec3> points;
    bool useWorldSpace = true;
    bool loop = false;
    bool roundCaps = true;
    /// World units, by the share of the line's length; read at each point.
    Curve widthCurve = Curve::Constant(0.1f);
    float widthMultiplier = 1;  // On top of the curve and of the start and end widths.
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 1};
    LineTextureMode textureMode = LineTextureMode::Stretch;

    /// When visible, the line is first drawn in this colour, moved by `shadowOffset` world units.
    Color shadowColor{0, 0, 0, 0};
    Vec2 shadowOffset{0, 0};

    /// The values of the width curve's first and last keys. Setting one levels its tangents.
    float startWidth() const;
    void setStartWidth(float width);
    float endWidth() const;
    void setEndWidth(float width);

    void Draw(Batcher& batcher) override;
    Bounds bounds() const override;
    Vec3 sortingPoint() const override;
};

}  // namespace Engine
