/*
 * Loads the regular and the bonus templates into two lists, then merges them into the closet's
 * order. Failed templates drop out before the merge, so gifts are spaced by the regular levels
 * that did load.
 */
#include "rewards/closet/ClosetOrder.h"

#include "game/levels/BrovaLevelsController.h"
#include "game/levels/BrovaLevelsView.h"
#include "game/windows/BrovaWindows.h"

namespace Brova::Closet {
namespace {

constexpr size_t toysBetweenGifts = 5;

Ref<BrovaLevelView> LoadTemplate(LevelType type, int index) {
    const BrovaLevelsView& view = BrovaWindows::LevelsView();
    if (!view.loadByReference) return view.GetLocationPrefab(type, index);
    // A reference has to be loaded first, and the view is then looked up in the loaded tree. A
    // failed load gives null, which AppendLevels skips.
    const Ref<Node> root = Templates::Load(view.GetLocationPrefabReference(type, index)->id);
    return root ? root->Find<BrovaLevelView>() : nullptr;
}

void AppendLevels(std::vector<ClosetLevel>& levels, LevelType type) {
    for (int i = 0; i < BrovaWindows::LevelsView().GetLocationsCount(type); ++i) {
        if (const auto level = LoadTemplate(type, i)) levels.push_back({level, type});
    }
}

}  // namespace

std::vector<ClosetLevel> LoadClosetOrder() {
    std::vector<ClosetLevel> regular;
    std::vector<ClosetLevel> bonus;
    AppendLevels(regular, LevelType::Regular);
    for (const LevelType type : BrovaWindows::LevelsController().bonusTypeSequence) {
        AppendLevels(bonus, type);
    }

    std::vector<ClosetLevel> order;
    size_t gifts = 0;
    for (size_t i = 0; i < regular.size(); ++i) {
        order.push_back(regular[i]);
        // With 12 regular levels and 3 bonus ones, gifts follow the fifth and the tenth, and the
        // third bonus is left over. Adding to `gifts` rather than subtracting from the unsigned
        // size keeps an empty bonus list from wrapping round.
        if ((i + 1) % toysBetweenGifts == 0 && gifts + 1 < bonus.size()) {
            order.push_back(bonus[gifts++]);
        }
    }
    return order;
}

}  // namespace Brova::Closet
