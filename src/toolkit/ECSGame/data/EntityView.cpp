/*
 * Gathers the display parts of a node once, on creation, and then forwards each entity to them.
 * Parts added to the node later are not picked up.
 */
#include "toolkit/ECSGame/data/EntityView.h"

namespace VelmarTools::ECSGame {
namespace {

template <class Part>
std::vector<Ref<Part>> PartsOn(const Node& node) {
    std::vector<Ref<Part>> parts;
    for (Component* component : node.components()) {
        if (auto* part = dynamic_cast<Part*>(component)) parts.emplace_back(part);
    }
    return parts;
}

}  // namespace

void EntityView::OnCreate() {
    views_ = PartsOn<IEntityView>(node());
    lateViews_ = PartsOn<IEntityLateUpdateView>(node());
}

void EntityView::UpdateView(Entity entity) {
    // Stored before the parts run, so a part that reads `e()` gets the entity being shown.
    e_ = entity;
    for (const auto& view : views_) {
        if (view) view->UpdateView(entity);
    }
}

void EntityView::LateUpdateView(Entity entity) {
    for (const auto& view : lateViews_) {
        if (view) view->LateUpdateView(entity);
    }
}

}  // namespace VelmarTools::ECSGame
