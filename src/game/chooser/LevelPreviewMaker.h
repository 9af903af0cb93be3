#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "game/Prelude.h"

namespace Sewing {
class SewingToy;
}

namespace Brova {

class BrovaLevelView;

/// A marker that level templates may carry.
class HoleFinder : public Component {};

/// A development tool: pictures each level's toy on its background, as the level starts.
class LevelPreviewMaker : public Component {
public:
    /// One node of a toy. Only its meshes are copied, so none of the level's scripts runs.
    struct ToyObject {
        Ref<Node> originObject;
        Vec3 localPosition{0};
        Quat localRotation{1, 0, 0, 0};
        Vec3 localScale{1};
        std::string name;
        std::shared_ptr<Mesh> meshFilter;
        Ref<MeshRenderer> meshRenderer;  ///< The source's, and the copy's once there is one.
        Ref<Node> apartObject;           ///< The pose of a part in the torn toy.
        bool inversedZEuler = false;
        std::vector<ToyObject> children;
        Ref<MeshRenderer> originMeshRenderer;

        bool hasMeshFiter() const { return meshFilter != nullptr; }
        bool hasMeshRenderer() const { return bool(meshRenderer); }
        int childCount() const { return int(children.size()); }
        bool isEmpty() const { return !originObject && children.empty(); }

        void Init(const SewingToy& toy);
        void AddToyPart(Node& origin, Ref<Node> apart, bool inverseZ);
        void AddChild(ToyObject child) { children.push_back(std::move(child)); }
        ToyObject& GetChild(int index) { return children.at(index); }
        void Fill(Node& origin, bool withMesh);
        void SetMeshFilter(std::shared_ptr<Mesh> mesh) { meshFilter = std::move(mesh); }
        void SetMeshRenderer(MeshRenderer& renderer) { meshRenderer = renderer; }
        /// Empty when neither the node nor an active one below it has a mesh.
        static ToyObject FindMeshFilters(Node& object);

        /// The copy is a new root of the scene.
        Node& InstantiateObject();
        /// Also has the copy's meshes drawn in the order of their sources.
        Node& MakeToy();
        /// Appends the records that have a mesh, parents before children.
        void JoinMeshFilters(std::vector<const ToyObject*>& list) const;
        /// In the world.
        Bounds CalcBounds() const;
    };

    Ref<Camera> camera;  ///< Its pixel size is the pictures'.
    std::vector<Ref<BrovaLevelView>> levels;
    Ref<Node> toyContainer;
    Vec2 maxSize{1, 1};  ///< The box that a toy must fit; it stands on the container.
    bool onlyFirst = false;
    Ref<Node> acctiveToy;
    Ref<Node> activeBackground;

    /// In the data folder.
    static std::filesystem::path OutputFolder();

    /// Writes "<level>.png" for each level. Throws when a file cannot be written.
    void MakeLevelPreview();
    void InstantiateLevel(const BrovaLevelView& level);
    void InstantiateBackground(const BrovaLevelView& level);
    void InstantiateToy(const BrovaLevelView& level);
    /// Makes missing folders. Throws when the file cannot be written.
    void SavePreviewToFile(const std::filesystem::path& filename);
    void RemoveLevel();

protected:
    void OnFrame() override;
};

}  // namespace Brova
