/*
 * Wires the game's debug tab to the systems it controls, and fills the tab of special levels.
 * Handlers are attached once on waking, the language list follows on the first frame, and the
 * button marks are renewed at each enabling, since the game may have changed in between. Handlers
 * act directly on the shared game objects, then mark the buttons again where a choice is shown.
 * The levels tab makes its buttons from two templates, which it hides afterwards.
 */
#include "debug/game/BrovaDebugPanelTab.h"

#include "debug/game/BrovaDebugPrefsHandler.h"
#include "engine/host/Preferences.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Ui.h"
#include "game/BrovaGeneralConfig.h"
#include "game/BrovaRoot.h"
#include "game/GameConfig.h"
#include "game/chooser/ClientLevelSystem.h"
#include "game/levels/BrovaLevelsController.h"
#include "game/levels/BrovaLevelsView.h"
#include "game/windows/BrovaWindows.h"
#include "platform/publisher/PublisherSdk.h"
#include "platform/text/Localization.h"
#include "rewards/roulette/BrovaRouletteWindow.h"
#include "rewards/roulette/RouletteController.h"
#include "services/leaderboards/LeaderBoard.h"
#include "sewing/hints/BrovaTipsCountController.h"
#include "toolkit/UI/ViewLists.h"
#include "toolkit/cameras/CameraComponents.h"
#include "toolkit/scene/SafeSetters.h"
#include "toolkit/themes/ThemeSet.h"

