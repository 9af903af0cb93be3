#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <queue>

#include "toolkit/root/BehaviourHasInstance.h"

namespace Engine {
class Camera;
}

namespace VelmarTools {

class Touch;
class TouchView;

/// Shows a marker under every tracked touch. It belongs on a rectangle under a canvas.
class TouchesView : public BehaviourHasInstance<TouchesView> {
public:
    Ref<TouchView> prefab;
    /// What markers over world points are seen through; the main camera when empty.
    Ref<Camera> uiCamera;
    int StartCount = 2;
    bool showTouches = false;

    /// A marker for the caller to place, and to end with `Disappear`.
    TouchView& CreateTouch();
    void ReturnToPool(TouchView& view);

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    TouchView& CreateaInstance();
    void InitPool();
    TouchView& GetFromPool();

    std::queue<Ref<TouchView>> pool_;
    std::map<std::int64_t, std::shared_ptr<Touch>> touchesFromInput_;
    std::map<std::int64_t, Ref<TouchView>> touchViewsFromInputTouches_;
};

}  // namespace VelmarTools
