/*
 * Plays a game at random from a seed and stops at the first broken rule. Play sets up a level,
 * money and switches, then repeats Act, which draws one weighted action, and Check, which throws
 * on a logged error, negative coins or an impossible level index. Afterwards a CasualPlayer has to
 * win a level from whatever state is left, which shows that the game has not reached a dead end.
 * RunMonkey turns an exception into a fault with the story of the last actions. Choices come from
 * one Dice, so an added, dropped or reordered draw changes what a seed plays.
 */
#include "soak/Monkey.h"

#include "debug/panel/DebugPanel.h"
#include "debug/performance/DebugPerformanceSettings.h"
#include "engine/core/PerRun.h"
#include "engine/core/Random.h"
#include "engine/host/App.h"
#include "engine/host/Files.h"
#include "engine/host/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Button.h"
#include "game/BrovaRoot.h"
#include "game/loading/Loader.h"
#include "game/money/BrovaMoneyController.h"
#include "platform/desktop/Card.h"
#include "soak/CasualPlayer.h"
#include "soak/Dice.h"
#include "soak/Switches.h"
#include "support/game/GameDriver.h"
#include "support/game/SewingPlayer.h"

namespace Testing {
namespace {

using namespace Brova;
using namespace std::chrono_literals;

class Monkey : public GameDriver {
public:
    // One seed in five is a developer's, so 10 may browse the debug panel and 7 may not. The
    // callback has the rules checked after the acts within WinALevel and LeaveWinWindow too, where
    // Play's own loop does not reach.
    explicit Monkey(std::uint32_t seed)
        : GameDriver(Prizes::AsShipped), dice_(seed), isDeveloper_(seed % 5 == 0) {
        player_.afterAct = [this] { Check(); };
    }

    void Play(std::chrono::seconds length) {
        // The index is noted along with the jump, or the first Check would take the jump from 0
        // for a fault.
        JumpToLevel(index_ = dice_.OneOf({0, 2, 3, 7, dice_.Between(0, 60)}));
        BrovaRoot::instance->money->AddMoney(dice_.OneOf({0, 0, 60, 5000}), /*regular=*/false);
        // The switches come before the relaunch, so that the game launches with the new
        // remote.json and OnRelaunched has the new fields to apply.
        DrawSwitches();
        Relaunch();
        while (played() < length) {
            Act();
            Check();
        }
        Note("hand over to a player");
        // The random part may end with the finger down and at 20 frames a second. The player
        // starts with neither, and throws if it gets stuck.
        Lift();
        frameSeconds = 1.f / 60;
        player_.WinALevel();
        player_.LeaveWinWindow();
        Relaunch();
        Check();
    }

    // Absences move the clock without any play, so they are taken off again: 100 s of play and a
    // 25 h absence still give 100 s, and so does a clock set back by 30 h.
    std::chrono::duration<double> played() const { return now - start_ - away_; }

    std::string Story() const {
        // The count is capped because last() must not be asked for more than the span holds, as
        // after a fault within the first 12 actions.
        const auto last = std::span(actions_).last(std::min<std::size_t>(actions_.size(), 12));
        return fmt::format("{}\n{}", switches_.Describe(), fmt::join(last, "\n"));
    }

protected:
    void OnRelaunched() override {
        // The game's own random numbers are seeded from the dice at each launch, so that the
        // monkey's seed settles them as well.
        Random::Seed(std::uint32_t(dice_.Between(0, 1'000'000)));
        SceneLoader::onSceneLoaded().Subscribe(Service<Listener>(),
                                               [this](const std::string& scene) {
                                                   // The config fields are applied whenever the main
                                                   // scene has loaded, and not for other scenes.
                                                   if (scene == Loader::mainSceneName)
                                                       switches_.ApplyTo(config());
                                               });
        GameDriver::OnRelaunched();
    }

private:
    struct Listener : Object {};

    void Act() {
        // The weights add up to 100, one for each possible roll. The roll is lowered by each
        // weight until it falls below zero: 35 becomes 5 after TapControl and -3 after PressTwice,
        // which is taken. With a smaller sum some rolls would do nothing, and with a larger one
        // the last actions would become rarer or never come.
        static constexpr std::pair<int, void (Monkey::*)()> weights[] = {
            {30, &Monkey::TapControl},  {8, &Monkey::PressTwice}, {8, &Monkey::TapAnywhere},
            {8, &Monkey::DragAnywhere}, {14, &Monkey::Idle},      {22, &Monkey::PlaySensibly},
            {3, &Monkey::Pause},        {2, &Monkey::ChangeSize}, {2, &Monkey::ChangeFrameRate},
            {2, &Monkey::StartAgain},   {1, &Monkey::LoseAds}};
        int roll = dice_.Between(0, 99);
        for (const auto& [weight, action] : weights) {
            if ((roll -= weight) < 0) return (this->*action)();
        }
    }

