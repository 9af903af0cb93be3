#pragma once

// Switches for all marked nodes of one name at once.

#include <map>

#include "debug/items/Bindings.h"
#include "engine/core/PerRun.h"

namespace Engine {
class LayoutGroup;
}

namespace VelmarTools::DebugTools {

class DisablableSceneObject : public Component {
public:
    std::string nameOverride;

    const std::string& name() const { return nameOverride.empty() ? node().name : nameOverride; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

/// The row of one name.
class DebugDisablerToggleView : public Component {
public:
    /// A name stays when its last node has gone.
    static inline PerRun<std::map<std::string, std::vector<Ref<Node>>>> goToDisable;

    Ref<Toggle> toggle;
    Ref<Label> nameLabel;
    Ref<Label> countLabel;

    static void Add(const DisablableSceneObject& marker);
    static void Remove(const DisablableSceneObject& marker);

    void Show(const std::string& shownName);
    void SetEnabled(bool enabled);

protected:
    void OnCreate() override;
    void OnLateFrame() override;

private:
    std::vector<Ref<Node>> nodes() const;

    std::string name;
};

/// Keeps a row for each name below its own node.
class DebugSceneObjectsDisabling : public Component {
public:
    Ref<DebugDisablerToggleView> toggleTemplate;
    Ref<LayoutGroup> layout;  ///< Follows the rows by itself.
    std::vector<Ref<DebugDisablerToggleView>> shown;

protected:
    void OnFrame() override;
};

}  // namespace VelmarTools::DebugTools
