#pragma once

#include "engine/core/Event.h"
#include "rewards/skins/BrovaSkinViewConfig.h"

namespace Engine {
class Button;
class Image;
class Label;
class ParticleEmitter;
}  // namespace Engine

namespace Brova {

/// A cell of the shop. It only mirrors the state that its page hands in.
class BrovaSkinItemView : public Component {
public:
    Ref<Image> _bgImage;
    Ref<Image> _image;
    Ref<Node> _unboughtParent;  ///< Optional.
    Ref<Node> _lockedParent;
    Ref<Node> _activatedParent;
    Ref<Node> _noMoneyParent;
    Ref<Node> _forAdParent;
    Ref<Node> _uniqueParent;
    Ref<Label> _priceText;
    Ref<Button> _button;
    Ref<ParticleEmitter> _particleSystem;  ///< Plays when its node is switched on.
    Color _activeBgColor;
    Color _inactiveBgColor;
    Color _unboughtColor;  ///< For a skin that the player cannot afford.
    Ref<Image> _becameAvailable;
    Ref<Image> _noMoneyTweenOverlay;
    float _selectionScale = 1.1f;

    Event<int64_t> ButtonPressed;
    int64_t id = noId;

    virtual Ref<BrovaSkinController> Controller() const { return _config->Controller(); }
    virtual void Init(SkinConfig config);

    bool Selected() const { return _selected; }
    bool Locked() const { return _locked; }
    bool Active() const { return _active; }
    bool Owned() const { return _owned; }
    bool EnoughMoney() const { return _enoughMoney; }
    bool ForAd() const;
    bool IsUnique() const { return _config->isUnique; }
    void setSelected(bool value) { Set(_selected, value); }
    void setLocked(bool value) { Set(_locked, value); }
    void setActive(bool value) { Set(_active, value); }
    void setOwned(bool value) { Set(_owned, value); }
    void setEnoughMoney(bool value) { Set(_enoughMoney, value); }

    /// Shows what has been set since the last call.
    void UpdateView();
    void PlayAvailableEffect();

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void Set(bool& state, bool value) { _valuesChanged |= std::exchange(state, value) != value; }
    void OnButtonPressed();
    void TryAnimateSelection();

    SkinConfig _config;
    bool _selected = false;
    bool _locked = false;
    bool _active = false;
    bool _owned = false;
    bool _enoughMoney = false;
    bool _lastSelected = false;
    bool _lastOwned = false;
    bool _valuesChanged = false;
};

/// Shows the thread's live preview, when it has one, in place of its icon.
class BrovaLineItemView : public BrovaSkinItemView {
public:
    void Init(SkinConfig config) override;
};

class BrovaHandItemView : public BrovaSkinItemView {};
class BrovaBackgroundItemView : public BrovaSkinItemView {};

}  // namespace Brova
