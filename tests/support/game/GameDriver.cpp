/*
 * Plays the whole game as a player would, from launch to the end of a level. Start runs in the
 * constructor and again after each relaunch, and returns when the loading screen has gone. The
 * steps wait through Await, which runs frames until a condition holds and throws when time runs
 * out. They build on each other: FinishLevel calls PlayToWin, which calls TapToPlay and
 * SewInHintOrder. TakeEvents follows the event log file and remembers how far it has read.
 */
#include "support/game/GameDriver.h"

#include <fstream>

#include "content/Launch.h"
#include "engine/host/Files.h"
#include "engine/host/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/types/Json.h"
#include "engine/ui/Button.h"
#include "game/BrovaRoot.h"
#include "game/GameConfig.h"
#include "game/levels/BrovaLevelsController.h"
#include "game/levels/BrovaLevelsView.h"
#include "game/loading/Loader.h"
#include "game/money/BrovaMoneyController.h"
#include "game/windows/BrovaMainMenuWindow.h"
#include "game/windows/BrovaWinLevelWindow.h"
#include "platform/desktop/Card.h"
#include "platform/desktop/EventLog.h"
#include "support/game/SewingPlayer.h"

namespace Testing {
namespace {

using namespace Brova;

// Null while no card is in the scene, which is how showsAd tells.
Platform::Card* OpenCard() {
    return Scene::current().Find<Platform::Card>();
}

/// Empty for an event that the tests do not follow.
std::string Summary(const std::string& line) {
    // Throws for a line that cannot be read. A missing key gives an empty text, so an event of
    // another kind without a name has an empty summary.
    auto event = Json::ReadAsTexts(line).value();
    if (event["event"] == "levelStarted") return "start " + event["level"];
    if (event["event"] == "levelFinished") {
        return fmt::format("finish {} {}", event["level"], event["score"]);
    }
    return event["name"];
}

/// Settings that are no JSON object stay as they are, for the tests of just that.
std::string WithoutPrizes(std::string_view remoteSettings) {
    // Empty settings count as an empty object, so the prizes are switched off for them too.
    auto items = Json::ReadAsTexts(remoteSettings.empty() ? "{}" : remoteSettings);
    if (!items) return std::string(remoteSettings);
    for (const char* prize : {"GiftProgressConfig", "QuestMissionsConfig", "HueConfig"}) {
        // Leaves an entry that the test gave itself, so a test can turn on one prize and keep the
        // other two off.
        items->try_emplace(prize, R"({"IsEnabled": false})");
    }
    std::string members;
    for (const auto& [name, item] : *items) members += fmt::format(R"("{}": {},)", name, item);
    // Takes off the comma after the last member. The prizes added above make sure that there is
    // one.
    members.pop_back();
    return "{" + members + "}";
}

}  // namespace

GameDriver::GameDriver(Prizes prizes, std::string_view remoteSettings) {
    const std::string settings =
        prizes == Prizes::Off ? WithoutPrizes(remoteSettings) : std::string(remoteSettings);
    // Written before Start, so the file is in place when the game launches. With the prizes as
    // shipped and no settings, no file is made.
    if (!settings.empty()) Files::WriteAtomically(dataFolder.path() / "remote.json", settings);
    Start();
}

void GameDriver::OnRelaunched() {
    Start();
}

void GameDriver::Start() {
    Content::Launch();
    const Ref<Loader> loader = Scene::current().Find<Loader>();
    Await("the loading screen to go", [&] { return !loader->bgImage->node().activeInScene(); });
}

void GameDriver::Await(std::string_view what, const std::function<bool()>& done, float seconds) {
    if (WaitUntil(done, seconds)) return;
    std::string lastLines;
    const auto& messages = log.messages();
    // Starts five messages from the end, or at the first when there are fewer: 12 messages give 7,
    // and 3 give 0. Taking the smaller number keeps the unsigned subtraction from wrapping.
    for (std::size_t i = messages.size() - std::min<std::size_t>(messages.size(), 5);
         i < messages.size(); ++i) {
        lastLines += "\n  " + messages[i].text;
    }
    throw std::runtime_error(
        fmt::format("Gave up waiting for {}. The log ends:{}", what, lastLines));
}

void GameDriver::WaitForMenu() {
    WaitFor<BrovaMainMenuWindow>();
    // The menu window can be shown while its level is still pending, so each is waited for in
    // turn.
    Await("the level", [] { return !BrovaLevelsView::instance->isShowPending(); });
    Step();
}

void GameDriver::TapToPlay() {
    WaitForMenu();
    // At the edge, where it cannot take hold of the thread.
    TapAt(Screen::size() * Vec2(0.02f, 0.5f));
    Await(
        "the level to start", [this] { return levels().isPlaying(); }, 1);
}

void GameDriver::SewInHintOrder() {
    SewingPlayer player(*this);
    if (!player.Mend()) throw std::runtime_error(levelName() + ": " + player.problem());
}

void GameDriver::Press(std::string_view textOrName) {
    if (!WaitUntil([&] { return bool(CanPress(textOrName)); }, 10)) {
        // The obstacle is asked for again, so the exception tells what is in the way at the end of
        // the ten seconds.
        throw std::runtime_error(CanPress(textOrName).message());
    }
    SceneDriver::Press(textOrName);
}

void GameDriver::PlayToWin() {
    TapToPlay();
    SewInHintOrder();
    Await("the win", [this] { return levels().state() == Level::State::win; });
    // An ad that is up at the win is closed first, as its card could keep the win window from
    // coming.
    if (showsAd()) CloseAd();
    WaitFor<BrovaWinLevelWindow>();
}

void GameDriver::FinishLevel() {
    PlayToWin();
    Press("No thanks");
    // Either may come first. An ad can open while the win window still counts as shown, and
    // waiting for the window alone could then last until the time limit.
    Await("the win window to close", [this] { return !Shows<BrovaWinLevelWindow>() || showsAd(); });
    if (showsAd()) CloseAd();
}

bool GameDriver::showsAd() const {
    return OpenCard() != nullptr;
}

void GameDriver::CloseAd() {
    Await(
        "an ad", [this] { return showsAd(); }, 5);
    // This is the Press that waits, so a close button that cannot be pressed at once gets ten
    // seconds to become ready.
    Press(OpenCard()->closeButton->node().name);
}

void GameDriver::WatchVideo() {
    Await(
        "a video", [] { return Scene::current().Find<Platform::VideoCard>() != nullptr; }, 5);
    // The end of the video is seen by its card leaving the scene; nothing is pressed.
    Await(
        "the video's end", [this] { return !showsAd(); }, 5);
}

void GameDriver::JumpToLevel(int index) {
    levels().DebugChangeLocation(index);
    WaitForMenu();
}

GameConfig& GameDriver::config() const {
    return *GameConfig::instance;
}

BrovaLevelsController& GameDriver::levels() const {
    return *BrovaRoot::instance->levels;
}

int GameDriver::levelIndex() const {
    return levels().currLocationInd();
}

std::string GameDriver::levelName() const {
    // Null when no level is on show, which gives an empty name.
    const auto level = BrovaLevelsView::instance->shownLocationView;
    return level ? level->actualPrefabName : "";
}

int GameDriver::coins() const {
    return BrovaRoot::instance->money->amount();
}

std::vector<std::string> GameDriver::TakeEvents() {
    std::vector<std::string> events;
    std::ifstream file(Platform::EventLog::path());
    std::size_t lines = 0;
    for (std::string line; std::getline(file, line); ++lines) {
        // The file is read from the top at each call, and lines counted before are skipped: after
        // a call that saw 12 lines, a file of 15 gives its last three. Lines without a summary are
        // counted too, or later calls would repeat events.
        if (lines < eventsTaken_) continue;
        if (std::string summary = Summary(line); !summary.empty()) events.push_back(summary);
    }
    eventsTaken_ = lines;
    return events;
}

}  // namespace Testing
