/*
 * Finds the level whose description lists the most holes, sews it to the end and then keeps a
 * finger circling. The constructor does the sewing and starts the drag, so MoveFinger has only to
 * carry it on.
 */
#include "FullestLevel.h"

#include "content/levels/LevelCatalog.h"
#include "content/levels/LevelDescription.h"
#include "engine/host/Screen.h"
#include "engine/input/InputFeed.h"
#include "sewing/level/SewingManager.h"
#include "support/game/LevelDriver.h"

namespace Brova {

std::string FullestLevel() {
    std::pair<size_t, std::string> fullest;
    for (const LevelType type : {LevelType::Regular, LevelType::Bonus_Harder}) {
        for (const std::string& name : Content::LevelNames(type)) {
            // Pairs compare by hole count first, then by name: of two levels with 40 holes each,
            // the name that sorts later wins.
            fullest = std::max(fullest, {Content::LoadLevelDescription(name).holes.size(), name});
        }
    }
    return fullest.second;
}

EndlessPull::EndlessPull(Testing::LevelDriver& game) {
    game.Play(FullestLevel());
    game.manager().checkHoleProperlyDelay = std::numeric_limits<float>::infinity();
    if (!game.player.SewInOrder()) throw std::runtime_error(game.player.problem());
    game.player.DragTo({0, -40});
}

void EndlessPull::MoveFinger() {
    const Vec2 centre = Screen::size() * Vec2(0.5f, 0.15f);
    // Each call turns the finger by 3 degrees, so 120 calls make a full circle, a seventh of the
    // screen's width in radius.
    InputFeed::Move(InputFeed::mouse, centre + Rotated({Screen::size().x / 7, 0}, angle_ += 3));
}

}  // namespace Brova
