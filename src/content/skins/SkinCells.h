#pragma once

#include "rewards/shop/BrovaSkinItemView.h"

// The templates of the shop's cells.
namespace Brova::Content {

inline constexpr Vec2 skinCellSize{280, 340};

BrovaSkinItemView& BuildThreadCell();
BrovaSkinItemView& BuildHandCell();
BrovaSkinItemView& BuildBackgroundCell();

}  // namespace Brova::Content
