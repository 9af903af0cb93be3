/*
 * Tests how event subscriptions end, and what listeners may do to the event while it is being
 * raised.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include "support/SceneDriver.h"

namespace Engine {
namespace {

TEST(Event, SubscriptionsEndWithTheirOwnerOrOnRequest) {
    struct Sum : Object {
        void Add(int value) { total += value; }
        void AddTwice(int value) { total += 2 * value; }
        int total = 0;
    } sum;
    Event<int> event;
    auto owner = std::make_unique<Object>();
    event.Subscribe(*owner, [&](int) { sum.total += 100; });
    event.Subscribe(sum, &Sum::Add);
    event.Subscribe(sum, &Sum::AddTwice);
    // The three listeners add 100, 1 and 2.
    event.Raise(1);
    EXPECT_EQ(sum.total, 103);

    // The listener goes with its owner. With AddTwice unsubscribed as well, only Add is left, so
    // 103 becomes 104.
    owner.reset();
    event.Unsubscribe(sum, &Sum::AddTwice);
    event.Raise(1);
    EXPECT_EQ(sum.total, 104);
}

TEST(Event, ListenersMayThrowAndChangeOrDestroyTheEvent) {
    Testing::SceneDriver driver;
    Object owner;
    auto event = std::make_unique<Event<>>();
    std::string calls;
    Subscription second{};
    // Removes the second listener, adds another, destroys the event and throws, all within one
    // Raise. The third must still run, while the added one does not join the round in progress.
    event->Subscribe(owner, [&] {
        event->Unsubscribe(second);
        event->Subscribe(owner, [&] { calls += "added "; });
        event.reset();
        throw std::runtime_error("oops");
    });
    second = event->Subscribe(owner, [&] { calls += "second "; });
    event->Subscribe(owner, [&] { calls += "third"; });
    event->Raise();
    EXPECT_EQ(calls, "third");
    EXPECT_EQ(driver.log.TakeErrors("oops"), 1);
}

}  // namespace
}  // namespace Engine
