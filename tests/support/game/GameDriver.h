#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/TypeName.h"
#include "game/Prelude.h"
#include "support/SceneDriver.h"
#include "toolkit/UI/windows/Window.h"

namespace Brova {
class BrovaLevelsController;
class GameConfig;
}  // namespace Brova

namespace Testing {

/// Gifts, quests and the colour offer, which add steps of their own to a level and its end.
enum class Prizes { Off, AsShipped };

/// The whole game in its real scenes, with no window. A step that cannot be taken throws, which
/// fails the test there instead of letting it run on.
class GameDriver : public SceneDriver {
public:
    /// Launches a new game and waits for the loading screen to go, as every relaunch does.
    /// `remoteSettings` becomes the data folder's "remote.json".
    /// The prizes that it does not name are off.
    explicit GameDriver(std::string_view remoteSettings = {})
        : GameDriver(Prizes::Off, remoteSettings) {}
    explicit GameDriver(Prizes prizes, std::string_view remoteSettings = {});

    // What a player does, by the pointer alone.
    /// Starts the level from the menu.
    void TapToPlay();
    /// Sews the level as its hint would, until the level's end begins.
    void SewInHintOrder();
    /// Waits until the button can be pressed, and presses it.
    void Press(std::string_view textOrName);
    /// From the menu to the win window.
    void PlayToWin();
    /// From the menu to the end of the win window, taking the plain reward.
    void FinishLevel();
    /// Waits for an ad's card, and then closes it at once or lets it run out.
    void CloseAd();
    void WatchVideo();

    void WaitForMenu();
    template <class T>
    T& WaitFor() {
        Await(Engine::ShortTypeName<T>(), [this] { return Shows<T>(); });
        return *VelmarTools::Window::Get<T>();
    }
    void Await(std::string_view what, const std::function<bool()>& done, float seconds = 30);

    /// The short cut of the debug panel: the menu over the regular level with this index.
    void JumpToLevel(int index);

    template <class T>
    bool Shows() const {
        const T* window = VelmarTools::Window::Get<T>();
        return window && window->shown();
    }
    bool showsAd() const;
    Brova::GameConfig& config() const;
    Brova::BrovaLevelsController& levels() const;
    int levelIndex() const;
    /// Of the level on show, such as "bear".
    std::string levelName() const;
    int coins() const;

    /// The event log since the last call, without the ad requests: "start 1", "finish 1 3" with its
    /// score, and design events by their names.
    std::vector<std::string> TakeEvents();

protected:
    void OnRelaunched() override;

private:
    void Start();

    std::size_t eventsTaken_ = 0;
};

}  // namespace Testing
