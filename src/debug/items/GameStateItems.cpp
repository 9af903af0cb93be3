/*
 * Connects the panel's buttons to the saved game: reset, sending the save, time speed, location
 * and money. The helpers at the top hold the actions, and both the separate panel items and the
 * combined view call them, so a change there reaches both. The helpers look up the game's
 * controllers at each use and do not check them, so the game root must be running before these
 * views are created or pressed.
 */
#include "debug/items/GameStateItems.h"

#include "debug/panel/TimeControls.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "toolkit/ECSGame/locations/LocationsView.h"
#include "toolkit/ECSGame/money/PlayerMoneyController.h"
#include "toolkit/ECSGame/root/GameRoot.h"
#include "toolkit/ECSGame/save/Serialization.h"
#include "toolkit/UI/ViewLists.h"
#include "toolkit/UI/windows/Windows.h"
#include "toolkit/build/BuildMode.h"
#include "toolkit/scene/SafeSetters.h"

namespace VelmarTools::DebugTools {

namespace {

void ResetGame() {
    // Null names no window to keep, so all are closed before the world they belong to is reset.
    Windows::CloseAllBut(nullptr);
    GameRoot::instance->ResetWorld();
}

void EmailSave() {
    // Without a save this only logs, and nothing is sent.
    if (!Serialization::saveExists()) return Log::Info("There is no save to send");
    Serialization::SendSaveToDeveloper("from debug panel");
}

void MultiplyMoney(double factor) {
    GameRoot::Get<PlayerMoneyController>()->DebugMultiply(factor);
}

void SetTimeSpeed(float speed) {
    DebugSettings::instance().setTimeSpeed(speed);
}

LocationsController& Locations() {
    return *GameRoot::Get<LocationsController>();
}

}  // namespace

void GameRootDebugView::AwakePlaying() {
    OnClick(resetButton, ResetGame);
    OnClick(emailSaveButton, EmailSave);
}

void GameRootDebugView::OnEnablePlaying() {
    ECSModuleDebugPanel::OnEnablePlaying();
    // Makes the button pressable at each showing, whatever state it was left in.
    resetButton->interactable = true;
}

void GameTimeDebugView::AwakePlaying() {
    const std::pair<Ref<Button>, float> speeds[] = {{xDot25, 0.25f}, {xDot50, 0.5f}, {x1, 1},
                                                    {x2, 2},         {x4, 4},        {x8, 8}};
    // `bind_front` stores its own copy of the speed, which the click needs long after this table
    // has gone.
    for (const auto& [button, speed] : speeds)
        OnClick(button, std::bind_front(SetTimeSpeed, speed));
    Utils::SetActiveSafe(disabledByReleaseParent, false);
    // Set before subscribing, so that showing the current state is not taken for a choice by the
    // user. In release builds the toggle shows that state but cannot be changed.
    showPause->setIsOn(PlayPauseView::shouldBeShown());
    showPause->interactable = !BuildMode::release();
    showPause->onValueChanged.Subscribe(*this, PlayPauseView::setShownInDebug);
}

void LocationsDebugView::AwakePlaying() {
    // A negative count is raised to 0 and gives no buttons; the loop below then does not run
    // either.
    Utils::UpdatePrefabsList(buttons, std::max(Locations().locationsCount(), 0), *buttonPrefab);
    for (int i = 0; i < Locations().locationsCount(); ++i) {
        // Captions count from 1 while locations count from 0, so the button reading "3." goes to
        // index 2.
        SetCaption(*buttons[i], LevelCaption(i + 1, LocationsView::instance->GetPrefabName(i)));
        OnClick(buttons[i], [i] { Locations().DebugChangeLocation(i); });
    }
}

void LocationsDebugView::OnEnablePlaying() {
    ECSModuleDebugPanel::OnEnablePlaying();
    Refresh();
}

void LocationsDebugView::Refresh() {
    const int current = Locations().currLocationInd();
    // A button's place in the list is its location's index. The current location cannot be chosen
    // again, and an index outside the list leaves every button pressable.
    for (int i = 0; i < std::ssize(buttons); ++i) buttons[i]->interactable = i != current;
}

void PlayerMoneyDebugView::AwakePlaying() {
    OnClick(x10, [] { MultiplyMoney(10); });
    // Division is a multiplication by 0.1, so both buttons share one path.
    OnClick(div10, [] { MultiplyMoney(0.1); });
}

void ECSCommonDebugView::OnEnable() {
    // The groups shown here have handlers in this view, while the level and bonus groups have none
    // and are hidden. The safe setter is used as a template may leave groups out.
    for (const auto& group : {gameRootParent, moneyParent, locationsParent, timeParent}) {
        Utils::SetActiveSafe(group, true);
    }
    for (const auto& group : {levelParent, bonusParent}) Utils::SetActiveSafe(group, false);
    resetButton->interactable = true;
}

void ECSCommonDebugView::OnResetPressed() {
    ResetGame();
}

void ECSCommonDebugView::OnEmailSavePressed() {
    EmailSave();
}

void ECSCommonDebugView::OnMoneyX10Pressed() {
    MultiplyMoney(10);
}

void ECSCommonDebugView::OnMoneyDiv10Pressed() {
    MultiplyMoney(0.1);
}

void ECSCommonDebugView::OnNextLocationPressed() {
    // What follows the last location is decided by `OffsetInd`, so the sum must not be written out
    // here.
    Locations().DebugChangeLocation(
        LocationsController::OffsetInd(Locations().currLocationInd(), 1));
}

void ECSCommonDebugView::OnTimeXDot25Pressed() {
    SetTimeSpeed(0.25f);
}

void ECSCommonDebugView::OnTimeXDot50Pressed() {
    SetTimeSpeed(0.5f);
}

void ECSCommonDebugView::OnTimeX1Pressed() {
    SetTimeSpeed(1);
}

void ECSCommonDebugView::OnTimeX2Pressed() {
    SetTimeSpeed(2);
}

void ECSCommonDebugView::OnTimeX4Pressed() {
    // The fastest speed in this view; the panel's own time item goes up to 8.
    SetTimeSpeed(4);
}

}  // namespace VelmarTools::DebugTools
