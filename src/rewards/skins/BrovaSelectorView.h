#pragma once

#include <vector>

#include "engine/core/PerRun.h"
#include "game/Prelude.h"
#include "toolkit/root/BehaviourHasInstance.h"

namespace Brova {

/// Something with a child for each money skin.
class BrovaSkinView : public Component {
public:
    std::vector<Ref<Node>> skins;

    void SetActiveSkin(int index);

protected:
    void OnFirstFrame() override;
};

/// Keeps every `BrovaSkinView` on the active money skin.
class BrovaSelectorView : public BehaviourHasInstance<BrovaSelectorView> {
public:
    static inline PerRun<std::vector<Ref<BrovaSkinView>>> ActiveSkins;
    int lastSkinIndex = -1;

    static void UpdateSkins();
    static void CleanUp();

protected:
    void OnFrame() override;
};

}  // namespace Brova
