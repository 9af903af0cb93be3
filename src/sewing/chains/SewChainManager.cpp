/*
 * Lets the holes be taken one by one in the order and moves a row of lights along with the thread.
 * `activeHoleIndex` starts at 1, and MayCapture accepts just the hole at that index. LineInHole
 * passes the capture to the base, raises the events and then advances the index. With tighting on,
 * `tightThread` stays off until the last hole.
 */
#include "sewing/chains/SewChainManager.h"

#include "engine/render/SpriteRenderer.h"
#include "game/GameConfig.h"
#include "sewing/chains/HoleLighter.h"
#include "sewing/thread/SewingLineConfig.h"
#include "sewing/toy/SewingHole.h"

namespace Sewing {

bool SewChainManager::UseTighting() const {
    return GameConfig::instance->sewChainTighting;
}

void SewChainManager::OnFirstFrame() {
    SewingManager::OnFirstFrame();
    if (UseTighting()) SewingLineConfig::instance->tightThread = false;
    ActivateDotLights(*HolesOrder().at(0), false);
    if (_magnetDistance < 0) _magnetDistance = GameConfig::instance->holeMagnetDistance;
}

bool SewChainManager::MayCapture(const SewingHole& hole) const {
    const auto& order = HolesOrder();
    return activeHoleIndex < std::ssize(order) && order[activeHoleIndex] == &hole;
}

void SewChainManager::LineInHole(SewingHole& hole) {
    // Tested before the index advances: with 6 holes, the last is reached at index 5.
    if (activeHoleIndex >= std::ssize(HolesOrder()) - 1) {
        if (UseTighting()) SewingLineConfig::instance->tightThread = true;
        LastHoleReached.Raise();
    }
    ActivateDotLights(hole, false);
    SewingManager::LineInHole(hole);
    // Listeners still see the index of the hole just reached.
    LineReachedHole.Raise(hole);
    ++activeHoleIndex;
}

void SewChainManager::TryAutotighting() {
    if (!isAutoTightingConfigured()) return;
    useAutoTighting = false;
    if (areAllHolesTaken()) AutotightingAction();
}

// With 3 holes left and a `lightCount` of 5, they get 0.9, 0.4 and 0.3. After the next capture the
// one at 0.4 grows to 0.9, so the nearest hole has the largest light.
void SewChainManager::ActivateDotLights(SewingHole& hole, bool isFirst) {
    constexpr std::array scales{0.9f, 0.4f, 0.3f, 0.2f, 0.1f};
    constexpr Color cyan{0, 1, 1, 1};
    if (auto* light = hole.node().Find<HoleLighter>()) light->HideLight();

    const auto ahead = HolesAhead(HolesOrder(), hole, isFirst);
    if (ahead.empty()) return;
    if (auto* sprite = ahead[0]->node().FindInChildren<SpriteRenderer>()) sprite->color = cyan;
    for (int i = 0; i < std::min({lightCount, int(scales.size()), int(ahead.size())}); ++i) {
        if (auto* light = ahead[i]->node().Find<HoleLighter>()) light->SetLight(scales[i], false);
    }
}

void SewChainThreadLineRenderer::Init(bool isFront) {
    lineIsFront = isFront;
    HideHead();
}

}  // namespace Sewing
