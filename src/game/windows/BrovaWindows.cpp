/*
 * Routes the player between the windows and the level. `Init` leads to the main menu or to the
 * client level system's window; from there the step set with `AfterClose` reads the closed
 * window's result fields and picks what comes next. The levels controller holds the progress and
 * the levels view holds the level on screen, so a route has to bring both into line before play
 * goes on. The core game view is hidden on the way to either menu and shown again by
 * `StartLevelOnceShown`.
 */
#include "game/windows/BrovaWindows.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/BrovaRoot.h"
#include "game/GameConfig.h"
#include "game/chooser/ClientLevelSystem.h"
#include "game/levels/BrovaLevelsController.h"
#include "game/levels/BrovaLevelsView.h"
#include "game/levels/GameManager.h"
#include "game/widgets/LevelScreenViews.h"
#include "game/windows/BrovaBonusInterruptionWindow.h"
#include "game/windows/BrovaClientLevelSystemWindow.h"
#include "game/windows/BrovaMainMenuWindow.h"
#include "game/windows/BrovaNoInternetWindow.h"
#include "game/windows/BrovaTimeIsUpWindow.h"
#include "game/windows/GetCoinsWindow.h"
#include "platform/publisher/PublisherSdk.h"
#include "services/ads/AdRequests.h"
#include "services/connection/ConnectionChecker.h"
#include "sewing/buttons/CornerButtons.h"
#include "sewing/hints/BrovaTipsCountController.h"
#include "sewing/hints/SewingHelp.h"
#include "sewing/level/SewingManager.h"

