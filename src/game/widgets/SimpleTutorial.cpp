/*
 * Places and fades the tutorial picture so that it does not hide what the player needs to see.
 * Each late frame compares the current level, screen area and camera with those of the last
 * placement, and a difference or a fresh appearance leads to a new choice. For that choice the toy
 * is projected to screen pixels and each candidate place is scored against it. Show changes only
 * the opacity and Place only the position and scale, so the two do not disturb each other.
 */
#include "game/widgets/SimpleTutorial.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/windows/BrovaBonusInterruptionWindow.h"
#include "game/windows/BrovaWindows.h"
#include "sewing/level/SewingManager.h"
#include "sewing/tips/SewingNeedle.h"
#include "sewing/tips/SewingNeedle1.h"
#include "sewing/toy/SewingCloth.h"
#include "sewing/toy/SewingHole.h"

namespace Brova {
namespace {

/// Whether the segment from `a` to `b` passes through the rectangle.
bool Crosses(Vec2 a, Vec2 b, const Rect& area) {
    // The segment is clipped against one axis at a time, and enter and leave bound the share of it
    // still inside. From (0,0) to (10,0) against x 4 to 6 and y -1 to 1, x gives 0.4 to 0.6 and y
    // leaves that alone, so it crosses.
    float enter = 0, leave = 1;
    const Vec2 step = b - a;
    for (int axis = 0; axis < 2; ++axis) {
        const float low = area.min()[axis] - a[axis], high = area.max()[axis] - a[axis];
        // A segment parallel to the sides of this axis would divide by zero; it is either between
        // them for its whole length or never.
        if (step[axis] == 0) {
            if (low > 0 || high < 0) return false;
            continue;
        }
        float t0 = low / step[axis], t1 = high / step[axis];
        // A segment running towards lower values meets the high side first.
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    return true;
}

/// How far the stuffing and the frayed edges reach beyond a part's outline, in layout units.
constexpr float fraying = 48;

bool IsShown(const Ref<SpriteRenderer>& sprite) {
    return sprite && sprite->enabled() && sprite->node().activeInScene();
}

/// The toy in play as its camera shows it, in screen pixels.
class ToyOnScreen {
public:
    // Everything is projected once, here, so the object describes a single moment and has to be
    // built anew for each placement. Which needle models count as marks depends on needleVisile:
    // the front and back models when it is set, the active models of the other needle when it is
    // not.
    explicit ToyOnScreen(const SewingManager& manager) : camera_(*manager.camera) {
        for (const auto& hole : manager.holes) {
            if (IsShown(hole->sprite)) marks_.push_back(Box(hole->sprite->bounds()));
        }
        if (const auto& needle = manager.sewingNeedleInstance; manager.needleVisile && needle) {
            for (const auto& model : {needle->modelFront, needle->modelBack}) {
                if (model) marks_.push_back(Box(model->bounds()));
            }
        }
        if (const auto& head = manager.sewingNeedle1Instance; !manager.needleVisile && head) {
            for (const auto& model : head->models) {
                const Renderer* renderer =
                    model && model->activeInScene() ? model->Find<Renderer>() : nullptr;
                if (renderer) marks_.push_back(Box(renderer->bounds()));
            }
        }
        Vec2 low(std::numeric_limits<float>::max()), high = -low;
        for (const auto& cloth : manager.clothes) {
            const Node& node = cloth->node();
            const auto* outline = node.Find<PolygonCollider>();
            if (!outline || outline->points.empty()) continue;
            auto& part = parts_.emplace_back();
            for (const Vec2& point : outline->points) {
                part.push_back(Vec2(camera_.WorldToScreen(node.ToWorld({point, 0}))));
                low = glm::min(low, part.back());
                high = glm::max(high, part.back());
            }
        }
        // With no outline found, low is still the largest float and high its negative. Taking the
        // maximum turns that inverted pair into an empty rectangle far off the screen.
        bounds_ = Rect::FromMinMax(low, glm::max(low, high));
    }

    /// Whether the area covers a hole or the tip of the thread.
    bool CoversMarks(const Rect& area) const {
        return std::ranges::any_of(marks_, [&](const Rect& mark) { return area.Overlaps(mark); });
    }

    /// Nought when the area leaves every part free, and more the more of them it covers.
    int PartsUnder(const Rect& area) const {
        // Edges alone would miss an area lying wholly inside a part, so a grid of 21 points is
        // tested too. Each edge crossed adds 1 and each point inside adds 7: an area deep within
        // one part scores 0 + 21 * 7 = 147.
        constexpr int columns = 7, rows = 3;
        int covered = 0;
        for (const std::vector<Vec2>& part : parts_) {
            // j trails i and starts at the last corner, which closes the outline. The constructor
            // skips empty outlines, so size() - 1 cannot wrap around.
            for (std::size_t i = 0, j = part.size() - 1; i < part.size(); j = i++) {
                if (Crosses(part[j], part[i], area)) ++covered;
            }
            for (int column = 0; column < columns; ++column) {
                for (int row = 0; row < rows; ++row) {
                    // The points are the centres of the grid's cells, so none lies on the border
                    // of the area.
                    const Vec2 share((column + 0.5f) / columns, (row + 0.5f) / rows);
                    covered += Inside(part, area.min() + share * area.size()) ? columns : 0;
                }
            }
        }
        return covered;
    }

    /// Around all the parts.
    const Rect& bounds() const { return bounds_; }

private:
    // Counts the edges to the right of the point; an odd number means inside. An edge counts only
    // if its ends lie on different sides of the point's height, which also keeps level edges out
    // of the division.
    static bool Inside(const std::vector<Vec2>& polygon, Vec2 point) {
        bool inside = false;
        for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
            const Vec2& a = polygon[j];
            const Vec2& b = polygon[i];
            if ((a.y > point.y) != (b.y > point.y) &&
                point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x))
                inside = !inside;
        }
        return inside;
    }

