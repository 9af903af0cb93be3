#pragma once

#include "rewards/shop/BrovaSkinItemView.h"

// The templates of the shop's cells. Threads go three to a row, the others two.
namespace Brova::Content {

BrovaSkinItemView& BuildThreadCell();
BrovaSkinItemView& BuildHandCell();
BrovaSkinItemView& BuildBackgroundCell();

}  // namespace Brova::Content
