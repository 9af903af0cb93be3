/*
 * Checks that a skin setter passes the skin of its source on to its target. On the first frame it
 * shows the source's current skin, after that each skin the source announces, until the setter is
 * destroyed.
 */
#include "toolkit/skins/CharacterSkinSetter.h"

#include <gtest/gtest.h>

#include "engine/core/Event.h"
#include "support/SceneDriver.h"

namespace DiZador {
namespace {

using namespace Engine;

struct Source : Object, ISkinController {
    Event<std::int64_t> activated;

    void Subscribe(Object& owner, SkinHandler action) override {
        activated.Subscribe(owner, action);
    }
    void Unsubscribe(const Object& owner) override { activated.Unsubscribe(owner); }
    void InvokeSkinActivated(std::int64_t id) override { activated.Raise(id); }
    std::int64_t GetSkinId() override { return 7; }
};

struct Target : Component, ISkinSettable {
    std::vector<std::int64_t> shown;

    void SetSkin(std::int64_t id) override { shown.push_back(id); }
};

struct Setter : CharacterSkinSetter {
    Ref<Source> source;

    Object* controller() const override { return source.get(); }
};

TEST(CharacterSkinSetter, FollowsItsSourceFromItsFirstFrameUntilItIsDestroyed) {
    Testing::SceneDriver game;
    Source source;
    Node& hand = Node::Create("Hand");
    auto& target = hand.Add<Target>();
    auto& setter = hand.Add<Setter>();
    setter.source = source;
    setter.skin = target;
    // One setter without a source and one without a target: both must get through the frame
    // without effect.
    hand.Add<CharacterSkinSetter>().skin = target;
    hand.Add<Setter>().source = source;

    game.Step();
    source.InvokeSkinActivated(8);
    DestroyNow(setter);
    source.InvokeSkinActivated(9);
    EXPECT_EQ(target.shown, (std::vector<std::int64_t>{7, 8}));
    // The setter that has a source but no target is still alive here, so it must not have
    // subscribed at all.
    EXPECT_FALSE(source.activated.hasListeners());
}

}  // namespace
}  // namespace DiZador
