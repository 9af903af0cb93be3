#include "content/chooser/Chooser.h"
#include "content/debug/DebugTools.h"
#include "content/levels/SewingScene.h"
#include "content/prizes/Prizes.h"
#include "content/scenes/AudioSetup.h"
#include "content/scenes/LevelLists.h"
#include "content/scenes/Scenes.h"
#include "content/screens/Screens.h"
#include "content/services/ServiceScreens.h"
#include "content/skins/SkinCatalog.h"
#include "game/BrovaGeneralConfig.h"
#include "game/BrovaRoot.h"
#include "game/GameConfig.h"
#include "game/money/BrovaMoneyConfig.h"
#include "game/windows/BrovaWindows.h"
#include "services/ads/BrovaPalvoManager.h"
#include "sewing/hints/SewingAutotightButton.h"

namespace Brova::Content {
namespace {

/// Each config has a node of its own, whose name is its tab's in the debug panel.
GameConfig& AddConfigs(Node& holder) {
    Node& configs = holder.AddChild("Configs");
    auto& game = configs.AddChild("Game").Add<GameConfig>();
    game.useSkinsShop = true;
    TuneSewing(game);
    configs.AddChild("General").Add<BrovaGeneralConfig>();
    configs.AddChild("Money").Add<BrovaMoneyConfig>();
    AddLevelsConfig(configs.AddChild("Levels"));
    return game;
}

}  // namespace

void BuildMainScene(Node& holder) {
    // The controllers read all of this as the root is created, the remote settings included.
    GameConfig& config = AddConfigs(holder);
    auto& ads = holder.AddChild("Ads").Add<BrovaPalvoManager>();
    AddLevelsView(holder.AddChild("Levels"));
    BuildSkinCatalog(holder);
    BuildPrizeLists(holder);

    holder.AddChild("Root").Add<BrovaRoot>();

    // From here on, everything may use the controllers from its creation.
    AddAudio(holder.AddChild("Audio"));
    BuildSewingScene(holder);
    BuildChooser(holder);
    ads.windows = BuildScreens(holder);
    BuildServices(holder);
    config.tightButton = holder.FindInChildren<SewingAutotightButton>(Inactive::Include);
    BuildDebugTools(holder);
}

}  // namespace Brova::Content
