#pragma once

#include "toolkit/root/BehaviourHasInstance.h"

namespace VelmarTools::ECSGame {

/// Shows the in-level interface while a level is played and the skin shop is closed.
class CoreGameView : public BehaviourHasInstance<CoreGameView> {
public:
    Ref<Node> shownParent;

    bool shown() const { return shownParent->active(); }
    static bool isPlaying();

    virtual void SetShown(bool shown);

protected:
    /// Clears the level label.
    virtual void OnCoreGameShown();

    void OnFrame() override;
};

}  // namespace VelmarTools::ECSGame
