#pragma once

#include <optional>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "rewards/skins/BrovaSkinViewConfig.h"

namespace Brova {

enum class RouletteItemType { coins100, coins250, coins500, coins1000, coins5000, jackpot };

/// The prize on one segment of the wheel.
class RouletteItemView : public Component {
public:
    Ref<Image> _icon;
    Ref<Label> _text;
    Ref<Image> _effectImage;  ///< The flash of a win.

    virtual bool IsLocked() const { return false; }
    /// Hands over a prize that is not coins.
    virtual void Unlock() {}
    virtual void UpdateView() {}

    void SetImage(std::shared_ptr<Sprite> sprite) { _icon->sprite = std::move(sprite); }
    /// Without a text, hides the label.
    void SetText(std::optional<std::string> text);
    void PlayEffect();

protected:
    void OnEnable() override;
};

class RouletteItemView_Coins : public RouletteItemView {
public:
    int count = 100;

    void UpdateView() override { SetText(std::to_string(count)); }
};

class RouletteItemView_JackpotSkin : public RouletteItemView {
public:
    std::vector<SkinConfig> _skins;
    SkinConfig skin;

    /// Makes the first of `_skins` that is still locked the prize. False when there is none.
    bool GetSkin();
    void Unlock() override;
};

/// Templates of segments, for a scene that wants them in one place.
class BrovaRouletteItems : public BehaviourHasInstance<BrovaRouletteItems> {
public:
    std::vector<Ref<RouletteItemView>> items;
};

}  // namespace Brova
