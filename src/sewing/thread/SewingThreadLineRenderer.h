#pragma once

#include "engine/tween/Tween.h"
#include "sewing/line/LinePainterRenderer.h"

namespace Engine {
class Material;
class SpriteRenderer;
}  // namespace Engine

namespace Sewing {

class SewingLinePainter;
class SewingThreadSpine;

/// Draws one stitch, after everything that moves it in the frame, until the level has ended.
class SewingThreadLineRenderer : public LinePainterRenderer {
public:
    float disappearDelay = 0.5f;
    Ease disappearEase = Ease::OutCubic;
    float textureTiling = 1;  ///< Repeats per unit of thread.
    float zOffset = 1;        ///< How far in front of the toy, or behind it, the stitch lies.
    bool isLocalSpace = false;
    bool overrideLineWidth = true;  ///< A closed stitch is drawn thinner.
    Ref<SewingLinePainter> linePainter;
    Ref<SewingThreadSpine> sewingSpine;
    bool lineIsFront = true;
    Ref<SpriteRenderer> lineHead;  ///< Sits on the loose tail of the level's first stitch.

    virtual void Init(bool isFront);
    void SetIsLocalSpace(bool value);
    virtual void SetMaterial(const Material& material);
    virtual void SetHeadColor(Color color);
    virtual void HideHead();
    /// Fades the stitch out.
    virtual Tween Hide();

    /// Gives the stitch its closed width.
    virtual void ResetWidth();
    /// Applies the balance config's width; once.
    virtual void UpdateWidth();

    using LinePainterRenderer::UpdateLine;
    void UpdateLine() override {}
    virtual void UpdateHead();
    virtual void UpdateLine2();
    virtual void UpdateLineMaterial(float length);

protected:
    void OnCreate() override;
    void OnLateFrame() override;

    /// Puts the rope into the polyline at depth `z`, less `origin`, and tiles the material on it.
    void DrawRope(float z, Vec2 origin = {0, 0});
    /// Drops the bulge of a width curve that has one, and gives its ends these widths.
    void FlattenWidth(float startWidth, float endWidth);
};

}  // namespace Sewing
