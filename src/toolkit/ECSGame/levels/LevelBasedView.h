#pragma once

#include <string>

#include "toolkit/root/BehaviourHasInstance.h"

namespace Engine {
class Label;
}

namespace VelmarTools::ECSGame {

class LevelBasedView : public BehaviourHasInstance<LevelBasedView> {
public:
    Ref<Label> levelText;

    /// Does nothing without a view, or without its label.
    static void SetLevelText(std::string text);
};

}  // namespace VelmarTools::ECSGame
