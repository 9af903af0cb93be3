/*
 * Tests the entity store: queries by component, buffers, and the errors for absent things.
 */
#include "engine/entities/EntityStore.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

struct Health {
    int points = 0;
};
struct Item {
    int kind = 0;
};

TEST(EntityStore, QueriesKeepTheOrderOfCreation) {
    EntityStore store;
    const Entity a = store.Create(), b = store.Create(), c = store.Create();
    // Added in reverse, so the expected order can only come from creation.
    for (Entity entity : {c, b, a}) store.Add(entity, Health{1});
    store.AddBuffer<Item>(c).push_back({4});
    store.Destroy(b);
    // Created after b is gone, d must come last and must not bring b's handle back to life.
    const Entity d = store.Create();
    store.Add<Health>(d);

    EXPECT_THAT(store.With<Health>(), testing::ElementsAre(a, c, d));
    EXPECT_THAT((store.With<Health, Item>()), testing::ElementsAre(c));
    EXPECT_EQ(store.GetBuffer<Item>(c).at(0).kind, 4);
    EXPECT_FALSE(store.Exists(b));
}

TEST(EntityStore, WhatIsNotThereIsAnError) {
    EntityStore store;
    const Entity entity = store.Create();
    store.Add(entity, Health{1});
    // Adding a component twice replaces its value.
    store.Add(entity, Health{2});
    EXPECT_EQ(store.Get<Health>(entity).points, 2);
    store.Remove<Health>(entity);
    EXPECT_THROW(store.Get<Health>(entity), EntityError);
    EXPECT_THROW(store.Remove<Health>(entity), EntityError);
    // A default Entity stands for no created entity.
    EXPECT_THROW(store.Add<Health>(Entity()), EntityError);
}

}  // namespace
}  // namespace Engine
