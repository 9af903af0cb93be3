#pragma once

#include <string_view>

#include "rewards/skins/BrovaSkinViewConfig.h"

namespace Brova::Content {

/// Reads skins/catalog.json. Call it before the game root is added to the scene.
void BuildSkinCatalog(Node& holder);

/// The skins that a feature hands out, in the catalogue's order.
std::vector<SkinConfig> SkinsLockedBy(SkinLockType feature);
/// By a name such as "thread/gold". Throws `std::out_of_range` when there is none.
SkinConfig SkinNamed(std::string_view name);

}  // namespace Brova::Content
