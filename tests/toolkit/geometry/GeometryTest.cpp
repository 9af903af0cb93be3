/*
 * Checks number helpers, distances, projections and matrix parts against values that can be worked
 * out by hand. Many inputs sit where a formula would break: NaN, swapped bounds, a segment without
 * length, a point at the centre. Exact comparison is used where the arithmetic comes out even, and
 * a tolerance where roots or angles are involved.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "toolkit/geometry/GeometryUtils.h"
#include "toolkit/geometry/MatrixUtils.h"
#include "toolkit/numbers/ExpFormula.h"
#include "toolkit/numbers/VectorUtils.h"

namespace VelmarTools {
namespace {

TEST(MathUtils, BoundsAndSignsHoldAtTheirEdges) {
    EXPECT_EQ(Utils::Frac(-0.25), 0.75);
    // Comparisons with NaN are false, so it ends up with the negative sign.
    EXPECT_EQ(Utils::Sign(NAN), -1);
    EXPECT_EQ(Utils::Pow(2, 40), std::numeric_limits<int>::max());
    // The bounds are swapped here and the upper one wins: 5 is raised to 10 and then lowered to 0.
    EXPECT_EQ(Utils::Clamp(5, 10, 0), 0);
    EXPECT_EQ(Utils::Clamp(Vec2(-1, 5), Vec2(0), Vec2(2)), Vec2(0, 2));
    EXPECT_EQ(Utils::MoveTowards(0, -10, 3), -3);
    EXPECT_FALSE(Utils::Between(5, 5, 9, false));
    EXPECT_FALSE(Utils::IsSane(Vec3(0, INFINITY, 0)));
    EXPECT_NEAR(Utils::SigmoidInverse(Utils::Sigmoid(2)), 2, 1e-5);
    // Counting starts at 1, so the third value is 100 * 1.5 * 1.5 = 225.
    EXPECT_EQ(ExpFormula::Get(100, 1.5, 3), 225);
}

TEST(Geometry, APerpendicularPrefersTheForwardProductOnATie) {
    EXPECT_EQ(Utils::GetPerpendicular({0, 1, 0}), Vec3(1, 0, 0));
    EXPECT_EQ(Utils::GetPerpendicular({0, 0, 1}), Vec3(-1, 0, 0));
    // The products with forward and up are both 2 long, and the forward one is taken. The result
    // keeps that length and is not normalised. For (0, 0, 1) the forward product is zero, so the
    // up product is used instead.
    EXPECT_EQ(Utils::GetPerpendicular({2, 0, 0}), Vec3(0, -2, 0));
}

TEST(Geometry, OnlyASegmentEndsAtItsEnds) {
    using namespace GeometryUtils;
    const Vec3 start(0);
    const Vec3 end(2, 0, 0);
    EXPECT_EQ(CalcDistSqrToLine({3, 1, 0}, start, end), 1);
    // The nearest point is the end (2, 0, 0), which gives 1 + 1 = 2. The endless line passes just
    // 1 below the point.
    EXPECT_EQ(CalcDistSqrToSegment({3, 1, 0}, start, end), 2);
    // Start and end coincide, so there is no length to divide by and the distance to that one
    // point counts.
    EXPECT_EQ(CalcDistSqrToSegment({3, 1, 0}, end, end), 2);
    EXPECT_EQ(Project({-3, 1, 0}, end), Vec3(-3, 0, 0));
}

TEST(Geometry, APointIsPulledIntoASquareTowardItsCentre) {
    // The square reaches 1 unit from its centre. An outside point is scaled toward the centre, so
    // (4, 1) becomes (1, 0.25) and not the nearer (1, 1). The centre itself has no direction and
    // must come back unchanged.
    const std::vector<std::pair<Vec2, Vec2>> cases{
        {{4, 1}, {1, 0.25f}}, {{0, 5}, {0, 1}}, {{0.5f, -0.5f}, {0.5f, -0.5f}}, {{0, 0}, {0, 0}}};
    for (const auto& [point, expected] : cases) {
        EXPECT_EQ(GeometryUtils::GetClosestPtFromPtToSquare(point, {0, 0}, {2, 2}), expected);
    }
}

TEST(Geometry, AMatrixGivesItsPartsBack) {
    const Quat rotation = FromEuler({20, 130, -75});
    const Vec3 position(1, -2, 3);
    const Vec3 scale(2, 0.5f, 4);
    // A point is scaled first, then turned, then moved. The scale differs per axis, so it has to
    // be divided out before the rotation can be read.
    const Mat4 matrix =
        glm::scale(glm::translate(Mat4(1), position) * glm::mat4_cast(rotation), scale);
    EXPECT_EQ(MatrixUtils::ExtractPosition(matrix), position);
    EXPECT_LT(AngleBetween(MatrixUtils::ExtractRotation(matrix), rotation), 0.1f);
    EXPECT_LT(glm::distance(MatrixUtils::ExtractScale(matrix), scale), 1e-5f);
}

}  // namespace
}  // namespace VelmarTools
