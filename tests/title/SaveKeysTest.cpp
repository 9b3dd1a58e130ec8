/*
 * Pins the exact text of the hint and first-clear keys, and checks that the hint keys for stages 1
 * to 21 are all distinct.
 */
#include "title/SaveKeys.h"

#include <gtest/gtest.h>

#include <set>

TEST(SaveKeys, StageNumbersArePaddedSoNoTwoStageHintPairsShareAKey) {
    EXPECT_EQ(SaveKeys::Hint(1, 1), "HINT_011");
    EXPECT_EQ(SaveKeys::Hint(12, 3), "HINT_123");
    EXPECT_EQ(SaveKeys::Hint(7, 3), "HINT_073");
    EXPECT_EQ(SaveKeys::StageFirstClear(7), "STAGE_07_FIRST_CLEAR");
    EXPECT_EQ(SaveKeys::StageFirstClear(20), "STAGE_20_FIRST_CLEAR");
    // The set drops duplicates, so a single shared key would leave fewer than 63 entries.
    std::set<std::string> keys;
    for (int stage = 1; stage <= 21; ++stage) {
        for (int hint = 1; hint <= 3; ++hint) {
            keys.insert(SaveKeys::Hint(stage, hint));
        }
    }
    EXPECT_EQ(keys.size(), 21u * 3u);
}
