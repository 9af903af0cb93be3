/*
 * Guides the player along holesOrder. BeginHelp locks the untaken holes after the first, then
 * sends either a comet along the route or a wave of pulses. Both lead to one pulsing current hole,
 * which OnLateFrame watches: once it is taken, the next is unlocked and pulses. The comet and the
 * pulsing share holeIndex, so it is reset between them. When every hole in the order is taken, the
 * physics step starts pulling the thread.
 */
#include "sewing/hints/SewingHelp.h"

#include "engine/input/Input.h"
#include "game/GameConfig.h"
#include "sewing/level/SewingManager.h"
#include "sewing/thread/SewingLineConfig.h"
#include "sewing/tips/ISewingNeedle.h"
#include "sewing/toy/SewingHole.h"
#include "sewing/waypoints/WayPointControl.h"
#include "sewing/waypoints/WaypointCircuit.h"

namespace Brova {
namespace {

constexpr float startDelay = 0.5f;
constexpr float waveInterval = 0.4f;

}  // namespace

void SewingHelp::OnCreate() {
    BehaviourHasInstance::OnCreate();
    _waypoints->_waypointList.clear();
    for (const auto& hole : holesOrder) _waypoints->_waypointList.emplace_back(hole->node());
}

void SewingHelp::OnFirstFrame() {
    mover->NextPoint.Subscribe(*this, &SewingHelp::NextHole);
    mover->EndPoint.Subscribe(*this, &SewingHelp::EndHole);
    if (useCalculateSpeed) calculateSpeed = CalculateSpeed();
    mover->SetSpeedMover(useCalculateSpeed ? calculateSpeed : speed);
}

void SewingHelp::OnPhysicsStep() {
    if (Tighting) SewingManager::PullThread();
}

void SewingHelp::OnLateFrame() {
    if (pulseHole) PulseCurrentHole();

    // The holes move with their parts.
    auto& route = _waypoints->_curvePoints;
    // The two lists may differ in length, so only the points that have a hole are moved.
    for (size_t i = 0; i < std::min(route.size(), holesOrder.size()); ++i) {
        route[i] = holesOrder[i]->Position();
    }
    mover->node().SetActive(visible && !SewingManager::instance->isFinished);
    if (Input::DevKeyPressed(Key::H)) BeginHelp();
}

float SewingHelp::CalculateSpeed() const {
    float length = 0;
    for (size_t i = 1; i < holesOrder.size(); ++i) {
        length += glm::distance(holesOrder[i - 1]->node().localPosition(),
                                holesOrder[i]->node().localPosition());
    }
    // The speed that covers the whole route in timeMove, which must not be zero. Legs of 3 and 4
    // with a timeMove of 2 give 3.5.
    return length / timeMove;
}

void SewingHelp::BeginHelp() {
    const SewingManager& manager = *SewingManager::instance;
    if (manager.isFinished) return;
    for (size_t i = 1; i < manager.holes.size(); ++i) {
        // Keeps the player from sewing out of order; BeginPulseCurrentHole unlocks the holes again
        // one at a time.
        if (!manager.holes[i]->IsTaken) manager.holes[i]->CanBeTaked = false;
    }
    // A second request replaces the running one, so two comets or waves never overlap.
    showing_.Stop();
    pulseHole = false;
    showing_ = StartRoutine(GameConfig::instance->useCometInHints ? SendComet() : SendWave());
}

Task<> SewingHelp::SendComet() {
    mover->node().setPosition(holesOrder.at(0)->Position());
    visible = true;
    co_await Seconds(startDelay);
    // The comet already stands on hole 0, so the first point it reports is hole 1.
    holeIndex = 1;
    mover->BeginMove();
}

Task<> SewingHelp::SendWave() {
    co_await Seconds(startDelay);
    for (size_t i = 1; i < holesOrder.size(); ++i) {
        // Taken holes are skipped without a wait, so the wave has no gaps.
        if (holesOrder[i]->IsTaken) continue;
        holesOrder[i]->PulseOnce();
        co_await Seconds(waveInterval);
    }
    co_await Seconds(waveInterval);
    SewingManager::instance->useHelpMagnetDistance = true;
    pulseHole = true;
    BeginPulseCurrentHole();
}

SewingHole* SewingHelp::GetCurrentHole() const {
    // An index past the end means that the route is done: with three holes, 3 gives null, and the
    // pulsing then stops.
    return holeIndex < std::ssize(holesOrder) ? holesOrder[holeIndex].get() : nullptr;
}

bool SewingHelp::CheckTakensHoles() const {
    return std::ranges::all_of(holesOrder, [](const auto& hole) { return hole->IsTaken; });
}

void SewingHelp::NextHole() {
    PulseHole(holeIndex++);
}

void SewingHelp::PulseHole(int index) {
    if (index < std::ssize(holesOrder) && !holesOrder[index]->IsTaken)
        holesOrder[index]->PulseOnce();
}

void SewingHelp::EndHole() {
    // NextHole has counted up during the flight, so the pulsing has to start again from the hole
    // after the first.
    holeIndex = 1;
    pulseHole = true;
    visible = false;
    BeginPulseCurrentHole();
}

void SewingHelp::BeginPulseCurrentHole() {
    SewingHole* hole = GetCurrentHole();
    if (!hole) {
        pulseHole = false;
        return;
    }
    hole->CanBeTaked = true;
    hole->BeginPulse(true);
}

void SewingHelp::PulseCurrentHole() {
    SewingHole* hole = GetCurrentHole();
    // Nothing changes until the current hole is taken. Each call advances by one hole at most, so
    // holes that were taken earlier are passed over one per frame.
    if (!hole || !hole->IsTaken) return;
    hole->StopPulse();
    ++holeIndex;
    Tighting = CheckTakensHoles();
    // Set as soon as the last hole is taken, so that the pulls from the physics step use the
    // help's own strength.
    if (Tighting) SewingLineConfig::instance->tightManualValue = tightPower;
    BeginPulseCurrentHole();
}

}  // namespace Brova
