/*
 * Drives a level through menu, play, win and loss, with the state kept in a `Level` component on
 * the controller's entity. While playing, `OnUpdate` asks the subclass for the outcome.
 * Transitions write the state first and call hooks or send notices afterwards, so receivers
 * already see the new state. Ending a level also counts it, which `SetState` alone does not.
 */
#include "toolkit/ECSGame/levels/WinnableLocationsController.h"

#include "engine/scene/Scene.h"
#include "toolkit/ECSGame/locations/LocationsView.h"
#include "toolkit/ECSGame/money/PlayerMoneyController.h"

namespace VelmarTools::ECSGame {
namespace {

template <class Receiver>
void NotifyEverybody(void (Receiver::*notice)()) {
    GameRoot::instance->NotifyControllers(notice);
    GameRoot::instance->NotifyViews(notice);
    for (const Ref<Receiver> receiver : Scene::current().FindAll<Receiver>()) {
        if (receiver) (receiver.get()->*notice)();
    }
}

}  // namespace

void WinnableLocationsController::InitDefault() {
    LocationsController::InitDefault();
    // `state()` reads this component and `SetState` modifies it, so a new world gets it here.
    ECSUtils::AddComponent(e(), Level{});
}

Ref<LocationsView> WinnableLocationsController::view() const {
    return LocationsView::instance;
}

int WinnableLocationsController::locationsCount() const {
    return view()->locationsCount();
}

void WinnableLocationsController::OnUpdate() {
    if (!isPlaying()) return;
    const auto [win, lose] = CheckWinLose();
    if (lose) {
        DoLose();
    } else if (win) {
        DoWin();
    }
}

void WinnableLocationsController::Play() {
    // A second call while playing stops here, so the play notice goes out once for each start from
    // the menu.
    if (state() != Level::State::inMenu) return;
    SetState(Level::State::playing);
    NotifyEverybody(&ILocationPlay::OnLocationPlay);
}

void WinnableLocationsController::DoWin() {
    EndLevel(Level::State::win);
    OnWin();
}

void WinnableLocationsController::DoLose() {
    // Keeps a repeated call from counting the same loss twice.
    if (!isPlaying()) return;
    EndLevel(Level::State::lose);
    OnLose();
}

void WinnableLocationsController::ContinueAfterLose() {
    if (state() == Level::State::lose) SetState(Level::State::playing);
}

void WinnableLocationsController::GoToMenu() {
    // Taken before the state is overwritten, or it would always be false. Going from menu to menu
    // sends no leave notice.
    const bool wasInMatch = state() != Level::State::inMenu;
    SetState(Level::State::inMenu);
    if (wasInMatch) OnMatchLeft();
}

void WinnableLocationsController::OnMatchLeft() {
    NotifyEverybody(&ILocationLeave::OnLocationLeave);
}

void WinnableLocationsController::GiveWinMoney(double multiplier) {
    Get<PlayerMoneyController>()->AddMoneySoaked(multiplier * levelWinMoney(), 1,
                                                 CurrencyType::Soft);
}

void WinnableLocationsController::SetState(Level::State state) {
    ECSUtils::ModifyComponent<Level>(e(), [&](Level& level) { level.state = state; });
}

void WinnableLocationsController::EndLevel(Level::State outcome) {
    ECSUtils::ModifyComponent<Level>(e(), [&](Level& level) {
        level.state = outcome;
        // Counts endings, not distinct levels: one that is lost, continued and then won adds 2.
        // The sum is made in double, so the addition itself cannot overflow an int.
        level.levelsPlayed = TruncateToInt(level.levelsPlayed + 1.0);
    });
}

}  // namespace VelmarTools::ECSGame
