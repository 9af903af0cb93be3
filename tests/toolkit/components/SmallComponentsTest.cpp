/*
 * Exercises several small components and a timer in a simulated scene. Components are set up while
 * root is still a template, and root.SetParent(nullptr) then puts it into the scene. From there
 * game.Wait moves time on, and the checks read node positions, ray hits, logged errors or
 * counters.
 */
#include <gtest/gtest.h>

#include "support/SceneDriver.h"
#include "toolkit/UI/tweens/MotionTweens.h"
#include "toolkit/components/EventManager.h"
#include "toolkit/components/ObjectSelector.h"
#include "toolkit/components/SimpleRagdoll.h"
#include "toolkit/time/Process.h"

namespace DiZador {
namespace {

// The driver is declared before root, so it exists when the template is created.
struct SmallComponents : testing::Test {
    Testing::SceneDriver game;
    Node& root = Node::CreateTemplate("Root");
};

TEST_F(SmallComponents, TheSelectorWrapsItsIndex) {
    auto& selector = root.Add<ObjectSelector>();
    // Three objects and index 7 select 7 % 3 = 1, which is "b".
    selector.index = 7;
    selector.objects = {root.AddChild("a"), root.AddChild("b"), root.AddChild("c")};
    root.SetParent(nullptr);
    for (const auto& object : selector.objects) EXPECT_EQ(object->active(), object->name == "b");
}

TEST_F(SmallComponents, AProcessStopsOneStepPastItsEnd) {
    Process process(2);
    process.OnUpdate(2);
    // Reaching the end exactly, at 2 of 2, does not count as finished.
    EXPECT_FALSE(process.StopIsFinished());
    process.OnUpdate(1);
    // The process is already past its end at 3, so this update is ignored: progress stays 3 / 2 =
    // 1.5, while the smooth value is held at 1.
    process.OnUpdate(1);
    EXPECT_EQ(process.progress(), 1.5f);
    EXPECT_EQ(process.smoothProgress(), 1);
    // A positive answer also resets the process, which is why the elapsed time is 0 afterwards.
    EXPECT_TRUE(process.StopIsFinished());
    EXPECT_EQ(process.elapsed(), 0);
}

TEST_F(SmallComponents, ARagdollTakesThePoseAndFliesOff) {
    auto& ragdoll = root.Add<SimpleRagdoll>();
    Node& hips = root.AddChild("Hips").Add<Body3D>().node();
    Node& boneless = hips.AddChild("Tail").Add<Body3D>().node();
    hips.Add<Collider3D>();
    ragdoll.baseTransform = Node::Create("Character");
    ragdoll.baseTransform->AddChild("Hips").setPosition({5, 0, 0});
    ragdoll.Set();
    root.SetParent(nullptr);
    game.Wait(1);
    // Before activation the body does not fall and the collider cannot be hit.
    EXPECT_EQ(hips.position(), Vec3(0));
    EXPECT_FALSE(Collider3D::Raycast({{0, 0, -10}}));

    ragdoll.Activate({2, 0, 0});
    // The hips have taken the character's pose at x = 5. The ray starts at z = -10 and meets the
    // collider's near face at -0.5, hence 9.5.
    EXPECT_EQ(Collider3D::Raycast({{5, 0, -10}}).value().distance, 9.5f);
    EXPECT_FALSE(Collider3D::Raycast({{5, 0, 10}}));
    game.Wait(1);
    // One second at speed 2 leads from 5 to 7, and free fall covers about half of g, some 4.9
    // units. The tolerances allow for the fixed steps.
    EXPECT_NEAR(hips.position().x, 7, 0.05);
    EXPECT_NEAR(hips.position().y, -5, 0.25);
    // The tail has a body but no collider. It must simply follow its parent, as a fall of its own
    // would be added to that of the hips.
    EXPECT_LT(glm::distance(boneless.position(), hips.position()), 1e-3)
        << "it falls once, not twice";
}

TEST_F(SmallComponents, MessagesNeedAManager) {
    int heard = 0;
    const auto listen = [&] {
        return EventManager::StartListening(EventNameList::DropFluid, root, [&] { ++heard; });
    };
    EventManager::StopListening(EventNameList::DropFluid, listen());
    EventManager::TriggerEvent(EventNameList::DropFluid);
    // Three calls ran without a manager but two errors are expected, so not every call reports its
    // absence.
    EXPECT_EQ(game.log.TakeErrors("EventManager"), 2);

    Node::Create("Hub").Add<EventManager>();
    const Subscription subscription = listen();
    EventManager::TriggerEvent(EventNameList::DropFluid);
    EventManager::TriggerEvent(EventNameList::LevelFilled);
    EventManager::StopListening(EventNameList::DropFluid, subscription);
    EventManager::TriggerEvent(EventNameList::DropFluid);
    EXPECT_EQ(heard, 1);
}

TEST_F(SmallComponents, AJiggleGoesOutAndBack) {
    auto& tween = root.Add<TweenJiggle>();
    tween.target = root;
    tween.jiggle = {0, 1, 0};
    tween.easeOut = tween.startsEnabled = true;
    root.setPosition({0, 10, 0});
    root.SetParent(nullptr);
    game.Wait(0.25f);
    // A quarter of the way through, sin(45°) = 0.707 of the jiggle is added to the starting height
    // of 10. After the full second the offset is back to zero.
    EXPECT_NEAR(root.position().y, 10.707f, 0.01);
    game.Wait(0.75f);
    EXPECT_NEAR(root.position().y, 10, 0.01);
}

}  // namespace
}  // namespace DiZador
