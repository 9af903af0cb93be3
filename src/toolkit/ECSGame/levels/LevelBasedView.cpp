/*
 * Lets other screens set the level label without holding the view themselves.
 */
#include "toolkit/ECSGame/levels/LevelBasedView.h"

#include "engine/ui/Label.h"

namespace VelmarTools::ECSGame {

void LevelBasedView::SetLevelText(std::string text) {
    if (instance && instance->levelText) instance->levelText->setText(std::move(text));
}

}  // namespace VelmarTools::ECSGame
