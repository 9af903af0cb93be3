#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "toolkit/Prelude.h"
#include "toolkit/collections/ItemTraits.h"

namespace VelmarTools {

/// A quadrant. A capital letter is the side above the centre on that axis; the centre line itself
/// belongs to the lower side.
enum class QuadPos { XY, Xy, xY, xy };

template <class TItem>
class QuadTreeWalk;

template <class TItem>
class QuadTreeNode {
public:
    /// The tree, as its nodes see it.
    class QuadTree {
    public:
        explicit QuadTree(float minHalfWidth) : minHalfWidth_(minHalfWidth) {}
        virtual ~QuadTree() = default;
        QuadTree(const QuadTree&) = delete;
        QuadTree& operator=(const QuadTree&) = delete;

        virtual QuadTreeNode& CreateChild(QuadTreeNode& node, Vec2 pos) = 0;
        virtual Vec2 GetPos(const TItem& item) const = 0;
        /// Must accept any item in a node that is large enough around it.
        virtual bool Contains(const QuadTreeNode& node, const TItem& item) const = 0;
        virtual void ClearChildren(QuadTreeNode& node) = 0;

        float minHalfWidth() const { return minHalfWidth_; }

    private:
        float minHalfWidth_;
    };

    std::vector<TItem> items;
    std::array<std::unique_ptr<QuadTreeNode>, 4> children;  // By `QuadPos`; null until needed.
    Vec2 center{};
    float halfWidth = 0;

    QuadTreeNode(QuadTree& quadTree, int itemsStartCapacity) : quadTree_(quadTree) {
        items.reserve(itemsStartCapacity);
    }
    virtual ~QuadTreeNode() = default;

    virtual void Init(Vec2 newCenter, float newHalfWidth) {
        center = newCenter;
        halfWidth = newHalfWidth;
    }

    const QuadTree& quadTree() const { return quadTree_; }
    float childHalfWidth() const { return halfWidth * 0.5f; }
    /// Of a circle that encloses the square with a little to spare.
    float boundingRadius() const { return halfWidth * 1.415f; }
    bool isMinimum() const { return childHalfWidth() < quadTree_.minHalfWidth(); }
    bool hasChildren() const {
        return std::ranges::any_of(children, [](const auto& child) { return child != nullptr; });
    }

    auto& slot(QuadPos quadrant) { return children[static_cast<std::size_t>(quadrant)]; }
    auto& XY() { return slot(QuadPos::XY); }
    auto& Xy() { return slot(QuadPos::Xy); }
    auto& xY() { return slot(QuadPos::xY); }
    auto& xy() { return slot(QuadPos::xy); }

    QuadPos GetChildQuadPos(Vec2 pos) const {
        if (pos.x > center.x) return pos.y > center.y ? QuadPos::XY : QuadPos::Xy;
        return pos.y > center.y ? QuadPos::xY : QuadPos::xy;
    }
    QuadTreeNode* GetChild(Vec2 pos) { return slot(GetChildQuadPos(pos)).get(); }

    /// The border lies outside.
    bool Contains(Vec2 pos) const {
        return std::abs(pos.x - center.x) < halfWidth && std::abs(pos.y - center.y) < halfWidth;
    }

    /// Hands the item down to the smallest node that can hold it.
    void Add(Vec2 itemPos, TItem item) {
        if (!isMinimum()) {
            QuadTreeNode* child = GetChild(itemPos);
            if (!child) child = &quadTree_.CreateChild(*this, itemPos);
            if (quadTree_.Contains(*child, item)) return child->Add(itemPos, std::move(item));
        }
        items.push_back(std::move(item));
    }

    /// Looks only along the path to `itemPos`.
    void Remove(Vec2 itemPos, const TItem& item) {
        if (const auto found = std::ranges::find(items, item); found != items.end()) {
            items.erase(found);
        } else if (QuadTreeNode* child = GetChild(itemPos)) {
            child->Remove(itemPos, item);
        }
    }

    void Clear() {
        items.clear();
        quadTree_.ClearChildren(*this);
    }

    QuadTreeWalk<TItem> GetAllItems() const { return QuadTreeWalk<TItem>(this); }
    /// The items nearer than `r`.
    QuadTreeWalk<TItem> GetCloseItems(Vec2 pos, float r) const { return {this, pos, r}; }

private:
    QuadTree& quadTree_;
};

/// The items of a subtree that are not null, depth first, found as the caller advances. The tree
/// must not change during a walk.
template <class TItem>
class QuadTreeWalk {
    using TreeNode = QuadTreeNode<TItem>;

public:
    explicit QuadTreeWalk(const TreeNode* root = nullptr) : root_(root) {}
    QuadTreeWalk(const TreeNode* root, Vec2 pos, float r)
        : root_(root), takeAll_(false), pos_(pos), r_(r) {}

    class Iterator {
    public:
        using value_type = TItem;
        using difference_type = std::ptrdiff_t;

        explicit Iterator(const QuadTreeWalk& walk) : walk_(walk) {
            Enqueue(walk.root_, walk.takeAll_);
            Settle();
        }

        const TItem& operator*() const { return pending_.back().node->items[index_]; }
        Iterator& operator++() {
            ++index_;
            Settle();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return pending_.empty(); }

    private:
        struct Visit {
            const TreeNode* node;
            bool whole;  // All of it lies in the circle, so its items need no test.
        };

        void Enqueue(const TreeNode* node, bool whole) {
            if (!node) return;
            const float radius = node->boundingRadius();
            if (!whole && !walk_.IsNear(node->center, walk_.r_ + radius)) return;
            pending_.push_back({node, whole || walk_.IsNear(node->center, walk_.r_ - radius)});
        }

        /// Moves on to the next wanted item, unless it stands at one.
        void Settle() {
            while (!pending_.empty()) {
                const auto [node, whole] = pending_.back();
                for (; index_ < node->items.size(); ++index_) {
                    const TItem& item = node->items[index_];
                    if (Utils::IsNull(item)) continue;
                    if (whole || walk_.IsNear(node->quadTree().GetPos(item), walk_.r_)) return;
                }
                index_ = 0;
                pending_.pop_back();
                for (const auto& child : std::views::reverse(node->children)) {
                    Enqueue(child.get(), whole);
                }
            }
        }

        QuadTreeWalk walk_;
        std::vector<Visit> pending_;
        std::size_t index_ = 0;
    };

    Iterator begin() const { return Iterator(*this); }
    std::default_sentinel_t end() const { return {}; }

private:
    bool IsNear(Vec2 point, float reach) const {
        const Vec2 offset = point - pos_;
        return reach > 0 && glm::dot(offset, offset) < reach * reach;
    }

    const TreeNode* root_;
    bool takeAll_ = true;
    Vec2 pos_{};
    float r_ = 0;
};

}  // namespace VelmarTools
