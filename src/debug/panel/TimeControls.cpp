/*
 * Controls the game's speed and pause from debug buttons and a key. Whether the buttons show
 * depends on a stored preference and the build mode, while the paused state lives in GameTime and
 * is read back each frame.
 */
#include "debug/panel/TimeControls.h"

#include "engine/host/Preferences.h"
#include "toolkit/build/BuildMode.h"
#include "toolkit/time/GameTime.h"

namespace VelmarTools::DebugTools {

namespace {

constexpr std::string_view shownKey = "ShownInDebug";

}  // namespace

void DebugSettings::setTimeSpeed(float speed) {
    // The new speed is stored before the update runs, and an unchanged one triggers no update.
    if (std::exchange(timeSpeed_, speed) != speed) GameTime::UpdateEngineTimeSpeed();
}

bool PlayPauseView::ShownInDebug() {
    return Preferences::GetInt(shownKey, 1) == 1;
}

void PlayPauseView::setShownInDebug(bool shown) {
    Preferences::SetInt(shownKey, shown);
    // Without an instance only the preference changes, and OnCreate applies it later.
    if (instance) instance->parent->SetActive(shouldBeShown());
}

bool PlayPauseView::shouldBeShown() {
    return ShownInDebug() && !BuildMode::release();
}

void PlayPauseView::OnPlayPressed() {
    GameTime::Unpause();
}

void PlayPauseView::OnPausePressed() {
    GameTime::Pause();
}

void PlayPauseView::OnCreate() {
    BehaviourHasInstance::OnCreate();
    parent->SetActive(shouldBeShown());
}

void PlayPauseView::OnFrame() {
    if (!parent->active()) return;
    playParent->SetActive(GameTime::paused());
    pauseParent->SetActive(!GameTime::paused());
}

void DebugStopTime::OnFrame() {
    // Keeps a space typed into a text field from pausing the game.
    if (BuildMode::release() || Input::hasTextFocus()) return;
    if (Input::KeyReleased(button)) GameTime::SetPause(!GameTime::paused());
}

}  // namespace VelmarTools::DebugTools
