#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/Prelude.h"
#include "toolkit/root/BehaviourHasInstance.h"

namespace Sewing {

/// A slider that recolours the toy while the game is paused. Left alone, it closes by itself. It
/// must be active when the scene is created, and hides itself.
class HueOffer : public BehaviourHasInstance<HueOffer> {
public:
    Ref<Slider> _slider;
    Ref<Button> _closeBtn;
    Ref<Button> _colorizeBtn;  ///< For a video.
    Ref<Button> _colorizeFreeBtn;
    Ref<Image> _timerProgressImg;
    Ref<Node> _blocker;  ///< Keeps the pointer from the paused level.
    Ref<Node> _fingerAnimator;

    Event<> ColorizeApplied;

    /// Seconds; 0 or less is no timer.
    static float TimerStartValue();
    float TimerProgress() const { return _timer / TimerStartValue(); }

    /// Moves the slider to the hue that closing the offer returns to.
    void ResetHue(float offset);
    void Hide(bool hueApplied);
    void SubscribeHueChanged(Object& owner, std::function<void(float)> listener);
    void UnsubscribeHueChanged(const Object& owner) { _slider->onValueChanged.Unsubscribe(owner); }

    void OnValueChanged(float value);
    void OnColorizePressed();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    void SetTicking(bool ticking);

    float _timer = 0;
    float _offset = 0;
    bool isTicking = false;
    bool pausedGame_ = false;
};

}  // namespace Sewing
