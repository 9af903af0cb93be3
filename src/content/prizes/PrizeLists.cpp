/*
 * Pairs skins from the catalogue with the ways to win them: those locked by progress become the
 * list of gifts, and those locked by quest are dealt out to six quests. Each quest is a child node
 * that holds its skin, its trigger and its target, while the managers sit on the parent.
 */
#include "content/prizes/Prizes.h"
#include "content/skins/SkinCatalog.h"
#include "rewards/gifts/GiftProgressControllers.h"
#include "rewards/quests/BrovaQuestsManager.h"
#include "rewards/quests/QuestKinds.h"

namespace Brova::Content {
namespace {

/// Hands out the catalogue's quest skins in order. Saves know a quest by its name: never change
/// one.
class QuestList {
public:
    explicit QuestList(Node& holder) : holder_(holder) {}

    template <class Kind>
    Kind& Add(std::string name, QuestTriggerType trigger) {
        auto& quest = holder_.AddChild(std::move(name)).Add<Kind>();
        // The n-th quest added gets the n-th quest skin, so moving an `Add` call changes which
        // prize goes with which quest. `at` throws if there are fewer skins than quests, and a
        // skin of another type leaves the quest with a null one.
        quest.skin = std::dynamic_pointer_cast<const BrovaLineSkinViewConfig>(skins_.at(used_++));
        quest.updateTrigger = trigger;
        return quest;
    }

    void AddWins(std::string name, TypeLevels difficulty, int wins) {
        auto& quest =
            Add<QuestConfig_LevelsPassedTypes>(std::move(name), QuestTriggerType::OnGameManagerWin);
        quest.type = difficulty;
        quest.levelsToFinish = wins;
    }

private:
    Node& holder_;
    std::vector<SkinConfig> skins_ = SkinsLockedBy(SkinLockType::Quest);
    size_t used_ = 0;
};

void AddQuests(Node& node) {
    QuestList quests(node);
    quests.Add<QuestConfig_DailyActivity>("DaysPlayed", QuestTriggerType::MainMenuShown)
        .daysToFinish = 3;
    quests.Add<QuestConfig_LevelsPassed>("LevelsPassed", QuestTriggerType::AfterWinWindow)
        .levelsToFinish = 10;
    quests.AddWins("EasyLevels", TypeLevels::Easy, 5);
    quests.AddWins("MediumLevels", TypeLevels::Medium, 8);
    quests.AddWins("HardLevels", TypeLevels::Hard, 5);
    quests.AddWins("ExpertLevels", TypeLevels::Expert, 3);

    node.Add<QuestEventsManager>();
    node.Add<BrovaQuestsManager>();
}

}  // namespace

void BuildPrizeLists(Node& holder) {
    holder.AddChild("Gifts").Add<GiftProgressionRewardsConfig>().rewards =
        SkinsLockedBy(SkinLockType::Progress);
    AddQuests(holder.AddChild("Quests"));
}

}  // namespace Brova::Content
