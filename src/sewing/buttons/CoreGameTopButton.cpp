/*
 * Holds what the buttons over a level share: the bump on a press, the switch between two looks,
 * and access to the player's coins and the level's state. The click is bound here once and reaches
 * the subclass through the virtual Click.
 */
#include "sewing/buttons/CoreGameTopButton.h"

#include "engine/tween/Tweens.h"
#include "game/BrovaRoot.h"
#include "game/money/BrovaMoneyController.h"
#include "sewing/level/SewingManager.h"
#include "toolkit/ECSGame/levels/LevelBasedView.h"
#include "toolkit/numbers/NumberTexts.h"
#include "toolkit/scene/SafeSetters.h"

namespace Sewing {

void CoreGameTopButton::OnCreate() {
    _button->onClick.Subscribe(*this, [this] { Click(); });
}

void CoreGameTopButton::Click() {
    Tweens::Kill(node());
    // A press during the bump would otherwise start from a larger scale and return to it: caught
    // at 1.1, the node would stay at 1.1.
    node().setLocalScale(1);
    Tweens::Scale(node(), 1.2f, 0.1f).SetLoops(2, LoopMode::Yoyo);
}

void CoreGameTopButton::Show(bool available) {
    Utils::SetActiveSafe(_availableParent, available);
    Utils::SetActiveSafe(_unavailableParent, !available);
}

bool CoreGameTopButton::levelHasEnded() {
    // Without a manager the level counts as not ended.
    return SewingManager::instance && SewingManager::instance->isFinished;
}

int CoreGameTopButton::coins() {
    return BrovaRoot::instance->money->amount();
}

void CoreGameTopButton::Pay(int price) {
    BrovaRoot::instance->money->PayMoney(price);
}

std::string CoreGameTopButton::coinsLeftText() {
    return "/" + Utils::ToStringWithSuffixes(coins());
}

void CoreGameTopButton::DimIcons(std::span<const Ref<Graphic>> icons, bool interactable) {
    for (const Ref<Graphic>& icon : icons) icon->color.a = interactable ? 1 : 0.3f;
}

void CoreGameTopButton::FloatCost(FadeText& text, int amount) {
    text.PlayInstance(fmt::format("-{}", amount), text.node().position(),
                      &LevelBasedView::instance->node());
}

}  // namespace Sewing
