/*
 * Follows components through their life by letting probes write each step into one shared trace,
 * which the tests compare with the expected order. A probe can also act within a chosen step, to
 * add, destroy or throw in the middle of a frame. Most tests build nodes, step the driver, then
 * take the trace, which empties it for the next check. The rest cover physics time, copied trees,
 * reparenting and scene loading.
 */
#include "engine/scene/Scene.h"

#include <gmock/gmock.h>

#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneLoader.h"
#include "support/SceneDriver.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Trace = std::vector<std::string>;

/// Writes its steps into a trace, and runs `action` in the step named by `when`.
struct Probe : Component {
    explicit Probe(Trace& trace, std::string when = "", std::function<void(Probe&)> action = {})
        : trace(&trace), when(std::move(when)), action(std::move(action)) {}

    void Note(const std::string& step) {
        // Written before the action runs, so that a step which throws or destroys its own node is
        // still in the trace.
        trace->push_back(node().name + " " + step);
        if (step == when) action(*this);
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    Trace* trace;
    std::string when;
    std::function<void(Probe&)> action;
};

struct SceneTest : testing::Test {
    Trace Take() { return std::exchange(trace, {}); }

    // Declared before the driver and so destroyed after it: a probe that notes a step while the
    // driver goes down still has its trace.
    Trace trace;
    Testing::SceneDriver driver;
};

TEST_F(SceneTest, StepsRunInTreeOrderOnceTheTreeIsInTheScene) {
    Node& a = Node::CreateTemplate("a");
    // The child gets its probe first, so the order expected below can only come from the tree, not
    // from the order of adding.
    a.AddChild("b").Add<Probe>(trace);
    a.Add<Probe>(trace);
    driver.Step();
    EXPECT_THAT(Take(), IsEmpty());

    // Without a parent the template's tree becomes part of the scene, and its steps begin.
    a.SetParent(nullptr);
    driver.Step();
    EXPECT_THAT(Take(), ElementsAre("a create", "b create", "a enable", "b enable", "a first",
                                    "b first", "a frame", "b frame", "a late", "b late"));
    // Both calls act at once, without a frame between them, and neither "create" nor "first" comes
    // a second time.
    a.SetActive(false);
    a.SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("a disable", "b disable", "a enable", "b enable"));
}

TEST_F(SceneTest, AComponentMadeInMidFrameStartsInThatFrame) {
    Node::Create("a").Add<Probe>(trace, "frame",
                                 [&](Probe& self) { self.node().AddChild("b").Add<Probe>(trace); });
    // Drops the "create" and "enable" of a, which ran as soon as the probe was added.
    Take();
    driver.Step();
    // The new node gets its "first" and "late" in this frame, but no "frame" until the next.
    EXPECT_THAT(Take(), ElementsAre("a first", "a frame", "b create", "b enable", "b first",
                                    "a late", "b late"));
}

TEST_F(SceneTest, ANodeDestroyedWhileCreatedIsNeverEnabled) {
    Node::Create("a").Add<Probe>(trace, "create", [](Probe& self) { Destroy(self.node()); });
    driver.Step();
    // There is no "disable" either, as the node was never enabled.
    EXPECT_THAT(Take(), ElementsAre("a create", "a destroy"));
}

TEST_F(SceneTest, AnyStepMayDestroyItsOwnTreeAtOnce) {
    for (const char* step : {"create", "enable", "first", "frame", "late", "disable", "destroy"}) {
        SCOPED_TRACE(step);
        const Ref root = Node::Create("root");
        const Ref probe = root->AddChild("a").Add<Probe>(
            trace, step, [](Probe& self) { DestroyNow(self.node().root()); });
        driver.Step();
        // The steps "disable" and "destroy" do not come by themselves, so for them the tree is
        // still there and this sets them off. In the other rounds the probe is already gone.
        if (probe) Destroy(probe->node());
        driver.Step();
        EXPECT_FALSE(root);
        EXPECT_THROW(probe->Note("late"), MissingObjectError);
        // Once only, even when the tree is destroyed again from within its own "destroy".
        EXPECT_EQ(std::ranges::count(Take(), "a destroy"), 1);
    }
}