    // The corners are sorted again after projection, since the lower one in the scene need not be
    // the lower one on screen.
    Rect Box(const Bounds& bounds) const {
        const Vec2 a(camera_.WorldToScreen(bounds.min()));
        const Vec2 b(camera_.WorldToScreen(bounds.max()));
        return Rect::FromMinMax(glm::min(a, b), glm::max(a, b));
    }

    // Only a reference, so this object must not outlive the level's camera; Place keeps it as a
    // local.
    const Camera& camera_;
    std::vector<Rect> marks_;
    std::vector<std::vector<Vec2>> parts_;
    Rect bounds_;
};

}  // namespace

void SimpleTutorial::OnCreate() {
    BehaviourHasInstance::OnCreate();
    _startOpacity.clear();
    // Index i here belongs to graphic i in Show, which reads it with at(), so a graphic added
    // later would throw there.
    for (const Ref<Graphic>& graphic : _graphics) _startOpacity.push_back(graphic->color.a);
}

void SimpleTutorial::OnLateFrame() {
    const Ref<SewingManager> manager = SewingManager::instance;
    if (places.empty() || _graphics.empty() || !manager || !manager->camera) return;
    // While it is unseen nothing needs it, and the needle may be on its way anywhere.
    if (_graphics.front()->color.a == 0) {
        // Makes the next visible frame choose again, even if the view is the same as before.
        hidden_ = true;
        return;
    }
    const Node& camera = manager->camera->node();
    const View view{manager, RectOf(*node().parent()).size(), camera.position(),
                    manager->camera->orthographicSize};
    // The exchange stands first so that it clears the flag on every visible frame; after that only
    // a changed view leads to a new placement.
    if (!std::exchange(hidden_, false) && view == placedFor_) return;
    placedFor_ = view;
    Place();
}

void SimpleTutorial::Place() {
    RectTransform& rect = RectOf(node());
    const RectTransform& area = RectOf(*node().parent());
    const auto corners = area.worldCorners();
    // The interface's world positions are taken as screen pixels, the unit the toy is measured in.
    // A parent 1080 units wide that spans 540 pixels gives 0.5.
    const float pixelsPerUnit = (corners[2].x - corners[0].x) / area.size().x;
    const float top = corners[1].y - ceiling * pixelsPerUnit;
    const Vec2 here(node().position());
    const Vec2 from = rect.anchoredPosition();
    const ToyOnScreen toy(*SewingManager::instance);

    // Best is a place that leaves the toy free and lies beside it rather than between its parts;
    // next best, one that covers the least of the parts. It must leave the holes and the needle
    // free, and where no place does, it stays out of sight.
    const auto badness = [&](Vec2 place) {
        // The node's present position is known in both units, so a candidate is reached by its
        // distance from there. At 0.5 pixels a unit, a place 100 units to the right puts the pivot
        // 50 pixels to the right.
        const Vec2 pivot = here + (place - from) * pixelsPerUnit;
        const Rect covered = Rect::FromMinMax(pivot + reach.min() * pixelsPerUnit,
                                              pivot + reach.max() * pixelsPerUnit);
        // Tuples compare from left to right and false sorts before true, so a forbidden place
        // loses to any allowed one, then fewer covered parts win, and overlap with the toy's
        // bounds only breaks ties.
        if (covered.max().y > top || toy.CoversMarks(covered)) return std::tuple(true, 0, false);
        const Vec2 margin(fraying * pixelsPerUnit);
        const Rect frayed = Rect::FromMinMax(covered.min() - margin, covered.max() + margin);
        return std::tuple(false, toy.PartsUnder(frayed), frayed.Overlaps(toy.bounds()));
    };
    const Vec2* best = &places.front();
    auto leastBad = badness(*best);
    for (const Vec2& place : places) {
        const auto bad = badness(place);
        // The strict comparison keeps the earlier of two equal places, which is what makes the
        // order of the list a preference.
        if (bad < leastBad) std::tie(best, leastBad) = std::tuple(&place, bad);
    }
    rect.setAnchoredPosition(*best);
    // Scale hides it here because the opacity must stay above zero: OnLateFrame stops watching the
    // view at zero and could not bring the picture back when a place becomes free.
    node().setLocalScale(std::get<0>(leastBad) ? 0.f : 1.f);
}

void SimpleTutorial::Show(bool show, bool instant, float delay) {
    if (!instance) return;
    const Ref<BrovaWindows> router = BrovaWindows::instance;
    if (router && router->IsWindowShown<BrovaBonusInterruptionWindow>()) show = false;

    for (std::size_t i = 0; i < instance->_graphics.size(); ++i) {
        Graphic& graphic = *instance->_graphics[i];
        const float alpha = show ? instance->_startOpacity.at(i) : 0;
        // A fade still running would pull the opacity towards its old goal.
        Tweens::Kill(graphic);
        // An instant change has no duration but still waits for the delay.
        Tweens::Fade(graphic, alpha, instant ? 0 : 1).SetDelay(delay);
    }
}

}  // namespace Brova
