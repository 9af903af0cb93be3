#pragma once

#include <vector>

#include "engine/core/PerRun.h"
#include "game/windows/Zid3UWindow.h"
#include "toolkit/UI/windows/Windows.h"

namespace Brova {

class BrovaCoreGameView;
class BrovaGiftSkinProgressionController;
class BrovaLevelsController;
class BrovaLevelsView;
class BrovaQuestsManager;
class BrovaSkinViewConfig;
class BrovaTipsCountController;
class LineSkinController;

/// The window container that also decides which window follows which. There is no stack: a chain
/// goes on only through `Closed`, and ends silently when its window is hidden in another way.
class BrovaWindows : public Windows {
public:
    static inline Ref<BrovaWindows> instance;
    /// The index at the last set-up of the level screen.
    static inline PerRun<int> LastLevelIndex{-1};
    /// The first level, or the chooser, is ready to be seen.
    static Event<>& LevelLoaded();

    /// Those shown with `Show<T>(onClosed)` that have not closed yet.
    std::vector<Ref<Zid3UWindow>> shownWindows;

    /// `T` is the window's exact type. Throws `MissingObjectError` when there is none.
    template <class T>
    T& Show() {
        T& window = *Window::Get<T>();
        window.ShowWindow();
        return window;
    }
    template <class T>
    T& Show(Action onClosed) {
        T& window = Show<T>();
        Track(window, std::move(onClosed));
        return window;
    }
    template <class T>
    bool IsWindowShown() const {
        const Ref<T> window = Window::Get<T>();
        return window && window->shown();
    }

    static BrovaLevelsController& LevelsController();
    static BrovaLevelsView& LevelsView();
    static BrovaCoreGameView& CoreGameView();
    static BrovaTipsCountController& TipsController();
    static LineSkinController& LineSkinsController();
    static BrovaGiftSkinProgressionController& SkinProgressController();
    static BrovaQuestsManager& QuestsManager();
    static int LevelIndex();
    static bool LevelChanged() { return *LastLevelIndex != LevelIndex(); }
    bool MainMenuShown() const;

    /// Shows the saved level and the menu, or the chooser's window.
    void Init();
    void DoLevelLoaded() { LevelLoaded().Raise(); }
    /// Sets up the level screen for the level that has just been created.
    void OnGameManagerInitialized();

    void ShowMainMenuWindow();
    void StartLevel();
    /// Shows the level that the controller stands on: the index has been advanced before.
    void GoToNextLevel(bool isBonus);
    /// A soft restart goes straight on with the hint, and shows no menu.
    void RestartLevel(bool soft);
    void OnRestartPressed() { RestartLevel(false); }
    void OnTipUsed();

    void GoToClientLevelSystem(bool refillLevels);
    void ShowClientLevelSystemWindow();

    /// Unless the player continues, the bonus level is left after `onClose`.
    void ShowBonusInterruptionWindow(Action onClose);
    void ShowTimeIsUpWindow(Action onClose);
    void ShowGetCoinsWindow();
    void ShowNoInternetWindow();
    /// Whether the player counts as online; if not, it shows the no-internet window.
    bool CheckConnection();

    /// A negative index leaves the shop on the tab that it was closed on.
    void ShowSkinsWindow(Action onClose, int tabIndex = -1);
    void OnSkinsWindowClosed() { ShowMainMenuWindow(); }
    void ShowRouletteWindow();
    void ShowNewSkinOwnedWindow(std::shared_ptr<const BrovaSkinViewConfig> skin);
    void ShowQuestNewSkinOwnedWindow(std::shared_ptr<const BrovaSkinViewConfig> skin,
                                     const std::string& description);

    /// Each window brings its own backdrop.
    bool backShown() const override { return false; }

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    /// Makes `next` the router's one step after the window's next close.
    void AfterClose(Zid3UWindow& window, Action next);
    void Track(Zid3UWindow& window, Action onClosed);

    void OnFirstLevelShown();
    void OnMainWindowClosed();
    Task<> StartLevelOnceShown();
    void ShowWinLevelWindow();
    Task<> OnWinWindowClosed();
    /// False when a reward's window was hidden without a close, which ends the chain.
    Task<bool> ShowQuestRewards();
    bool TryOfferBonusLevel();
    bool TryShowNewSkinWindow();
    void OnNewSkinWindowClosed();
    void ShowLoseWindow();
    void OnLoseWindowClosed();
    void OnHomePressed();
};

}  // namespace Brova
