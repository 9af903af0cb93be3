#pragma once

#include <deque>

#include "rewards/quests/BaseQuestConfig.h"
#include "rewards/skins/BrovaSkinViewConfig.h"
#include "toolkit/root/BehaviourHasInstance.h"

namespace Brova {

/// Lists the quests, and keeps their rewards until the router shows them. It must be created before
/// the game root.
class BrovaQuestsManager : public BehaviourHasInstance<BrovaQuestsManager> {
public:
    std::vector<Ref<BaseQuestConfig>> quests;

    /// A reward is to be shown, or is being shown: the router clears it when the window closes.
    bool readySkin = false;
    std::string description;
    SkinConfig skin;

    bool ReadySkin() const { return readySkin; }
    /// Waits its turn behind a reward that is ready already.
    void SetReadySkin(SkinConfig reward, std::string text);
    void ShowSkin();
    /// Makes the next waiting reward the ready one, unless one is. Returns `readySkin`.
    bool PrepareNextSkin();
    void DropRewards();

    /// Lists the quests below this node, and derives their ids from their names.
    void ValidateIds();
    void InitQuests();

protected:
    void OnCreate() override;

private:
    struct Reward {
        SkinConfig skin;
        std::string description;
    };
    std::deque<Reward> waiting_;
};

}  // namespace Brova
