/*
 * Owns the controllers and sorts raw pointers to them by what they declare about each other, so a
 * returned order is valid only as long as this object lives.
 */
#include "toolkit/ECSGame/root/ControllerList.h"

#include "toolkit/ECSGame/root/Controller.h"
#include "toolkit/collections/Ordering.h"

namespace VelmarTools::ECSGame {
namespace {

int CompareOrder(const Controller* a, const Controller* b) {
    if (a->UpdatesBefore(*b)) return -1;
    if (b->UpdatesBefore(*a)) return 1;
    if (a->UpdatesAfter(*b)) return 1;
    if (b->UpdatesAfter(*a)) return -1;
    // No declared order between these two, which is not equality: a third controller may still
    // separate them.
    return 0;
}

}  // namespace

ControllerList::ControllerList() = default;
ControllerList::~ControllerList() = default;

void ControllerList::Adopt(std::unique_ptr<Controller> controller) {
    controllers_.push_back(std::move(controller));
}

std::vector<Controller*> ControllerList::InUpdateOrder() const {
    std::vector<Controller*> order;
    for (const auto& controller : controllers_) order.push_back(controller.get());
    Utils::SortPartialOrder(order, CompareOrder);
    return order;
}

}  // namespace VelmarTools::ECSGame
