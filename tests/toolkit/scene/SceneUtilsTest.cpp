/*
 * Checks the scene helpers on a small tree, A with children B and D, and C under B. The tests
 * differ mainly in which nodes a helper takes in: inactive ones, templates, destroyed ones.
 * Several collect names in seen, so that one string proves both the selection and the order.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "support/SceneDriver.h"
#include "toolkit/collections/Editing.h"
#include "toolkit/scene/EngineUtils.h"
#include "toolkit/scene/Hierarchy.h"
#include "toolkit/scene/SafeSetters.h"
#include "toolkit/scene/SceneSearch.h"

namespace VelmarTools::Utils {
namespace {

struct Marker : Component {
    Action destroyed;

    void OnDestroy() override {
        if (destroyed) destroyed();
    }
};

struct SceneUtils : testing::Test {
    // Declared before game and so destroyed after it: a callback run while the game is torn down
    // can still append here.
    std::string seen;
    Testing::SceneDriver game;
    Node& a = Node::Create("A");
    Node& b = a.AddChild("B");
    Node& c = b.AddChild("C");
    Node& d = a.AddChild("D");
};

TEST_F(SceneUtils, WalksGoDepthFirstAndDestructionBackwards) {
    EXPECT_EQ(FullName(c), "A.B.C");
    EXPECT_EQ(GetChild(a, "C"), nullptr);
    b.SetActive(false);
    a.KeepAcrossScenes();
    const auto note = [&](Node& node) { seen += node.name; };
    // Before the load nothing is visited. Afterwards the walk gives ABCD, with the inactive B and
    // C and the kept root included; destroying the children last first then adds db.
    EXPECT_FALSE(AssetsIterator::IterateOpenedScene(note));
    SceneLoader::Load(SceneLoader::Register("Main", [](Node&) {}));
    EXPECT_TRUE(AssetsIterator::IterateOpenedScene(note));

    b.SetActive(true);
    b.Add<Marker>().destroyed = [&] { seen += 'b'; };
    d.Add<Marker>().destroyed = [&] { seen += 'd'; };
    DestroyChildrenImmediate(a);
    EXPECT_EQ(seen, "ABCDdb");
}

TEST_F(SceneUtils, SearchesDifferInWhatTheyLeaveOut) {
    for (Node* node : {&c, &d, &Node::CreateTemplate("T"), &Node::Create("New Game Object")}) {
        node->Add<Marker>();
    }
    b.SetActive(false);
    EXPECT_EQ(GetAllEnabledRootTransformsOnScene(), std::vector{&a});
    EXPECT_EQ(GetInterfacesInChildren<Marker>(a).size(), 1U);
    EXPECT_EQ(FindSceneObjectsWithInactive<Marker>().size(), 4U);
    // D is destroyed during the visit to C and is therefore passed over. N comes before T although
    // the template was created first.
    IterateSceneObjectsWithInactive<Marker>([&](Marker& marker) {
        seen += marker.node().name.front();
        if (&marker.node() == &c) DestroyNow(d);
    });
    EXPECT_EQ(seen, "CNT");
}

TEST_F(SceneUtils, ADestroyedTargetIsSkippedButIsNotNull) {
    const Ref label = b.Add<Label>();
    const Ref fill = d.Add<Image>();
    ShowProgressbar(3, 10, label, fill);
    EXPECT_EQ(label->text(), "3/10");
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.3f);

    DestroyNow(b);
    SetActiveSafe(label, true);
    Safe(label, [](Label&) { FAIL(); });
    // A maximum of 0 must give an empty bar instead of a division by zero, and the destroyed label
    // must not stop the fill from being set.
    ShowProgressbar(0, 0, label, fill);
    EXPECT_EQ(fill->fillAmount, 0);

    std::vector<Ref<Label>> labels{label, nullptr};
    // Only the null entry goes; the reference to the destroyed label stays.
    RemoveNulls(labels);
    EXPECT_EQ(labels.size(), 1U);
}

TEST_F(SceneUtils, BoundsCoverTheNodeAndItsActiveRenderers) {
    c.Add<MeshRenderer>().mesh = Mesh::Quad(Rect{1, 1, 2, 1});
    d.Add<MeshRenderer>().mesh = Mesh::Quad(Rect{-9, -9, 1, 1});
    d.SetActive(false);
    b.setLocalScale(2);
    // C's quad spans 1 to 3 by 1 to 2, which B doubles to 2 to 6 by 2 to 4. A's own position pulls
    // the minimum to 0, and the inactive D adds nothing.
    const Bounds bounds = GetBoundsWithChildren(a);
    EXPECT_EQ(bounds.min(), Vec3(0));
    EXPECT_EQ(bounds.max(), Vec3(6, 4, 0));
}

TEST_F(SceneUtils, TheScreensEdgeIsInside) {
    a.Add<Camera>().orthographicSize = 16;
    // Half the view's height is 16, so y = 16 lies exactly on the edge; the negative depth does
    // not matter.
    EXPECT_TRUE(IsInsideScreen({0, 16, -5}));
    EXPECT_FALSE(IsInsideScreen({9.1f, 0, 5}));
    Screen::setSize(500, 500);
    EXPECT_TRUE(IsHorizontal());
}

TEST_F(SceneUtils, AnAnimationsPoseShowsAtOnce) {
    const auto grow = std::make_shared<AnimationClip>(
        AnimationClip{"Grow", 2, false, [](Node& node, float t) { node.setLocalScale(t); }});
    auto& animator = a.Add<Animator>();
    animator.states = {{"Idle", nullptr}, {"Big", grow}, {"Again", grow}};
    // The time is a fraction of the clip: 0.25 of its length 2 gives t = 0.5.
    UpdateShownAnimation("Big", 0.25f, animator);
    EXPECT_EQ(a.localScale(), Vec3(0.5f));
    EXPECT_EQ(GetClipsDict(animator).size(), 1U);

    // Two states may share one clip, but a copy is a second clip with the same name, which throws.
    animator.states[0].clip = std::make_shared<AnimationClip>(*grow);
    EXPECT_THROW(GetClipsDict(animator), std::invalid_argument);
}

}  // namespace
}  // namespace VelmarTools::Utils
