#pragma once

#include "content/ui/Placement.h"

namespace Brova {
class DifficultyLabel;
}

namespace Brova::Content {

inline constexpr const char* settingsWindowName = "SettingsWindow";

// Each adds one hidden window to the router's node.
void BuildMainMenu(Node& windows);
void BuildChooserWindow(Node& windows);
void BuildWinWindow(Node& windows);
void BuildLoseWindow(Node& windows);
void BuildBonusOfferWindow(Node& windows);
void BuildBonusInterruptionWindow(Node& windows);
void BuildTimeIsUpWindow(Node& windows);
void BuildGetCoinsWindow(Node& windows);
void BuildNoInternetWindow(Node& windows);
void BuildSettingsWindow(Node& windows);

/// A chip for each difficulty, all at one spot.
DifficultyLabel& DifficultyChips(Parent parent, Spot spot);

}  // namespace Brova::Content
