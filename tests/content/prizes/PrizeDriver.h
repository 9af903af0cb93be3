#pragma once

#include <gmock/gmock.h>

#include "content/skins/SkinCatalog.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "game/BrovaRoot.h"
#include "game/windows/BrovaWinLevelWindow.h"
#include "rewards/gifts/GiftProgressControllers.h"
#include "rewards/gifts/GiftProgression.h"
#include "rewards/hue/HueOffer.h"
#include "rewards/quests/BrovaQuestsManager.h"
#include "rewards/roulette/BrovaRouletteWindow.h"
#include "sewing/level/SewingManager.h"
#include "sewing/toy/SewingToy.h"
#include "support/game/GameDriver.h"

namespace Testing {

using namespace Brova;

/// The game as it ships, with short ways to its prizes.
class PrizeDriver : public GameDriver {
public:
    explicit PrizeDriver(std::string_view remoteSettings = {})
        : GameDriver(Prizes::AsShipped, remoteSettings) {}

    /// Quits, and comes back on this day.
    void RelaunchOn(std::chrono::year_month_day date, std::chrono::minutes time = {}) {
        now = std::chrono::sys_days(date) + time;
        Relaunch();
    }

    static BrovaGiftSkinProgressionController& gifts() {
        return *BrovaRoot::instance->bgGiftProgress;
    }
    static GiftProgression& giftPanel() {
        return *Window::Get<BrovaWinLevelWindow>()->_giftProgression;
    }
    /// From the menu until the gift has taken the level's points.
    void PlayToGift() {
        PlayToWin();
        Press("Just take");
        Await("the gift to fill", [this] { return bool(CanPress("Next")); });
    }

    BrovaRouletteWindow& OpenWheel() {
        Press("Wheel");
        return WaitFor<BrovaRouletteWindow>();
    }
    /// Until the wheel's buttons are free again, or the jackpot has closed it.
    void WaitForPrize() {
        Await("a prize", [this] { return !Shows<BrovaRouletteWindow>() || CanPress("No thanks"); });
    }

    static BaseQuestConfig& quest(std::string_view name) {
        return Ref(BrovaQuestsManager::instance->node().FindChild(name))->Get<BaseQuestConfig>();
    }
    static std::string progressOf(std::string_view name) {
        quest(name).UpdateView();
        return quest(name).amound;
    }

    /// Drags the offer's knob to a share of its track.
    void SlideHueTo(float share) {
        const RectTransform& knob = *HueOffer::instance->_slider->handle;
        const auto track = knob.parentRect()->worldCorners();
        Drag(knob.worldCenter(), Lerp(track.front(), track.back(), share));
    }
    /// How far the toy is turned round the colour wheel.
    static float toyHue() {
        const Node& toy = SewingManager::instance->toy->node();
        return toy.FindInChildren<MeshRenderer>()->material.GetFloat("_Hue");
    }
};

inline bool IsLocked(const SkinConfig& skin) {
    return skin->Controller()->IsLocked(skin->id);
}
inline bool IsOwned(const SkinConfig& skin) {
    return skin->Controller()->IsOwned(skin->id);
}
inline bool IsActive(const SkinConfig& skin) {
    return skin->Controller()->ActiveSkinId() == skin->id;
}

}  // namespace Testing
