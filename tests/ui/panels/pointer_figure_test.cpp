// The animated figure: its look after the game, the season of its cap, how
// high it rises (and the shower of the tall look), the dots, the pupils that
// follow the pointer, and its removal with the "Reset" button.
#include "game/actions.h"
#include "tests/ui/panels/screen_fixture.h"

namespace corvell::testing {
namespace {

class FigureTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        cubeValue = 1;
        oppCheckers = 5;
        myCheckers = 5;
        offThisMove = 0;
        featOppBack = 10;
        whitePointsVsComputer = 0;
        blackPointsVsComputer = 0;
        loopIndex = 1;
        figureState = 0;
        pendingAction = 0;
    }

    // The first call with the pointer given on the scoring panel's edge: the
    // figure's left edge is 24 pixels right of it, its baseline 2 rows higher.
    void Raise(int x = 200, int y = 300) {
        mouseX = static_cast<word>(x);
        mouseY = static_cast<word>(y);
        AnimatePointerFigure();
    }

    // Puts the generator where its next draw is below 1/3 (a blink) or not.
    static void NextDrawBelowThird(bool below) {
        for (std::uint32_t s = 1;; ++s) {
            RandomGenerator g{s};
            if ((g.Next() < 1.0 / 3) == below) {
                programRandom.state = s;
                return;
            }
        }
    }

    // The colour codes 64..67 of the shower's drops.
    int ShowerPixels(const QRect& r) {
        int n = 0;
        for (int c = 64; c <= 67; ++c) n += CountInWindow(CodeColour(c), r);
        return n;
    }
};

TEST_F(FigureTest, SeasonRunsFromTheTwentySeventhOfNovemberToBoxingDay) {
    const struct {
        const char* date;
        int day;
    } cases[] = {{"11-26-2026", 0}, {"11-27-2026", 27}, {"11-30-2026", 30}, {"12-01-2026", 1},
                 {"12-26-2026", 26}, {"12-27-2026", 0}, {"01-05-2027", 0},  {"06-15-2026", 0}};
    for (const auto& c : cases) EXPECT_EQ(FigureSeasonDay(c.date), c.day) << c.date;
}

TEST_F(FigureTest, LookFollowsTheWinnerAndHowClearly) {
    struct Case {
        const char* what;
        int winner, cube, opp, mine, off, oppBack, whitePoints, blackPoints, season;
        int look;
        bool band, crescent;
    };
    const Case cases[] = {
        {"White wins plainly", 1, 1, 5, 5, 0, 10, 0, 0, 0, 14, false, false},
        {"White wins a gammon", 1, 1, 15, 5, 2, 10, 0, 0, 0, 39, false, false},
        {"White wins a doubled game", 1, 2, 5, 5, 0, 10, 0, 0, 0, 15, false, false},
        {"doubled, White well ahead", 1, 2, 5, 5, 0, 10, 5, 2, 0, 39, false, false},
        {"doubled gammon with Black back", 1, 2, 15, 5, 0, 20, 0, 0, 0, 10, false, false},
        {"cube at 4", 1, 4, 5, 5, 0, 10, 0, 0, 0, 10, false, false},
        {"three off, Black nearly home", 1, 1, 2, 5, 3, 10, 0, 0, 0, 10, false, false},
        {"three off, backgammon", 1, 1, 15, 5, 3, 19, 0, 0, 0, 10, false, false},
        {"three off, gammon only", 1, 1, 15, 5, 3, 18, 0, 0, 0, 39, false, false},
        {"gammon in the season", 1, 1, 15, 5, 2, 10, 0, 0, 24, 14, false, false},
        {"computer wins plainly", 0, 1, 0, 5, 0, 10, 0, 0, 0, 14, false, false},
        {"computer wins a doubled game", 0, 2, 4, 5, 0, 10, 0, 0, 0, 14, true, false},
        {"doubled, all its checkers off", 0, 2, 0, 5, 0, 10, 0, 0, 0, 14, false, false},
        {"cube at 4, person has some home", 0, 4, 0, 5, 0, 10, 0, 0, 0, 14, true, false},
        {"cube at 4, person nearly off", 0, 4, 0, 2, 0, 10, 0, 0, 0, 39, false, true},
        {"cube at 4, person bore off none", 0, 4, 0, 15, 0, 10, 0, 0, 0, 39, false, true},
        {"cube at 8", 0, 8, 3, 9, 0, 10, 0, 0, 0, 39, false, true},
        {"cube at 8 in the season", 0, 8, 3, 9, 0, 10, 0, 0, 1, 14, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        loopIndex = static_cast<word>(c.winner);
        cubeValue = static_cast<word>(c.cube);
        oppCheckers = static_cast<word>(c.opp);
        myCheckers = static_cast<word>(c.mine);
        offThisMove = static_cast<word>(c.off);
        featOppBack = static_cast<word>(c.oppBack);
        whitePointsVsComputer = static_cast<word>(c.whitePoints);
        blackPointsVsComputer = static_cast<word>(c.blackPoints);
        const FigureLookChoice choice = ChooseFigureLook(c.season);
        EXPECT_EQ(choice.look, c.look);
        EXPECT_EQ(choice.band, c.band);
        EXPECT_EQ(choice.crescent, c.crescent);
    }
}

TEST_F(FigureTest, RisesThirtyOneRowsBetweenTwoRowsOfDots) {
    Raise(200, 300);
    const int X = 224;
    const int Y = 298;
    EXPECT_EQ(figureState, 2);
    EXPECT_EQ(figureX, X);
    EXPECT_EQ(figureY, Y);
    EXPECT_EQ(mouseX, X);
    EXPECT_EQ(figureLook, 14);
    EXPECT_EQ(drawColour, 14);
    // The head in colour 14 up to 30 rows above the baseline (its black dome
    // line on row Y - 30), the background above it.
    EXPECT_EQ(WindowPixel(X + 21, Y - 30), CodeColour(0));
    EXPECT_EQ(WindowPixel(X + 21, Y - 27), CodeColour(14));
    EXPECT_EQ(WindowPixel(X + 21, Y - 32), kPlain);
    EXPECT_EQ(WindowPixel(X + 21, Y + 1), kPlain);
    // Four yellow dots left of the figure and four right of it, on the baseline.
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(WindowPixel(200 + 1 + 5 * i, Y), CodeColour(14)) << i;
        EXPECT_EQ(WindowPixel(200 + 65 + 5 * i, Y), CodeColour(14)) << i;
    }
    EXPECT_EQ(ShowerPixels(QRect(X - 10, Y, 70, 100)), 0);
}

