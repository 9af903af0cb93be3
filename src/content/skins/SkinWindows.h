#pragma once

#include "content/ui/Buttons.h"

namespace Brova::Content {

// Each adds hidden windows to the router's node.
void BuildSkinShop(Node& windows);
void BuildSkinRewardWindows(Node& windows);

struct SkinsEntryParts {
    Button& button;
    Node& badge;
    UISpark& spark;
};

/// The button that leads to the shop, named "Skins".
SkinsEntryParts SkinsEntry(Parent parent, Spot spot);

/// Gives a window the entry, for its script to bind and light.
template <class EntryWindow>
void AddSkinsEntry(EntryWindow& window, Parent area) {
    const SkinsEntryParts entry = SkinsEntry(area, BottomLeft(132, 122));
    window._skinsButton = entry.button;
    window._skinsAvailableParent = entry.badge;
    window._spark = entry.spark;
}

}  // namespace Brova::Content
