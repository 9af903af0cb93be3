#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "game/Prelude.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Brova {

class RemoteConfigLoader;

/// Eases its fill toward a target that may change at any time.
class LoadingProgressBar : public Component {
public:
    float targetProgress = 0;
    float progressSpeed = 0.02f;  ///< The share of the remaining way that each step covers.
    Ref<Image> fillImage;

    void SetTargetProgress(float progress) { targetProgress = progress; }
    void SetSpeed(float speed) { progressSpeed = speed; }
    void Animate() { StartRoutine(EaseToTarget()); }

private:
    Task<> EaseToTarget();
};

/// Blinks the loading text.
class LoaderAnim : public Component {
public:
    static inline Ref<LoaderAnim> instance;

    Ref<Label> loadingText;

    void Animate();
    void Hide() { node().SetActive(false); }

protected:
    void OnCreate() override { instance = this; }
    void OnDisable() override;
};

/// Waits for the remote settings, loads the main scene, and covers it until a level is ready. It
/// must be created after the `LoaderAnim`.
class Loader : public Component {
public:
    static constexpr int mainSceneIndex = 1;
    static constexpr const char* mainSceneName = "MainScene";

    Ref<RemoteConfigLoader> remoteConfig;
    Ref<LoadingProgressBar> progressBar;
    /// Fades out after this node has gone, so it lies beside it, under the same root.
    Ref<Image> bgImage;

protected:
    void OnCreate() override;

private:
    Task<> LoadMainScene();
    void OnSceneLoaded(const std::string& name);
    void OnLevelLoaded();
    Task<> Dismiss();
};

}  // namespace Brova
