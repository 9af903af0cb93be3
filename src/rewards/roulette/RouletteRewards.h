#pragma once

#include "rewards/roulette/Roulette.h"
#include "rewards/roulette/RouletteItemViews.h"

namespace Brova {

/// Lays the prizes out on the wheel, and pays the one that stops under the pointer.
class RouletteRewards : public Component {
public:
    Ref<Roulette> _roulette;
    /// One for each segment but the last. The last of them also stands in for a jackpot that is
    /// won.
    std::vector<Ref<RouletteItemView>> _itemsPrefabs;
    Ref<RouletteItemView_JackpotSkin> _jackpotPrefab;
    Ref<Node> _itemsParent;  ///< Turns with the wheel.
    int _maxCount = 6;

    /// A second after the prize was paid.
    Event<RouletteItemView&> RewardReceived;

    int SegmentAngle() const { return 360 / _maxCount; }
    /// The segment under the pointer when the wheel stands at `angle`; the earlier on a boundary.
    int SegmentAt(float angle) const;
    const std::vector<Ref<RouletteItemView>>& items() const { return _rouletteItems; }

    void SetItems();
    void ClearItems();
    Task<> GiveReward(Ref<RouletteItemView> item);
    static void PlayMoneyEffect(int amount);
    /// For a game that may end before the wheel stops: pays the prize that it will stop on at once,
    /// without a burst of coins. The stop then only shows it.
    void PayRunningSpin();

protected:
    void OnCreate() override;

private:
    const RouletteItemView& PrefabFor(int segment) const;
    void OnSpinFinished(float angle);

    std::vector<Ref<RouletteItemView>> _rouletteItems;
    bool paidBeforeTheStop_ = false;
};

}  // namespace Brova
