/*
 * Publishes the camera through `instance`, drops an outline component that the config has no use
 * for, and switches both post-processing parts together.
 */
#include "sewing/level/SewingCamera.h"

#include "engine/render/Outline.h"
#include "engine/render/PostProcess.h"
#include "game/GameConfig.h"

namespace Sewing {

void SewingCamera::OnCreate() {
    instance = this;
    const GameConfig& config = *GameConfig::instance;
    if (outliner && !config.needleVisible && !config.useOutlinesOnWinLose) Destroy(*outliner);
}

void SewingCamera::EnablePostprocessing(bool value) {
    // The flag stands for both parts; switching one elsewhere would make this test skip needed
    // calls.
    if (value == postProcessingEnabled) return;
    postProcessLayer->setEnabled(value);
    postProcessVolume->setEnabled(value);
    postProcessingEnabled = value;
}

}  // namespace Sewing
