#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "toolkit/settings/SettingsScriptable.h"

namespace Engine {
class Node;
}

namespace VelmarTools {

struct VMTSettings : SettingsScriptable<VMTSettings> {
    float simulatedInternetDelay = 0.5f;  ///< Seconds; not used in a Release build.
    std::string appleAppId;
};

/// One developer's state of the authoring tools; the game never reads it.
struct VMTLocalSettings : SettingsScriptable<VMTLocalSettings> {
    bool showAllModules = false;
    bool alphabetOrder = false;
    std::string shownParentModuleDefine;
    bool VMTEditable = false;
    bool updatesShown = true;
    bool updatesShowOnlyNotCompleted = true;
    bool updatesShowOnlyRelevant = true;
    bool wizardShown = true;
    int wizardQuestionInd = 0;
    std::vector<bool> wizardAnswers;
    Ref<Node> lastOpenedTemplate;

    bool inRepository() const override { return false; }
};

}  // namespace VelmarTools
