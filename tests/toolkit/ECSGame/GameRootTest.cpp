/*
 * Checks the game's root: the order and pace of its controllers, pausing, saving and loading, and
 * what it does when a controller or a save is broken. A setup function changes the root before the
 * game starts, and Relaunch applies it again to a new root that reads the save of the last one.
 * Probe records the calls it gets, so the tests can compare whole sequences.
 */
#include "StateDriver.h"
#include "engine/core/Time.h"
#include "engine/host/App.h"
#include "toolkit/ECSGame/locations/LocationsViewController.h"
#include "toolkit/ECSGame/save/Serialization.h"

namespace VelmarTools::ECSGame {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

class Probe : public Controller, public IOnSceneLoaded {
public:
    Texts calls;
    std::vector<float> deltas;
    int fixedSteps = 0;

    void InitDefault() override { calls.push_back("default"); }
    void OnInited() override { calls.push_back("inited"); }
    void OnSceneLoaded() override { calls.push_back("scene"); }
    void OnFixedUpdate(float) override { ++fixedSteps; }
    int updateEvery() const override { return 30; }
    // Moves the probe ahead of IdsController in the list, which the first test relies on.
    bool UpdatesBefore(const Controller& other) const override { return other.Is<IdsController>(); }

protected:
    void OnUpdate() override { deltas.push_back(deltaTime); }
};

template <class T>
void With(Node&, SampleRoot& root) {
    root.addControllers = [](ControllerList& list) { list.Add<T>(); };
}

Probe& probe() {
    return *GameRoot::Get<Probe>();
}

TEST(GameRoot, OrdersControllersByTheirDeclarationsAndFindsThemByBase) {
    StateDriver game(With<Probe>);
    Texts order;
    for (const auto& controller : game.root().controllers()) {
        order.push_back(ShortTypeName(typeid(*controller.get())));
    }
    EXPECT_THAT(order, ElementsAre("SampleLevels", "SampleMoneySkins", "SampleProgressSkins",
                                   "DurableProcessSystem", "PlayerController", "SampleMoney",
                                   "SampleTime", "Probe", "IdsController"));
    EXPECT_TRUE(GameRoot::Get<LocationsController>() == game.root().levels);
    EXPECT_TRUE(GameRoot::Get<SkinsController>() == game.root().progressSkins);
    // Asking for a type that no controller has gives null, not an error.
    EXPECT_FALSE(GameRoot::Get<LocationsView>());
    EXPECT_EQ(GameRoot::GetViewController<LocationsViewController>()->node().path(),
              "Root/ViewControllers/LocationsViewController");
}

TEST(GameRoot, StepsEachControllerAtItsPeriodUnlessPaused) {
    StateDriver game(With<Probe>);
    game.Step(61);
    // With a period of 30 frames, 61 frames give updates on frames 1, 31 and 61. The first has no
    // time behind it, and the others have 30 frames of 1/60 s.
    EXPECT_THAT(probe().deltas, ElementsAre(0, FloatNear(0.5f, 1e-4f), FloatNear(0.5f, 1e-4f)));

    game.root().paused = true;
    const float time = GameTime::time();
    const int fixedSteps = probe().fixedSteps;
    game.Step(60);
    EXPECT_EQ(probe().deltas.size(), 3);
    EXPECT_EQ(GameTime::time(), time);
    // Pausing stops the game's time but not the fixed steps: 60 frames are one second, or 50
    // steps, give or take one at the edges.
    EXPECT_NEAR(probe().fixedSteps - fixedSteps, 50, 1);

    game.root().setTimeSpeed(2);
    EXPECT_EQ(Time::timeScale(), 2);
}

TEST(GameRoot, LoadsASaveInPlaceOfDefaultsAndResetsWithTheSameControllers) {
    StateDriver game(With<Probe>);
    SceneLoader::Load(SceneLoader::Register("Empty", [](Node&) {}));
    EXPECT_THAT(probe().calls, ElementsAre("default", "inited", "scene"));
    EXPECT_TRUE(game.root().firstLaunch());
    game.money().AddMoney(70, true);

    game.Relaunch();
    game.Step(10);
    EXPECT_FALSE(game.root().firstLaunch());
    EXPECT_EQ(game.money().amount(), 70);

    game.root().onWorldInited.Subscribe(probe(), [] { probe().calls.push_back("event"); });
    game.root().ResetWorld();
    // The probe is new since the relaunch. It was inited without defaults, because a save was
    // loaded; the reset then adds defaults and a second init to the same probe, loads no scene,
    // and raises the event last.
    EXPECT_THAT(probe().calls, ElementsAre("inited", "scene", "default", "inited", "event"));
    EXPECT_TRUE(game.root().firstLaunch());
    EXPECT_EQ(game.money().amount(), 0);
    EXPECT_EQ(GameTime::time(), 0);
    game.Step();
    // The 0 comes from the first of the ten frames before the reset. The second delta is also
    // about 0, since the reset starts the period anew and does not count the frames before it.
    EXPECT_THAT(probe().deltas, ElementsAre(0, FloatNear(0, 1e-4f)));
}

TEST(GameRoot, SavesOnTheFirstFrameEveryMinuteAndInTheBackground) {
    StateDriver game;
    // Longer frames make the minute 600 frames instead of 3600.
    game.frameSeconds = 0.1f;
    game.Step();
    EXPECT_TRUE(GameRoot::SaveExists());
    game.Wait(59);
    EXPECT_EQ(game.root().saves, 1);
    game.Wait(2);
    EXPECT_EQ(game.root().saves, 2);

    game.money().AddMoney(5, true);
    game.VisitBackground();
    EXPECT_EQ(game.root().saves, 3);
    game.money().AddMoney(5, true);
    // Killing the game gives it no chance to save, so the second 5 is lost and the 5 from the
    // visit to the background remains.
    game.KillAndRelaunch();
    EXPECT_EQ(game.money().amount(), 5);
}

TEST(GameRoot, TheDebugSwitchesCountInDevelopBuildsOnly) {
    StateDriver game([](Node&, SampleRoot& root) {
        root.loadOnAwakeInDebug = root.saveOnPauseOrExitInDebug = false;
    });
    game.money().AddMoney(9, true);
    game.Relaunch();
    // Both switches are off, but outside develop mode they are ignored and the money is still
    // saved and loaded.
    EXPECT_EQ(game.money().amount(), 9);

    App::setMode(AppMode::Develop);
    game.Relaunch();
    game.Step();
    game.VisitBackground();
    EXPECT_TRUE(game.root().firstLaunch());
    EXPECT_EQ(game.root().saves, 0);
}

TEST(GameRoot, ManualRunsOnlyWhenStepped) {
    StateDriver game([](Node&, SampleRoot& root) { root.runningType = GameRunningType::Manual; });
    game.Step(5);
    EXPECT_EQ(GameTime::time(), 0);
    // The manual root has not set up its views yet, so the lookup throws.
    EXPECT_THROW(GameRoot::GetViewController<LocationsViewController>(), std::out_of_range);

    game.root().runningType = GameRunningType::Auto;
    // One second in steps of at most 0.3 makes three full steps and a rest of 0.1, which is the
    // last delta.
    game.root().RunGame(1, 0.3f);
    EXPECT_NEAR(GameTime::time(), 1, 1e-5);
    EXPECT_NEAR(GameTime::deltaTime(), 0.1, 1e-5);
    EXPECT_TRUE(game.root().ViewEnabled());
}

TEST(GameRoot, AFailingControllerStopsNeitherTheOthersNorTheAutosave) {
    struct Failing : Controller {
        // Claims a place before every other controller, so its exception comes before the clock
        // and the autosave have had their turn.
        bool UpdatesBefore(const Controller&) const override { return true; }
        void OnUpdate() override { throw std::runtime_error("stuck"); }
    };
    StateDriver game(With<Failing>);
    game.Step();
    EXPECT_EQ(game.log.TakeErrors("stuck"), 1);
    EXPECT_GT(game.root().clock->totalOnlineTime(), 0);
    EXPECT_TRUE(GameRoot::SaveExists());
}

template <class T>
void Lose() {
    // Needs exactly one such entity, which then stays in the world without its component.
    ECSUtils::RemoveComponent<T>(ECSUtils::GetSingleEntity<T>());
}
template <class T>
void Double() {
    ECSUtils::CreateEntity(T{});
}

TEST(GameRoot, ASaveThatLacksOrDoublesASingleEntityIsSetAsideOnce) {
    const std::vector<void (*)()> damages = {
        Lose<GameTimeData>,  Double<GameTimeData>,
        Lose<LocationsData>, Double<LocationsData>,
        Lose<Level>,         Lose<IsPlayer>,
        Double<IsPlayer>,    Lose<PlayerMoney>,
        Double<MoneySkin>,   [] { Double<Ids>(), Double<Ids>(); }};
    for (size_t i = 0; i < damages.size(); ++i) {
        SCOPED_TRACE(i);
        StateDriver game;
        game.money().AddMoney(10, true);
        damages[i]();
        // Leaving the game saves the damaged world, and the new launch finds it.
        game.Relaunch();
        EXPECT_EQ(game.log.TakeErrors("cannot be played"), 1);
        EXPECT_TRUE(game.root().firstLaunch());
        EXPECT_TRUE(std::filesystem::exists(game.dataFolder / "SaveWorld.dat.bad"));

        // The first frame saves the fresh world, so the next launch must load it without another
        // complaint.
        game.Step();
        game.Relaunch();
        EXPECT_FALSE(game.root().firstLaunch());
    }
}

TEST(GameRoot, AFaultOfTheSceneDoesNotCostTheSave) {
    struct NeedsAConfig : Controller {
        // Using a null Ref throws. This happens after a sound save was loaded, and must not be
        // taken for damage to the save.
        void OnInited() override { Ref<Node>()->SetActive(true); }
    };
    StateDriver game;
    game.money().AddMoney(10, true);
    game.setup = With<NeedsAConfig>;
    game.Relaunch();
    EXPECT_EQ(game.log.TakeErrors("Node"), 1);

    game.setup = {};
    game.Relaunch();
    EXPECT_EQ(game.money().amount(), 10);
}

}  // namespace
}  // namespace VelmarTools::ECSGame
