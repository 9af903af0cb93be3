/*
 * Fits an orthographic camera to the layout above the banner, and holds a camera's centre within
 * the background. The fit is worked out anew each frame, and the limit acts later in the frame on
 * whatever size and position it finds.
 */
#include "content/levels/looks/CameraFit.h"

#include "content/ui/Placement.h"
#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "sewing/chains/ChainCamera.h"
#include "toolkit/UI/layout/ScreenSettings.h"

namespace Brova::Content {

void LayoutFit::Fit() {
    constexpr float halfWidth = Screen::layoutWidth / layoutUnitsPerWorldUnit / 2;
    constexpr float halfHeight = Screen::layoutHeight / layoutUnitsPerWorldUnit / 2;
    auto& camera = node().Get<Camera>();
    // The share of the screen's height that the banner hides: all below its top.
    const float banner =
        IsBannerUp()
            ? (ScreenSettings::margins().bottomMargin + bannerHeight * Canvas::overlayScale()) /
                  camera.pixelSize().y
            : 0;
    const float size = std::max(halfHeight / (1 - banner), halfWidth / camera.aspect());
    // Set before the early return, since the banner's share can change while the width still
    // decides the size.
    camera.viewShift = {0, -banner * size};
    if (size == fittedSize_) return;

    // Carries a zoom made elsewhere over to the new size: a camera at 6 where 12 was fitted has a
    // zoom of 0.5, and keeps it. The first fit has no earlier size and takes 1.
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
    // Where the view is larger than the background the room is 0, which puts the camera at the
    // centre.
    const Vec2 room = glm::max(halfSize - Vec2(camera.aspect(), 1) * camera.orthographicSize, 0.f);
    const Vec3 position = node().position();
    node().setPosition({glm::clamp(Vec2(position), -room, room), position.z});
}

}  // namespace Brova::Content
