#pragma once

#include <string>

#include "content/closet/ClosetScene.h"
#include "engine/render/Camera.h"
#include "game/BrovaRoot.h"
#include "game/levels/BrovaLevelsController.h"
#include "game/levels/BrovaLevelsView.h"
#include "game/windows/BrovaWinLevelWindow.h"
#include "game/windows/BrovaWindows.h"
#include "rewards/closet/ToysClosetCamera.h"
#include "rewards/closet/ToysClosetController.h"
#include "rewards/closet/ToysClosetToy.h"
#include "support/game/GameDriver.h"

namespace Testing {

/// The game with a closet, whose entry points it calls as a scene bound to them would.
class ClosetDriver : public GameDriver {
public:
    ClosetDriver() : GameDriver(R"({"ClientLevelSystem": {"IsEnabled": true}})") {}

    /// Leaves the level for the closet.
    void Open() {
        Brova::BrovaWindows::instance->GoToClientLevelSystem(/*refillLevels=*/false);
        closet->Show(/*firstShow=*/false);
        Step();
    }

    /// Comes back as from a win, without the sewing.
    void Complete(int index, int stars) {
        closet->LevelComplete(*toy(index).levelView, stars);
        Open();
    }

    /// Sews the level that is waiting, and comes back with its stars.
    void WinAndReturn() {
        PlayToWin();
        closet->LevelComplete(*Brova::BrovaLevelsView::instance->actualLevel,
                              levels().winStarsCount());
        Press("No thanks");
        Await("the win window to close", [this] { return !Shows<Brova::BrovaWinLevelWindow>(); });
        Open();
    }

    /// Writes the record of a player who has these stars, from the bottom up, and sets up.
    void StartWith(const std::vector<int>& stars) {
        const auto order = Brova::Closet::LoadClosetOrder();
        for (size_t i = 0; i < stars.size(); ++i) {
            record().SetToyInfo(Brova::Closet::ToysClosetToy::GetHashCode(*order.at(i).view), false,
                                stars[i]);
        }
        closet->UpdateState();
        WaitForMenu();
    }

    Engine::Vec2 OnScreen(int index) const {
        return closet->camera->camera->WorldToScreen(toy(index).node().ToWorld({0, 3, 0}));
    }
    void TapToy(int index) { TapAt(OnScreen(index)); }

    Brova::Closet::ToysClosetToy& toy(int index) const { return *closet->toys.at(index); }
    std::string nameOf(int index) const { return toy(index).levelView->node().name; }
    Brova::Closet::ToysClosetController& record() const {
        return *Brova::BrovaRoot::instance->toysCloset;
    }

    /// What the places show, from the bottom up: lit stars, '?', 'L' for a lock or 'G' for a gift.
    std::string shelves() const {
        std::string looks;
        for (const auto& toy : closet->toys) {
            if (toy->toyContainer->activeInScene()) looks += std::to_string(toy->litStars());
            if (toy->questionModel->activeInScene()) looks += '?';
            if (toy->lockModel->activeInScene()) looks += 'L';
            if (toy->giftModel->activeInScene()) looks += 'G';
        }
        return looks;
    }

    void AwaitShelves(const std::string& looks) {
        Await(
            "the shelves " + looks, [&] { return shelves() == looks; }, 5);
    }

    Engine::Ref<Brova::Closet::ToysCloset> closet = Brova::Content::AddCloset();

protected:
    void OnRelaunched() override {
        GameDriver::OnRelaunched();
        closet = Brova::Content::AddCloset();
    }
};

}  // namespace Testing
