#include <gtest/gtest.h>

#include "content/screens/Shortcuts.h"
#include "content/ui/Pieces.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "game/loading/LoadingWidgets.h"
#include "game/widgets/ButtonHelpers.h"
#include "game/widgets/SimpleTutorial.h"
#include "game/windows/BrovaBonusInterruptionWindow.h"
#include "support/ScreenShape.h"
#include "support/game/SkinsDriver.h"

namespace Testing {
namespace {

using namespace Brova;
using namespace Brova::Content;

Node& NewScreen() {
    return Canvas::Create("Screen", layers::overBar, &Node::CreateTemplate("Holder")).node();
}

TEST(NoThanksButton, WaitsForItsOwnDelayOrTheConfigsInRealTime) {
    GameDriver game;
    Time::setTimeScale(0);
    for (const auto& [delay, wait] : {std::pair(-1.f, 1.f), std::pair(2.f, 2.f)}) {
        Node& screen = NewScreen();
        auto& holdBack = screen.Add<NoThanksButton>();
        holdBack._delay = delay;
        holdBack._noThanksButton = QuietButton(screen, "Later");
        screen.SetParent(nullptr);

        game.Wait(wait - 0.1f);
        EXPECT_FALSE(game.Sees("Later"));
        game.Wait(0.2f);
        EXPECT_TRUE(game.Sees("Later"));
        DestroyNow(screen);
    }
}

TEST(PointerDownTransfer, PressesTheButtonFromTheLargerArea) {
    GameDriver game;
    Node& screen = NewScreen();
    screen.Add<HitArea>();
    Button& play = TextButton(screen, "Go", palette::green);
    screen.Add<PointerDownTransfer>().playButton = play;
    int presses = 0;
    play.node().Add<PointerTrigger>().onPointerDown.Subscribe(play, [&](auto) { ++presses; });
    screen.SetParent(nullptr);

    game.TapAt({20, 20});
    game.TapAt({540, 960});
    EXPECT_EQ(presses, 2);
}

TEST(LoadingIcon, TurnsOnlyWhileItEmpties) {
    SceneDriver driver;
    Node& screen = NewScreen();
    Image& ring = Picture(screen, "controls/ring");
    ring.node().Add<LoadingIcon>();
    screen.SetParent(nullptr);

    for (const auto& [wait, angle] : {std::pair(0.5f, 0.f), std::pair(1.f, 180.f)}) {
        driver.Wait(wait);
        EXPECT_NEAR(ring.fillAmount, 0.5f, 0.03f);
        EXPECT_NEAR(ring.node().localEuler().z, angle, 10);
    }
}

TEST(SimpleTutorial, StaysAwayWhileTheBonusInterruptionIsUp) {
    GameDriver game;
    game.levels().IncrementBonusLevelIndex();
    const Graphic& hand = *SimpleTutorial::instance->_graphics.back();
    ASSERT_EQ(hand.color.a, 1);
    auto& window = Router().Show<BrovaBonusInterruptionWindow>();
    SimpleTutorial::Show(true, true);
    game.Wait(1.1f);
    EXPECT_EQ(hand.color.a, 0);

    window.Close();
    game.Wait(1.1f);
    EXPECT_EQ(hand.color.a, 1);
}

TEST(SimpleTutorial, EveryHandSweepsBesideTheWords) {
    SkinsDriver game;
    game.JumpToLevel(2);
    for (const SkinConfig& skin : game.KindOf("hand/plain").viewConfigs()) {
        SCOPED_TRACE(skin->name);
        game.Grant(skin->name);
        game.WaitForMenu();
        const SimpleTutorial& hint = *SimpleTutorial::instance;
        const Label& words = *hint._graphics.at(1)->node().Find<Label>();
        const Rect box = OnScreen(words);
        const float left = box.center().x -
                           words.preferredWidth() / 2 * box.width / words.rectTransform().size().x;
        for (int moment = 0; moment < 12; ++moment) {
            game.Wait(0.25f);
            EXPECT_LT(OnScreen(*hint._graphics.back()).max().x, left);
        }
    }
}

}  // namespace
}  // namespace Testing