TEST_F(SceneTest, AThrowingStepIsLoggedAndTheFrameGoesOn) {
    Node::Create("a").Add<Probe>(trace, "frame", [](Probe&) { throw std::runtime_error("oops"); });
    Node::Create("b").Add<Probe>(trace);
    driver.Step();
    EXPECT_EQ(driver.log.TakeErrors("oops"), 1);
    // The node that threw in "frame" still gets its "late", and the node after it its "frame".
    EXPECT_THAT(trace, testing::IsSupersetOf({"b frame", "a late"}));
}

TEST_F(SceneTest, PhysicsStepsFollowScaledTime) {
    struct Counter : Component {
        void OnPhysicsStep() override { seconds += Time::deltaTime(); }
        float seconds = 0;
    };
    auto& counter = Node::Create("a").Add<Counter>();
    Time::setTimeScale(0.5f);
    driver.Wait(2);
    // Two seconds at half speed make one. The sum grows in whole physics steps, so it may be off
    // by one of them.
    EXPECT_NEAR(counter.seconds, 1, Time::physicsDeltaTime + 1e-4);
}

struct Linker : Component {
    void Ring() { ++rings; }
    std::vector<Ref<Node>> links;
    Event<> bell;
    int rings = 0;
};

TEST_F(SceneTest, ACopiedTreePointsAtItsOwnChildren) {
    Node& outside = Node::Create("outside");
    Node& original = Node::CreateTemplate("original");
    auto& linker = original.Add<Linker>();
    linker.links = {original.AddChild("child"), outside};
    linker.bell.Bind(linker, &Linker::Ring);
    // The same method is bound and subscribed, to tell the two apart: a copy takes over what is
    // bound, aimed at itself, but not what is subscribed.
    linker.bell.Subscribe(linker, &Linker::Ring);

    Linker& copy = Instantiate(linker, &outside);
    EXPECT_EQ(copy.links[0], copy.node().FindChild("child"));
    // A link that leads out of the copied tree keeps its target, even though that is now the
    // parent of the copy.
    EXPECT_EQ(copy.links[1], &outside);
    EXPECT_EQ(linker.links[0], original.FindChild("child"));
    copy.bell.Raise();
    // A copied subscription would have rung the original, or the copy twice.
    EXPECT_EQ(copy.rings, 1);
    EXPECT_EQ(linker.rings, 0);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPose) {
    Node& parent = Node::Create("parent");
    parent.setLocalPosition({1, 2, 3});
    parent.setLocalEuler({20, 30, 90});
    parent.setLocalScale(2);
    Node& child = Node::Create("child");
    child.setPosition({5, 0, 0});
    child.SetParent(&parent);
    EXPECT_LT(glm::distance(child.position(), Vec3(5, 0, 0)), 1e-4);
    EXPECT_LT(AngleBetween(child.rotation(), noRotation), 0.1);
    // Exact, since the parent's scale of 2 is undone by a local scale of 0.5 without rounding.
    EXPECT_EQ(child.worldScale(), Vec3(1));
    EXPECT_LT(glm::distance(parent.euler(), Vec3(20, 30, 90)), 1e-3);

    parent.setPosition({2, 2, 3});
    EXPECT_NEAR(child.position().x, 6, 1e-4);
    // A node cannot go under its own child, as that would close the tree into a ring.
    EXPECT_THROW(parent.SetParent(&child), std::logic_error);
}

TEST_F(SceneTest, LoadingASceneSparesWhatIsKept) {
    const Ref kept = Node::Create("kept");
    const Ref dropped = Node::Create("dropped");
    // Called on a child, this keeps the whole tree above it as well.
    kept->AddChild("child").KeepAcrossScenes();
    SceneLoader::onSceneLoaded().Subscribe(*kept, [&](const auto& name) { trace.push_back(name); });
    SceneLoader::LoadAsync(SceneLoader::Register(
        "Next", [&](Node& holder) { holder.AddChild("a").Add<Probe>(trace); }));
    // LoadAsync leaves the old scene in place until the next step.
    EXPECT_TRUE(dropped);

    driver.Step();
    EXPECT_TRUE(kept);
    EXPECT_FALSE(dropped);
    // The event comes after the new nodes are created and enabled but before their first frame.
    EXPECT_THAT(Take(),
                ElementsAre("a create", "a enable", "Next", "a first", "a frame", "a late"));
}

}  // namespace
}  // namespace Engine
