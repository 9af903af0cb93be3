// The small copy of a level's toy that stands on the shelf.

#include <algorithm>
#include <limits>

#include "engine/render/MeshRenderer.h"
#include "game/levels/BrovaLevelView.h"
#include "rewards/closet/ToysClosetToy.h"
#include "sewing/chains/StarChainImage.h"
#include "sewing/toy/SewingCloth.h"
#include "sewing/toy/SewingToy.h"

namespace Brova::Closet {
namespace {

using ToyObject = ToysClosetToy::ToyObject;

/// Leaves out what is switched off, and branches without a mesh.
ToyObject Record(const Node& node) {
    ToyObject object;
    object.name = node.name;
    object.localPosition = node.localPosition();
    object.localRotation = node.localRotation();
    object.localScale = node.localScale();
    if (const auto* renderer = node.Find<MeshRenderer>()) {
        object.mesh = renderer->mesh;
        object.originMaterial = renderer->material;
        // The depth is noted now, while the node still has its place in the level; the miniature
        // will stand elsewhere.
        object.originDepth = renderer->sortingPoint().z;
    }
    for (const Node* child : node.children()) {
        if (!child->active()) continue;
        ToyObject recorded = Record(*child);
        // A node without a mesh is kept if something below it has one, because its pose is part of
        // where that child stands.
        if (recorded.mesh || !recorded.children.empty()) {
            object.children.push_back(std::move(recorded));
        }
    }
    return object;
}

// Gives a root without a mesh whose children are the parts to copy. If the level has neither a toy
// nor a star chain, the root stays empty and no miniature is made.
ToyObject RecordToy(const Node& level, const std::function<void(Node&)>& showMended) {
    ToyObject whole;
    if (const auto* toy = level.FindInChildren<SewingToy>()) {
        // The mended look is put on a copy, so the level's own toy is left unchanged. The copy can
        // go once it is recorded, since the records share ownership of the meshes.
        Node& scratch = CopyTree(toy->node());
        if (showMended) showMended(scratch);
        for (const auto& part : scratch.Get<SewingToy>().toyParts) {
            whole.children.push_back(Record(part->node()));
        }
        DestroyNow(scratch);
    } else if (const auto* constellation = level.FindInChildren<StarChainImage>()) {
        // A star chain has no toy, but the picture that its stars trace.
        whole.children.push_back(Record(constellation->colorImage->node()));
    }
    return whole;
}

// Writes each new renderer back into its record, which is how sorting, outlines and materials
// reach it later.
void Build(ToyObject& object, Node& node) {
    node.setLocalPosition(object.localPosition);
    node.setLocalRotation(object.localRotation);
    node.setLocalScale(object.localScale);
    if (object.mesh) {
        object.meshRenderer = node.Add<MeshRenderer>();
        object.meshRenderer->mesh = object.mesh;
    }
    for (ToyObject& child : object.children) Build(child, node.AddChild(child.name));
}

void CollectMeshes(const ToyObject& object, std::vector<const ToyObject*>& meshes) {
    // The list points into the tree, so it holds only as long as the tree is neither changed nor
    // replaced.
    if (object.mesh) meshes.push_back(&object);
    for (const ToyObject& child : object.children) CollectMeshes(child, meshes);
}

/// From far to near, as the level shows them.
std::vector<const ToyObject*> MeshesOf(const ToyObject& root) {
    std::vector<const ToyObject*> meshes;
    CollectMeshes(root, meshes);
    // Depths of 2, 5 and 5 come out as 5, 5, 2; being stable, the sort leaves the two equal ones
    // in tree order.
    std::ranges::stable_sort(meshes, std::greater(), &ToyObject::originDepth);
    return meshes;
}

Bounds BoundsOf(const std::vector<const ToyObject*>& meshes) {
    // The limits start inside out, so the first box replaces both. An empty list would leave them
    // that way, which is why InstantiateToy returns before measuring one.
    Vec3 min(std::numeric_limits<float>::max());
    Vec3 max = -min;
    for (const ToyObject* object : meshes) {
        const Bounds box = object->meshRenderer->bounds();
        min = glm::min(min, box.min());
        max = glm::max(max, box.max());
    }
    return Bounds::FromMinMax(min, max);
}

}  // namespace

void ToysClosetToy::InstantiateToy() {
    toyObject = RecordToy(levelView->node(), showMended);
    const auto meshes = MeshesOf(toyObject);
    if (meshes.empty()) return;

    // It is measured outside the scene, where no scale of the shelf's applies.
    Node& miniature = Node::CreateTemplate(levelView->node().name);
    miniature.layer = toyContainer->layer;
    Build(toyObject, miniature);
    bounds = BoundsOf(meshes);

    // The smaller ratio makes both sides fit: a toy of 4 by 2 in a box of 1 by 1 gives 0.25 and
    // 0.5, so 0.25 is used. The lower bound avoids dividing by zero for a toy with no width or
    // height.
    const Vec2 fit = maxSize / glm::max(Vec2(bounds.size()), 0.001f);
    const float scale = levelView->scaleInClsoet * std::min(fit.x, fit.y);
    const Vec3 foot(bounds.center.x, bounds.min().y, bounds.center.z);
    miniature.setLocalScale(scale);
    // Puts the middle of the toy's bottom edge at the level's offset. The foot is scaled too,
    // because a node's own scale does not apply to its position.
    miniature.setLocalPosition(levelView->offsetInCloset - foot * scale);
    miniature.SetParent(toyContainer.get(), Keep::LocalPose);

    int order = miniatureOrder;
    for (const ToyObject* object : meshes) {
        // The list runs from far to near, so nearer meshes get higher orders, whatever their depth
        // on the shelf.
        object->meshRenderer->sortingOrder = order++;
        outlineRenderers.emplace_back(object->meshRenderer);
    }
    // The covers join the outline's targets too, including those switched off at this moment.
    for (auto* cover : _lockedParent->FindAllInChildren<MeshRenderer>(Inactive::Include)) {
        outlineRenderers.emplace_back(cover);
    }
}

void ToysClosetToy::SetupMaterial(int starsCount) {
    // The count is remembered only once there is a miniature, so a call that came too early does
    // not keep a later one with the same count from taking effect.
    if (!isToyInstantiated || std::exchange(_lastStarsCount, starsCount) == starsCount) return;
    for (const ToyObject* object : MeshesOf(toyObject)) {
        Material& material = object->meshRenderer->material;
        material = starsCount >= maxStars ? object->originMaterial : incompleteMaterial;
        // The assignment above replaces the whole material, so the mesh's own texture has to be
        // put back after it.
        material.setMainTexture(object->originMaterial.mainTexture());
    }
}

}  // namespace Brova::Closet
