/*
 * Drags the thread's head across the screen and keeps its model up to date. A pointer move in
 * pixels is scaled to world units and by Speed(), added to the handle's place at the start of the
 * drag, and passed on through MoveHandle; while dragging is allowed but nothing is held, the head
 * follows the rope. The unit scale depends on screen and view size, so a change in either measures
 * it again and restarts the drag. Holes draw the head in but do not lock it.
 */
#include "sewing/tips/SewingNeedle1.h"

#include "engine/core/Time.h"
#include "engine/host/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/GameConfig.h"
#include "game/widgets/MouseTouchUtils.h"
#include "sewing/chains/StarChainCamera.h"
#include "sewing/level/SewingManager.h"
#include "sewing/line/Polyline.h"
#include "sewing/thread/SewingLinePainter.h"
#include "sewing/thread/SewingThreadSpine.h"
#include "sewing/toy/SewingHole.h"

namespace Sewing {
namespace {

constexpr float depth = -5;
// The configured threadHead counts from 1, so ballHead goes with models[0].
constexpr int ballHead = 1;
constexpr int arrowHead = 2;

}  // namespace

void SewingNeedle1::OnFirstFrame() {
    for (int i = 0; i < std::ssize(models); ++i) {
        models[i]->SetActive(GameConfig::instance->threadHead == i + 1);
        // UpdateModel multiplies these by the configured size; scaling the current value instead
        // would compound with each frame.
        headsScales_.push_back(models[i]->localScale());
    }
    // Has to precede MeasureScreen, whose RestartDrag reads the handle from points.
    MeasureControlPoints(*endPoint, *startPoint);
    MeasureScreen();
    UpdatePosition();
}

float SewingNeedle1::ViewSize() const {
    // A chain level's zoom leaves the drag as it is in the whole view.
    const auto* chain = camera->node().Find<ChainCamera>();
    return chain ? chain->startOrthoSize : camera->orthographicSize;
}

void SewingNeedle1::MeasureScreen() {
    screenSize_ = Screen::size();
    viewSize_ = ViewSize();
    minMax_ = Vec2(camera->aspect(), 1) * viewSize_;
    // The view size is half the view's height: 5 on a view 1000 pixels high gives 0.01 units a
    // pixel.
    unitSize_ = 2.f * minMax_ / camera->pixelSize();
    RestartDrag();
}

void SewingNeedle1::OnFrame() {
    // The banner may change the view's size while the level is shown.
    if (screenSize_ != Screen::size() || viewSize_ != ViewSize()) MeasureScreen();
    if (canDrag) FollowPointer();
    UpdateModel();
}

void SewingNeedle1::FollowPointer() {
    if (!isDragBeggined) {
        if (Input::pointerPressed() && !MouseTouchUtils::PointIsOverUI()) BeginDrag();
    } else if (Input::pointerHeld()) {
        SetPosition((dragPointer() - startDrag_) * unitSize_ * Speed());
        PullByHand();
        return;
    } else {
        EndDrag();
    }
    FollowRope();
}

void SewingNeedle1::BeginDrag() {
    isDragBeggined = true;
    RestartDrag();
    if (StarChainCamera::instance) StarChainCamera::instance->ResetOffset();
    onBeginDrag.Raise();
}

void SewingNeedle1::EndDrag() {
    isDragBeggined = false;
    onEndDrag.Raise();
}

void SewingNeedle1::BlockDrag() {
    canDrag = false;
    // Raises onEndDrag even when no drag was under way.
    EndDrag();
}

void SewingNeedle1::SetPosition(Vec2 delta) {
    Vec2 handle = startPos_ + delta;
    if (StarChainCamera::instance) handle += Vec2(StarChainCamera::instance->Offset);
    // Nothing holds the first stitch back, so it could be dragged out of sight altogether.
    const auto& lines = SewingManager::instance->lines;
    // The limits lie around the world's origin and apply until the first line has closed.
    if (!lines.empty() && !lines[0]->isClosed) handle = glm::clamp(handle, -minMax_, minMax_);
    MoveHandle(handle);
}

Vec2 SewingNeedle1::dragPointer() const {
    return Input::pointerPosition();
}

void SewingNeedle1::UpdatePosition() {
    node().setPosition(AtDepth(points[0], depth));
}

void SewingNeedle1::Apply(SewingHole& hole) {
    SetPoints({hole.position(), hole.position()});
}

bool SewingNeedle1::CheckForLockInHole(SewingHole& hole) {
    // A magnet distance of 2 draws the head in from less than 1.5.
    const float reach = GameConfig::instance->holeMagnetDistance - 0.5f;
    const Vec2 place = hole.position();
    if (hole.Visible() && !hole.IsTaken && glm::distance(points[0], place) < reach) {
        SetPoints({place, place});
        // SetPoints has put both points in one place; with a stitch open, following the rope sets
        // them length_ apart again.
        FollowRope();
    }
    // The head is moved but not held, so no lock is reported even after a snap.
    return false;
}

void SewingNeedle1::HideModel() {
    for (const auto& model : models) model->SetActive(false);
}

void SewingNeedle1::UpdateModel() {
    TurnAlongThread();

    const GameConfig& config = *GameConfig::instance;
    const Color color = SewingManager::instance->lineHeadColor;
    if (config.threadHead == ballHead && models.size() > 0) {
        models[0]->Get<SpriteRenderer>().color = color;
    } else if (config.threadHead == arrowHead && models.size() > 1) {
        models[1]->Get<MeshRenderer>().material.setColor(color);
    }
    for (size_t i = 0; i < headsScales_.size(); ++i) {
        models[i]->setLocalScale(headsScales_[i] * config.threadHeadSize);
    }
}

void SewingNeedle1::TurnAlongThread() {
    const SewingLinePainter* stitch = openStitch();
    if (!stitch) return;
    const auto& rope = stitch->sewingSpine->points;
    if (rope.size() < 2) return;
    Vec2 direction = Normalized(Vec2(rope.back() - rope[rope.size() - 2]));
    // A last segment of no length gives no direction, so the head turns upright.
    if (direction == Vec2(0)) direction = {0, 1};
    node().setRotation(RotateTowards(node().rotation(), LookRotation(Flat(direction), {0, 0, -1}),
                                     Time::deltaTime() * rotateModelSpeed));
}

}  // namespace Sewing
