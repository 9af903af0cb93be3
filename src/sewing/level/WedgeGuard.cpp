/*
 * Adds up the pulling time of a toy whose holes are all properly connected, and past `patience`
 * sets `justConnectForWin` on its holes.
 */
#include "sewing/level/WedgeGuard.h"

#include "engine/core/Time.h"
#include "sewing/level/SewingManager.h"
#include "sewing/toy/SewingHole.h"

namespace Sewing {

void WedgeGuard::OnFrame() {
    const SewingManager& manager = node().Get<SewingManager>();
    if (manager.isFinished || !manager.IsAllHolesIsProperlyConnect) {
        // A lost connection starts the wait anew, while a mere pause in tightening keeps the sum.
        pulled_ = 0;
    } else if (manager.isTighting() && (pulled_ += Time::deltaTime()) > patience) {
        for (const auto& hole : manager.holes) hole->justConnectForWin = true;
    }
}

}  // namespace Sewing
