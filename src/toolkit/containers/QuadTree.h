#pragma once

#include <functional>
#include <stdexcept>

#include "engine/render/DebugDraw.h"
#include "toolkit/containers/Pool.h"
#include "toolkit/containers/QuadTreeNode.h"
#include "toolkit/debugging/DebugDrawUtils.h"
#include "toolkit/numbers/VectorUtils.h"

namespace VelmarTools {

/// Finds items near a point. It has no bounds: a larger root adopts the old one when an item falls
/// outside. A concrete tree supplies `GetPos` and `Contains`, and may bring its own node type,
/// which is constructed from the tree and `startNodeCapacity`.
template <class TItem, std::derived_from<QuadTreeNode<TItem>> TNode = QuadTreeNode<TItem>>
class QuadTree : public QuadTreeNode<TItem>::QuadTree {
    using TreeNode = QuadTreeNode<TItem>;

protected:
    int startNodeCapacity;
    std::unique_ptr<TNode> root;

public:
    Pool<std::unique_ptr<TNode>> nodesPool;

    explicit QuadTree(float minHalfWidth, int nodesPoolItemsCount = 100, int nodeCapacity = 2)
        : TreeNode::QuadTree(minHalfWidth),
          startNodeCapacity(nodeCapacity),
          nodesPool(nodesPoolItemsCount, [this] { return CreateNode(); }) {
        if (!(minHalfWidth > 0)) throw std::invalid_argument("A quadtree needs a smallest size");
    }

    /// Throws `std::invalid_argument` for a position that no finite square can hold.
    void Add(TItem item) {
        const Vec2 pos = this->GetPos(item);
        const float startHalfWidth =
            std::max(std::abs(pos.x), std::abs(pos.y)) * 1.97f + this->minHalfWidth() * 4;
        RequireRoom(Utils::IsSane(pos) && Utils::IsSane(startHalfWidth));
        if (!root) root = CreateNode({0, 0}, startHalfWidth);
        while (!this->Contains(*root, item)) {
            RequireRoom(Utils::IsSane(root->halfWidth * 2));
            root = CreateParent(std::move(root), pos);
        }
        root->Add(pos, std::move(item));
    }

    /// An item is found only while it has the position at which it was added.
    void Remove(const TItem& item) {
        if (root) root->Remove(this->GetPos(item), item);
    }

    /// The only time that nodes go back to the pool.
    void Clear() {
        if (root) DestroyNode(std::move(root));
    }

    QuadTreeWalk<TItem> GetCloseItems(Vec2 pos, float r) const { return {root.get(), pos, r}; }

    /// Visits the items of the nodes that the condition opens, and the others as whole nodes.
    void IteratePartialOpening(const std::function<void(TNode&)>& onClosedNodeFound,
                               const std::function<void(const TItem&)>& onItemFound,
                               const std::function<bool(TNode&)>& openingCondition) const {
        Visit(root.get(), [&](TNode& node) {
            if (!openingCondition(node)) {
                onClosedNodeFound(node);
                return false;
            }
            for (const TItem& item : node.items) onItemFound(item);
            return true;
        });
    }

    /// `transform` maps a position of the tree into the world.
    void DebugDraw(bool drawQuads, bool drawItems, const std::function<Vec3(Vec2)>& transform,
                   float vertexSize, const Color& quadColor, const Color& itemColor) const {
        Visit(root.get(), [&](const TNode& node) {
            Vec2 corner(node.halfWidth, node.halfWidth);
            for (int side = 0; drawQuads && side < 4; ++side) {
                const Vec3 from = transform(node.center + corner);
                corner = Utils::Rotate90(corner);
                Engine::DebugDraw::Line(from, transform(node.center + corner), quadColor);
            }
            if (!drawItems) return true;
            for (const TItem& item : node.items) {
                DebugDrawUtils::DrawCross(transform(this->GetPos(item)), vertexSize, itemColor);
            }
            return true;
        });
    }

    TreeNode& CreateChild(TreeNode& node, Vec2 pos) override {
        const float halfWidth = node.childHalfWidth();
        auto& child = node.slot(node.GetChildQuadPos(pos));
        child = CreateNode(StepToward(node.center, pos, halfWidth), halfWidth);
        return *child;
    }

    void ClearChildren(TreeNode& node) override {
        for (auto& child : node.children) {
            if (child) DestroyNode(std::unique_ptr<TNode>(static_cast<TNode*>(child.release())));
        }
    }

    /// A node of twice the side, in which `currQuad` is the quadrant away from the item.
    std::unique_ptr<TNode> CreateParent(std::unique_ptr<TNode> currQuad, Vec2 itemPos) {
        const float halfWidth = currQuad->halfWidth;
        auto parent = CreateNode(StepToward(currQuad->center, itemPos, halfWidth), halfWidth * 2);
        const QuadPos quadrant = parent->GetChildQuadPos(currQuad->center);
        parent->slot(quadrant) = std::move(currQuad);
        return parent;
    }

private:
    static void RequireRoom(bool hasRoom) {
        if (!hasRoom) throw std::invalid_argument("The position does not fit into a quadtree");
    }

    static Vec2 StepToward(Vec2 from, Vec2 target, float step) {
        return from + Vec2(target.x > from.x ? step : -step, target.y > from.y ? step : -step);
    }

    /// Goes into a node's children when `open` returns true for it.
    template <class Open>
    static void Visit(TreeNode* node, const Open& open) {
        if (!node || !open(static_cast<TNode&>(*node))) return;
        for (const auto& child : node->children) Visit(child.get(), open);
    }

    std::unique_ptr<TNode> CreateNode() {
        return std::make_unique<TNode>(*this, startNodeCapacity);
    }

    std::unique_ptr<TNode> CreateNode(Vec2 center, float halfWidth) {
        auto node = nodesPool.Get();
        node->Init(center, halfWidth);
        return node;
    }

    void DestroyNode(std::unique_ptr<TNode> node) {
        node->Clear();
        nodesPool.Return(std::move(node));
    }
};

}  // namespace VelmarTools