    void TapControl() {
        const auto controls = PressableControls();
        if (controls.empty()) return Idle();
        const Control control = dice_.OneOf(controls);
        // An action is noted before it is done, so that a fault's story ends with the action that
        // led to it. The finger may still be down from a drag, hence the lift before the tap.
        Note("tap " + control.name);
        Lift();
        TapAt(control.point);
    }

    /// The same control or another, before the screen can have answered.
    void PressTwice() {
        const auto controls = PressableControls();
        if (controls.empty()) return Idle();
        const Control first = dice_.OneOf(controls);
        const Control second = dice_.Chance(0.5f) ? first : dice_.OneOf(controls);
        Note(fmt::format("tap {} and {}", first.name, second.name));
        Lift();
        TapAt(first.point);
        // Half of the draws are 0, which puts the second tap right behind the first.
        Step(dice_.OneOf({0, 0, 1, 8}));
        TapAt(second.point);
    }

    void TapAnywhere() {
        Note("tap anywhere");
        Lift();
        TapAt(AnyPoint());
    }

    /// It may leave the screen, and the finger may stay down through what follows.
    void DragAnywhere() {
        Note("drag");
        // A finger that an earlier drag left down goes on from where it is.
        if (!Input::pointerHeld()) PressAt(AnyPoint());
        for (int strokes = dice_.Between(1, 3); strokes > 0; --strokes) {
            // Stretches the screen by a tenth on each side: at a width of 1080, x runs from -108
            // to almost 1188.
            const Vec2 goal = AnyPoint() * 1.2f - Screen::size() * 0.1f;
            GlideTo(goal, dice_.OneOf({0.f, 0.1f, 0.5f}));
        }
        if (dice_.Chance(0.7f)) Release();
    }

    void Idle() {
        Note("wait");
        Wait(dice_.Chance(0.05f) ? 20 : dice_.OneOf({0.1f, 0.5f, 1.f, 3.f}));
    }

    /// Without this it would seldom see the end of a level.
    void PlaySensibly() {
        Lift();
        const int roll = dice_.Between(0, 9);
        // With a level to sew, 0 to 3 play on, 4 to 7 sew up to five steps and 8 or 9 botch.
        // Without one, the player acts whatever the roll.
        if (!player_.canSew() || roll < 4) {
            Note("play on");
            return player_.Act();
        }
        SewingPlayer hand(*this);
        Note(roll < 8 ? "sew a little" : "botch");
        std::ignore = roll < 8 ? hand.SewInOrder(dice_.Between(1, 5)) : hand.Botch();
    }

    /// It only looks at the tabs: their cheats would break the rules that it checks.
    void BrowseDebugPanel() {
        Note("browse the debug panel");
        Lift();
        App::setMode(AppMode::Develop);
        DebugPerformanceLocalSettings::instance().cpuSpeed = 1e5;  // Spares the calibration.
        DebugPanel::instance->setShown(true);
        for (int looks = dice_.Between(0, 3); looks > 0; --looks) {
            // The controls are looked up again for each look, since the tab tapped before may have
            // changed what can be pressed.
            auto tabs = PressableControls();
            std::erase_if(tabs,
                          [](const Control& tab) { return !tab.name.ends_with("TabButton"); });
            if (!tabs.empty()) TapAt(dice_.OneOf(tabs).point);
            Wait(0.2f);
        }
        DebugPanel::instance->setShown(false);
        App::setMode(AppMode::Release);
    }

    void Pause() {
        if (isDeveloper_ && dice_.Chance(0.7f)) return BrowseDebugPanel();
        Note("pause");
        VisitBackground(AnyAbsence());
    }

    void ChangeSize() {
        const Vec2i size = dice_.OneOf<Vec2i>(
            {{1080, 1920}, {540, 960}, {1080, 2520}, {1280, 720}, {200, 340}, {768, 1024}});
        Note(fmt::format("resize to {}x{}", size.x, size.y));
        Resize(size.x, size.y);
    }