TEST_F(FigureTest, TallLookShowersBeforeItSettlesAtThirtyOneRows) {
    cubeValue = 4;  // White won a game doubled twice: look 10
    const double before = clock_.nowMs;
    Raise(200, 300);
    const int X = 224;
    const int Y = 298;
    EXPECT_EQ(figureLook, 10);
    // The figure stands as high as the plain one.
    EXPECT_EQ(WindowPixel(X + 21, Y - 30), CodeColour(0));
    EXPECT_EQ(WindowPixel(X + 21, Y - 27), CodeColour(10));
    EXPECT_EQ(WindowPixel(X + 21, Y - 32), kPlain);
    // The drops below the saved block stay; the block itself is clean again
    // apart from the last frames' lowest drops.
    EXPECT_GT(ShowerPixels(QRect(X - 10, Y + 60, 70, 40)), 20);
    EXPECT_EQ(ShowerPixels(QRect(X - 6, Y, 60, 40)), 0);
    // The stop at 33 rows: more than 1.2 s on top of the dots' 1.5 s.
    EXPECT_GT(clock_.nowMs - before, 2700);
}

TEST_F(FigureTest, PupilsFollowThePointerOnceTheFigureHasBlinkedTwice) {
    Raise(200, 300);
    const int X = figureX;
    const int Y = figureY;
    struct Case {
        int mx, my;
        int left, right, top, bottom;
        QPoint whiteBeside, whiteBelowOrAbove;
    };
    // The left pupil, 8 x 7 pixels: right of the figure one pixel right, far
    // below as low as it goes; left of it one pixel left, far above as high as
    // it goes.
    const Case cases[] = {{X + 100, Y + 400, X + 12, X + 19, Y - 9, Y - 3, {X + 11, Y - 6}, {X + 15, Y - 10}},
                          {X - 50, Y - 400, X + 11, X + 18, Y - 16, Y - 10, {X + 19, Y - 12}, {X + 15, Y - 9}}};
    for (const Case& c : cases) {
        loopIndex = 3;
        figureState = 40;
        mouseX = static_cast<word>(c.mx);
        mouseY = static_cast<word>(c.my);
        pendingAction = ActionPointerMove;
        AnimatePointerFigure();
        EXPECT_EQ(figureState, 3);
        EXPECT_EQ(pendingAction, 0);
        const int midRow = (c.top + c.bottom) / 2;
        const int midColumn = (c.left + c.right) / 2;
        EXPECT_EQ(WindowPixel(c.left, midRow), CodeColour(0));
        EXPECT_EQ(WindowPixel(c.right, midRow), CodeColour(0));
        EXPECT_EQ(WindowPixel(midColumn, c.top), CodeColour(0));
        EXPECT_EQ(WindowPixel(midColumn, c.bottom), CodeColour(0));
        EXPECT_EQ(WindowPixel(c.whiteBeside.x(), c.whiteBeside.y()), CodeColour(15));
        EXPECT_EQ(WindowPixel(c.whiteBelowOrAbove.x(), c.whiteBelowOrAbove.y()), CodeColour(15));
    }
    // Before the second blink a movement only counts.
    loopIndex = 2;
    figureState = 2;
    pendingAction = ActionPointerMove;
    NextDrawBelowThird(false);
    AnimatePointerFigure();
    EXPECT_EQ(figureState, 3);
    EXPECT_EQ(pendingAction, ActionPointerMove);
}

