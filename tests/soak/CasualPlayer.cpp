/*
 * Plays the game as a casual person would, from what can be pressed on the screen and the state of
 * the sewing. A goal such as WinALevel is handed to ActUntil, which repeats Act until the goal is
 * met or patience runs out. Act makes one move, chosen by what is on show: sewing, sitting out a
 * video, pressing a familiar button or, after a long standstill, guessing. Each move ends with a
 * short wait, which lets the game's clock run on.
 */
#include "soak/CasualPlayer.h"

#include "engine/host/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Ui.h"
#include "game/levels/BrovaLevelsController.h"
#include "game/windows/BrovaClientLevelSystemWindow.h"
#include "game/windows/BrovaMainMenuWindow.h"
#include "platform/desktop/Card.h"
#include "sewing/hints/SewingAutotightButton.h"
#include "sewing/level/SewingManager.h"
#include "support/game/GameDriver.h"
#include "support/game/SewingPlayer.h"

namespace Testing {

using namespace Brova;
using namespace std::chrono_literals;

namespace {

// Measured on the game's own clock, not in real time.
constexpr auto patience = 5min;
constexpr float glance = 0.25f;  // Seconds between two looks at the screen.
// Forty looks of 0.25 seconds are 10 seconds of game time without a familiar button.
constexpr int glancesBeforeGuessing = 40;

std::string DescribeControls() {
    std::string names;
    for (const Control& control : PressableControls()) names += " [" + control.name + "]";
    return names;
}

}  // namespace

std::vector<Control> PressableControls() {
    // Positions are read below, so pending layout changes have to be carried out first.
    FlushLayouts();
    const Rect screen = Rect::FromMinMax({0, 0}, Screen::size());
    std::vector<Control> controls;
    for (Selectable* control : Scene::current().FindAll<Selectable>()) {
        Node& node = control->node();
        const Canvas* canvas = Canvas::Above(node);
        if (!canvas || !control->IsInteractable()) continue;
        const Vec2 point = canvas->WorldToScreen(RectOf(node).worldCenter());
        // A press at the control's middle must really reach it, so one that is covered there by a
        // window or lies off the screen is left out.
        if (screen.Contains(point) && EventSystem::PressTargetAt(point) == &node) {
            controls.push_back({node.name, point});
        }
    }
    return controls;
}

void CasualPlayer::WinALevel() {
    const auto won = [this] { return game_.levels().state() == Level::State::win; };
    // The level may still be in the won state from last time, and the second goal would then be
    // met without a move.
    ActUntil("leave the last win behind", [&] { return !won(); });
    ActUntil("win a level", won);
}

void CasualPlayer::LeaveWinWindow() {
    ActUntil("reach the next level", [this] {
        return game_.Shows<BrovaMainMenuWindow>() || game_.Shows<BrovaClientLevelSystemWindow>();
    });
}

// The goal is tested before each move, so one that is already met costs nothing. On giving up, the
// exception tells what was on the screen.
void CasualPlayer::ActUntil(std::string_view what, const std::function<bool()>& done) {
    for (const auto start = game_.now; !done(); Act()) {
        if (game_.now - start < patience) continue;
        throw std::runtime_error(fmt::format(
            "The player cannot {}. On show: \"{}\", state {}, controls{}. Last tangle: {}", what,
            game_.levelName(), int(game_.levels().state()), DescribeControls(),
            tangles.empty() ? "none" : tangles.back()));
    }
}

bool CasualPlayer::canSew() const {
    // The manager is tested for null before it is used. The last test keeps the hand off the cloth
    // while something of the interface lies over the middle of the screen.
    return game_.levels().isPlaying() && SewingManager::instance &&
           !SewingManager::instance->isFinished && !EventSystem::Raycast(Screen::size() / 2.f);
}

void CasualPlayer::Act() {
    if (canSew()) {
        Sew();
        idleActs_ = 0;
    } else if (Scene::current().Find<Platform::VideoCard>()) {
        // Tested before the buttons below, as pressing "Close" would end the video early.
        game_.Wait(1);
    } else if (PressFirstOf({"Close ad", "Close idle ad"})) {
        // No step forward: an idle ad can come back sooner than the player would guess.
    } else if (PressFirstOf({"Close privacy", "Play bonus", "Play for free", "No thanks",
                             "Just take", "Next", "Try again", "Close", "Wow!", "Try it", "OK",
                             "Play"})) {
        idleActs_ = 0;
    } else if (++idleActs_ <= glancesBeforeGuessing) {
        // The chooser's toy may cost a video that cannot be had: then it pages on by guessing.
        PressFirstOf({"Play toy"});
    } else {
        // A screen that it does not know: it tries the controls in turn.
        const auto controls = PressableControls();
        // The counter carries on between calls, so each guess takes the next control: with three
        // on show, a count of 4 picks the second. With none, the tap goes to the middle, which
        // also avoids a division by zero.
        game_.TapAt(controls.empty() ? Screen::size() / 2.f
                                     : controls[controlsTried_++ % controls.size()].point);
    }
    game_.Wait(glance);
    if (afterAct) afterAct();
}

void CasualPlayer::Sew() {
    SewingPlayer hand(game_);
    // Done if all went well, and equally if sewing is no longer possible, for instance because the
    // level has ended meanwhile.
    if ((hand.SewInOrder() && Pull(hand)) || !canSew()) return;
    // Kept for the message of ActUntil, which quotes the last one.
    tangles.push_back(game_.levelName() + ": " + hand.problem());
    // Rightly sewn, it is worth another long pull.
    if (SewingManager::instance->IsAllHolesIsProperlyConnect && hand.Pull()) return;
    if (PressFirstOf({"Restart", "Skip"})) {
        game_.Wait(1);
    } else if (canSew()) {
        // With no button to start afresh, it makes a botched stitch; the result does not matter,
        // as the next move looks at the level anew.
        std::ignore = hand.Botch();
    }
}

bool CasualPlayer::Pull(SewingPlayer& hand) {
    if (const auto toggle = SewingAutotightButton::instance; toggle && !toggle->isActive) {
        // The hand has to let go of the thread before it can tap the button.
        hand.Lift();
        PressFirstOf({"Tighten"});
    }
    return hand.Pull();
}

// The order of the names decides, not that of the controls: if "Next" and "Close" are both on
// show, Act's list gets "Next" pressed. False means that nothing was tapped, and Act then tries
// its next choice.
bool CasualPlayer::PressFirstOf(std::initializer_list<std::string_view> names) {
    const auto controls = PressableControls();
    for (const std::string_view name : names) {
        const auto found = std::ranges::find(controls, name, &Control::name);
        if (found == controls.end()) continue;
        game_.TapAt(found->point);
        return true;
    }
    return false;
}

}  // namespace Testing
