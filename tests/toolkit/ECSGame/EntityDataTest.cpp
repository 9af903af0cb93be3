/*
 * Checks the entity functions and the parts built on them: lookups of single entities, changes
 * made from inside callbacks, texts and clones, ids across a relaunch, and the forwarding of view
 * updates. Each test first makes a StateDriver, whose world the free functions then work on.
 */
#include "StateDriver.h"
#include "toolkit/ECSGame/data/EntityView.h"

namespace VelmarTools::ECSGame {
namespace {

using namespace ECSUtils;
using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(ECSUtils, NeverPicksOneOfSeveralSingleEntities) {
    StateDriver game;
    EXPECT_THAT(
        [] { GetSingleEntity<Id>(); },
        ThrowsMessage<EntityError>(StrEq("GetSingleEntity<Id>() failed, its 0 entities actually")));
    // The flag forgives a missing entity, with a null or default result, but not a second one, as
    // the last check shows.
    EXPECT_FALSE(GetSingleEntity<Id>(true));
    EXPECT_EQ(GetSingleComponentData<Id>(true).id, 0);

    CreateEntity(Id{4});
    EXPECT_EQ(GetSingleComponentData<Id>().id, 4);
    CreateEntity(Id{5});
    EXPECT_THAT([] { GetSingleEntity<Id>(true); },
                ThrowsMessage<EntityError>(testing::HasSubstr("its 2 entities")));
}

TEST(ECSUtils, CallbacksMayChangeTheWorld) {
    StateDriver game;
    const Entity first = CreateEntity(Id{1}), second = CreateEntity(Id{2}, DurableProcess{});
    // The callback works on a copy that is written back afterwards, so the 9 set meanwhile is lost
    // and the 1 returns.
    ModifyComponent<Id>(first, [&](Id&) { SetComponentData(first, Id{9}); });
    EXPECT_EQ(GetComponentData<Id>(first).id, 1);

    std::vector<Entity> visited;
    ForEachEntityWith<Id>([&](Entity entity) {
        visited.push_back(entity);
        EXPECT_TRUE(TryRemoveComponent<Id>(entity));
        // The new entities have an Id as well. If the loop visited them, it would never end.
        CreateEntity(Id{});
    });
    EXPECT_THAT(visited, ElementsAre(first, second));

    Id id{7};
    EXPECT_FALSE(TryGet(first, id));
    // A failed TryGet also resets the output, so the 7 does not survive.
    EXPECT_EQ(id.id, 0);
    EXPECT_FALSE(TryRemoveComponent<Id>(first));
    EXPECT_THROW(GetComponentData<Id>(first), EntityError);
}

TEST(ECSUtils, TextsAndClonesAreIndependentAndComplete) {
    StateDriver game;
    const std::string longText = std::string(250, 'x') + "é🧵";
    const Entity source = CreateEntity(Id{3});
    SetString(source, longText);
    // Counted in UTF-16 units: 250 for the x's, 1 for the accented letter and 2 for the emoji.
    EXPECT_EQ(GetBuffer<StringChar>(source).size(), 253);

    const Entity copy = Clone(source);
    // Changing the source after the cloning would show through in the copy if they shared their
    // data.
    SetString(source, "");
    SetComponentData(source, TypeOf<Id>(), Value::Of(Id{8}));
    EXPECT_EQ(GetString(source), "");
    EXPECT_EQ(GetString(copy), longText);
    EXPECT_EQ(GetComponentData(copy, TypeOf<Id>()).As<Id>().id, 3);
    EXPECT_EQ(GetComponentData<Id>(source).id, 8);
    EXPECT_FALSE(Clone({}));
}

TEST(Ids, AreNeverReusedAndFindTheirEntityAfterALoad) {
    StateDriver game;
    EXPECT_FALSE(IdsController::e());
    CreateEntity(IdsController::CreateId());
    SetString(CreateEntity(IdsController::CreateId()), "second");
    IdsController::RemoveEntity(1);
    // No entity has this id, and removing it must do no harm.
    IdsController::RemoveEntity(77);

    game.Relaunch();
    EXPECT_FALSE(IdsController::GetEntity(1));
    EXPECT_EQ(GetString(IdsController::GetEntity(2)), "second");
    // Id 1 is free again, yet the next is 3: the counter is saved with the world.
    EXPECT_EQ(IdsController::CreateId().id, 3);
    EXPECT_EQ(IdsUtils::GetId(PlayerController::entity()), -1);
    EXPECT_EQ(IdsUtils::GetId({}), -1);
}

TEST(EntityView, ForwardsToThePartsThatItsNodeHadAtCreation) {
    struct Part : Component, IEntityView, IEntityLateUpdateView {
        std::vector<Entity> shown, shownLate;
        void UpdateView(Entity entity) override { shown.push_back(entity); }
        void LateUpdateView(Entity entity) override { shownLate.push_back(entity); }
    };
    StateDriver game;
    Node& node = Node::Create("View");
    Part& early = node.Add<Part>();
    auto& view = node.Add<EntityView>();
    // Added after the view, which has already gathered its parts, so this one is never called.
    Part& late = node.Add<Part>();

    const Entity a = CreateEntity(), b = CreateEntity();
    view.UpdateView(a);
    view.LateUpdateView(b);
    EXPECT_THAT(early.shown, ElementsAre(a));
    EXPECT_THAT(early.shownLate, ElementsAre(b));
    EXPECT_TRUE(late.shown.empty());
    // The late update with `b` leaves the view's own entity alone.
    EXPECT_EQ(view.e(), a);
}

}  // namespace
}  // namespace VelmarTools::ECSGame
