#pragma once

#include "debug/items/DebugPanelItemView.h"
#include "engine/core/Event.h"

namespace Engine {
class Camera;
}

namespace VelmarTools::DebugTools {

class SceneDisablingView;

/// One row of the scene browser.
class TransformView : public Component {
public:
    Ref<Toggle> enabledCheckbox;
    Ref<Label> nameLabel;
    Ref<Label> childCountLabel;
    Ref<Node> toChildrenParent;

    void Show(Node& shown, SceneDisablingView& browser);
    void OnEnabledChanged(bool on);
    void OnToChildrenPressed();

private:
    Ref<Node> curr;
    Ref<SceneDisablingView> view;
};

/// Browses the scene and switches its nodes, but none that the panel needs to be seen and pressed.
class SceneDisablingView : public Component {
public:
    struct DepthPath {
        int depth = 0;
        std::string path;  ///< Such as "Root->Child".
    };

    Ref<Label> depthLabel;
    Ref<Label> pathLabel;
    Ref<TransformView> transformPrefab;
    Ref<Node> viewsParent;
    Ref<Node> backParent;
    Event<Node&, bool> onSetTransformEnabled;

    static DepthPath GetDepthPath(const Node* node);
    static int GetDepth(const Node* node) { return GetDepthPath(node).depth; }
    static std::string GetPath(const Node* node) { return GetDepthPath(node).path; }

    /// The active ones, and those that were active at an earlier showing.
    const std::vector<Ref<Node>>& roots();
    bool IsProtected(Node& node) const;

    /// Lists its children; null lists the roots.
    void ShowTransform(Node* node);
    void OnToParentPressed();
    void SetTransformEnabled(Node& node, bool enabled);
    void UpdateView();

protected:
    void OnEnable() override { ShowTransform(nullptr); }
    void OnLateFrame() override;
    void OnDisable() override { transformsInited = false; }

private:
    void CollectRoots();
    void UpdateProtected();
    void Protect(Node& node);

    std::vector<Ref<Node>> _roots;
    std::vector<Ref<Node>> protectedTransforms;
    bool transformsInited = false;
    Ref<Camera> debugPanelCamera;
    Ref<Node> curr;
    std::vector<Ref<TransformView>> transformViews;
    std::vector<Ref<Node>> transformModels;
};

/// The tab for hiding objects; its template does the rest.
class ChromaKeyDebugView : public VMTModuleDebugPanel {
public:
    Ref<Toggle> enabledCheckbox;
    Ref<Node> enabledParent;
    Ref<SceneDisablingView> sceneDisabling;

    std::string tab() const override { return "ChromaKey"; }
    std::string module() const override { return "CHROMA_KEY"; }
    bool wholeTab() const override { return true; }
};

}  // namespace VelmarTools::DebugTools
