/*
 * Shows the button that opens the colour offer, after a video if the config asks for one here and
 * none has been watched for this level.
 */
#include "rewards/hue/HueButton.h"

#include "game/GameConfig.h"
#include "rewards/hue/HueBehaviour.h"
#include "rewards/hue/HueOffer.h"
#include "services/ads/AdRequests.h"

namespace Brova {

bool HueButton::RvButton() {
    return GameConfig::instance->hueButtonRV;
}

bool HueButton::CostsVideo() {
    return RvButton() && !*HueBehaviour::AdWatched;
}

void HueButton::OnCreate() {
    BehaviourHasInstance::OnCreate();
    _button->onClick.Subscribe(*this, &HueButton::OnButtonClicked);
    _button->node().SetActive(false);
}

void HueButton::setShown(bool shown) {
    if (std::exchange(_shown, shown) == shown) return;
    _button->node().SetActive(shown);
    // Decided anew whenever the visibility changes, so a video paid for in between removes the ad
    // mark.
    _adImage->SetActive(CostsVideo());
}

void HueButton::OnButtonClicked() {
    const auto open = [this](bool earned) {
        if (!earned) return;
        // Left alone when no video is asked for here, so that the offer can still ask for its own.
        if (RvButton()) *HueBehaviour::AdWatched = true;
        HueOffer::Show(true);
        setShown(false);
    };
    RequestVideo(*this, AdPlacement::hueButton_core_rv, open, CostsVideo());
}

}  // namespace Brova
