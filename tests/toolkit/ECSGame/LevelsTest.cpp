/*
 * Runs the levels and the location view inside a simulated game and compares what they report with
 * written-out expectations. The tests call operations on levels(), and use Step() where a frame
 * must pass before an ending condition or the view takes effect. Results are read from the state,
 * the index and the notices lists, whose order matters. Audience writes to the same list as the
 * levels, so one sequence holds the events of both.
 */
#include <climits>

#include "StateDriver.h"
#include "engine/host/App.h"
#include "toolkit/ECSGame/locations/LocationSettings.h"

namespace VelmarTools::ECSGame {
namespace {

using enum Level::State;
using testing::ElementsAre;

struct Audience : Component, ILocationPlay, ILocationLeave {
    void OnLocationPlay() override { StateDriver::levels().notices.push_back("play"); }
    void OnLocationLeave() override { StateDriver::levels().notices.push_back("leave"); }
};

TEST(Levels, TakeOnlyTheAllowedTransitions) {
    using L = WinnableLocationsController;
    const struct {
        void (L::*operation)();
        // Each text is the state after the call, a plus, levelsPlayed(), then the notices: DoWin
        // from inMenu gives "win+1 win". The column is picked by int(from), so the order must
        // match the enum, as must that of names.
        std::array<const char*, 4> results;  // From inMenu, playing, win and lose.
    } cases[] = {
        {&L::Play, {"playing+0 play", "playing+0", "win+0", "lose+0"}},
        {&L::DoWin, {"win+1 win", "win+1 win", "win+1 win", "win+1 win"}},
        {&L::DoLose, {"inMenu+0", "lose+1 lose", "win+0", "lose+0"}},
        {&L::ContinueAfterLose, {"inMenu+0", "playing+0", "win+0", "playing+0"}},
        {&L::GoToMenu, {"inMenu+0", "inMenu+0 leave", "inMenu+0 leave", "inMenu+0 leave"}},
    };
    constexpr std::array names{"inMenu", "playing", "win", "lose"};
    StateDriver game([](Node& scene, SampleRoot&) {
        scene.AddChild("Shown").Add<Audience>();
        // An inactive listener must stay silent; if it were told too, Play from inMenu would end
        // in "play play".
        scene.AddChild("Hidden").Add<Audience>().node().SetActive(false);
    });
    SampleLevels& levels = game.levels();
    for (const auto& [operation, results] : cases) {
        for (const auto from : {inMenu, playing, win, lose}) {
            // Writes the starting state straight into the component, so no case depends on what
            // the previous operation left behind.
            ECSUtils::SetComponentData(ECSUtils::GetSingleEntity<Level>(), Level{from, 0});
            levels.notices.clear();
            (levels.*operation)();
            auto result = fmt::format("{}+{}", names[int(levels.state())], levels.levelsPlayed());
            for (const auto& notice : levels.notices) result += " " + notice;
            EXPECT_EQ(result, results[int(from)]);
        }
    }
}

TEST(Levels, EndByTheirConditionsAndOnlyThenAdvance) {
    StateDriver game;
    SampleLevels& levels = game.levels();
    // Both conditions already hold in the menu, yet the level ends only once it is being played,
    // and then losing takes precedence over winning.
    levels.outcome = {.win = true, .lose = true};
    game.Step();
    levels.Play();
    EXPECT_FALSE(levels.ChangeLocation());
    game.Step();
    EXPECT_EQ(levels.state(), lose);

    levels.outcome.lose = false;
    levels.ContinueAfterLose();
    game.Step();
    EXPECT_TRUE(levels.ChangeLocation());
    levels.RestartLocation();
    EXPECT_THAT(levels.notices, ElementsAre("set 0", "lose", "win", "set 1", "changed 1", "set 1"));
}

TEST(Levels, RepeatInAFixedOrderAndSurviveAnyIndex) {
    StateDriver game;
    SampleLevels& levels = game.levels();
    game.view().SetLevels(7);
    std::vector<int> order;
    for (int ind = 5; ind < 13; ++ind) order.push_back(levels.GetPrefabInd(ind));
    // Indexes 5 and 6 lie within the 7 prefabs and map to themselves; 7 to 12 are past the end and
    // repeat earlier prefabs in an order that has to stay the same.
    EXPECT_THAT(order, ElementsAre(5, 6, 4, 2, 6, 2, 3, 6));

    for (const int count : {7, 0}) {
        game.view().SetLevels(count);
        for (const int ind : {INT_MIN, -1, INT_MAX}) {
            levels.SetLocation(ind);
            game.Step();
            // Of the six pairs, just INT_MAX with 7 prefabs shows a location; negative indexes and
            // an empty list show none.
            EXPECT_EQ(bool(game.view().currLocationView()), count > 0 && ind > 0);
        }
    }
    // The index is still INT_MAX here. ChangeLocation needs the win first, and must then keep the
    // index, as adding one would overflow.
    levels.DoWin();
    levels.ChangeLocation();
    EXPECT_EQ(levels.currLocationInd(), INT_MAX);
}

TEST(Locations, StopAtTheEndUnlessTheyLoop) {
    struct Places : LocationsController {
        int count = 3;
        bool loops = false;
        int locationsCount() const override { return count; }
        bool loop() const override { return loops; }
        // In Develop mode InitDefault starts at this index, so one change reaches the last index,
        // 2, and the next is refused.
        int debugLocation() const override { return 1; }
        bool canChangePrivate() const override { return true; }
    };
    StateDriver game;
    ECSUtils::RemoveEntity(ECSUtils::GetSingleEntity<LocationsData>());
    App::setMode(AppMode::Develop);
    Places places;
    places.InitDefault();
    EXPECT_TRUE(places.ChangeLocation());
    EXPECT_FALSE(places.ChangeLocation());
    EXPECT_EQ(places.currLocationInd(), 2);

    // With looping, the change that was refused at index 2 goes round to source index 0. With no
    // locations at all the source index is -1.
    places.loops = true;
    EXPECT_TRUE(places.ChangeLocation());
    EXPECT_EQ(places.currSourceLocationInd(), 0);
    places.count = 0;
    EXPECT_EQ(places.currSourceLocationInd(), -1);
}

TEST(LocationsView, FollowsTheIndexWithOneCopyAtATime) {
    StateDriver game;
    SampleLevelsView& view = game.view();
    game.Step();
    const Ref<LevelView> first = view.shownLocationView;
    EXPECT_EQ(first->node().path(), "Levels/A");

    game.levels().DoWin();
    game.Step(3);
    game.levels().ChangeLocation();
    game.Step();
    // The old copy is destroyed rather than hidden, and a Ref to a destroyed object tests false.
    EXPECT_FALSE(first);
    EXPECT_EQ(view.shownLocationView->node().name, "B");
    EXPECT_EQ(view.LocationName(), "LEVEL 2");

    game.levels().HideLocations();
    game.Step();
    EXPECT_TRUE(view.node().children().empty());

    game.root().ResetWorld();
    game.Step();
    EXPECT_EQ(view.shownLocationView->node().name, "A");
    EXPECT_THAT(view.notices, ElementsAre("offer", "changed 1", "changed -1"));
}

TEST(LocationsView, SwitchesSceneLocationsAndTheirSettings) {
    struct Weather : LocationSettings<Weather> {};
    struct Storm : Weather {};
    StateDriver game([](Node& scene, SampleRoot&) {
        auto& view = *scene.FindInChildren<SampleLevelsView>(Inactive::Include);
        view.mode = LocationsView::Mode::showHideScenePrefabs;
        Node &calm = view.node().AddChild("Calm"), &wild = view.node().AddChild("Wild"),
             &odd = view.node().AddChild("Odd");
        calm.AddChild("Settings").Add<Weather>().node().SetActive(false);
        wild.Add<Storm>();
        odd.Add<Weather>();
        odd.Add<Weather>();
        view.setLocations({calm.Add<LevelView>(), wild.Add<LevelView>(), odd.Add<LevelView>()});
    });
    // Gives the view a frame to follow the index, then lists the active children. In this mode the
    // locations stay in the scene and are switched on and off.
    const auto shown = [&] {
        game.Step();
        Texts names;
        for (const Node* child : game.view().node().children()) {
            if (child->active()) names.push_back(child->name);
        }
        return names;
    };
    EXPECT_THAT(shown(), ElementsAre("Calm"));
    EXPECT_EQ(Weather::instance()->node().path(), "Levels/Calm/Settings");
    game.levels().SetLocation(1);
    EXPECT_THAT(shown(), ElementsAre("Wild"));
    // Storm derives from Weather, yet it is not accepted as the Weather instance.
    EXPECT_FALSE(Weather::instance());
    game.levels().SetLocation(2);
    // Two Weather components in one location are ambiguous, so asking for the instance throws.
    EXPECT_THROW(Weather::instance(), std::logic_error);
    game.levels().HideLocations();
    EXPECT_THAT(shown(), ElementsAre());
    EXPECT_EQ(game.view().LocationName(), "");
}

}  // namespace
}  // namespace VelmarTools::ECSGame
