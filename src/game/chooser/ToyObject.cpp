/*
 * Copies the visible part of a toy as bare nodes with mesh renderers. The source nodes are first
 * recorded as a tree, then MakeToy creates a node for each record and points the record's
 * meshRenderer at the copy. CalcBounds follows that same reference, so it measures the source
 * before MakeToy and the copy after it. The originMeshRenderer stays with the source, which still
 * supplies the material and the sorting depth.
 */
#include <algorithm>
#include <limits>

#include "game/chooser/LevelPreviewMaker.h"
#include "sewing/toy/SewingCloth.h"
#include "sewing/toy/SewingToy.h"

namespace Brova {

using ToyObject = LevelPreviewMaker::ToyObject;

// The root record has no originObject and keeps the default pose, so the poses come from the parts
// alone. The list of torn parts is read at the same index as the parts and needs an entry for each
// of them.
void ToyObject::Init(const SewingToy& toy) {
    name = toy.node().name;
    for (int i = 0; i < toy.PartsCount(); ++i) {
        AddToyPart(toy.toyParts[i]->node(), toy.toyTornParts.at(i), toy.inversedZEuler);
    }
}

void ToyObject::AddToyPart(Node& origin, Ref<Node> apart, bool inverseZ) {
    ToyObject part = FindMeshFilters(origin);
    if (part.isEmpty()) return;
    part.apartObject = apart;
    part.inversedZEuler = inverseZ;
    AddChild(std::move(part));
}

void ToyObject::Fill(Node& origin, bool withMesh) {
    originObject = origin;
    localPosition = origin.localPosition();
    localRotation = origin.localRotation();
    localScale = origin.localScale();
    name = origin.name;
    if (!withMesh) return;

    originMeshRenderer = origin.Get<MeshRenderer>();
    SetMeshFilter(originMeshRenderer->mesh);
    SetMeshRenderer(*originMeshRenderer);
}

// Works from the leaves up: a node without a mesh is still recorded when something below it has
// one, because its transform places those children. The active test covers children only, so the
// node passed in is taken even when it is inactive.
ToyObject ToyObject::FindMeshFilters(Node& object) {
    ToyObject record;
    for (Node* child : object.children()) {
        if (!child->active()) continue;
        if (ToyObject found = FindMeshFilters(*child); !found.isEmpty()) {
            record.AddChild(std::move(found));
        }
    }
    const auto* renderer = object.Find<MeshRenderer>();
    // A renderer without a mesh counts as none. Fill relies on this when it reads the renderer
    // without a test.
    const bool withMesh = renderer && renderer->mesh;
    if (withMesh || record.childCount() > 0) record.Fill(object, withMesh);
    return record;
}

Node& ToyObject::InstantiateObject() {
    Node& copy = Node::Create(name);
    if (apartObject) {
        // Of the torn part's rotation only the z angle is used, and it may be mirrored: 30 becomes
        // -30. The scale still comes from the source.
        const float angle = apartObject->localEuler().z;
        copy.setLocalPosition(apartObject->localPosition());
        copy.setLocalEuler({0, 0, inversedZEuler ? -angle : angle});
    } else {
        copy.setLocalPosition(localPosition);
        copy.setLocalRotation(localRotation);
    }
    copy.setLocalScale(localScale);

    if (hasMeshFiter()) {
        SetMeshRenderer(copy.Add<MeshRenderer>());
        meshRenderer->mesh = meshFilter;
        meshRenderer->material = originMeshRenderer->material;
    }
    // Each child is created as a root with its local pose set, and that pose has to survive the
    // move under its parent.
    for (ToyObject& child : children) child.InstantiateObject().SetParent(&copy, Keep::LocalPose);
    return copy;
}

Node& ToyObject::MakeToy() {
    Node& toy = InstantiateObject();

    // A source may be sorted by a depth of its own, which a plain renderer does not have.
    std::vector<const ToyObject*> meshes;
    JoinMeshFilters(meshes);
    // The largest z comes first and gets order 1: depths of 2, 5 and 2 are numbered 2, 1 and 3.
    // Equal depths keep the order of the tree, parents first.
    std::ranges::stable_sort(meshes, std::greater(), [](const ToyObject* record) {
        return record->originMeshRenderer->sortingPoint().z;
    });
    int order = 0;
    for (const ToyObject* record : meshes) record->meshRenderer->sortingOrder = ++order;
    return toy;
}

void ToyObject::JoinMeshFilters(std::vector<const ToyObject*>& list) const {
    if (hasMeshFiter()) list.push_back(this);
    for (const ToyObject& child : children) child.JoinMeshFilters(list);
}

Bounds ToyObject::CalcBounds() const {
    std::vector<const ToyObject*> meshes;
    JoinMeshFilters(meshes);
    // Without this, the starting limits below would come out as a huge box.
    if (meshes.empty()) return {};

    Vec3 min(std::numeric_limits<float>::max());
    Vec3 max = -min;
    for (const ToyObject* record : meshes) {
        for (const Vertex& vertex : record->meshFilter->vertices) {
            const Vec3 point = record->meshRenderer->node().ToWorld(vertex.position);
            min = glm::min(min, point);
            max = glm::max(max, point);
        }
    }
    // Extents are half sizes: x from -1 to 3 gives a centre of 1 and an extent of 2.
    return {.center = (min + max) / 2.f, .extents = (max - min) / 2.f};
}

}  // namespace Brova
