/*
 * Checks the engine's numeric building blocks: rounding into 16-bit words and the floor, truncate
 * and ceiling helpers; words that wrap and scores that saturate; named cells that share storage
 * with each other and with workArray; the text-number form and field reader, also under a
 * decimal-comma locale; the random generator's recurrence; and board mirroring. The tests write
 * engine globals directly, and the cell test clears workArray 0..900 before it returns.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <vector>

#include "engine/numbers.h"
#include "engine/random.h"
#include "engine/textnum.h"
#include "engine/words.h"
#include "tests/support/german_locale.h"

using namespace corvell;

TEST(Numbers, RoundTiesToEvenAndOutOfRange) {
    // Ties go to the even neighbour (2.5 to 2, 3.5 to 4, -2.5 to -2). A result outside the word
    // range, such as 32767.5, -40000 or 1e30, comes back as -32768 instead of being clamped.
    struct { ext x; int want; } cases[] = {
        {5.0L / 2, 2}, {7.0L / 2, 4}, {-5.0L / 2, -2}, {-7.0L / 2, -4}, {2.4L, 2}, {-2.6L, -3},
        {15 * F(0.9f), 13}, {F(2.78f) * 25, 69}, {F(0.66f) * 25, 17}, {32767.4L, 32767},
        {32767.5L, -32768}, {-32768.5L, -32768}, {-40000.0L, -32768}, {1e30L, -32768},
    };
    for (auto& c : cases) EXPECT_EQ(ROUND(c.x), c.want) << static_cast<double>(c.x);
}

TEST(Numbers, FloorTruncCeil) {
    // INTI floors (-2.5 to -3), FIXI truncates toward zero (-2.5 to -2), and CEILI rounds up (2.1
    // to 3).
    EXPECT_EQ(INTI(-2.5L), -3);
    EXPECT_EQ(FIXI(-2.5L), -2);
    EXPECT_EQ(CEILI(2.1L), 3);
    EXPECT_EQ(INTI(2.9L), 2);
}

TEST(Numbers, WordsWrapAndScoresSaturate) {
    word w = 32767;
    // A plain word wraps on overflow: 32767 + 1 gives -32768.
    w = w + 1;
    EXPECT_EQ(w, -32768);
    Score s = 32000;
    // A Score clamps instead of wrapping: 32000 + 1000 stops at 32767, and -40000 stops at -32768.
    // ROUND_SCORE clamps in the same way, unlike ROUND.
    s += 1000;
    EXPECT_EQ(static_cast<int>(s), 32767);
    s = -40000;
    EXPECT_EQ(static_cast<int>(s), -32768);
    EXPECT_EQ(ROUND_SCORE(40000.0L), 32767);
    // Shared storage: the game's click point is the structure term's word.
    scoreTerm5 = 17;
    EXPECT_EQ(static_cast<int>(clickPoint), 17);
    clickPoint = 4;
    EXPECT_EQ(static_cast<int>(scoreTerm5), 4);
    // myHomeBlots and diceSwapFlag are another pair of names for one storage word.
    myHomeBlots = 3;
    EXPECT_EQ(diceSwapFlag, 3);
}

TEST(Numbers, FeatureCellsAreWorkArrayCells) {
    // Feature names are views of fixed workArray cells: cell 10 is featShots, cell 47 is
    // featHomePointsAhead, and cell 807 is rolloutSaveOppCheckers.
    workArray[10] = 11;
    EXPECT_EQ(featShots, 11);
    featHomePointsAhead = 55;
    EXPECT_EQ(workArray[47], 55);
    EXPECT_EQ(&rolloutSaveOppCheckers, &workArray.a[807]);
    // Leaves the shared cells zeroed, so later tests do not see these writes.
    workArray.clear(0, 900);
}

TEST(TextNumbers, Form) {
    // Non-negative values get a leading space and no leading zero (0.5 gives " .5"). A value with
    // more integer digits than the limit switches to E form with seven significant digits, and
    // trailing zeros are dropped (1E+07).
    struct { double x; int digits; const char* want; } cases[] = {
        {0, 7, " 0"}, {2, 7, " 2"}, {-3, 7, "-3"}, {64, 7, " 64"}, {0.5, 7, " .5"},
        {-0.25, 7, "-.25"}, {1.5, 7, " 1.5"}, {1234567, 7, " 1234567"},
        {12345678, 7, " 1.234568E+07"}, {12345678, 15, " 12345678"}, {10000000, 7, " 1E+07"},
        {8640000, 15, " 8640000"},
    };
    for (auto& c : cases) EXPECT_EQ(NumTextDigits(c.x, c.digits), c.want) << c.x;
}

TEST(TextNumbers, ReadFieldsAndLines) {
    // Fields are split on spaces, commas and the CR/LF. FieldWord rounds ties to even (2.5 to 2)
    // and returns 0 for an index past the last field.
    auto f = ReadNumberFields(" 1  2.5 ,-3\r\n 4 ");
    ASSERT_EQ(f.size(), 4u);
    EXPECT_EQ(FieldWord(f, 0), 1);
    EXPECT_EQ(FieldWord(f, 1), 2);   // ties to even
    EXPECT_EQ(FieldWord(f, 2), -3);
    EXPECT_EQ(FieldWord(f, 3), 4);
    EXPECT_EQ(FieldWord(f, 9), 0);   // missing field
    // Each value is followed by one space, and the line ends in CR/LF.
    EXPECT_EQ(NumberLine({0, 5, -2}), " 0  5 -2 \r\n");
    EXPECT_EQ(NumValue("  -12.5E1xyz"), -125.0);
    EXPECT_EQ(NumValue("abc"), 0.0);
}

// The text-number form is fixed by the files: the same under a locale with a
// decimal comma.
TEST(TextNumbers, SameFormUnderAGermanLocale) {
    corvell::testing::GermanLocale german;
    if (!german.Active()) GTEST_SKIP() << "no de_DE locale on this system";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    EXPECT_EQ(NumValue("2.6"), 2.6);
    EXPECT_EQ(NumValue("1.234568E+04"), 12345.68);
    EXPECT_EQ(NumValue("-.25"), -0.25);
    EXPECT_EQ(NumValue("2,6"), 2.0);  // a comma ends the number as in every locale
    EXPECT_EQ(NumText(1.5), " 1.5");
    EXPECT_EQ(NumText(12345678), " 1.234568E+07");
    EXPECT_EQ(NumText(-0.000000125), "-1.25E-07");
    EXPECT_EQ(NumTextDigits(123456789.5, 15), " 123456789.5");
    const std::vector<double> f = ReadNumberFields(" 2.5  3.5 ,1.234568E+04\r\n");
    ASSERT_EQ(f.size(), 3u);
    EXPECT_EQ(FieldWord(f, 0), 2);
    EXPECT_EQ(FieldWord(f, 1), 4);
    EXPECT_EQ(FieldWord(f, 2), 12346);
    EXPECT_EQ(NumberLine({2.6, -1e9}), " 2.6 -1E+09 \r\n");
}

TEST(RandomGenerator, SequenceAndSeed) {
    RandomGenerator g;
    // The state starts with all bits set. Each Next multiplies it by 134775813 and adds 1, modulo
    // 2^32, then returns the top 31 bits divided by 2^31, which always lies in [0, 1).
    EXPECT_EQ(g.state, 0xFFFFFFFFu);
    double a = g.Next();
    EXPECT_EQ(g.state, 0xFFFFFFFFu * 134775813u + 1u);
    EXPECT_DOUBLE_EQ(a, (g.state >> 1) / 2147483648.0);
    g.Seed(1.0);
    EXPECT_EQ(g.state, 0x3F800000u);
    RandomGenerator h;
    h.Seed(1.0);
    for (int i = 0; i < 100; ++i) {
        double v = h.Next();
        EXPECT_GE(v, 0.0);
        EXPECT_LT(v, 1.0);
    }
}

TEST(EngineWords, MirrorBoardTwiceRestores) {
    board.clear(0, 30);
    // Each cell p is paired with cell 25 - p of the opposite sign (1 and 24, 12 and 13, 17 and 8,
    // 19 and 6). The checks after one mirror therefore expect these cells unchanged.
    board[1] = 2; board[12] = 5; board[17] = 3; board[19] = 5;
    board[24] = -2; board[13] = -5; board[8] = -3; board[6] = -5;
    WordArray<31> before = board;
    MirrorBoard();
    EXPECT_EQ(board[1], 2);
    EXPECT_EQ(board[24], -2);
    EXPECT_EQ(board[12], 5);
    EXPECT_EQ(board[13], -5);
    EXPECT_EQ(board[17], 3);
    EXPECT_EQ(board[8], -3);
    MirrorBoard();
    for (int i = 0; i <= 30; ++i) EXPECT_EQ(board[i], before[i]);
}
