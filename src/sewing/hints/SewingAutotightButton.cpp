/*
 * A toggle that pulls the thread every frame while it is on. Enable takes over the current level's
 * line config, saving its tightening step and putting in the button's own, and Disable gives the
 * step back. takenOver_ remembers which config was changed, so that the two calls stay paired.
 */
#include "sewing/hints/SewingAutotightButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/GameConfig.h"
#include "sewing/level/SewingManager.h"
#include "sewing/thread/SewingLineConfig.h"

namespace Brova {

void SewingAutotightButton::OnCreate() {
    instance = this;
    button->onClick.Subscribe(*this, &SewingAutotightButton::ButtonClick);
}

void SewingAutotightButton::OnFirstFrame() {
    if (!GameConfig::instance->buttonTighting) node().SetActive(false);
}

void SewingAutotightButton::OnFrame() {
    if (isActive) SewingManager::PullThread();
}

void SewingAutotightButton::ButtonClick() {
    Switch(!isActive);
}

void SewingAutotightButton::Switch(bool on) {
    isActive = on;
    activeImage->node().SetActive(on);
    button->targetGraphic = on ? activeImage : unactiveImage;
}

void SewingAutotightButton::Enable() {
    constexpr float pullPerFrame = 0.85f;
    IsEnabled = true;
    node().SetActive(true);
    Switch(false);

    // Taking a level over twice would save the toggle's step as the level's own.
    SewingLineConfig* config = SewingLineConfig::instance.get();
    if (!config || takenOver_ == config) return;
    takenOver_ = config;
    config->tightThread = false;
    // Saves the level's step and replaces it in one go; Disable needs the saved value.
    manualTightValue = std::exchange(config->tightManualValue, pullPerFrame);
}

void SewingAutotightButton::Disable() {
    IsEnabled = false;
    node().SetActive(false);
    // Emptied as it is read, so a second Disable leaves the config alone.
    if (const auto config = std::exchange(takenOver_, {})) {
        config->tightThread = true;
        config->tightManualValue = manualTightValue;
    }
}

void SewingAutotightButton::UpdateState() {
    if (!IsEnabled) return;
    if (GameConfig::instance->buttonTighting) {
        // Also run for a button already in use: a new level has another config to take over, and
        // the toggle starts switched off.
        Enable();
    } else {
        Disable();
    }
}

}  // namespace Brova
