/*
 * Follows the sewing order with the camera. The needle's drag zooms in and out, and the manager's
 * LineReachedHole advances `holeIndex` and moves the view on. The last hole or the win sequence
 * zooms out for good.
 */
#include "sewing/chains/SewChainCamera.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "sewing/chains/SewChainManager.h"
#include "sewing/tips/SewingNeedle1.h"
#include "sewing/toy/SewingHole.h"

namespace Sewing {

SewChainCamera::SewChainCamera() {
    zoom = 6;
    zoomDelay = 1;
    moveDelayPerMeter = 3;
}

void SewChainCamera::OnCreate() {
    ChainCamera::OnCreate();
    instance = this;
    camera->orthographicSize = startOrthoSize;
    _needle->onBeginDrag.Subscribe(*this, &SewChainCamera::AimAtNextHole);
    _needle->onEndDrag.Subscribe(*this, [this] { ZoomOut(false, false); });
}

void SewChainCamera::OnFirstFrame() {
    SewChainManager& manager = *SewingManager::instance.As<SewChainManager>();
    manager.LineReachedHole.Subscribe(*this, [this](SewingHole&) {
        ++holeIndex;
        MoveTo(GetNextPointPosition());
    });
    // The manager raises LastHoleReached before LineReachedHole. By the time the last hole's move
    // is asked for, `canBeZoom` is false and the move is dropped, so the zoom-out goes on
    // undisturbed.
    manager.LastHoleReached.Subscribe(*this, &SewChainCamera::ZoomOutForGood);
    manager.WinSequenceStarted.Subscribe(*this, &SewChainCamera::ZoomOutForGood);
    if (AlwaysZoomed()) ZoomIn(GetNextPointPosition());
}

void SewChainCamera::AimAtNextHole() {
    // `IsZoomed` is still false during a zoom-in, so a new drag then restarts the zoom from the
    // size it has reached.
    if (IsZoomed) {
        MoveTo(GetNextPointPosition());
    } else {
        ZoomIn(GetNextPointPosition());
    }
}

void SewChainCamera::ZoomOutForGood() {
    // Forced, since a plain zoom-out is refused when the config keeps the camera zoomed.
    ZoomOut(false, true);
    canBeZoom = false;
}

void SewChainCamera::MoveTo(Vec2 position) {
    if (!canBeZoom) return;
    Log::Info("---{}", glm::distance(Vec2(node().position()), position) / moveDelayPerMeter);
    ChainCamera::MoveTo(position);
}

Vec2 SewChainCamera::GetNextPointPosition() const {
    const auto& order = SewingManager::instance->HolesOrder();
    if (holeIndex < std::ssize(order)) return order[holeIndex]->position();
    return _needle->GetThreadPoint();
}

}  // namespace Sewing
