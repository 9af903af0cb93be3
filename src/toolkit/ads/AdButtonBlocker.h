#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Graphic.h"
#include "toolkit/Prelude.h"

namespace DiZador {

/// Blocks a button while there is no rewarded ad; a subclass says when that is.
class AdButtonBlocker : public Component {
public:
    Ref<Node> notAvailableParent;
    Ref<InputGroup> canvasGroup;  ///< The one on its own node when left empty.

    virtual bool RewardedAvailable() const { return true; }
    virtual bool GameLoaded() const { return true; }

protected:
    void OnCreate() override {
        if (!canvasGroup) canvasGroup = node().Find<InputGroup>();
    }
    void OnFrame() override {
        if (!GameLoaded()) return;
        const bool available = RewardedAvailable();
        if (canvasGroup) canvasGroup->interactable = available;
        if (notAvailableParent) notAvailableParent->SetActive(!available);
    }
};

class BrovaAdButtonBlocker : public AdButtonBlocker {};

}  // namespace DiZador
