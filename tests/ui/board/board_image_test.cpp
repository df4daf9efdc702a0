// The board layout: the seventeen fixed designs and the random choices at the
// first layout, the colours of the painted empty board, the first layout and a
// relayout.
#include <cmath>
#include <optional>

#include "engine/numbers.h"
#include "tests/ui/board/shell_fixture.h"

namespace corvell::testing {
namespace {

class BoardImageTest : public ShellTest {};

// The designs as the menu names them: frame, points A, points B, surface.
constexpr int kDesigns[18][4] = {
    {0, 0, 0, 0},        {147, 4, 193, 114},  {153, 78, 180, -9},  {177, 68, 92, 108},  {183, 35, 98, 170},
    {133, 101, 170, 131}, {167, 50, 187, 115}, {137, 32, 152, 46},  {164, 82, 62, 162},  {145, 194, 145, 236},
    {105, 140, 226, 76}, {80, 189, 180, 44},  {34, 152, 164, 114}, {33, 78, 115, -29},  {131, 129, 232, 127},
    {33, 106, 81, 117},  {233, 45, 105, -17}, {131, 107, 235, 170},
};
constexpr int kRandom[16][4] = {
    {0, 0, 0, 0},       {33, 51, 34, 127},   {148, 105, 117, 147}, {147, 117, 146, -29}, {145, 15, 232, 105},
    {129, 115, 131, -16}, {129, 96, 234, -20}, {105, 54, 39, 30},    {123, 121, 125, -32}, {235, 106, 15, -13},
    {121, 78, 124, 120}, {84, 93, 87, 45},    {144, 113, 78, -10},  {133, 147, 129, 135}, {33, 78, 115, 48},
    {145, 30, 105, -13},
};

void ExpectColours(const int (&c)[4], const char* what) {
    EXPECT_EQ(frameColour, c[0]) << what;
    EXPECT_EQ(pointColourA, c[1]) << what;
    EXPECT_EQ(pointColourB, c[2]) << what;
    EXPECT_EQ(surfaceColour, c[3]) << what;
}

void SetColours(int frame, int a, int b, int surface) {
    frameColour = static_cast<word>(frame);
    pointColourA = static_cast<word>(a);
    pointColourB = static_cast<word>(b);
    surfaceColour = static_cast<word>(surface);
}

// ---------------------------------------------------------------------------
// What the random choice gives for a time of day, worked out independently:
// every re-seed reads the fake clock, which moves 5 ms per read.
struct Drawn {
    int design = 0;      // 1 + INT(19 x RND) at the first draw
    int r = 0;           // 1 + INT(25 x RND)
    int drawnA = 0;      // the point colours as drawn, for fully random colours
    int drawnB = 0;
    int colours[4] = {};
};

int DrawOf(RandomGenerator& g, int n) { return 1 + static_cast<int>(std::floor(n * g.Next())); }

Drawn Expected(double timeOfDay, bool drawDesign) {
    Drawn d;
    double reading = timeOfDay;
    RandomGenerator g;
    if (drawDesign) {
        reading += 0.005;
        g.Seed(reading);
        d.design = DrawOf(g, 19);
    }
    reading += 0.005;
    g.Seed(reading);
    d.r = DrawOf(g, 25);
    if (d.r <= 15) {
        for (int i = 0; i < 4; ++i) d.colours[i] = kRandom[d.r][i];
    } else {
        d.colours[0] = DrawOf(g, 235);
        d.colours[1] = d.drawnA = DrawOf(g, 235);
        d.colours[2] = d.drawnB = DrawOf(g, 235);
        if (d.colours[1] == d.colours[2]) d.colours[2] += 1;
        d.colours[3] = DrawOf(g, 235);
    }
    if (DrawOf(g, 3) > 2) d.colours[3] = -DrawOf(g, 40);
    return d;
}

// The first whole second of the day whose draws satisfy the test.
template <class Test>
std::optional<double> FindTime(bool drawDesign, Test test) {
    for (double t = 1000.0; t < 86000.0; t += 1.0) {
        if (test(Expected(t, drawDesign))) return t;
    }
    return std::nullopt;
}

TEST_F(BoardImageTest, EveryFixedDesignSetsItsFourColoursAtEveryLayout) {
    for (int d = 1; d <= 17; ++d) {
        SetColours(1, 2, 3, 4);
        boardDesign = static_cast<word>(d);
        ChooseBoardDesign();
        ExpectColours(kDesigns[d], "fixed design");
    }
}

TEST_F(BoardImageTest, KeptColoursAndTheRandomChoicesOutsideTheFirstLayout) {
    struct Case {
        int design;
        const char* what;
    };
    const Case cases[] = {{-1, "own colours"}, {0, "Random 1-17 chosen while running"}, {18, "Random all chosen while running"}};
    for (const Case& c : cases) {
        SetColours(11, 22, 33, -5);
        boardDesign = static_cast<word>(c.design);
        const std::uint32_t state = programRandom.state;
        ChooseBoardDesign();
        const int kept[4] = {11, 22, 33, -5};
        ExpectColours(kept, c.what);
        EXPECT_EQ(programRandom.state, state) << c.what;
        EXPECT_EQ(clientWidth, kClientWidth) << c.what;
    }
}

TEST_F(BoardImageTest, AFirstStartWithoutColoursShowsDesignFourWhateverIsDrawn) {
    const auto t = FindTime(true, [](const Drawn& d) { return d.design >= 18; });
    ASSERT_TRUE(t.has_value());
    clock_.timeOfDay = *t;
    SetColours(0, 0, 0, 0);
    boardDesign = 0;
    clientWidth = 0;
    ChooseBoardDesign();
    ExpectColours(kDesigns[4], "no colours held");
    EXPECT_EQ(clientWidth, 641);
    EXPECT_EQ(clientHeight, 468);
    EXPECT_EQ(unit, 32);
}

TEST_F(BoardImageTest, RandomOneToSeventeenAtStartUpGivesTheDrawnFixedDesign) {
    const auto t = FindTime(true, [](const Drawn& d) { return d.design == 9; });
    ASSERT_TRUE(t.has_value());
    clock_.timeOfDay = *t;
    SetColours(1, 1, 1, 1);
    boardDesign = 0;
    clientWidth = 0;
    ChooseBoardDesign();
    ExpectColours(kDesigns[9], "drawn 9");
}

TEST_F(BoardImageTest, ADrawOfEighteenOrNineteenGivesARandomDesign) {
    const auto t = FindTime(true, [](const Drawn& d) { return d.design >= 18 && d.r <= 15; });
    ASSERT_TRUE(t.has_value());
    clock_.timeOfDay = *t;
    SetColours(1, 1, 1, 1);
    boardDesign = 0;
    clientWidth = 0;
    ChooseBoardDesign();
    const Drawn d = Expected(*t, true);
    ExpectColours(d.colours, "random design");
    EXPECT_EQ(pointColourA, kRandom[d.r][1]);
}

TEST_F(BoardImageTest, RandomAllAtStartUpCanGiveFullyRandomColoursWithDistinctPoints) {
    // Both point colours drawn alike: the second is moved up by one; the
    // surface a texture.
    const auto t = FindTime(false, [](const Drawn& d) {
        return d.r >= 16 && d.drawnA == d.drawnB && d.colours[3] < 0;
    });
    ASSERT_TRUE(t.has_value());
    clock_.timeOfDay = *t;
    SetColours(1, 1, 1, 1);
    boardDesign = 18;
    clientWidth = 0;
    ChooseBoardDesign();
    const Drawn d = Expected(*t, false);
    ExpectColours(d.colours, "fully random");
    EXPECT_EQ(pointColourB, pointColourA + 1);
    EXPECT_LE(surfaceColour, -1);
    EXPECT_GE(surfaceColour, -40);
}

TEST_F(BoardImageTest, RandomAllWithoutATextureKeepsTheDrawnSurface) {
    const auto t = FindTime(false, [](const Drawn& d) { return d.r >= 16 && d.colours[3] > 0; });
    ASSERT_TRUE(t.has_value());
    clock_.timeOfDay = *t;
    boardDesign = 18;
    clientWidth = 0;
    ChooseBoardDesign();
    ExpectColours(Expected(*t, false).colours, "fully random, plain surface");
    EXPECT_GE(surfaceColour, 1);
    EXPECT_LE(surfaceColour, 235);
}

TEST_F(BoardImageTest, FrameTraysPointsAndHingesInTheirColoursAtUnit32) {
    for (int design : {1, 4, 9, 17}) {
        SCOPED_TRACE(design);
        PaintBoard(design);
        const int u = 32;
        const ColourRef frame = CodeColour(kDesigns[design][0]);
        const ColourRef a = CodeColour(kDesigns[design][1]);
        const ColourRef b = CodeColour(kDesigns[design][2]);
        const ColourRef surface = CodeColour(kDesigns[design][3]);
        // The frame, the bar strip and a middle box without the marker.
        EXPECT_EQ(BoardPixel(5, 5), frame);
        EXPECT_EQ(BoardPixel(28 + 7 * u, 100), frame);
        EXPECT_EQ(BoardPixel(57 + 13 * u + 8, 5 * u + 18), frame);
        // The four trays.
        EXPECT_EQ(BoardPixel(9 + u / 2, 3 * u), surface);
        EXPECT_EQ(BoardPixel(9 + u / 2, 8 * u), surface);
        EXPECT_EQ(BoardPixel(57 + 13 * u + u / 2, 3 * u), surface);
        EXPECT_EQ(BoardPixel(57 + 13 * u + u / 2, 8 * u), surface);
        // Between the rows of points.
        EXPECT_EQ(BoardPixel(70, 189), surface);
        // Points: A, B alternate along the upper row, B, A along the lower row;
        // the right half is a copy of the left half.
        EXPECT_EQ(BoardPixel(25 + u + 13, 20), a);
        EXPECT_EQ(BoardPixel(25 + 2 * u + 13, 20), b);
        EXPECT_EQ(BoardPixel(25 + u + 13, 25 + 11 * u - 20), b);
        EXPECT_EQ(BoardPixel(25 + 2 * u + 13, 25 + 11 * u - 20), a);
        EXPECT_EQ(BoardPixel(49 + 7 * u + 13, 20), a);
        EXPECT_EQ(BoardPixel(49 + 8 * u + 13, 25 + 11 * u - 20), a);
        // The point's edge in colour 236.
        EXPECT_EQ(BoardPixel(25 + u + 29, 20), CodeColour(236));
        // The hinge line and a knuckle with its highlight.
        EXPECT_EQ(BoardPixel(34 + 7 * u, 100), CodeColour(0));
        EXPECT_EQ(BoardPixel(36 + 7 * u, 100), CodeColour(7));
        EXPECT_EQ(BoardPixel(36 + 7 * u, 40), CodeColour(68));
        EXPECT_EQ(BoardPixel(34 + 7 * u, 40), CodeColour(14));
        // The empty left half, the bar strip and the start of the right half
        // saved in the background buffer.
        EXPECT_EQ(BackgroundImage().copy(0, 0, 7 * u + 99, 11 * u),
                  BoardImage().copy(21 + u, 13, 7 * u + 99, 11 * u));
    }
}

TEST_F(BoardImageTest, TheMarkerStandsInTheTraysColumnAndMovesWithTheDirection) {
    const ColourRef face = GetSysColor(COLOR_MENU);
    const int u = 32;
    PaintBoard();
    EXPECT_EQ(BoardPixel(10 + 6, 5 * u + 18), face);
    EXPECT_EQ(BoardPixel(57 + 13 * u + 8, 5 * u + 18), CodeColour(kDesigns[1][0]));
    directionFlag = 1;
    PaintBoard();
    EXPECT_EQ(BoardPixel(13 * u + 58 + 6, 5 * u + 18), face);
    EXPECT_EQ(BoardPixel(17, 5 * u + 18), CodeColour(kDesigns[1][0]));
}

TEST_F(BoardImageTest, TheFirstLayoutSetsTheDefaultSizeAndClearsTheGame) {
    clientWidth = 0;
    pendingAction = 0;
    boardDesign = 3;
    programMode = 0;
    board[5] = 3;
    whiteOff = 12;
    rolledDie1 = 4;
    rolledDie2 = 2;
    whiteOffShown = 0;
    blackOffShown = 0;
    buttonTable[7][kButtonLeft] = 999;
    BuildBoardImage();
    EXPECT_EQ(clientWidth, 641);
    EXPECT_EQ(clientHeight, 468);
    EXPECT_EQ(unit, 32);
    EXPECT_EQ(boardLeft, 2);
    EXPECT_EQ(boardTop, 1);
    EXPECT_EQ(pendingAction, 0);
    EXPECT_EQ(rolledDie1, 0);
    EXPECT_EQ(rolledDie2, 0);
    EXPECT_EQ(board[5], 0);
    EXPECT_EQ(whiteOff, 15);
    EXPECT_EQ(frameColour, kDesigns[3][0]);
    for (const ButtonRow& row : buttonTable) EXPECT_NE(row[kButtonLeft], 999);
    // Both trays hold fifteen checkers; the top face of the last one drawn
    // shows: Black's lowest in the upper tray, White's highest in the lower.
    EXPECT_EQ(BoardPixel(11 + 2 + 14, ROUND(148.0L / 20 * 14 + 16) + 14), CodeColour(193));
    EXPECT_EQ(BoardPixel(11 + 2 + 14, ROUND(10 * 32 + 13 - 148.0L / 20 * 14) + 14), CodeColour(229));
}

TEST_F(BoardImageTest, ARelayoutBeginsTheFirstMoveAfterTheOpeningRoll) {
    PaintBoard();
    pendingAction = 99;
    programMode = -1;
    sideToMove = 0;
    die1 = 5;
    die2 = 3;
    rolledDie1 = 5;
    rolledDie2 = 3;
    diceToPlay = 0;
    board[1] = 2;
    board[24] = -2;
    workBoard[1] = 2;
    workBoard[24] = -2;
    whiteOff = 13;
    blackOff = 13;
    buttonTable[7][kButtonLeft] = 999;
    BuildBoardImage();
    EXPECT_EQ(pendingAction, 0);
    EXPECT_EQ(programMode, 1);
    EXPECT_EQ(diceToPlay, 2);
    EXPECT_EQ(die1, 3);
    EXPECT_EQ(die2, 5);
    EXPECT_EQ(rolledDie1, 3);
    EXPECT_EQ(rolledDie2, 5);
    // Black (1) begins: the layout's toggle is undone by the dice routine's.
    EXPECT_EQ(sideToMove, 1);
    EXPECT_EQ(board[1], 2);
    EXPECT_EQ(workBoard[24], -2);
    // The window origin, the strip buttons registered again, the old row gone.
    EXPECT_EQ(boardLeft, 66);
    EXPECT_EQ(boardTop, 54);
    for (const ButtonRow& row : buttonTable) EXPECT_NE(row[kButtonLeft], 999);
    EXPECT_NE(ButtonFor(72), nullptr);
    EXPECT_NE(ButtonFor(10), nullptr);
    EXPECT_EQ(whiteOffShown, 13);
    EXPECT_EQ(blackOffShown, 13);
    // The board image is on the window: the checker on point 1.
    EXPECT_EQ(WindowPixel(57 + 14 + 66 - 6, 16 + 14 + 54 - 1), CodeColour(229));
}

}  // namespace
}  // namespace corvell::testing
