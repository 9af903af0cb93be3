/*
 * Finds the quests below its node, gives them ids, and hands out their rewards one at a time. A
 * reward enters the queue, moves to `skin` and `description` when no other is ready, and leaves
 * them when its window is shown. `readySkin` stays set after that, so the next reward waits until
 * the flag is cleared and PrepareNextSkin is called again.
 */
#include "rewards/quests/BrovaQuestsManager.h"

#include <algorithm>

#include "game/windows/BrovaWindows.h"
#include "toolkit/numbers/Hashing.h"

namespace Brova {

void BrovaQuestsManager::OnCreate() {
    BehaviourHasInstance::OnCreate();
    const auto found = node().FindAllInChildren<BaseQuestConfig>(Inactive::Include);
    if (std::ranges::any_of(found, &BaseQuestConfig::validateId)) ValidateIds();
}

void BrovaQuestsManager::ValidateIds() {
    const auto found = node().FindAllInChildren<BaseQuestConfig>(Inactive::Include);
    quests.assign(found.begin(), found.end());
    for (BaseQuestConfig* quest : found) {
        // The id depends on the node's name alone, so renaming a node makes its saved quest look
        // like one that is no longer listed.
        quest->setId(Utils::ToHash(quest->node().name));
        quest->validateId = false;
    }
}

void BrovaQuestsManager::InitQuests() {
    for (const Ref<BaseQuestConfig>& quest : quests) quest->Init();
}

void BrovaQuestsManager::SetReadySkin(SkinConfig reward, std::string text) {
    waiting_.push_back({std::move(reward), std::move(text)});
    PrepareNextSkin();
}

bool BrovaQuestsManager::PrepareNextSkin() {
    if (!readySkin && !waiting_.empty()) {
        skin = std::move(waiting_.front().skin);
        description = std::move(waiting_.front().description);
        waiting_.pop_front();
        readySkin = true;
    }
    return readySkin;
}

void BrovaQuestsManager::ShowSkin() {
    // The fields are emptied as the window opens, so a second call for the same reward does
    // nothing.
    if (!skin) return;
    BrovaWindows::instance->ShowQuestNewSkinOwnedWindow(std::exchange(skin, nullptr),
                                                        std::exchange(description, {}));
}

void BrovaQuestsManager::DropRewards() {
    waiting_.clear();
    description.clear();
    skin = nullptr;
    readySkin = false;
}

}  // namespace Brova
