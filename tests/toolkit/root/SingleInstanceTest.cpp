#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/host/Preferences.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"
#include "toolkit/ToolkitDriver.h"
#include "toolkit/root/BehaviourSingleton.h"
#include "toolkit/root/FrameRate.h"
#include "toolkit/root/VMTGameRoot.h"
#include "toolkit/root/VelmarManager.h"

namespace VelmarTools {
namespace {

struct Placed : BehaviourHasInstance<Placed> {};
struct SelfMade : BehaviourSingleton<SelfMade> {};

TEST(SingleInstance, TheOneEnabledLastIsTheInstance) {
    Testing::ToolkitDriver game;
    // Called while there is no instance yet, which must not fail.
    Placed::Show(true);
    auto& first = Node::Create("First").Add<Placed>();
    auto& second = Node::Create("Second").Add<Placed>();
    // Hiding deactivates the node of second but leaves it as the instance.
    Placed::Show(false);
    EXPECT_FALSE(second.node().active());
    EXPECT_EQ(Placed::instance, &second);

    first.setEnabled(false);
    first.setEnabled(true);
    EXPECT_EQ(Placed::instance, &first);
    game.Relaunch();
    EXPECT_FALSE(Placed::instance);
}

TEST(SingleInstance, KeptManagersSurviveASceneThatBringsCopies) {
    Testing::ToolkitDriver game;
    const Ref singleton = SelfMade::instance();
    const Ref manager = Node::Create("Manager").Add<VelmarManager>();
    EXPECT_EQ(singleton->node().name, "SelfMade");

    SceneLoader::Load(SceneLoader::Register("Copies", [](Node& scene) {
        scene.AddChild("Copy").Add<SelfMade>();
        scene.AddChild("Copy").Add<VelmarManager>();
    }));
    game.Step();
    // The copies are gone after one step; the two roots left are the kept singleton and manager.
    EXPECT_EQ(Scene::current().roots().size(), 2U);
    EXPECT_EQ(&SelfMade::instance(), singleton.get());
    EXPECT_EQ(VelmarManager::instance.get(), &*manager);

    DestroyNow(singleton->node());
    // existing() reports the loss without creating anything, whereas instance() on the next line
    // makes a new one.
    EXPECT_EQ(SelfMade::existing(), nullptr);
    EXPECT_TRUE(SelfMade::instance().isRunning());
}

TEST(VMTGameRoot, ABareRootStandsInUntilTheGameBringsOne) {
    Testing::ToolkitDriver game;
    game.WriteSettings("FrameRateSettings", R"({"defaultFPS": 45})");
    // Called before a scene is loaded; the bare root is expected once Loading has loaded.
    VMTGameRoot::EnsureAfterFirstScene();
    SceneLoader::Load(SceneLoader::Register("Loading", [](Node&) {}));
    const Ref bare = VMTGameRoot::instance;
    EXPECT_EQ(bare->node().name, "VMTGameRoot");
    EXPECT_EQ(Time::targetFrameRate(), 45);

    // The stored 30 wins over the configured 45 once the new root is in place.
    Preferences::SetInt("defaultFPSSet", 30);
    SceneLoader::Load(SceneLoader::Register(
        "Main", [](Node& scene) { scene.AddChild("Game").Add<VMTGameRoot>(); }));
    EXPECT_EQ(VMTGameRoot::instance->node().name, "Game");
    // The bare root gives up its role but is not destroyed.
    EXPECT_TRUE(bare);
    EXPECT_EQ(Time::targetFrameRate(), 30);

    // With the default switched off, Init leaves the current 90 alone in spite of the stored 30.
    FrameRate::config().defaultFPSEnabled = false;
    Time::setTargetFrameRate(90);
    FrameRate::Init();
    EXPECT_EQ(Time::targetFrameRate(), 90);
}

}  // namespace
}  // namespace VelmarTools
