#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "toolkit/ECSGame/data/ECSUtils.h"

namespace VelmarTools::ECSGame {

class IEntityView {
public:
    virtual ~IEntityView() = default;
    virtual void UpdateView(Entity entity) = 0;
};

class IEntityLateUpdateView {
public:
    virtual ~IEntityLateUpdateView() = default;
    virtual void LateUpdateView(Entity entity) = 0;
};

/// Shows an entity through the display parts that its node has when it is created.
class EntityView : public Component {
public:
    /// The entity last passed to `UpdateView`.
    Entity e() const { return e_; }

    virtual void UpdateView(Entity entity);
    virtual void LateUpdateView(Entity entity);

protected:
    void OnCreate() override;

private:
    std::vector<Ref<IEntityView>> views_;
    std::vector<Ref<IEntityLateUpdateView>> lateViews_;
    Entity e_;
};

}  // namespace VelmarTools::ECSGame
