/*
 * Pins down the conventions of the maths helpers: axes and angles, ranges, and how floats become
 * text.
 */
#include <set>

#include <gtest/gtest.h>

#include "engine/math/Random.h"
#include "engine/scene/Text.h"

namespace {

using namespace engine;

TEST(Numbers, RotationsFollowTheWorldsAxes) {
    EXPECT_LT(distance(euler(0, 90, 0) * kForward, kRight), 1e-6f);
    EXPECT_LT(distance(euler(90, 0, 0) * kForward, -kUp), 1e-6f);
    // Angles come back within 0 to 360. At a pitch of 90 yaw and roll share an axis, so that case
    // has no roll.
    for (const Vec3 angles : {Vec3(10, 200, 30), Vec3(350, 45, 300), Vec3(90, 70, 0)}) {
        EXPECT_LT(distance(engine::eulerAngles(euler(angles)), angles), 0.05f);
    }
    // Straight up, down and backwards are the directions where an up vector or a turning axis is
    // ambiguous.
    for (const Vec3 direction : {Vec3(1, 2, -3), kUp, -kUp, -kForward}) {
        EXPECT_LT(angleBetween(lookRotation(direction) * kForward, direction), 0.01f);
        EXPECT_LT(angleBetween(rotationBetween(kForward, direction) * kForward, direction), 0.01f);
    }
    EXPECT_EQ(normalized(kZero), kZero);
    EXPECT_EQ(lookRotation(kZero), kNoRotation);
    EXPECT_EQ(Lerp(1.0f, 3.0f, 7.0f), 3.0f);
}

TEST(Numbers, IntegerRangesExcludeTheTop) {
    Random random(5);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.range(-1, 3));
    EXPECT_EQ(seen, (std::set{-1, 0, 1, 2}));
    EXPECT_EQ(random.range(4, 4), 4);
    // An empty or reversed range gives its lower argument, the first.
    EXPECT_EQ(random.range(4, 2), 4);
}

TEST(Numbers, FloatsPrintWithSevenDigitsAndNoTrailingZeros) {
    // Negative zero loses its sign.
    EXPECT_EQ(concat(62.5f, " ", 0.1f, " ", 100.0f, " ", 1.0f / 3.0f, " ", -0.0f),
              "62.5 0.1 100 0.3333333 0");
}

}  // namespace
