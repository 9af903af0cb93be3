#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace Engine {
class Camera;
class LineRenderer;
class SpriteRenderer;
}  // namespace Engine

namespace Sewing {

class SewingHole;

/// The first level's guide: it reveals one hole at a time, and an arrow glides to it again and
/// again. On other levels the same arrow points at a partner hole when the player hesitates.
class SewingTutorial : public Component {
public:
    Ref<Camera> camera;
    /// The first stays visible, so it is the first hole to be sewn.
    std::vector<Ref<SewingHole>> tutorialHolesOrder;
    float textureOffset = 1;  ///< Repeats of the path's texture per world unit.
    float zOffset = -1;
    Ref<Node> arrow;  ///< Has a sprite on it or below it.
    float arrowMoveDuration = 1;
    float arrowMoveDelay = 1;
    Ease arrowMoveEase = Ease::Linear;
    float arrowAppearDuration = 0.3f;
    bool pulseHoles = false;
    /// Show the movement to make from where the finger lifted, in place of the thread's path.
    bool moveFromTouch = false;
    Ref<Node> tightPoint;  ///< Where that variant ends by pulling the thread to.

    bool visible = false;
    std::vector<Vec3> points;  ///< The arrow's path: none, or its two ends.
    bool useForcedHole = false;
    Ref<SewingHole> forcedHole;
    Vec2 lastTouchPoint{0};
    bool isComplete = false;
    bool isTighting = false;
    bool canBeShown = false;

    void ShowTutorial();
    void ShowNextHole();
    void ForcedSetHole(SewingHole& hole);
    void DisableForcedHole() { useForcedHole = false; }
    void BeginShowArrow();
    void Hide();
    void Close();
    /// Pulses the guided holes one after another.
    void ShowTips();
    void CalcPoints();

protected:
    void OnCreate() override;
    void OnLateFrame() override;

private:
    SewingHole* lastVisibleHole() const;
    SpriteRenderer& arrowSprite() const;
    void ShowClearArrow();
    void PlaceArrow(float share);
    void FollowTouches();
    void ShowMoveFromRelease();
    Task<> PulseInTurn();

    Ref<LineRenderer> lineRenderer_;
    Tween arrowSequence_;
};

}  // namespace Sewing
