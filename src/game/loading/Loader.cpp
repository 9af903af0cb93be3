/*
 * Moves the loading bar through fixed targets while start-up goes on: 0.2 at creation, 0.7 once
 * the remote settings are there, 0.9 with the main scene and 1 with the level. One routine eases
 * the bar all along, and the other steps only change its target and speed. The level event ends it
 * by starting the fade.
 */
#include "game/loading/Loader.h"

#include "engine/scene/SceneLoader.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/windows/BrovaWindows.h"
#include "services/remote/RemoteConfigLoader.h"

namespace Brova {

Task<> LoadingProgressBar::EaseToTarget() {
    // Targets below 1 never end the loop, so it keeps polling for a new one. From 0 toward 0.2 at
    // speed 0.02 the first step adds 0.004, and later ones add less. The clamp on the speed
    // prevents overshooting.
    while (fillImage->fillAmount < 1) {
        float& fill = fillImage->fillAmount;
        fill += (targetProgress - fill) * std::clamp(progressSpeed, 0.f, 1.f);
        co_await Seconds(0.03f);
    }
}

void LoaderAnim::Animate() {
    Tweens::Fade(*loadingText, 0, 1).SetLoops(loopForever, LoopMode::Yoyo);
}

void LoaderAnim::OnDisable() {
    if (loadingText) Tweens::Kill(*loadingText);
}

void Loader::OnCreate() {
    // The cover has to outlive its own scene, since it is dismissed only after the main scene has
    // loaded a level.
    node().KeepAcrossScenes();
    progressBar->targetProgress = 0.2f;
    progressBar->progressSpeed = 0.02f;
    progressBar->Animate();
    LoaderAnim::instance->Animate();
    LoadMainScene();
    BrovaWindows::LevelLoaded().Subscribe(*this, &Loader::OnLevelLoaded);
}

Task<> Loader::LoadMainScene() {
    co_await EndOfFrame();
    co_await Until([this] { return remoteConfig->IsInitialized(); });
    progressBar->targetProgress = 0.7f;
    co_await EndOfFrame();
    // Subscribed before the load starts, so that the event cannot be missed.
    SceneLoader::onSceneLoaded().Subscribe(*this, &Loader::OnSceneLoaded);
    SceneLoader::LoadAsync(mainSceneIndex);
}

void Loader::OnSceneLoaded(const std::string& name) {
    if (name == mainSceneName) progressBar->targetProgress = 0.9f;
}

void Loader::OnLevelLoaded() {
    // Later levels raise the same event and must not dismiss the loader again.
    BrovaWindows::LevelLoaded().Unsubscribe(*this);
    Dismiss();
}

Task<> Loader::Dismiss() {
    progressBar->targetProgress = 1;
    progressBar->progressSpeed = 0.2f;
    // Gives the bar time for about 16 steps at the higher speed, which close some 97% of the
    // remaining gap.
    co_await Seconds(0.5f);
    progressBar->node().SetActive(false);

    // The menu takes taps through the fading picture.
    Image& background = *bgImage;
    background.raycastTarget = false;
    // The callback captures only the picture, as this node is switched off while the fade still
    // runs.
    Tweens::Fade(background, 0, 1).OnComplete(background, [&background] {
        background.node().SetActive(false);
    });
    node().SetActive(false);
}

}  // namespace Brova