namespace Brova {

namespace {

using DiZador::ThemeSet;
using Platform::PublisherSdk;

constexpr int hintsPerPress = 3;
constexpr int cameraPresets = 5;
constexpr int antialiasingSamples = 4;

// At most one button is marked; an index outside the list, such as -1, leaves them all unmarked.
void MarkSelected(const std::vector<Ref<Button>>& buttons, int selected) {
    for (int i = 0; i < std::ssize(buttons); ++i)
        BrovaDebugPanelTab::SetButtonSelected(*buttons[i], i == selected);
}

void SpinJackpot() {
    // The wheel must be open already: with no window, or a hidden one, the press does nothing.
    const Ref<BrovaRouletteWindow> wheel = Window::Get<BrovaRouletteWindow>();
    if (wheel && wheel->shown()) wheel->DebugJackpotSpin();
}

bool LeaderboardVisible() {
    return LeaderBoard::instance && LeaderBoard::instance->Visible;
}

}  // namespace

void BrovaDebugPanelTab::SetButtonColor(Button& button, bool active) {
    button.node().Get<Image>().color = active ? Color{0, 1, 0, 1} : Color::white;
}

void BrovaDebugPanelTab::SetButtonSelected(Button& button, bool selected) {
    // A button at rest shows its image's own colour.
    SetButtonColor(button, selected);
}

void BrovaDebugPanelTab::AwakePlaying() {
    DebugPanelItemView::AwakePlaying();
    BindToggles();
    // The index is captured by value, because the loop is over when a button is pressed.
    for (int i = 0; i < std::ssize(skinSetButtons); ++i)
        OnClick(skinSetButtons[i], [this, i] { SetSkinSet(i); });
    OnClick(useClientLevelSystemButton, [this] { UseClosetButtonClick(); });
    OnClick(tipsButton, [] { BrovaRoot::instance->tipsCount->AddTips(hintsPerPress); });
    OnClick(substractTipsButton, [] { BrovaRoot::instance->tipsCount->AddTips(-hintsPerPress); });
    OnClick(debugJackpotButton, SpinJackpot);
    OnClick(debugFreeSpinButton, [] { BrovaRoot::instance->roulette->DebugFreeSpinTime(); });
    OnClick(showLeaderboardDebugButton, [this] { ToggleLeaderboard(); });
    // The template is optional, and without it there are no cohort buttons.
    if (abTestButton) InitABtestButtons();
}

void BrovaDebugPanelTab::BindToggles() {
    AddToggle(
        *ignoreAdsToggle, [] { return GameConfig::instance->ignoreAds; },
        [](bool ignore) {
            BrovaDebugPrefsHandler::IgnoreAds(ignore);
            Preferences::SetInt(BrovaDebugPrefsHandler::ignoreAdsKey, ignore);
        });
    // The setting is a number of samples, of which the toggle shows only whether it is above 0.
    // Switching off and on again therefore gives 4, even if it was 2 before.
    AddToggle(
        *antialisingToggle, [] { return RenderSettings::current().antialiasing > 0; },
        [](bool on) { RenderSettings::current().antialiasing = on ? antialiasingSamples : 0; });
    AddToggle(
        *showLogs, [] { return PublisherSdk::current().logsEnabled(); },
        [](bool on) { PublisherSdk::current().setLogsEnabled(on); });
    AddToggle(
        *showWinButtonTgl,
        [] { return Preferences::GetInt(BrovaDebugPrefsHandler::winButtonKey) == 1; },
        [](bool show) {
            Preferences::SetInt(BrovaDebugPrefsHandler::winButtonKey, show);
            BrovaWinButton::Show(show);
        });
    // The toggle starts off without a notice, so that opening the tab does not call
    // `ShowFrameRate`.
    showFpsToggele->SetIsOnWithoutNotify(false);
    showFpsToggele->onValueChanged.Subscribe(
        *this, [](bool show) { PublisherSdk::current().ShowFrameRate(show); });
}

void BrovaDebugPanelTab::OnFirstFrame() {
    languageCodes = Platform::Localization::current().languageCodes();
    // The extra entry keeps the dropdown's index equal to the one in `languageCodes`: "en", "de"
    // become "None", "en", "de", and index 2 is "de". Index 0 forces no language.
    languageCodes.insert(languageCodes.begin(), "None");
    languageDropdown->setOptions(languageCodes);
    languageDropdown->onValueChanged.Subscribe(*this, [this](int index) {
        if (index > 0) Platform::Localization::current().ForceLanguage(languageCodes.at(index));
    });
}

void BrovaDebugPanelTab::OnEnablePlaying() {
    DebugPanelItemView::OnEnablePlaying();
    MarkSelected(skinSetButtons, *ThemeSet::activeSet);
    SetButtonSelected(*useClientLevelSystemButton, GameConfig::instance->useClientLevelSystem);
    SetButtonSelected(*showLeaderboardDebugButton, LeaderboardVisible());
}

void BrovaDebugPanelTab::SetSkinSet(int index) {
    ThemeSet::ThemeSetChanged->Raise(index);
    MarkSelected(skinSetButtons, index);
}

void BrovaDebugPanelTab::UseClosetButtonClick() {
    // This is a reference, so the flip changes the config itself, before the level and the windows
    // are exchanged below.
    bool& useChooser = GameConfig::instance->useClientLevelSystem;
    useChooser = !useChooser;
    SetButtonSelected(*useClientLevelSystemButton, useChooser);
    // The bonus mark is dropped in both directions, before another level or window is shown.
    BrovaRoot::instance->levels->isBonusLevel = false;
    if (useChooser) {
        BrovaLevelsView::instance->CloseCurrentLevel();
        BrovaWindows::instance->ShowClientLevelSystemWindow();
    } else {
        BrovaLevelsView::instance->ShowRegularLocation(/*fromInit=*/false);
        BrovaWindows::instance->ShowMainMenuWindow();
    }
    ClientLevelSystem::instance->UpdateState();
}

void BrovaDebugPanelTab::ToggleLeaderboard() {
    if (!LeaderBoard::instance) return;
    if (LeaderboardVisible()) {
        LeaderBoard::instance->Hide();
    } else {
        LeaderBoard::instance->Show();
    }
    // The visibility is asked for again, so the mark shows the outcome and not the intention.
    SetButtonSelected(*showLeaderboardDebugButton, LeaderboardVisible());
}

void BrovaDebugPanelTab::InitABtestButtons() {
    const std::vector<std::string> cohorts = PublisherSdk::current().cohortNames();
    // The loop below counts the cohorts and indexes the buttons, so it needs a button for each
    // cohort by now.
    Utils::UpdatePrefabsList(abTestButtons, int(cohorts.size()), *abTestButton);
    for (int i = 0; i < std::ssize(cohorts); ++i) {
        SetCaption(*abTestButtons[i], cohorts[i]);
        // A button may remain from an earlier call, and its old handler would run beside the new
        // one.
        abTestButtons[i]->onClick.Unsubscribe(*this);
        // The name is copied into the handler, as `cohorts` ends with this function.
        OnClick(abTestButtons[i], [this, name = cohorts[i]] {
            PublisherSdk::current().SetPlayerCohort(name);
            MarkSelected(abTestButtons, PublisherSdk::current().playerCohortIndex());
        });
    }
    MarkSelected(abTestButtons, PublisherSdk::current().playerCohortIndex());
}

void BrovaDebugPanelTab::ChangeCameraIndex(int step) {
    int& index = BrovaGeneralConfig::instance->CameraIndex;
    // Only the sign of `step` counts, so 3 moves by one like 1. Adding `cameraPresets` before the
    // last remainder keeps the sum from going negative: from 0, a step back gives 0 - 1 + 5 = 4,
    // and from 4, a step on gives 10 % 5 = 0. The first remainder brings a stored index that is
    // too large into range, 7 becoming 2.
    index = (index % cameraPresets + glm::sign(step) + cameraPresets) % cameraPresets;
    Utils::SetTextSafe(cameraIndex, std::to_string(index));
    // Without a camera switch the new index is still kept in the config and shown.
    if (DiZador::CameraSwitch::instance) DiZador::CameraSwitch::instance->ActivateCamera(index);
}

void BrovaDebugLevelsTab::AwakePlaying() {
    DebugPanelItemView::AwakePlaying();
    for (const LevelsSequence& sequence : BrovaLevelsView::instance->GetSequences()) {
        const LevelType type = sequence.levelType;
        // Regular levels get neither a header nor buttons here.
        if (type == LevelType::Regular) continue;
        Instantiate(*headerPrefab, headerPrefab->node().parent()).setText(Utils::EnumName(type));
        for (int i = 0; i < sequence.LevelsReferenceCount(); ++i) {
            Button& button = Instantiate(*buttonPrefab, buttonPrefab->node().parent());
            SetCaption(button, LevelCaption(i, sequence.GetLevelName(i)));
            // The index starts at 0 in each sequence, so the level is known only by type and index
            // together.
            OnClick(button,
                    [type, i] { BrovaRoot::instance->levels->DebugChangeLocation(type, i); });
            buttons.emplace_back(button);
        }
    }
    // The templates are hidden after the loop, so the copies are made before either is switched
    // off.
    buttonPrefab->node().SetActive(false);
    headerPrefab->node().SetActive(false);
}

}  // namespace Brova
