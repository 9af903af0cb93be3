#include "sewing/toy/SewingHole.h"

#include "engine/input/Input.h"
#include "engine/physics/Joint.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/GameConfig.h"
#include "sewing/development/DebugUtils.h"
#include "sewing/level/SewingManager.h"
#include "sewing/thread/SewingLineConfig.h"
#include "sewing/thread/SewingLinePainter.h"
#include "sewing/toy/HoleNumberLabel.h"
#include "sewing/toy/SewingCloth.h"

namespace Sewing {

void SewingHole::OnCreate() {
    parentCloth = node().FindInParents<SewingCloth>();
}

void SewingHole::OnFirstFrame() {
    const GameConfig& config = *GameConfig::instance;
    const Vec3 base = config.useHoleActualSize ? Vec3(1) : node().localScale();
    node().setLocalScale(base * config.holeSizeMult);
    startScale = node().localScale().x;
}

void SewingHole::OnFrame() {
    if (Input::DevKeyHeld(Key::D)) Hide();
    if (!drawDebug) return;
    DebugUtils::DrawCircleYAxis(position(), radius, Color::red);
    if (destinationHole) {
        DebugUtils::DrawLine(position(), destinationHole->position(),
                             IsProperlyConnect() ? Color::green : Color::red);
    }
}

void SewingHole::IntroduceToDestination() {
    if (destinationHole && !destinationHole->destinationHole) {
        destinationHole->neighbourDestinationHole = this;
    }
}

void SewingHole::Take(SewingLinePainter* prevLine, SewingLinePainter* currentLine,
                      SewingHole* from) {
    HideNumberLabel();
    Thread(prevLine, currentLine, from);
}

void SewingHole::Thread(SewingLinePainter* prevLine, SewingLinePainter* currentLine,
                        SewingHole* from) {
    IsTaken = true;
    HideSprite();
    startLine = prevLine;
    endLine = currentLine;
    if (!canBeTighten || !from) return;
    prevHole = from;
    from->nextHole = this;
    if (from->canBeTighten && from->parentCloth != parentCloth) JoinParts(*prevLine, *from);
}

void SewingHole::JoinParts(SewingLinePainter& stitch, SewingHole& from) {
    TargetJoint& atStart = from.parentCloth->MakeJoint(from);
    TargetJoint& atEnd = parentCloth->MakeJoint(*this);
    stitch.AddJoints(&atStart, &atEnd);

    // At the hole that two stitches share, the one that joins a pair pulls alone.
    const bool byPriority = GameConfig::instance->tightByPriority ||
                            SewingManager::instance->forcePriorityTighting ||
                            forcePriorityTighting || from.forcePriorityTighting;
    SewingLinePainter* earlier = stitch.previous();
    if (!byPriority || !earlier || !earlier->IsJointsConnected()) return;
    if (HolesConnectProperly(*earlier->startHole, *earlier->endHole)) {
        stitch.DisableStartJoint();
    } else if (HolesConnectProperly(*this, from)) {
        earlier->DisableEndJoint();
    }
}

void SewingHole::UndoTake() {
    if (_numberLabel) {
        _numberLabel->Show(true);
        _numberLabel->SetActive(false);
    }
    IsTaken = false;
    if (sprite) sprite->node().SetActive(true);
    startLine = {};
    endLine = {};
    if (prevHole) prevHole->nextHole = {};
    prevHole = {};
}

float SewingHole::winDistance() const {
    return useManualWinDistance ? manualWinDistance : SewingLineConfig::instance->holeWinDistance;
}

bool SewingHole::IsProperlyConnect() const {
    if (isFakeHole) return true;
    if (destinationHole && justConnectForWin) {
        return (startLine && startLine->startHole == destinationHole) ||
               (endLine && endLine->endHole == destinationHole);
    }
    const auto& partner = destinationHole ? destinationHole : neighbourDestinationHole;
    if (partner && IsConnectedTo(*partner)) return true;
    return checkAdditionalDestinationHoles ? IsNearAdditionalDestination() : !partner;
}

bool SewingHole::IsNearAdditionalDestination() const {
    return std::ranges::any_of(additionalDestinationHoles,
                               [this](const auto& hole) { return IsConnectedTo(*hole); });
}

bool SewingHole::IsConnectedTo(const SewingHole& target) const {
    const float reach = winDistance();
    return &target != this && SqrLength(target.position() - position()) <= reach * reach;
}

bool SewingHole::ConnectedToDestionation() const {
    const auto& partner = destinationHole ? destinationHole : neighbourDestinationHole;
    return partner && (partner == prevHole || partner == nextHole);
}

bool SewingHole::HolesConnectProperly(const SewingHole& hole1, const SewingHole& hole2) {
    return hole1.destinationHole == &hole2 || hole2.destinationHole == &hole1;
}

void SewingHole::RecalcDestionantionDistance() {
    if (!destinationHole) return;
    destinationDistance = glm::distance(position(), destinationHole->position()) - winDistance();
}

void SewingHole::HideSprite() {
    if (sprite) sprite->node().SetActive(false);
}

void SewingHole::KillPulse() {
    pulseDelayedTween_.Kill();
    pulseTween_.Kill();
}

void SewingHole::BeginPulse(bool forced) {
    KillPulse();
    const float delay = forced ? 0 : GameConfig::instance->holesHighlightDelay;
    pulseDelayedTween_ =
        Tweens::Delay(*this, delay, [this] { Swing(pulseScaleDelay, loopForever); });
}

void SewingHole::StopPulse() {
    KillPulse();
    pulseTween_ = Tweens::Scale(node(), startScale, pulseScaleDelay);
}

void SewingHole::PulseOnce() {
    constexpr float seconds = 0.2f;
    KillPulse();
    Swing(seconds, 2);
    if (!sprite) return;
    flashTween_.Complete();  // Or this flash would fade back to green.
    flashTween_ = Tweens::Field(*sprite, &SpriteRenderer::color, Color::green, seconds)
                      .SetLoops(2, LoopMode::Yoyo);
}

void SewingHole::Swing(float seconds, int loops) {
    node().setLocalScale(startScale);
    pulseTween_ =
        Tweens::Scale(node(), startScale * pulseScale, seconds).SetLoops(loops, LoopMode::Yoyo);
}

void SewingHole::ShowNumberLabel(int number) {
    if (!_numberLabel) return;
    if (number >= 0) _numberLabel->SetNumber(number);
    _numberLabel->node().setPosition(Position() + _numberLabelOffset);
    _numberLabel->node().setRotation(noRotation);
    _numberLabel->Show(true);
}

void SewingHole::HideNumberLabel() {
    if (_numberLabel) _numberLabel->Hide();
}

void SewingHole::SetNumberLabelActive(bool active) {
    if (_numberLabel) _numberLabel->SetActive(active);
}

void SewingHole::ClearNumberLabel() {
    HideNumberLabel();
    _numberLabel = {};
}

}  // namespace Sewing
