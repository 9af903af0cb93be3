#pragma once

#include <memory>
#include <vector>

#include "engine/physics/BodyLink.h"
#include "engine/physics/Contour.h"

namespace Engine {

class Collider;

/// Keeps the Box2D fixtures of a solid `Collider` like it. A trigger has none.
class ColliderLink {
public:
    explicit ColliderLink(Ref<Collider> collider) : collider_(std::move(collider)) {}
    ColliderLink(const ColliderLink&) = delete;
    ~ColliderLink() { DestroyFixtures(); }

    const Ref<Collider>& component() const { return collider_; }
    const BodyLink* body() const { return body_.get(); }

    void Read(std::shared_ptr<BodyLink> body);

private:
    void CreateFixtures();
    void DestroyFixtures();
    void ApplySurface();

    Ref<Collider> collider_;
    std::shared_ptr<BodyLink> body_;
    std::vector<b2Fixture*> fixtures_;
    Contour built_;   // What the fixtures were made from, in the body's space.
    Contour traced_;  ///< Kept for its memory.
};

}  // namespace Engine