namespace Brova {

// The event is built at its first use, so subscribers do not depend on the order in which statics
// are set up.
Event<>& BrovaWindows::LevelLoaded() {
    static PerRun<Event<>> event;
    return *event;
}

BrovaLevelsController& BrovaWindows::LevelsController() {
    return *BrovaRoot::instance->levels;
}

BrovaLevelsView& BrovaWindows::LevelsView() {
    return *BrovaLevelsView::instance;
}

BrovaCoreGameView& BrovaWindows::CoreGameView() {
    return *BrovaCoreGameView::instance.As<BrovaCoreGameView>();
}

BrovaTipsCountController& BrovaWindows::TipsController() {
    return *BrovaRoot::instance->tipsCount;
}

int BrovaWindows::LevelIndex() {
    return LevelsController().currLocationInd();
}

bool BrovaWindows::MainMenuShown() const {
    return IsWindowShown<BrovaMainMenuWindow>();
}

void BrovaWindows::OnCreate() {
    Windows::OnCreate();
    instance = this;
}

void BrovaWindows::OnFirstFrame() {
    if (!BrovaHomeButton::instance) return;
    BrovaHomeButton::instance->SubscribeButtonPressed(*this, [this] { OnHomePressed(); });
}

// Steps do not pile up: a second call for the same window replaces the first, even the one that
// `Track` has set to clean up its list.
void BrovaWindows::AfterClose(Zid3UWindow& window, Action next) {
    // A showing that ended without a close has left its step behind.
    window.UnubscribeOnClosed(*this);
    window.SubscribeOnClosed(*this, std::move(next));
}

void BrovaWindows::Track(Zid3UWindow& window, Action onClosed) {
    const Ref<Zid3UWindow> tracked = window;
    // Showing the same window twice must not list it twice.
    std::erase(shownWindows, tracked);
    shownWindows.push_back(tracked);
    AfterClose(window, [this, tracked, onClosed = std::move(onClosed)] {
        if (onClosed) onClosed();
        // `onClosed` may have shown the same window again, and its entry must then stay.
        if (!tracked->shown()) std::erase(shownWindows, tracked);
    });
}

void BrovaWindows::Init() {
    LevelsController().Won.Subscribe(*this, &BrovaWindows::ShowWinLevelWindow);
    LevelsController().Lost.Subscribe(*this, &BrovaWindows::ShowLoseWindow);
    if (GameConfig::instance->useClientLevelSystem) return ShowClientLevelSystemWindow();

    if (LevelsView().locationsCount() > 0) {
        LevelsView().ShowRegularLocation(/*fromInit=*/true, [this] { OnFirstLevelShown(); });
    } else {
        // The menu still appears without a level, but pressing play only leads back to it, because
        // `StartLevelOnceShown` finds no location.
        Log::Error("There are no regular levels");
        OnFirstLevelShown();
    }
}

void BrovaWindows::OnFirstLevelShown() {
    DoLevelLoaded();
    ShowMainMenuWindow();
}

void BrovaWindows::ShowMainMenuWindow() {
    auto& menu = Show<BrovaMainMenuWindow>();
    LevelsController().GoToMenu();
    CoreGameView().Show(false);
    Log::Info("---Show Main Menu");
    AfterClose(menu, [this] { OnMainWindowClosed(); });
}

// At most one result is followed, in this order: skins, roulette, play. With none of them set the
// chain ends here. If `showAdsAfterLevel` is 5, index 4 starts at once, while index 5 first waits
// for the publisher's SDK.
void BrovaWindows::OnMainWindowClosed() {
    const auto& menu = *Window::Get<BrovaMainMenuWindow>();
    if (menu.SkinsButtonPressed) return ShowSkinsWindow([this] { OnSkinsWindowClosed(); });
    if (menu.RouletteButtonPressed) return ShowRouletteWindow();
    if (!menu.PlayButtonPressed) return;
    if (LevelIndex() < GameConfig::instance->showAdsAfterLevel) return StartLevel();
    Platform::PublisherSdk::current().WhenPlayAllowed([self = Ref(*this)] {
        // The answer may come after this container is gone, which the reference taken above
        // reveals.
        if (self) self->StartLevel();
    });
}

void BrovaWindows::StartLevel() {
    StartLevelOnceShown();
}

Task<> BrovaWindows::StartLevelOnceShown() {
    // A loop and not a single wait, because another level may be requested during the extra frame.
    while (LevelsView().isShowPending()) {
        co_await Until([] { return !LevelsView().isShowPending(); });
        co_await NextFrame();  // The new level has its first frame first.
    }
    if (!LevelsView().shownLocationView) {
        ShowMainMenuWindow();
        co_return;
    }
    Log::Info("---StartLevel");
    // The menu is hidden and not closed, so `OnMainWindowClosed` does not run and start the level
    // again.
    Ref(Window::Get<BrovaMainMenuWindow>())->setShown(false);
    LevelsController().Play();
    CoreGameView().Show(true);
}

// Only the bonus index is moved here; a regular level is shown at the index where the controller
// already stands.
void BrovaWindows::GoToNextLevel(bool isBonus) {
    LevelsController().isBonusLevel = isBonus;
    if (isBonus) LevelsController().IncrementBonusLevelIndex();
    LevelsView().ShowLocation();
    ShowMainMenuWindow();
}

void BrovaWindows::RestartLevel(bool soft) {
    // Tweens on the old sewing are stopped before the level under them is replaced.
    if (const Ref<SewingManager> sewing = SewingManager::instance) {
        Tweens::Kill(*sewing);
        Tweens::Kill(sewing->node());
    }
    // Read before the level is replaced, since the `GameManager` found afterwards may be the new
    // copy's.
    const float playBegan = GameManager::instance ? GameManager::instance->startTime : 0;
    const Ref<BrovaLevelView> shown = LevelsView().shownLocationView;
    if (!GameConfig::instance->useClientLevelSystem) {
        LevelsController().RestartLocation();
        LevelsView().ShowLocation();
    } else if (shown && shown->actualPrefab) {  // The closet started it, not the chooser.
        LevelsController().RestartLocation();
        LevelsView().RestartCurrentLevel();
    } else {
        ClientLevelSystem::instance->RestartLevel();
    }
    if (!soft) return ShowMainMenuWindow();
    // The new copy of the level sees no press of play, so its time runs on from the old one's.
    if (GameManager::instance) GameManager::instance->startTime = playBegan;
    if (SewingHelp::instance) SewingHelp::instance->BeginHelp();
}

// Once a tip has been used on this level the restart goes straight into the hint; otherwise it is
// a full restart that ends in the menu.
void BrovaWindows::OnTipUsed() {
    RestartLevel(/*soft=*/TipsController().TipUsedOnThisLevel);
}

void BrovaWindows::OnHomePressed() {
    RequestInterstitial(*this, AdPlacement::core_homePressed_fs,
                        [this] { GoToClientLevelSystem(/*refillLevels=*/false); });
}

void BrovaWindows::GoToClientLevelSystem(bool refillLevels) {
    LevelsView().CloseCurrentLevel();
    ShowClientLevelSystemWindow();
    ClientLevelSystem::instance->Show(/*firstShow=*/false, refillLevels);
    LevelsController().isBonusLevel = false;
}

void BrovaWindows::ShowClientLevelSystemWindow() {
    CoreGameView().Show(false);
    LevelsController().GoToMenu();
    auto& window = Show<BrovaClientLevelSystemWindow>();
    // Closing the skins shop leads back into this method, which shows the window anew and sets the
    // step again.
    AfterClose(window, [this, window = Ref(window)] {
        if (window->SkinsButtonPressed) ShowSkinsWindow([this] { ShowClientLevelSystemWindow(); });
    });
    BonusBorders::Show(false);
}

void BrovaWindows::ShowBonusInterruptionWindow(Action onClose) {
    auto& window = Show<BrovaBonusInterruptionWindow>();
    // `onClose` runs whatever the player chose. Only then, without `ContinuePressed`, is the bonus
    // level taken down and the regular one shown with the menu.
    AfterClose(window, [this, window = Ref(window), onClose = std::move(onClose)] {
        if (onClose) onClose();
        if (window->ContinuePressed) return;
        LevelNameID::Show(false);
        LevelsView().CloseCurrentLevel();
        GoToNextLevel(/*isBonus=*/false);
    });
}

void BrovaWindows::ShowTimeIsUpWindow(Action onClose) {
    auto& window = Show<BrovaTimeIsUpWindow>();
    if (onClose) AfterClose(window, std::move(onClose));
}

void BrovaWindows::ShowGetCoinsWindow() {
    Show<GetCoinsWindow>();
}

void BrovaWindows::ShowNoInternetWindow() {
    Show<BrovaNoInternetWindow>();
    // Pairs with the `UnblockNeedle` in the window's own `Close`; hiding the window in another way
    // would leave the needle blocked.
    if (SewingManager::instance) SewingManager::instance->BlockNeedle();
}

bool BrovaWindows::CheckConnection() {
    if (ConnectionChecker::instance->Available()) return true;
    ShowNoInternetWindow();
    return false;
}

}  // namespace Brova
