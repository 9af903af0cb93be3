#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "toolkit/root/BehaviourSingleton.h"

namespace Engine {
class Camera;
}

namespace VelmarTools {

/// One finger, or the mouse while its button is held. Screen positions are pixels.
class Touch {
public:
    static constexpr int mouseId = -1;

    int id;
    Vec3 startWorldCoo;
    Vec2 startScreenCoo;
    bool exists = false;  ///< It was seen in this frame.

    Touch(int touchId, Vec2 screenPos, Vec3 worldPos)
        : id(touchId), startWorldCoo(worldPos), startScreenCoo(screenPos), curr_(screenPos) {}

    Vec2 currScreenCoo() const { return curr_; }
    /// The movement of the last frame only.
    Vec2 deltaScreenCoo() const { return delta_; }

    void ChangeCurrScreenCoo(Vec2 curr) {
        delta_ = curr - curr_;
        curr_ = curr;
    }

private:
    Vec2 curr_;
    Vec2 delta_{};
};

/// Tracks the touches wherever they are, over the interface too. When one ends, all are dropped,
/// and those that are still down start anew in the next frame.
class TouchesManager : public BehaviourSingleton<TouchesManager> {
public:
    /// While it is empty or gone, the main camera is taken.
    Ref<Camera> worldCamera;
    /// Raised just before a touch is added.
    Event<> onInputDown;
    std::vector<std::shared_ptr<Touch>> touches;  ///< Oldest first.
    bool inputEnabled = true;

    /// Null when there is none.
    std::shared_ptr<Touch> GetTouch(int id) const;

protected:
    /// Without any camera, the touch starts at the world's origin.
    std::shared_ptr<Touch> AddTouch(int id, Vec2 screenPos);

    void OnFirstFrame() override { EnsureCamera(); }
    void OnFrame() override { UpdateTouches(); }

private:
    void EnsureCamera();
    void UpdateTouches();
    void Track(int id, Vec2 screenPos);
};

}  // namespace VelmarTools
