#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "game/Prelude.h"

namespace Brova {

class LineIconRenderer;

/// Holds the live previews of the thread skins. It must be active when the scene is created, and
/// then hides itself: the previews cost nothing while the shop is closed.
class LineSkinIconMaker : public Component {
public:
    static inline Ref<LineSkinIconMaker> instance;

    Vec2 spawnPos{0, 0};
    float offset = 0;  ///< From one rig up to the next; more than a rig's camera sees.
    std::vector<Ref<LineIconRenderer>> icons;

    /// Makes a new rig from the template.
    LineIconRenderer& InitLineIcon(const LineIconRenderer& rigTemplate);
    void Show() { node().SetActive(true); }
    void Hide() { node().SetActive(false); }

protected:
    void OnCreate() override;
};

}  // namespace Brova
