/*
 * Small helpers for building and testing levels: a key that loads another scene, a pass that
 * completes one-sided links between holes, and a swap of the stitch template on the first frame.
 */
#include "sewing/development/AuthoringAids.h"

#include "engine/input/Input.h"
#include "engine/scene/SceneLoader.h"
#include "game/GameConfig.h"
#include "sewing/level/SewingManager.h"
#include "sewing/thread/SewingLinePainter.h"
#include "sewing/toy/SewingHole.h"

namespace Sewing {

void SceneSwitcher::OnFrame() {
    if (Input::DevKeyPressed(Key::S)) SceneLoader::LoadAsync(nextScene);
}

}  // namespace Sewing

namespace Brova {

void ReversHolesConnector::Connect() {
    for (SewingHole* hole : node().FindAllInChildren<SewingHole>()) {
        SewingHole* partner = hole->destinationHole.get();
        // If A points to B and B to nothing, B is pointed back at A. An existing destination is
        // kept, so of two holes that share a partner the first found wins.
        if (partner && partner->node().activeInScene() && !partner->destinationHole) {
            partner->destinationHole = hole;
        }
    }
}

void TestChanges::OnFirstFrame() {
    if (GameConfig::instance->autoTighting)
        SewingManager::instance->SetLinePrefab(*sewingLinePrefab);
}

}  // namespace Brova
