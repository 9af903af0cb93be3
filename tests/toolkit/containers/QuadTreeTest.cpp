/*
 * Compares a quadtree of points with a plain search, then checks how it grows, reuses nodes,
 * refuses positions and walks its nodes. PointTree makes the stored item its own position and
 * exposes the root, so that tests can compare node addresses. The random comparison covers adding,
 * removing and querying together, while the other tests use a few chosen points.
 */
#include "toolkit/containers/QuadTree.h"

#include <gmock/gmock.h>

#include "engine/core/Random.h"
#include "engine/render/RenderSettings.h"
#include "support/SceneDriver.h"
#include "toolkit/collections/NewLists.h"

namespace VelmarTools {
namespace {

struct PointTree : QuadTree<Vec2> {
    PointTree() : QuadTree(1) {}
    using QuadTree::root;

    Vec2 GetPos(const Vec2& point) const override { return point; }
    bool Contains(const QuadTreeNode<Vec2>& node, const Vec2& point) const override {
        return node.Contains(point);
    }
};

TEST(QuadTree, AgreesWithASearchOfEveryPoint) {
    // The fixed seed repeats the same points in every run, so a failure can be reproduced.
    RandomGenerator random(3);
    const auto pointWithin = [&](float reach) {
        return Vec2{random.Range(-reach, reach), random.Range(-reach, reach)};
    };
    PointTree tree;
    std::vector<Vec2> points;
    for (int i = 0; i < 600; ++i) {
        // The reach widens from 1 to about 150, which makes the tree grow again and again. Every
        // fiftieth point has x = 0 and climbs as far as y = 550, well beyond the others.
        const Vec2 point = i % 50 == 0 ? Vec2(0, i) : pointWithin(1 + static_cast<float>(i) / 4);
        tree.Add(point);
        // Every third point is removed straight after it was added, which leaves 400 of the 600 to
        // be found.
        if (i % 3 == 0) {
            tree.Remove(point);
        } else {
            points.push_back(point);
        }
    }

    // The tree promises no order for its results. Sorting both sides by x and then y makes equal
    // sets compare as equal lists.
    const auto byX = [](Vec2 a, Vec2 b) { return std::pair(a.x, a.y) < std::pair(b.x, b.y); };
    std::ranges::sort(points, byX);
    for (int query = 0; query < 100; ++query) {
        const Vec2 center = pointWithin(100);
        const auto radius = static_cast<float>(query * 2);
        auto found = Utils::ToList(tree.GetCloseItems(center, radius));
        std::ranges::sort(found, byX);
        EXPECT_EQ(found, Utils::Filter(points, [&](Vec2 p) {
                      // The comparison is strict, so a point exactly on the circle is left out and
                      // the first query, with radius 0, finds nothing.
                      return SqrLength(p - center) < radius * radius;
                  }));
    }
}

TEST(QuadTree, GrowsTowardAnItemAndRecyclesItsNodes) {
    PointTree tree;
    tree.Add({3, -5});
    const QuadTreeNode<Vec2>* first = tree.root.get();
    EXPECT_FLOAT_EQ(first->halfWidth, 13.85f);
    tree.Add({20, -1});
    // The point (20, -1) lies right of the centre and below it, so the root grows that way. The
    // new centre is the old square's lower right corner, and the old root lives on as the upper
    // left child, which keeps the pointer valid.
    EXPECT_EQ(tree.root->center, Vec2(first->halfWidth, -first->halfWidth));
    EXPECT_EQ(tree.root->xY().get(), first);

    for (int round = 0; round < 50; ++round) {
        // Clear has to hand its nodes back for the next Add to take, so that the total does not
        // grow with the rounds.
        tree.Clear();
        tree.Add({3, -5});
    }
    EXPECT_EQ(tree.nodesPool.totalItemsCount(), 100);
    EXPECT_EQ(Utils::ToList(tree.root->GetAllItems()), std::vector{Vec2(3, -5)});
}

TEST(QuadTree, RefusesPositionsThatNoSquareHolds) {
    PointTree tree;
    tree.Add({1, 1});
    // NaN and infinity fit in no square. The largest float is finite but refused as well, since a
    // square that doubles its way out there leaves the float range.
    for (const float x : {NAN, INFINITY, std::numeric_limits<float>::max()}) {
        EXPECT_THROW(tree.Add({0, x}), std::invalid_argument);
    }
}

TEST(QuadTree, WalksStopAtClosedNodes) {
    Testing::SceneDriver game;
    PointTree tree;
    tree.Add({0, 0});  // On the centre lines, so it stays in the root.
    tree.Add({1.5f, 1.5f});
    int closed = 0;
    std::vector<Vec2> items;
    tree.IteratePartialOpening([&](auto&) { ++closed; }, [&](Vec2 item) { items.push_back(item); },
                               [&](auto& node) { return &node == tree.root.get(); });
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(items, std::vector{Vec2(0, 0)});

    RenderSettings::current().debugLines = true;
    tree.DebugDraw(true, true, Utils::ToXZ, 1, Color::white, Color::red);
    EXPECT_EQ(Engine::DebugDraw::segments().size(), 4 * 4 + 2 * 3U);
}

}  // namespace
}  // namespace VelmarTools