TEST_F(FigureTest, BlinkClosesTheEyesAndOpensThemAgain) {
    Raise(200, 300);
    const QImage risen = WindowImage().copy();
    loopIndex = 1;
    figureState = 4;
    NextDrawBelowThird(true);
    AnimatePointerFigure();
    EXPECT_EQ(loopIndex, 2);
    EXPECT_EQ(figureState, 5);
    EXPECT_TRUE(WindowImage() == risen);
    // Not above 3: no blink.
    figureState = 3;
    NextDrawBelowThird(true);
    AnimatePointerFigure();
    EXPECT_EQ(loopIndex, 2);
}

TEST_F(FigureTest, SinksAtTheHundredthTickAndLeavesTheResetButton) {
    const QImage plain = WindowImage().copy();
    Raise(200, 300);
    for (int tick = 1; tick <= 99; ++tick) AnimatePointerFigure();
    EXPECT_EQ(figureState, 101);
    EXPECT_EQ(ButtonFor(ActionResetGameStats), nullptr);
    AnimatePointerFigure();
    EXPECT_EQ(figureState, 0);
    const int bx = 7 * unit + boardLeft - 70;
    const int by = 5 * unit + boardTop + 125;
    const ButtonRow* reset = ButtonFor(ActionResetGameStats);
    ASSERT_NE(reset, nullptr);
    EXPECT_EQ(*reset, (ButtonRow{static_cast<word>(bx), static_cast<word>(by), static_cast<word>(bx + 66),
                                 static_cast<word>(by + 22), ActionResetGameStats}));
    // Figure and dots are gone: only the button differs from the plain window.
    QImage after = WindowImage().copy();
    for (int y = by - 1; y <= by + 23; ++y)
        for (int x = bx - 1; x <= bx + 67; ++x) after.setPixel(x, y, plain.pixel(x, y));
    EXPECT_TRUE(after == plain);
}

TEST_F(FigureTest, ActionOfGameControlRemovesTheFigureAtOnce) {
    language = 1;
    Raise(200, 300);
    figureState = 1;  // as the dispatcher sets it before an action
    AnimatePointerFigure();
    EXPECT_EQ(figureState, 0);
    EXPECT_NE(ButtonFor(ActionResetGameStats), nullptr);
    EXPECT_EQ(WindowPixel(figureX + 21, figureY - 27), kPlain);
}

TEST_F(FigureTest, ComputersWinWithTheCubeDarkensTheEyes) {
    loopIndex = 0;
    cubeValue = 2;
    oppCheckers = 4;
    Raise(200, 300);
    EXPECT_EQ(figureLook, 0);
    EXPECT_EQ(drawColour, 14);
    // The band across the eyes' top.
    EXPECT_EQ(WindowPixel(figureX + 21, figureY - 31 + 15), CodeColour(0));
    EXPECT_EQ(WindowPixel(figureX + 5, figureY - 31 + 16), CodeColour(0));
}

TEST_F(FigureTest, CapInTheSeason) {
    clock_.dateText = "12-26-2026";
    Raise(200, 300);
    // The red cap over the dome, the white brim.
    EXPECT_EQ(WindowPixel(figureX + 20, figureY - 31 + 4), CodeColour(4));
    EXPECT_EQ(WindowPixel(figureX + 20, figureY - 31 + 11), CodeColour(15));
}

}  // namespace
}  // namespace corvell::testing
