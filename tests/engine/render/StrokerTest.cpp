/*
 * Builds ribbons from paths of points and checks which points the stroker drops, how far the
 * ribbon may then stray, and how finely round caps are cut. Most tests read the mesh itself, which
 * has four vertices for each cut across the stroke: the outer rims first and last, the inner pair
 * between them. Counting vertices therefore tells how many cuts were made. The last test draws a
 * line on the screen instead.
 */
#include "engine/render/Stroker.h"

#include "Picture.h"
#include "engine/render/LineRenderer.h"

namespace Engine {
namespace {

// The same scale as the screen of PictureTest, which shows 30 units on 300 pixels.
constexpr float pixel = 0.1f;        // World units.
// The furthest a ribbon may pass from a point it dropped: 0.00625 world units at this pixel size.
constexpr float straying = 0.0625f;  // Pixels.

using Path = std::vector<Stroker::Point>;

/// Evenly spaced points through the corners, each with its distance along the path as u.
Path Through(std::initializer_list<Vec2> corners, int pointsPerSide) {
    // Needs two corners or more that are not all in one place, as the colours divide by the total
    // length.
    Path path;
    for (auto corner = corners.begin(); corner + 1 != corners.end(); ++corner) {
        // Later sides skip their first point, which the side before has already added. A square of
        // 10 points a side thus has 41, the last in the same place as the first.
        for (int i = path.empty() ? 0 : 1; i <= pointsPerSide; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(pointsPerSide);
            const Vec3 position(LerpUnclamped(corner[0], corner[1], t), 0);
            const float u =
                path.empty() ? 0 : path.back().u + glm::length(position - path.back().position);
            path.push_back({position, 0.4f, u, Color::white});
        }
    }
    // A second pass, because the share of the path behind a point is known only once the whole
    // length is.
    for (Stroker::Point& point : path) {
        point.color = Lerp(Color::red, Color::blue, point.u / path.back().u);
    }
    return path;
}

/// Where the cuts across the ribbon cross its middle, for a path without caps or sharp turns.
std::vector<Vec2> Middles(const Mesh& mesh) {
    std::vector<Vec2> middles;
    for (size_t i = 0; i + 3 < mesh.vertices.size(); i += 4) {
        middles.push_back(
            (Vec2(mesh.vertices[i + 1].position) + Vec2(mesh.vertices[i + 2].position)) / 2.0f);
    }
    return middles;
}

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    // The clamp keeps the nearest point on the segment. From (5, 4) to the segment (0, 0) to (2,
    // 0), t is 10 / 4, clamped to 1, so the distance is taken from the end (2, 0) and is 5. The
    // two ends must differ, or this divides by zero.
    const float t = Clamp01(glm::dot(point - from, to - from) / SqrLength(to - from));
    return glm::length(point - LerpUnclamped(from, to, t));
}

TEST(Stroker, PointsOnAStraightRunGiveTheMeshOfItsEnds) {
    const struct {
        const char* shape;
        Path path;
        int pointsPerSide;
        bool closed;
    } cases[] = {
        {"slanted", Through({{0, 0}, {3, 1}}, 24), 24, false},
        {"square", Through({{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}}, 10), 10, true},
    };
    for (const auto& [shape, path, pointsPerSide, closed] : cases) {
        Path corners;
        // The corners are taken from the path itself, not computed anew, so that the meshes can be
        // compared bit for bit.
        for (size_t i = 0; i < path.size(); i += static_cast<size_t>(pointsPerSide)) {
            corners.push_back(path[i]);
        }
        // One stroker for each path, so that the second Build cannot disturb the first mesh, which
        // is held by reference.
        Stroker many, few;
        const Mesh& fromMany = many.Build(path, closed, true, pixel);
        const Mesh& fromFew = few.Build(corners, closed, true, pixel);
        EXPECT_EQ(fromMany.indices, fromFew.indices) << shape;
        ASSERT_EQ(fromMany.vertices.size(), fromFew.vertices.size()) << shape;
        for (size_t i = 0; i < fromMany.vertices.size(); ++i) {
            const Vertex &a = fromMany.vertices[i], &b = fromFew.vertices[i];
            EXPECT_TRUE(a.position == b.position && a.uv == b.uv && a.color == b.color)
                << shape << ' ' << i;
        }
    }
}

TEST(Stroker, KeepsAPointThatChangesTheStrokeByMoreThanAFractionOfAPixel) {
    const struct {
        const char* change;
        Vec2 shift;   // Pixels.
        float widen;  // Pixels.
        float slide;  // Of u, in pixels.
        float darken;
        bool kept;
    } cases[] = {
        {"nothing", {0, 0}, 0, 0, 0, false},
        {"a little aside", {0, 0.02f}, 0, 0, 0, false},
        {"aside", {0, 0.2f}, 0, 0, 0, true},
        {"along, with its u", {0.3f, 0}, 0, 0.3f, 0, false},
        {"along, not its u", {0.3f, 0}, 0, 0, 0, true},
        {"a little wider", {0, 0}, 0.02f, 0, 0, false},
        {"wider", {0, 0}, 0.2f, 0, 0, true},
        {"a slid texture", {0, 0}, 0, 0.2f, 0, true},
        {"a colour a step off", {0, 0}, 0, 0, 1.0f / 255, true},
    };
    for (const auto& [change, shift, widen, slide, darken, kept] : cases) {
        Path path = Through({{0, 0}, {2, 0}}, 2);
        // One colour for all, so that `darken` is the only change of colour along the path.
        for (Stroker::Point& point : path) point.color = Color::gray;
        Stroker::Point& middle = path[1];
        middle.position += Vec3(shift * pixel, 0);
        middle.halfWidth += widen * pixel;
        middle.u += slide * pixel;
        middle.color.g -= darken;
        Stroker stroker;
        // Two cuts of 4 vertices when the middle point is dropped, three when it is kept.
        EXPECT_EQ(stroker.Build(path, false, false, pixel).vertices.size(), kept ? 12u : 8u)
            << change;
    }
}

TEST(Stroker, ACurveKeepsWithinAFractionOfAPixelOfEachOfItsPoints) {
    Path path;
    for (int i = 0; i <= 400; ++i) {
        const float angle = 90.0f * static_cast<float>(i) / 400;
        path.push_back({Vec3(Rotated({20, 0}, angle), 0), 0.4f, angle, Color::white});
    }
    Stroker stroker;
    const std::vector<Vec2> middles = Middles(stroker.Build(path, false, false, pixel));
    // On a radius of 20 a chord of about 2.9 degrees strays by the allowed 0.00625, so some 32
    // chords are enough for the 90 degrees. The limit of 50 cuts leaves room above that.
    EXPECT_LT(middles.size(), path.size() / 8);
    EXPECT_LT(glm::length(middles.front() - Vec2(path.front().position)), 1e-5f);
    EXPECT_LT(glm::length(middles.back() - Vec2(path.back().position)), 1e-5f);
    for (const Stroker::Point& point : path) {
        float nearest = 1e9f;
        for (size_t i = 0; i + 1 < middles.size(); ++i) {
            nearest =
                std::min(nearest, DistanceToSegment(point.position, middles[i], middles[i + 1]));
        }
        EXPECT_LE(nearest, straying * pixel * 1.01f) << point.u;
    }
}

TEST(Stroker, ACapOnlyAFewPixelsAcrossTakesFewerStepsYetStaysRound) {
    // The steps keep the flat between two cuts within 0.2 pixels of the circle. With a rim of 2.5
    // pixels, 2 steps of 45 degrees miss it by 2.5 * (1 - cos 22.5°) = 0.19; with 3.3 they would
    // miss by 0.25, so 3 are needed.
    const struct {
        float halfWidth;  // Pixels.
        int steps;
    } cases[] = {{0.2f, 2}, {2, 2}, {2.8f, 3}, {4.5f, 3}, {8, 4}, {40, 4}};
    for (const auto [halfWidth, steps] : cases) {
        const Stroker::Point path[] = {{{0, 0, 0}, halfWidth * pixel, 0, Color::white},
                                       {{10, 0, 0}, halfWidth * pixel, 1, Color::white}};
        Stroker stroker;
        const Mesh& mesh = stroker.Build(path, false, true, pixel);
        // One cut for each of the two points, and `steps` more for each cap.
        EXPECT_EQ(mesh.vertices.size(), 4u * (2 + 2 * steps)) << halfWidth;
        if (steps == 4) continue;  // As round as caps have always been.
        // The start cap's rim, from its tip to the side, on the right and on the left.
        const float outer = (std::max(halfWidth, 0.5f) + 0.5f) * pixel;
        for (const size_t side : {0, 3}) {
            for (size_t cut = 0; cut < static_cast<size_t>(steps); ++cut) {
                const Vec2 a(mesh.vertices[4 * cut + side].position);
                const Vec2 b(mesh.vertices[4 * (cut + 1) + side].position);
                EXPECT_NEAR(glm::length(a), outer, 1e-4f);
                EXPECT_GE(glm::length((a + b) / 2.0f), outer - 0.2f * pixel) << halfWidth;
            }
        }
    }
}

using LinePictureTest = PictureTest;

TEST_F(LinePictureTest, AStraightLineOfManyPointsKeepsTheBulgeOfItsWidthCurve) {
    auto& line = Put<LineRenderer>({});
    for (int i = 0; i <= 40; ++i) line.points.push_back({static_cast<float>(i) / 2 - 10, 0, 0});
    line.widthCurve = Curve({{0, 1}, {0.5f, 4}, {1, 1}});
    line.roundCaps = false;
    // A width of 4 in the middle reaches 2 units up. If the points between the ends were dropped
    // as on any straight run, the width would be 1 all along and this pixel black.
    EXPECT_THAT(At(0, 1.8f), IsRgb(255, 255, 255));
    EXPECT_THAT(At(-5, 1.8f), IsRgb(0, 0, 0));
    EXPECT_THAT(At(-9.5f, 0.3f), IsRgb(255, 255, 255));
    EXPECT_THAT(At(-9.5f, 0.7f), IsRgb(0, 0, 0));
}

}  // namespace
}  // namespace Engine
