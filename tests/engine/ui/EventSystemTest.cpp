/*
 * Checks which object a pointer press reaches and when it becomes a click. The tests send presses,
 * moves and releases through game and compare the names collected in events, which AddButton's
 * buttons fill on a click. They cover release positions, blocked or covered buttons, the order of
 * canvases, handlers that destroy what is being handled, and the order of a trigger's signals. A
 * press and its release are separate steps, so a test can change the scene between them.
 */
#include "engine/render/Camera.h"
#include "support/UiFixture.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Clicks = UiFixture;

TEST_F(Clicks, NeedThePressAndTheReleaseOnTheButton) {
    auto& button = AddButton(screen, "Play");
    // The icon lies over the button's middle, so the presses below land on a child and must still
    // count for the button.
    CreateUi<Image>(button.node(), "Icon", {50, 50});
    const Vec2 center = CenterOf(button), away = center + Vec2(0, 300);

    game.Drag(away, center);
    game.PressAt(center);
    EXPECT_TRUE(button.isPressed());
    game.MoveTo(away);
    EXPECT_FALSE(button.isPressed());
    game.Release();
    game.PressAt(center);
    game.VisitBackground();
    game.Release();
    EXPECT_THAT(events, IsEmpty());

    // Moving during the press does no harm as long as the release is still on the button.
    game.Drag(center, center + Vec2(80, 0));
    EXPECT_THAT(events, ElementsAre("Play"));
}

TEST_F(Clicks, DoNotReachWhatIsHiddenDisabledOrCovered) {
    using Block = void (*)(Node & panel, Button&);
    const std::pair<const char*, Block> cases[] = {
        {"hidden", [](Node& panel, Button&) { panel.SetActive(false); }},
        {"hidden", [](Node& panel, Button&) { panel.Add<Canvas>().setEnabled(false); }},
        {"disabled", [](Node&, Button& button) { button.interactable = false; }},
        {"disabled", [](Node& panel, Button&) { panel.Add<InputGroup>().interactable = false; }},
        {"no pointer",
         [](Node& panel, Button&) { panel.Add<InputGroup>().blocksRaycasts = false; }},
        {"no pointer", [](Node&, Button& button) { button.node().setLocalScale(0); }},
        {"clipped", [](Node& panel, Button&) { panel.Add<ClipMask>(); }},
        {"covered",
         [](Node& panel, Button&) {
             CreateUi<HitArea>(panel, "Lid", {900, 900});
         }},
    };
    for (const auto& [reason, block] : cases) {
        Node& panel = CreateRect(screen, "Panel").node();
        auto& button = AddButton(panel, "Play", {0, 200});
        // Proves that the button can be pressed before the block, so that the block alone explains
        // the refusal.
        EXPECT_TRUE(game.CanPress("Play"));
        block(panel, button);
        EXPECT_THAT(game.CanPress("Play").message(), HasSubstr(reason));
        game.TapAt(CenterOf(button));
        EXPECT_THAT(events, IsEmpty()) << reason;
        // Each case uses the same names and place, so the old panel has to go before the next one
        // is built.
        DestroyNow(panel);
    }
}

TEST_F(Clicks, GoToTheHighestCanvas) {
    Node::Create("Camera").Add<Camera>().node().setPosition({3, 0, -10});
    auto& world = Canvas::CreateInWorld(Node::Create("Toy"), "World", {200, 200});
    world.sortingOrder = 100;
    // Puts the world canvas straight in front of the camera, under the same screen point as the
    // other buttons. Its order of 100 does not lift it above the screen's canvases.
    world.node().setPosition({3, 0, 0});
    AddButton(world.node(), "World");
    auto& nested = AddButton(screen, "Nested").node().Add<Canvas>();
    AddButton(screen, "Later");
    const auto tap = [&] { game.TapAt({540, 960}); };

    tap();
    // Until now the nested canvas was sorted among its siblings, where Later covers it; from here
    // its own order of 5 counts.
    nested.overrideSorting = true;
    nested.sortingOrder = 5;
    tap();
    Canvas& top = Canvas::Create("Top", 6);
    AddButton(top.node(), "Top");
    tap();
    top.setEnabled(false);
    // This also hides Nested, although it sorts by itself, so only the world is left to tap.
    screen.Get<Canvas>().setEnabled(false);
    tap();
    EXPECT_THAT(events, ElementsAre("Later", "Nested", "Top", "World"));
}

TEST_F(Clicks, SurviveWhatTheirHandlersDestroy) {
    auto& first = AddButton(screen, "First");
    first.node().Add<PointerTrigger>().onPointerDown.Subscribe(
        screen, [&](const PointerEvent&) { DestroyNow(first.node()); });
    game.PressAt({540, 960});
    // The pressed button no longer exists, but the pointer belongs to the UI until the release.
    EXPECT_TRUE(EventSystem::IsPointerOverUi()) << "The press must not leak into the world.";
    game.Release();
    EXPECT_FALSE(EventSystem::IsPointerOverUi());

    AddButton(screen, "Second").onClick.Subscribe(screen, [&] {
        DestroyNow(screen);
        // The handler removes its own button, its owner and the event system in the middle of the
        // click. The canvas created next must be usable all the same.
        DestroyNow(EventSystem::current()->node());
    });
    game.Press("Second");
    AddButton(Canvas::Create("Next").node(), "Third");
    game.Press("Third");
    EXPECT_THAT(events, ElementsAre("Second", "Third"));
}

TEST_F(Clicks, EndWithoutAClickWhenTheEventSystemIsSwitchedOff) {
    auto& button = AddButton(screen, "Play");
    game.PressAt(CenterOf(button));
    EventSystem& system = *EventSystem::current();
    system.setEnabled(false);
    EXPECT_FALSE(button.isPressed());
    game.Release();
    game.TapAt(CenterOf(button));
    system.setEnabled(true);
    // Neither the release nor the tap made while the system was off may be made up for afterwards.
    game.Step();
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Clicks, ReachATriggerInOrder) {
    auto& trigger = CreateUi<HitArea>(screen, "Pad", {400, 400}).node().Add<PointerTrigger>();
    const auto note = [&](PointerTrigger::Signal& signal, std::string name) {
        // The name is captured by copy because the subscription outlives the call to note.
        signal.Subscribe(trigger, [this, name](const PointerEvent&) { events.push_back(name); });
    };
    note(trigger.onPointerEnter, "enter");
    note(trigger.onPointerDown, "down");
    note(trigger.onDragBegin, "begin");
    note(trigger.onDrag, "drag");
    note(trigger.onPointerExit, "exit");
    note(trigger.onPointerUp, "up");
    note(trigger.onPointerClick, "click");
    note(trigger.onDragEnd, "end");

    game.PressAt({540, 960});
    // The pad reaches from 340 to 740. The move by 5 is too short to begin a drag, 600 begins it,
    // and 900 leaves the pad while the drag goes on. Released out there, it gives no click.
    for (const float x : {545.f, 600.f, 900.f}) game.MoveTo({x, 960});
    game.Release();
    EXPECT_THAT(events, ElementsAre("enter", "down", "begin", "drag", "exit", "drag", "up", "end"));
}

}  // namespace
}  // namespace Engine
