#include "content/levels/looks/CameraFit.h"

#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "sewing/chains/ChainCamera.h"

namespace Brova::Content {

void WidthFit::Fit() {
    constexpr float halfWidth = Screen::layoutWidth / layoutUnitsPerWorldUnit / 2;
    constexpr float halfHeight = Screen::layoutHeight / layoutUnitsPerWorldUnit / 2;
    auto& camera = node().Get<Camera>();
    const float size = std::max(halfHeight, halfWidth / camera.aspect());
    if (size == fittedSize_) return;

    const float zoom = fittedSize_ > 0 ? camera.orthographicSize / fittedSize_ : 1;
    camera.orthographicSize = size * zoom;
    fittedSize_ = size;
    if (auto* chain = node().Find<ChainCamera>()) {
        chain->startOrthoSize = size;
        chain->zoomMult = size / halfHeight;
    }
}

void ViewLimit::OnLateFrame() {
    const auto& camera = node().Get<Camera>();
    const Vec2 room = glm::max(halfSize - Vec2(camera.aspect(), 1) * camera.orthographicSize, 0.f);
    const Vec3 position = node().position();
    node().setPosition({glm::clamp(Vec2(position), -room, room), position.z});
}

}  // namespace Brova::Content
