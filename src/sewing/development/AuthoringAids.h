#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "game/Prelude.h"

namespace Sewing {

class SewingLinePainter;

/// The development key S loads another scene.
class SceneSwitcher : public Component {
public:
    std::string nextScene = "Scene 2";

protected:
    void OnFrame() override;
};

/// Marks a node whose outline an authoring tool traces; it does nothing in the game.
class PoligonMaker : public Component {};

}  // namespace Sewing

namespace Brova {

class ReversHolesConnector : public Component {
public:
    /// Makes the one-sided pairs among the active holes below this node mutual.
    void Connect();
};

/// Tries another stitch template while the thread tightens automatically.
class TestChanges : public Component {
public:
    Ref<SewingLinePainter> sewingLinePrefab;

protected:
    void OnFirstFrame() override;
};

}  // namespace Brova
