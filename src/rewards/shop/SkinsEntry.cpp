/*
 * Sets both marks from the thread skins' controller alone; it only reads that state, so it can be
 * called again after any change.
 */
#include "rewards/shop/SkinsEntry.h"

#include "game/windows/BrovaWindows.h"
#include "rewards/skins/SkinControllers.h"
#include "sewing/buttons/UISpark.h"

namespace Brova {

void UpdateSkinsEntry(Ref<Node> badge, Ref<UISpark> spark) {
    const LineSkinController& threads = BrovaWindows::LineSkinsController();
    if (badge) badge->SetActive(threads.AnyNotShownAvailable());
    if (spark) spark->node().SetActive(threads.HasSkinsToBuy());
}

}  // namespace Brova
