/*
 * Puts new holder nodes under one shared group, which the first call creates and later calls find
 * by name.
 */
#include "toolkit/ECSGame/root/ViewController.h"

namespace VelmarTools::ECSGame {

Node& ViewControllerBase::CreateHolder(std::string name) {
    constexpr auto groupName = "ViewControllers";
    Node* group = root()->node().FindChild(groupName);
    if (!group) group = &root()->node().AddChild(groupName);
    return group->AddChild(std::move(name));
}

}  // namespace VelmarTools::ECSGame
