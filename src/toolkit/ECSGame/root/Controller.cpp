#include "toolkit/ECSGame/root/Controller.h"

#include <algorithm>

#include "toolkit/ECSGame/money/PlayerMoneyController.h"

namespace VelmarTools::ECSGame {

double Controller::money() {
    return Get<PlayerMoneyController>()->amount();
}

void Controller::Update() {
    const float now = GameTime::time();
    // A reset of the world turns the root's time back.
    deltaTime = time < 0 ? 0 : std::max(now - time, 0.f);
    time = now;
    OnUpdate();
}

}  // namespace VelmarTools::ECSGame
