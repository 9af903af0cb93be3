/*
 * Prepares a ragdoll in `Set` and releases it in `Activate`, which works only on the lists that
 * `Set` filled. `rigidbodies` and `baseBarts` run in parallel: the same index means a body and its
 * bone.
 */
#include "toolkit/components/SimpleRagdoll.h"

#include "toolkit/gui/AuthoringHooks.h"

namespace DiZador {
namespace {

// Depth first, so the first match in child order wins. An inactive child is skipped with its whole
// subtree.
Node* FindBone(Node& root, const std::string& name) {
    if (root.name == name) return &root;
    for (Node* child : root.children()) {
        if (Node* bone = child->active() ? FindBone(*child, name) : nullptr) return bone;
    }
    return nullptr;
}

}  // namespace

void SimpleRagdoll::Set() {
    colliders.clear();
    for (Collider3D* collider : node().FindAllInChildren<Collider3D>()) {
        collider->setEnabled(false);
        colliders.emplace_back(collider);
    }
    rigidbodies.clear();
    baseBarts.clear();
    for (Body3D* body : node().FindAllInChildren<Body3D>()) {
        body->isKinematic = true;
        rigidbodies.emplace_back(body);
        // A null entry is stored even when no bone is found, which keeps the indices of both lists
        // aligned.
        baseBarts.emplace_back(baseTransform ? FindBone(*baseTransform, body->node().name)
                                             : nullptr);
    }
    PrefabUtils::SetPrefabDirty();
}

void SimpleRagdoll::Activate(Vec3 forceToAdd) {
    node().SetActive(true);
    active_ = true;
    for (const auto& collider : colliders) {
        if (collider) collider->setEnabled(true);
    }
    for (std::size_t i = 0; i < rigidbodies.size(); ++i) {
        Body3D* body = rigidbodies[i].get();
        if (!body) continue;
        // The pose is copied while the body is still kinematic, before physics takes it over.
        if (const Node* bone = baseBarts[i].get()) {
            body->node().setPosition(bone->position());
            body->node().setRotation(bone->rotation());
        }
        body->isKinematic = false;
        body->velocity += forceToAdd;
    }
}

}  // namespace DiZador
