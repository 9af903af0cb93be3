#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace Engine {
class Camera;
}

namespace Brova::Closet {

/// Moves its node up and down the closet: by dragging, by inertia, or to a floor on request.
class ToysClosetCamera : public Component {
public:
    static inline Ref<ToysClosetCamera> instance;

    Ref<Camera> camera;
    float threshold = 3;            ///< Pixels; a shorter move is a tap.
    float speed = 1;                ///< World units to a hundred pixels.
    float minInertiaThreshold = 5;  ///< Pixels in a frame.
    float inertiaSpeed = 1;
    float inertiaSpeedDec = 0.01f;  ///< Lost in each frame.
    float maxInertiaSpeed = 5;
    float moveDuration = 1;
    Ease moveEase = Ease::OutCubic;

    Event<> onBeginDrag;
    /// A press that ended beside the interface without having become a drag.
    Event<const Ray&> onTap;

    bool isLocked = false;  ///< The player can neither drag nor tap.
    float minPos = 0;       ///< The height at which it was created.
    float maxPos = 0;       ///< Counted from `minPos`.

    bool IsDrag() const { return isDrag_; }
    float height() const { return node().localPosition().y; }
    void SetMaxPos(float value) { maxPos = value; }
    static bool PointIsOverUI();

    /// At once when `forced`. A move that is interrupted does not call `onDone`.
    void MoveToFloor(int floor, bool forced, Action onDone = {});
    /// Ends a move to a floor, the drag and the inertia.
    void Stop();
    /// Forgets the drag.
    void Reset() { isDrag_ = isDragBeginned = false; }

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override { Stop(); }

private:
    void setHeight(float height);
    void BeginDrag();
    void FollowDrag();
    void EndDrag();
    void Coast();

    bool isDrag_ = false;
    bool isDragBeginned = false;
    Vec2 startMousePos{0};
    Vec2 lastMousePos{0};
    float lastStep_ = 0;  ///< Pixels that the pointer went down in the latest frame of the drag.
    float startPos = 0;
    float inertia = 0;  ///< World units a second, upwards.
    Tween moveTween;
};

}  // namespace Brova::Closet
