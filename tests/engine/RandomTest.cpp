/*
 * Checks that the generator's integer Range leaves out its upper bound while the float Range may
 * return both ends, and that reseeding restarts the sequence. The seeds are fixed, so a failure
 * repeats from run to run.
 */
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

namespace {

TEST(Random, IntegerRangeExcludesItsUpperBoundAndReachesEveryOtherValue) {
    struct Case {
        int min, max;
    };
    for (const Case c : {Case{0, 2}, Case{-3, 3}, Case{112, 561}, Case{5, 6}}) {
        engine::Random r(7);
        std::set<int> seen;
        // The widest case has 561 - 112 = 449 values, about 44 draws apiece, so a value still
        // missing cannot be reached.
        for (int i = 0; i < 20000; ++i) {
            const int v = r.Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            seen.insert(v);
        }
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.max - c.min)) << c.min << ".." << c.max;
    }
}

TEST(Random, DegenerateAndExtremeIntegerRanges) {
    engine::Random r(3);
    EXPECT_EQ(r.Range(4, 4), 4);
    EXPECT_EQ(r.Range(9, 2), 9);
    for (int i = 0; i < 1000; ++i) {
        const int v = r.Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
    }
}

TEST(Random, FloatRangeStaysClosedEvenWhereRoundingWouldOvershoot) {
    struct Case {
        float min, max;
    };
    for (const Case c : {Case{0.1f, 0.3f}, Case{-1, 1}, Case{0.7f, 0.7f}, Case{3, -2}}) {
        engine::Random r(11);
        // The bounds may come reversed: {3, -2} is checked against -2..3.
        const float lo = c.min < c.max ? c.min : c.max;
        const float hi = c.min < c.max ? c.max : c.min;
        for (int i = 0; i < 20000; ++i) {
            const float v = r.Range(c.min, c.max);
            ASSERT_GE(v, lo);
            ASSERT_LE(v, hi);
        }
    }
}

TEST(Random, ReseedingRepeatsTheSequence) {
    engine::Random r(99);
    const auto first = r.NextU32();
    // Moves the state on, so that the match below needs Seed to rewind it.
    r.NextU32();
    r.Seed(99);
    EXPECT_EQ(r.NextU32(), first);
}

} // namespace
