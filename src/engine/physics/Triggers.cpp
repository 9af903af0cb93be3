/*
 * Finds which colliders overlap after a step and raises events for the differences from the step
 * before. Each pair with a listening side is traced as contours and tested, and the new list
 * replaces the old one before any event goes out. Exits are raised before entries.
 */
#include "engine/physics/Triggers.h"

#include <algorithm>

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"

namespace Engine {
namespace {

bool IsWatched(const Collider& collider) {
    return collider.triggerEntered.hasListeners() || collider.triggerExited.hasListeners();
}

bool CanTrigger(const ColliderLink& first, const ColliderLink& second) {
    const Collider &a = *first.component(), &b = *second.component();
    // The ground's link has no component, so two colliders without a body do not count as sharing
    // one.
    const bool shareBody = first.body() == second.body() && first.body()->component();
    return (a.isTrigger || b.isTrigger) && !shareBody && (a.layers & b.collidesWith) &&
           (b.layers & a.collidesWith);
}

}  // namespace

// Each overlap is listed for every side that listens, with that side first.
std::vector<Triggers::Pair> Triggers::FindOverlaps(const std::list<ColliderLink>& colliders) {
    std::vector<Pair> overlaps;
    for (const auto& watched : colliders) {
        if (!IsWatched(*watched.component())) continue;
        // Traced once here and reused for the whole inner loop, while second_ is overwritten for
        // each partner.
        watched.component()->Trace(first_);
        for (const auto& other : colliders) {
            if (&other == &watched || !CanTrigger(watched, other)) continue;
            other.component()->Trace(second_);
            if (first_.Overlaps(second_)) {
                overlaps.emplace_back(watched.component(), other.component());
            }
        }
    }
    return overlaps;
}

void Triggers::Update(const std::list<ColliderLink>& colliders) {
    // Both lists are complete before the first listener runs, so what listeners change shows up in
    // the next update, not halfway through this one.
    const auto before = std::exchange(overlaps_, FindOverlaps(colliders));
    const auto raiseForNew = [](const auto& pairs, const auto& known, auto event) {
        for (const Pair& pair : pairs) {
            // An earlier listener may have destroyed either one.
            if (!pair.first || !pair.second || std::ranges::count(known, pair)) continue;
            (*pair.first.*event).Raise(*pair.second);
        }
    };
    // A pair in the old list but not in the new one has parted; the next line swaps the roles to
    // find those that have just met.
    raiseForNew(before, overlaps_, &Collider::triggerExited);
    raiseForNew(overlaps_, before, &Collider::triggerEntered);
}

}  // namespace Engine
