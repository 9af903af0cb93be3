/*
 * Small views for the level screen that turn a level's type, index and difficulty into text,
 * colour, icon and visible labels.
 */
#include "game/widgets/LevelScreenViews.h"

#include "game/levels/LevelsConfig.h"

namespace Brova {

void BonusBorders::OnCreate() {
    BehaviourHasInstance::OnCreate();
    Show(false);
}

void LevelNameID::SetLevel(LevelType levelType, int index) {
    const LevelConfig* config = LevelsConfig::instance->GetLevelTypeConfig(levelType);
    // A type without a config leaves the former name, colour and icon standing.
    if (!config) return;
    _text->setText(fmt::format("{}{}", config->name, index));
    _text->color = config->color;
    _icon->sprite = config->icon;
}

void DifficultyLabel::SetDifficulty(int difficulty) {
    for (int i = 0; i < std::ssize(_labels); ++i) _labels[i]->SetActive(i == difficulty);
}

}  // namespace Brova
