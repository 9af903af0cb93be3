// Starting the chooser, and playing the chosen level.

#include "game/chooser/ClientLevelSystem.h"

#include "engine/core/Log.h"
#include "game/GameConfig.h"
#include "game/levels/BrovaLevelsView.h"
#include "game/widgets/SimpleTutorial.h"
#include "game/windows/BrovaClientLevelSystemWindow.h"
#include "game/windows/BrovaWindows.h"
#include "services/ads/AdRequests.h"
#include "toolkit/input/TouchesManager.h"

namespace Brova {

// The open level is closed before `Show` clears `isLoading`, which relies on that.
void ClientLevelSystem::UpdateState() {
    if (!GameConfig::instance->useClientLevelSystem) return Hide();

    BrovaWindows::LevelsView().CloseCurrentLevel();
    BrovaWindows::instance->ShowClientLevelSystemWindow();
    Init();
    Show(/*firstShow=*/false, /*refill=*/true);

    if (activeLevels.empty()) Log::Error("The chooser has no levels to offer");
    // With nothing completed yet, the centred level starts at once. `LevelLoaded` is then raised
    // by the callback in `Play`, not here.
    if (completedLevels.empty() && !activeLevels.empty()) return PlayButtonClick(/*isFirst=*/true);
    BrovaWindows::LevelLoaded().Raise();
}

void ClientLevelSystem::Init() {
    // `UpdateState` can run again, and a second subscription would make one click count twice.
    if (!std::exchange(buttonsBound_, true)) {
        nextButton->onClick.Subscribe(*this, &ClientLevelSystem::NextButtonClick);
        playButton->onClick.Subscribe(*this, [this] { PlayButtonClick(/*isFirst=*/false); });
    }
    InitLevels();
}

void ClientLevelSystem::Show(bool /*firstShow*/, bool refill) {
    TouchesManager::instance().worldCamera = camera;
    isLoading = false;  // The caller has closed the level, and with it any that was on its way.
    if (refill) RefillLevels();
    SimpleTutorial::Show(false, /*instant=*/true);
    node().SetActive(true);
}

void ClientLevelSystem::Hide() {
    node().SetActive(false);
    isLoading = false;
    Visible = false;
}

void ClientLevelSystem::PlayButtonClick(bool isFirst) {
    if (isLoading || activeLevels.empty()) return;
    // Set before the video is requested, so further clicks on either button are ignored while it
    // runs.
    isLoading = true;
    if (!centredLevel().isBonus) return Play(isFirst);

    RequestVideo(*this, AdPlacement::play_draft_bonus_level, [this, isFirst](bool earned) {
        if (earned) return Play(isFirst);
        // Without the reward no level is coming, so the buttons must work again.
        isLoading = false;
    });
}

// Needs a non-empty offer, as `centredLevel` throws otherwise. The video is asked for in
// `PlayButtonClick`, not here.
void ClientLevelSystem::Play(bool isFirst) {
    const DraftLevel& level = centredLevel();
    const LevelType type = level.isBonus ? LevelType::Bonus_Harder : LevelType::Regular;
    // The callback may come after the chooser is destroyed, hence the `Ref` and its test.
    BrovaWindows::LevelsView().ShowLocation(type, level.levelIndex, [self = Ref(*this), isFirst] {
        if (!self) return;
        self->Hide();
        if (isFirst) BrovaWindows::LevelLoaded().Raise();
        Ref(Window::Get<BrovaClientLevelSystemWindow>())->Close();
        BrovaWindows::instance->ShowMainMenuWindow();
    });
}

void ClientLevelSystem::RestartLevel() {
    BrovaWindows::LevelsView().CloseCurrentLevel();
    // Goes straight to `Play`, so restarting a bonus level asks for no second video.
    Play(/*isFirst=*/false);
}

}  // namespace Brova
