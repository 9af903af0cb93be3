#pragma once

#include <string>

#include "rewards/shop/BrovaSkinItemView.h"

namespace Brova {

class BaseQuestConfig;

/// A thread's cell that also tells how the quest for it stands, if there is one.
class BrovaLineQuestItemView : public BrovaLineItemView {
public:
    Ref<Label> _amoundQuest;
    Ref<Label> _descriptionQuest;
    Ref<BaseQuestConfig> questConfig;

    void Init(SkinConfig config) override;

private:
    void InitQuest(const BrovaSkinViewConfig& config);
    void UpdateQuest(const std::string& amount, const std::string& description);
};

}  // namespace Brova
