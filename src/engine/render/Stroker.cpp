#include "engine/render/Stroker.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

constexpr float sharpestMitre = 40;  // Degrees.
constexpr float degreesPerStep = 22.5f;
constexpr int mostCapSteps = 4;
constexpr uint32_t verticesPerSection = 4;
// Pixels by which the stroke may leave its path, across or along, where that saves a point.
constexpr float straying = 1.0f / 16;
// Per channel; finer than the eight bits that a vertex keeps.
constexpr float colourStraying = 1.0f / 512;
// Pixels by which a cap's rim may fall inside its circle: a cap only a few pixels across takes
// fewer steps, three up to an outer radius of about six pixels.
constexpr float capStraying = 0.2f;

Vec2 LeftOf(Vec2 direction) {
    return {-direction.y, direction.x};
}

}  // namespace

const Mesh& Stroker::Build(std::span<const Point> path, bool closed, bool roundCaps,
                           float pixelSize) {
    mesh_.vertices.clear();
    mesh_.indices.clear();
    pixelSize_ = pixelSize;
    if (path.size() < 2) return mesh_;
    kept_.assign(1, path.front());
    Keep(path, 0, path.size() - 1);
    path = kept_;  // From here on, only the points that the stroke needs.

    const size_t last = path.size() - 1;
    const auto segment = [&](size_t i) { return Vec2(path[i + 1].position - path[i].position); };
    const auto direction = [&](size_t i) { return glm::normalize(segment(i)); };
    const auto uPerUnit = [&](size_t i) {
        return (path[i + 1].u - path[i].u) / glm::length(segment(i));
    };
    const bool capped = roundCaps && !closed;

    if (capped) AddCap(path[0], direction(0), uPerUnit(0), true);
    AddJoin(path[0], direction(closed ? last - 1 : 0), direction(0));
    for (size_t i = 1; i < last; ++i) AddJoin(path[i], direction(i - 1), direction(i));
    AddJoin(path[last], direction(last - 1), direction(closed ? 0 : last - 1));
    if (capped) AddCap(path[last], direction(last - 1), uPerUnit(last - 1), false);
    return mesh_;
}

void Stroker::Keep(std::span<const Point> path, size_t from, size_t to) {
    if (to - from < 2) return kept_.push_back(path[to]);
    // A closed path first splits where it lies farthest from its ends.
    const bool apart = Vec2(path[from].position) != Vec2(path[to].position);
    size_t worst = from + 1;
    float worstStray = -1;
    for (size_t i = from + 1; i < to; ++i) {
        const float stray = apart ? Stray(path[from], path[to], path[i])
                                  : glm::length(path[i].position - path[from].position);
        if (stray > worstStray) {
            worst = i;
            worstStray = stray;
        }
    }
    if (apart && worstStray <= 1) return kept_.push_back(path[to]);
    Keep(path, from, worst);
    Keep(path, worst, to);
}

float Stroker::Stray(const Point& from, const Point& to, const Point& point) const {
    const Vec3 chord = to.position - from.position;
    const float length = glm::length(chord);
    const float t = Clamp01(glm::dot(point.position - from.position, chord) / (length * length));
    const Point between{.position = LerpUnclamped(from.position, to.position, t),
                        .halfWidth = LerpUnclamped(from.halfWidth, to.halfWidth, t),
                        .u = LerpUnclamped(from.u, to.u, t),
                        .color = LerpUnclamped(from.color, to.color, t)};
    // The edges move by both the centre and the width; the texture slides along the chord.
    const float across = glm::length(point.position - between.position) +
                         std::abs(point.halfWidth - between.halfWidth);
    const float uSpan = std::abs(to.u - from.u);
    const float uOff = std::abs(point.u - between.u);
    const float along = uOff == 0   ? 0
                        : uSpan > 0 ? uOff / uSpan * length
                                    : std::numeric_limits<float>::infinity();
    const Color off = point.color - between.color;
    const float colour =
        std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b), std::abs(off.a)});
    return std::max(std::max(across, along) / pixelSize_ / straying, colour / colourStraying);
}

void Stroker::AddJoin(const Point& point, Vec2 before, Vec2 after) {
    const float turn = SignedAngle(before, after);
    if (std::abs(turn) <= sharpestMitre) {
        const Vec2 mitre = LeftOf(before + after) / (1 + glm::dot(before, after));
        return AddSection(point, -mitre, mitre);
    }
    // The fan covers only the outside of the turn, so that a translucent line gets no dark spokes.
    AddSection(point, -LeftOf(before), LeftOf(before));
    const int steps = CeilToInt(std::abs(turn) / degreesPerStep);
    for (int step = 0; step <= steps; ++step) {
        const Vec2 left =
            Rotated(LeftOf(before), turn * static_cast<float>(step) / static_cast<float>(steps));
        AddSection(point, turn > 0 ? -left : Vec2(0), turn > 0 ? Vec2(0) : left);
    }
    AddSection(point, -LeftOf(after), LeftOf(after));
}

void Stroker::AddCap(const Point& point, Vec2 along, float uPerUnit, bool isStart) {
    // Each step turns either side of the rim by 90 / steps degrees, on a chord inside the circle.
    const float outerPixels = std::max(point.halfWidth / pixelSize_, 0.5f) + 0.5f;
    const float widestStep = 2 * glm::degrees(std::acos(1 - capStraying / outerPixels));
    const int capSteps = std::clamp(CeilToInt(90 / widestStep), 1, mostCapSteps);
    for (int step = 1; step <= capSteps; ++step) {
        const int fromSide = isStart ? step - 1 - capSteps : step;
        const float angle = pi / 2 * static_cast<float>(fromSide) / capSteps;
        const Vec2 forward = along * std::sin(angle);
        const Vec2 left = LeftOf(along) * std::cos(angle);
        Point rim = point;
        rim.u += std::sin(angle) * point.halfWidth * uPerUnit;
        AddSection(rim, forward - left, forward + left);
    }
}

void Stroker::AddSection(const Point& point, Vec2 right, Vec2 left) {
    // A ribbon thinner than a pixel grows fainter instead.
    const float halfWidth = std::max(point.halfWidth, pixelSize_ / 2);
    const float inner = halfWidth - pixelSize_ / 2;
    const float outer = halfWidth + pixelSize_ / 2;
    const Pixel solid =
        Pixel::From(point.color.WithAlpha(point.color.a * point.halfWidth / halfWidth));
    const Pixel clear = Pixel::From(point.color.WithAlpha(0));

    const auto first = static_cast<uint32_t>(mesh_.vertices.size());
    const auto add = [&](Vec2 way, float side, float distance, Pixel color) {
        const Vec2 uv(point.u, 0.5f + (way == Vec2(0) ? 0 : side * distance / outer / 2));
        mesh_.vertices.push_back({point.position + Vec3(way * distance, 0), uv, color});
    };
    add(right, -1, outer, clear);
    add(right, -1, inner, solid);
    add(left, 1, inner, solid);
    add(left, 1, outer, clear);
    if (first == 0) return;
    for (uint32_t now = first; now + 1 < first + verticesPerSection; ++now) {
        const uint32_t before = now - verticesPerSection;
        mesh_.indices.insert(mesh_.indices.end(),
                             {before, now, now + 1, before, now + 1, before + 1});
    }
}

}  // namespace Engine
