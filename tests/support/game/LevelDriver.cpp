/*
 * Opens one level by its name and waits for its stars, with ads and the bonus level's offer
 * switched off once the game has launched. Play looks the level up in the list for its type, adds
 * it if needed, and enters it from the menu.
 */
#include "support/game/LevelDriver.h"

#include "content/levels/LevelCatalog.h"
#include "content/levels/LevelDescription.h"
#include "game/GameConfig.h"
#include "game/levels/BrovaLevelsController.h"
#include "game/levels/BrovaLevelsView.h"
#include "game/levels/GameManager.h"

namespace Testing {

using namespace Brova;

LevelDriver::LevelDriver(Prizes prizes) : GameDriver(prizes) {
    config().ignoreAds = true;
    config().offerBonusLevel = false;
}

void LevelDriver::Play(std::string_view level) {
    const LevelType type = Content::LoadLevelDescription(level).type();
    BrovaLevelsView& view = *BrovaLevelsView::instance;
    LevelsSequence list = *view.GetSequence(type);
    // A missing level gives the list's length, which is also the place it gets when appended: in a
    // list of 40 that is index 40.
    const auto index = std::ranges::find(list.levelNames, level) - list.levelNames.begin();
    if (index == std::ssize(list.levelNames)) {
        list.levelNames.emplace_back(level);
        list.levelsReference.push_back(Content::LevelReference(level));
        // The list above is a copy, so the view has to be given the longer one before the index is
        // used.
        view.SetSequence(std::move(list));
    }
    levels().isBonusLevel = type != LevelType::Regular;
    levels().DebugChangeLocation(type, int(index));
    TapToPlay();
}

int LevelDriver::AwaitStars() {
    Await(
        "the level's result", [this] { return !levels().isPlaying(); }, 8);
    return GameManager::instance->starsCount;
}

}  // namespace Testing
