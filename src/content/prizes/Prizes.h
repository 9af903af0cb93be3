#pragma once

#include "content/ui/Placement.h"

namespace Engine {
class Button;
}

namespace Brova {
class GiftProgression;
}

// The gifts, the wheel, the quests and the colour offer.
namespace Brova::Content {

/// The list of gifts and the quests. Call it after `BuildSkinCatalog`, and before the game root is
/// added to the scene.
void BuildPrizeLists(Node& holder);

/// A hidden card that covers the win window's panel.
GiftProgression& AddGiftPanel(Node& panel);

void BuildWheelWindow(Node& windows);
/// The menu's entry, with its countdown.
Button& AddWheelEntry(Parent area, Spot spot);

/// `screen` covers the screen, and is shown while a level is played.
void AddColorOffer(Node& screen);

}  // namespace Brova::Content
