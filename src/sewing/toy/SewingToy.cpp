#include "sewing/toy/SewingToy.h"

#include <limits>

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "sewing/level/SewingManager.h"
#include "sewing/toy/SewingCloth.h"

namespace Sewing {

void SewingToy::OnCreate() {
    SavePositions();
    useFinalTight = true;
    TearApart();
}

void SewingToy::SavePositions() {
    wholePoses_ = CurrentPoses();
}

void SewingToy::TearApart() {
    for (size_t i = 0; i < toyParts.size(); ++i) {
        Node& part = toyParts[i]->node();
        const Node& marker = *toyTornParts.at(i);
        const float angle = marker.euler().z;
        part.setPosition(marker.position());
        part.setEuler({Vec2(part.euler()), inversedZEuler ? -angle : angle});
    }
}

void SewingToy::RecalcHoles() {
    SewingManager::instance->RecalcHoles();
}

std::vector<Ref<SewingCloth>> SewingToy::GetTornParts() const {
    std::vector<Ref<SewingCloth>> torn;
    std::ranges::copy_if(toyParts, std::back_inserter(torn), [](const auto& part) {
        return !part->IsStatic() && !part->IsHolesProperlyConnect();
    });
    return torn;
}

void SewingToy::ShowRightAnimation() {
    for (const auto& part : toyParts) part->ShowRightAnimation();
}

void SewingToy::BakeParts() {
    bakedPoses_ = CurrentPoses();
}

void SewingToy::GoToBaked() {
    SnapTo(bakedPoses_);
}

void SewingToy::GoToOrigin(bool forced, bool disablePolygon) {
    if (!useFinalTight) return;
    for (size_t i = 0; i < toyParts.size(); ++i) {
        Node& part = toyParts[i]->node();
        auto* polygon = part.Find<PolygonCollider>();
        if (disablePolygon && polygon) polygon->setEnabled(false);
        if (forced) continue;
        Tweens::LocalMove(part, wholePoses_[i].position, toOriginDuration);
        Tweens::Rotate(part, wholePoses_[i].rotation, toOriginDuration);
    }
    if (forced) SnapTo(wholePoses_);
}

Bounds SewingToy::CalcBounds() {
    Vec3 min(std::numeric_limits<float>::max());
    Vec3 max = -min;
    for (const auto& part : toyParts) {
        for (const MeshRenderer* renderer : part->node().FindAllInChildren<MeshRenderer>()) {
            if (!renderer->mesh) continue;
            for (const Vertex& vertex : renderer->mesh->vertices) {
                const Vec3 point = renderer->node().ToWorld(vertex.position);
                min = glm::min(min, point);
                max = glm::max(max, point);
            }
        }
    }
    bounds = min.x <= max.x ? Bounds::FromMinMax(min, max) : Bounds();
    return bounds;
}

std::vector<SewingToy::Pose> SewingToy::CurrentPoses() const {
    std::vector<Pose> poses;
    for (const auto& part : toyParts) {
        poses.push_back({node().ToLocal(part->node().position()), part->node().rotation()});
    }
    return poses;
}

void SewingToy::SnapTo(const std::vector<Pose>& poses) {
    for (size_t i = 0; i < poses.size(); ++i) {
        toyParts[i]->node().setLocalPosition(poses[i].position);
        toyParts[i]->node().setRotation(poses[i].rotation);
    }
}

}  // namespace Sewing
