#pragma once

#include "engine/core/PerRun.h"
#include "engine/render/MeshRenderer.h"
#include "game/Prelude.h"

namespace Sewing {
class SewingToy;
}

namespace Brova {

/// Recolours a level's toy, and decides when that is offered. It lies beside the `GameManager`.
/// A hue is a share of the colour wheel. What is kept lasts for the level's index, and is not
/// saved.
class HueBehaviour : public Component {
public:
    static constexpr float noHue = -1;

    static inline PerRun<int> LastLevelIndex{-1};
    /// A video has paid for recolouring this level.
    static inline PerRun<bool> AdWatched;
    static inline PerRun<float> _appliedValue{noHue};

    float _hueOffset = 0;  ///< The hue that the toy is drawn in.
    bool CanChangeHue = false;

    static bool HueApplied() { return *_appliedValue != noHue; }
    static bool ShowHueOffer();

    void Init();
    /// False when one of the toy's meshes has a shader that knows no hue.
    bool TryInitHueableRenderers(const SewingToy& toy);
    void OnHueChanged(float value);
    void OnColorizeApplied() { *_appliedValue = _lastHue; }
    void OnPlayPressed() { _hueButtonToshow = ShowHueOffer(); }
    void OnWinSequenceStarted();

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void ConnectOffer();
    void GiveRepeatItsHue();

    std::vector<Ref<MeshRenderer>> _hueableRenderers;
    float _lastHue = noHue;
    bool _hueButtonToshow = false;
};

}  // namespace Brova
