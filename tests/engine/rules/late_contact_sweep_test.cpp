// Random positions through the contact terms and the late-contact rule set, with
// the sanitizers and the board accessors' range checks watching every read: each
// candidate ends with one of the rule set's group codes and a scorer's path.
#include <gtest/gtest.h>

#include <random>

#include "engine/engine.h"
#include "engine/rules/rules.h"
#include "engine/terms/terms.h"
#include "tests/engine/fixture.h"

namespace corvell {
namespace {

TEST(LateContactSweep, EveryCandidateEndsWithAGroupCode) {
    std::mt19937 rng(20261214);
    int scored = 0;
    int kept = 0;
    int broken = 0;
    for (int n = 0; n < 600 && scored < 3000; ++n) {
        fx::ResetEngine();
        fx::RandomPosition(rng, board);
        for (int p = 0; p <= 30; ++p) workBoard[p] = board[p];
        sideToMove = 0;
        die1 = static_cast<word>(std::uniform_int_distribution<int>(1, 6)(rng));
        die2 = static_cast<word>(std::uniform_int_distribution<int>(die1, 6)(rng));
        GenerateMoves();
        loopIndex = -1;
        AnalysePosition();
        if (!(myBackBefore < oppBackBefore) || moveStep1[0] == 0) continue;
        PrepareCandidates();
        for (int i = 0; i <= lastCandidate; ++i) {
            loopIndex = static_cast<word>(i);
            ApplyCandidate(loopIndex);
            AnalyseCandidate();
            ScoreStructure();
            scoreTerm3 = 36 - featShots;
            ScoreHitting();
            ScoreBackEscape();
            evalPath = EvalPathCode::None;
            const bool keepsContact = featMyBack < featOppBack;
            ScoreLateContact();
            const int code = scoreTerm6;
            ASSERT_TRUE(code == 0 || (code >= 8 && code <= 12) || code == 20 || code == 21)
                << "position " << n << " play " << i << " code " << code;
            if (code == 21) {
                ASSERT_TRUE(evalPath == EvalPathCode::LateContact || evalPath >= 97) << "position " << n;
            } else {
                ASSERT_EQ(evalPath, EvalPathCode::LateContact) << "position " << n << " play " << i;
            }
            if (code == 0) ASSERT_FALSE(keepsContact);
            keepsContact ? ++kept : ++broken;
            ++scored;
        }
    }
    EXPECT_GT(kept, 100);
    EXPECT_GT(broken, 10);
}

}  // namespace
}  // namespace corvell
