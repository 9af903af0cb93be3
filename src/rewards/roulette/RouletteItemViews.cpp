/*
 * Runs the look of a prize and, for the jackpot, picks and hands over a skin. GetSkin has to find
 * a skin before Unlock may be called, since Unlock uses it without a check.
 */
#include "rewards/roulette/RouletteItemViews.h"

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "rewards/skins/BrovaSkinController.h"
#include "services/analytics/HCAnalyticsManager.h"

namespace Brova {

void RouletteItemView::OnEnable() {
    // Ends what a win left running, so that a view enabled again does not start in the middle of a
    // flash.
    Tweens::Kill(*_effectImage);
    Tweens::Kill(_effectImage->node());
    Tweens::Kill(_icon->node());
    _effectImage->node().SetActive(false);
    UpdateView();
}

void RouletteItemView::SetText(std::optional<std::string> text) {
    _text->node().SetActive(text.has_value());
    if (text) _text->setText(std::move(*text));
}

void RouletteItemView::PlayEffect() {
    Node& flash = _effectImage->node();
    flash.SetActive(true);
    flash.setLocalScale(0);
    _effectImage->color.a = 1;
    Tweens::Scale(flash, 2, 0.3f);
    // The flash grows for 0.3 s and is gone after 1.1 s, delay included.
    Tweens::Fade(*_effectImage, 0, 1).SetDelay(0.1f);

    _icon->node().setLocalScale(1);
    // Two yoyo loops take the icon from 1 to 1.2 and back.
    Tweens::Scale(_icon->node(), 1.2f, 0.3f).SetDelay(0.2f).SetLoops(2, LoopMode::Yoyo);
}

bool RouletteItemView_JackpotSkin::GetSkin() {
    const auto locked = std::ranges::find_if(_skins, [](const SkinConfig& config) {
        return config->Controller()->IsLocked(config->id);
    });
    // With no locked skin left the icon stays as it was, and the caller has to choose another
    // prize.
    skin = locked == _skins.end() ? nullptr : *locked;
    if (skin) SetImage(skin->ico);
    return skin != nullptr;
}

void RouletteItemView_JackpotSkin::Unlock() {
    BrovaSkinController& hands = *skin->Controller();
    hands.UnlockSkin(skin->id);
    hands.OwnSkin(skin->id);
    HCAnalyticsManager::TrackCustomEvent("SKINS:HAND:Jackpot");
}

}  // namespace Brova