    void ChangeFrameRate() {
        Note("stall");
        // One frame of two seconds, then a new steady rate that lasts until the next change or the
        // hand-over.
        frameSeconds = 2;
        Step();
        frameSeconds = 1 / dice_.OneOf({20.f, 30.f, 60.f, 60.f});
    }

    void StartAgain() {
        if (dice_.Chance(0.3f)) DrawSwitches();
        // Only a kill may lose progress. The noted index is then lowered to the one the game came
        // back with, so going from 8 to 7 passes Check after a kill but is a fault after a plain
        // relaunch.
        const bool killed = dice_.Chance(0.3f);
        Note(killed ? "kill and relaunch" : "relaunch");
        killed ? KillAndRelaunch(AnyAbsence()) : Relaunch(AnyAbsence());
        // A killed game goes back to its last save.
        if (killed) index_ = std::min(index_, levelIndex());
    }

    /// None loads until the next launch.
    void LoseAds() {
        // An ad on the screen is left alone; its card would otherwise be destroyed while it shows.
        if (showsAd()) return Idle();
        Note("lose the ads");
        for (auto* card : Scene::current().FindAll<Platform::Card>(Inactive::Include)) {
            if (card->closeButton->node().name == "Close ad") DestroyNow(card->node());
        }
    }

    // Replaces both halves of the switches. The remote half goes to the file at once, while the
    // config half waits in switches_ for the next load of the main scene.
    void DrawSwitches() {
        switches_ = Switches::Draw(dice_);
        Files::WriteAtomically(dataFolder.path() / "remote.json", switches_.RemoteSettings());
    }

    void Lift() {
        if (Input::pointerHeld()) Release();
    }

    // Braces evaluate from left to right, so x is drawn before y with every compiler and a seed
    // gives the same points. Share stays below 1, which keeps the point on the screen.
    Vec2 AnyPoint() { return Screen::size() * Vec2{dice_.Share(), dice_.Share()}; }

    /// Below zero, the player has set the clock back.
    std::chrono::seconds AnyAbsence() {
        const auto absence = dice_.OneOf<std::chrono::seconds>({0s, 40s, 2h, 25h, 900h, -30h});
        // Counted here for played(), so each absence drawn has to be passed on to the driver
        // exactly once.
        away_ += absence;
        return absence;
    }

    void Note(std::string_view action) {
        actions_.push_back(fmt::format("{:7.2f} s, {} at index {}: {}", played().count(),
                                       levelName(), levelIndex(), action));
        Log::Info("Monkey: {}", actions_.back());
    }

    void Check() {
        // The position is kept between calls, so messages that passed are not read again. The
        // monkey's own notes are below the error level and pass.
        for (; messagesRead_ < log.messages().size(); ++messagesRead_) {
            const LogMessage& message = log.messages()[messagesRead_];
            if (message.level >= LogLevel::Error)
                throw std::runtime_error("Logged " + message.text);
        }
        if (coins() < 0) throw std::runtime_error(fmt::format("There are {} coins", coins()));
        // Between two checks the index may stay or rise by one: from 5, both 5 and 6 hold, while 4
        // and 7 are faults.
        const int before = std::exchange(index_, levelIndex());
        if (index_ < before || index_ > before + 1) {
            throw std::runtime_error(fmt::format("The index went from {} to {}", before, index_));
        }
    }

    Dice dice_;
    const bool isDeveloper_;
    CasualPlayer player_{*this};
    Switches switches_;
    std::vector<std::string> actions_;
    const Calendar::UtcTime start_ = now;
    std::chrono::seconds away_{0};
    std::size_t messagesRead_ = 0;
    int index_ = 0;
};

}  // namespace

MonkeyRun RunMonkey(std::uint32_t seed, std::chrono::seconds length,
                    const std::filesystem::path& pictures) {
    // Built outside the try block, so that it is still alive in the handler for its story and its
    // screenshot, and afterwards for the time played.
    Monkey monkey(seed);
    MonkeyRun run;
    try {
        monkey.Play(length);
    } catch (const std::exception& error) {
        run.fault = fmt::format("{}\n{}", error.what(), monkey.Story());
        if (!pictures.empty()) monkey.Screenshot(pictures / fmt::format("{}.png", seed));
        monkey.log.TakeErrors("");
    }
    run.played = monkey.played();
    return run;
}

}  // namespace Testing
