/*
 * Fills the wheel with prizes, then turns the angle of a stop into a segment and pays its prize.
 * SetItems has to run before a spin ends, because the winner is looked up in the list that it
 * builds. The prize may also be paid ahead of the stop; paidBeforeTheStop_ then keeps the stop
 * from paying it again.
 */
#include "rewards/roulette/RouletteRewards.h"

#include "engine/tasks/Waits.h"
#include "game/BrovaRoot.h"
#include "game/money/BrovaMoneyController.h"
#include "game/money/BrovaMoneySoakEffect.h"

namespace Brova {

void RouletteRewards::OnCreate() {
    _roulette->SpinStarted.Subscribe(*this, [this] { paidBeforeTheStop_ = false; });
    _roulette->SpinFinished.Subscribe(*this, &RouletteRewards::OnSpinFinished);
}

int RouletteRewards::SegmentAt(float angle) const {
    const auto distance = [&](int segment) {
        // A prize sits at its segment times 60 degrees and turns with the wheel, so the sum is
        // where it stands now. At 200, segment 3 is at 380, 20 away from the pointer, and segment
        // 2 is at 320, 40 away.
        return std::abs(DeltaAngle(0, angle + float(segment * SegmentAngle())));
    };
    int nearest = 0;
    for (int segment = 1; segment < _maxCount; ++segment) {
        // Strictly less, so a tie stays with the earlier segment: at 330 both 0 and 1 are 30 away,
        // and 0 wins.
        if (distance(segment) < distance(nearest)) nearest = segment;
    }
    return nearest;
}

const RouletteItemView& RouletteRewards::PrefabFor(int segment) const {
    if (segment < _maxCount - 1) return *_itemsPrefabs.at(segment);
    // GetSkin also sets the prefab's skin and icon, so it has to run before the prefab is
    // instantiated.
    if (_jackpotPrefab->GetSkin()) return *_jackpotPrefab;
    return *_itemsPrefabs.back();
}

void RouletteRewards::SetItems() {
    ClearItems();
    for (int segment = 0; segment < _maxCount; ++segment) {
        RouletteItemView& item = Instantiate(PrefabFor(segment), _itemsParent.get());
        item.node().setLocalRotation(FromAngleZ(float(segment * SegmentAngle())));
        _rouletteItems.emplace_back(item);
    }
}

void RouletteRewards::ClearItems() {
    for (const Ref<RouletteItemView>& item : std::exchange(_rouletteItems, {})) {
        item->node().SetActive(false);
        Destroy(item->node());
    }
}

void RouletteRewards::OnSpinFinished(float angle) {
    const Ref<RouletteItemView> winner = _rouletteItems.at(SegmentAt(angle));
    winner->PlayEffect();
    GiveReward(winner);
}

Task<> RouletteRewards::GiveReward(Ref<RouletteItemView> item) {
    // Reads and clears the mark in one step; the effect and the event follow whether or not the
    // prize was paid early.
    if (!std::exchange(paidBeforeTheStop_, false)) {
        if (const auto coins = item.As<RouletteItemView_Coins>()) PlayMoneyEffect(coins->count);
        item->Unlock();
    }
    co_await Seconds(1);
    if (item) RewardReceived.Raise(*item);  // Gone when the window has been shown anew.
}

void RouletteRewards::PayRunningSpin() {
    // The mark is set only while the wheel spins, and a second call in the same spin finds it set
    // and pays nothing.
    if (!_roulette->spinning() || std::exchange(paidBeforeTheStop_, true)) return;
    RouletteItemView& winner = *_rouletteItems.at(SegmentAt(_roulette->finalAngle()));
    if (const auto* coins = dynamic_cast<const RouletteItemView_Coins*>(&winner)) {
        BrovaRoot::instance->money->AddMoney(coins->count, /*regular=*/true);
    }
    winner.Unlock();
}

void RouletteRewards::PlayMoneyEffect(int amount) {
    BrovaMoneySoakEffect::instance->Explode(amount);
}

}  // namespace Brova
