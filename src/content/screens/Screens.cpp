/*
 * Assembles the game's screens under one holder: the stock window templates, the level canvas, the
 * windows canvas and the top bar canvas. The windows share one node, and the router returned to
 * the caller is a component of that node.
 */
#include "content/screens/Screens.h"

#include "content/prizes/Prizes.h"
#include "content/screens/LevelScreen.h"
#include "content/screens/StockWindows.h"
#include "content/screens/TopBar.h"
#include "content/screens/WindowBuilders.h"
#include "content/services/ServiceScreens.h"
#include "content/skins/SkinWindows.h"
#include "content/ui/Placement.h"
#include "game/windows/BrovaWindows.h"

namespace Brova::Content {

BrovaWindows& BuildScreens(Node& holder) {
    InstallStockWindows();
    BuildLevelScreen(Canvas::Create("LevelScreen", layers::level, &holder).node());

    Node& windows = Sheet(Canvas::Create("Screens", layers::windows, &holder), "Windows");
    // The router goes on first, and each window builder below is handed this same node.
    auto& router = windows.Add<BrovaWindows>();
    BuildMainMenu(windows);
    BuildChooserWindow(windows);
    BuildWinWindow(windows);
    BuildLoseWindow(windows);
    BuildWheelWindow(windows);
    BuildBonusOfferWindow(windows);
    BuildBonusInterruptionWindow(windows);
    BuildTimeIsUpWindow(windows);
    BuildGetCoinsWindow(windows);
    BuildNoInternetWindow(windows);
    BuildSkinShop(windows);
    BuildSkinRewardWindows(windows);
    BuildSettingsWindow(windows);
    BuildRateWindow(windows);
    BuildLeaderBoardWindow(windows);

    // A canvas of its own lets the bar stay over ordinary windows.
    BuildTopBar(Canvas::Create("TopBar", layers::topBar, &holder).node());
    return router;
}

}  // namespace Brova::Content
