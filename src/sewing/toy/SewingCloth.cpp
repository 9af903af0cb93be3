#include "sewing/toy/SewingCloth.h"

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/render/Outline.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/GameConfig.h"
#include "services/ads/BrovaPalvoManager.h"
#include "sewing/level/SewingManager.h"
#include "sewing/toy/GameSettings.h"
#include "sewing/toy/SewingHole.h"

namespace Sewing {

void SewingCloth::OnCreate() {
    collider = node().Find<Collider>();
    rigidbody2D = node().Find<Body>();
    SewingManager::instance->RegisterCloth(*this);
    RegisterHoles();
    if (GameConfig::instance->useOutlinesOnWinLose) AddOutline();
    RememberPose();
}

void SewingCloth::RegisterHoles() {
    holes.clear();
    for (SewingHole* hole : node().FindAllInChildren<SewingHole>()) {
        holes.emplace_back(hole);
        SewingManager::instance->RegisterHole(*hole);
        hole->IntroduceToDestination();
    }
}

void SewingCloth::OnPhysicsStep() {
    RememberPose();
}

void SewingCloth::RememberPose() {
    lastPos_ = node().position();
    lastRotation_ = node().rotation();
}

void SewingCloth::OnLateFrame() {
    constexpr float thousandths = 1000;
    const GameConfig& config = *GameConfig::instance;
    const auto turned = [this] { return DeltaAngle(ToEuler(lastRotation_).z, node().euler().z); };
    IsMoving =
        glm::distance(node().position(), lastPos_) * thousandths > config.toyPartMoveThreshold &&
        std::abs(turned()) * thousandths > config.toyPartRotateThreshold;
}

bool SewingCloth::IsStatic() const {
    return rigidbody2D && rigidbody2D->type == BodyType::Static;
}

bool SewingCloth::IsHolesProperlyConnect() const {
    return std::ranges::all_of(holes, [](const auto& hole) { return hole->IsProperlyConnect(); });
}

TargetJoint& SewingCloth::MakeJoint(const SewingHole& hole) {
    auto& joint = node().Add<TargetJoint>();
    joint.anchor = node().ToLocal(hole.Position());
    joint.target = hole.position();
    return joint;
}

void SewingCloth::AddOutline() {
    _outline = node().Add<OutlineEffect>();
    for (Renderer* renderer : node().FindAllInChildren<Renderer>(Inactive::Include)) {
        if (typeid(*renderer) != typeid(SpriteRenderer)) _outline->targets.emplace_back(renderer);
    }
    _outline->setEnabled(false);
}

bool SewingCloth::ShowOutline(Color color) {
    const auto services = BrovaPalvoManager::instance();
    if (!_outline || (services && services->IsLowEndDevice())) return false;
    _outline->setEnabled(true);
    _outline->color = color;
    return true;
}

void SewingCloth::ShowWrongAnimation() {
    if (!ShowOutline(GameSettings::instance().wrongPartOutlineColor)) return;
    Tweens::Fade(*_outline, 1, 1).SetLoops(loopForever, LoopMode::Yoyo);
}

void SewingCloth::ShowRightAnimation() {
    if (!ShowOutline(GameSettings::instance().rightPartOutlineColor)) return;
    Sequence(*this)
        .Append(Tweens::Fade(*_outline, 1, 2))
        .Append(Tweens::Fade(*_outline, 0, 1))
        .AppendCallback([this] { _outline->setEnabled(false); });
}

}  // namespace Sewing
