// Checker positions on the board, and the sliding checker: its path, its pace
// per speed on a stepping clock, its colours in the window, and the sounds of
// hits and bear-offs.
#include <cmath>
#include <string>
#include <vector>

#include "engine/numbers.h"
#include "tests/ui/draw/board_fixture.h"

namespace corvell::testing {
namespace {

// ---------------------------------------------------------------------------
// Positions

struct Spot {
    const char* what;
    int place;
    int count;      // board[place]
    bool second;    // the second call of a move (spanX0 already set)
    int mirrored;   // directionFlag
    int u;
    bool start;     // expected in spanX0, spanY0 (else spanX1, spanY1)
    int x;
    int y;
};

const Spot kSpots[] = {
    {"point 1, one checker, first call", 1, 1, false, 0, 32, true, 147, 62},
    {"point 1, one checker, second call", 1, 1, true, 0, 32, false, 148, 62},
    {"point 24, one checker", 24, 1, false, 0, 32, true, 147, 379},
    {"White's bar, one checker", 0, 1, false, 0, 32, true, 335, 197},
    {"Black's bar, one checker", 25, -1, false, 0, 32, true, 335, 244},
    {"a bar writes the start also on a second call", 25, -1, true, 0, 32, true, 335, 244},
    {"point 6, five checkers", 6, 5, false, 0, 32, true, 307, 182},
    {"point 7, five checkers, beyond the bar", 7, 5, false, 0, 32, true, 363, 182},
    {"point 1, six checkers: half a checker below the first", 1, 6, false, 0, 32, true, 147, 77},
    {"point 1, ten checkers", 1, 10, false, 0, 32, true, 147, 62 + 30},
    {"point 1, thirteen checkers", 1, 13, false, 0, 32, true, 147, 77 + 30},
    {"point 1, fifteen checkers", 1, 15, false, 0, 32, true, 147, 122},
    {"point 24, six checkers: half a checker above the first", 24, 6, false, 0, 32, true, 147, 364},
    {"point 24, fifteen checkers", 24, 15, false, 0, 32, true, 147, 379 - 60},
    {"Black's checkers count by their number", 19, -3, false, 0, 32, true, 307, 319},
    {"White's bar with seven checkers stacks five", 0, 7, false, 0, 32, true, 335, 77},
    {"Black's bar with seven checkers stacks five", 25, -7, false, 0, 32, true, 335, 364},
    {"point 13 lies beyond the bar", 13, 1, false, 0, 32, true, 523, 379},
    {"mirrored: point 1 on the far side", 1, 1, false, 1, 32, true, 523, 62},
    {"mirrored: point 12 on the near side", 12, 1, true, 1, 32, false, 148, 62},
    {"mirrored: point 24 on the far side", 24, 1, false, 1, 32, true, 523, 379},
    {"odd unit: the shift of the second layer rounds to even", 1, 6, false, 0, 33, true, 148, 78},
    {"empty point: the place of the first checker", 5, 0, true, 0, 32, false, 276, 50 - 18},
};

class LocateTest : public BoardTest {};

TEST_F(LocateTest, PlacesOfTheTopChecker) {
    for (const Spot& s : kSpots) {
        SCOPED_TRACE(s.what);
        unit = static_cast<word>(s.u);
        directionFlag = static_cast<word>(s.mirrored);
        board = {};
        board[s.place] = static_cast<word>(s.count);
        loopIndex = static_cast<word>(s.place);
        spanX0 = static_cast<word>(s.second ? 777 : 0);
        spanY0 = 0;
        spanX1 = 0;
        spanY1 = 0;
        LocateChecker();
        if (s.start) {
            EXPECT_EQ(spanX0, s.x);
            EXPECT_EQ(spanY0, s.y);
            EXPECT_EQ(spanX1, 0);
            EXPECT_EQ(spanY1, 0);
        } else {
            EXPECT_EQ(spanX1, s.x);
            EXPECT_EQ(spanY1, s.y);
            EXPECT_EQ(spanX0, 777);
        }
    }
}

TEST_F(LocateTest, NothingDuringARolloutOrOutsideTheBoard) {
    board[1] = 1;
    for (int place : {1, 26, -1, 30}) {
        loopIndex = static_cast<word>(place);
        rolloutTrialsDone = static_cast<word>(place == 1 ? 3 : 0);
        spanX0 = 0;
        spanY0 = 5;
        spanX1 = 6;
        spanY1 = 7;
        LocateChecker();
        EXPECT_EQ(spanX0, 0) << place;
        EXPECT_EQ(spanY0, 5) << place;
        EXPECT_EQ(spanX1, 6) << place;
        EXPECT_EQ(spanY1, 7) << place;
    }
}

// ---------------------------------------------------------------------------
// The slide

// What the animation showed: every new position of the disc with the tick at
// which it was first seen, and the sounds played by then.
struct Seen {
    long long tick;
    int x;
    int y;
    std::size_t sounds;
    ColourRef disc;  // the middle of the disc at that moment
};

class AnimateTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        BoardImage().fill(qRgb(0, 90, 0));
        WindowImage().fill(qRgb(0, 0, 0));
        clock.onRead = [this] {
            const std::size_t sounds = script().sounds.size();
            if (!seen.empty() && seen.back().x == spanX0 && seen.back().y == spanY0 && seen.back().sounds == sounds)
                return;
            seen.push_back({TickOf(clock.micros), spanX0, spanY0, sounds, DiscAt(spanX0, spanY0)});
        };
    }

    static long long TickOf(std::int64_t micros) { return roundEvenWide(static_cast<ext>(micros) * 5000 / 1000000); }

    // A trip as game control hands it over: the start and the end of the trip.
    void Trip(int x0, int y0, int x1, int y1, int place) {
        spanX0 = static_cast<word>(x0);
        spanY0 = static_cast<word>(y0);
        spanX1 = static_cast<word>(x1);
        spanY1 = static_cast<word>(y1);
        loopIndex = static_cast<word>(place);
    }
    void Animate() {
        ScopedClock use(&clock);
        AnimateChecker();
    }
    // The positions shown, without the first entry (the start, seen at the
    // trip's first read).
    std::vector<Seen> Frames(std::size_t sounds = 0) const {
        std::vector<Seen> f;
        bool first = true;
        for (const Seen& s : seen) {
            if (s.sounds != sounds) continue;
            if (first) {
                first = false;
                continue;
            }
            f.push_back(s);
        }
        return f;
    }
    long long StartTick(std::size_t sounds = 0) const {
        for (const Seen& s : seen)
            if (s.sounds == sounds) return s.tick;
        return -1;
    }
    // The colour at the middle of the disc drawn with its square at (x, y).
    ColourRef DiscAt(int x, int y) {
        const int cx = x + 4 + kUnit / 2 - 1;
        const int cy = y + 4 + kUnit / 2 - 1;
        return WindowImage().valid(cx, cy) ? WindowPixel(cx, cy) : CLR_INVALID;
    }

    SteppingClock clock;
    std::vector<Seen> seen;
};

TEST_F(AnimateTest, ASlideRunsAlongTheLongerAxisWithTheOtherLaggingBehind) {
    Trip(200, 100, 210, 130, 10);
    Animate();
    const std::vector<Seen> f = Frames();
    ASSERT_EQ(f.size(), 29u);
    const int firstX[] = {200, 200, 201, 201, 201, 202};
    for (int j = 0; j < 6; ++j) EXPECT_EQ(f[j].x, firstX[j]) << j;
    for (int j = 0; j < 29; ++j) EXPECT_EQ(f[j].y, 101 + j) << j;
    for (int j = 1; j < 29; ++j) {
        EXPECT_GE(f[j].x, f[j - 1].x);
        EXPECT_LE(f[j].x, f[j - 1].x + 1);
    }
    EXPECT_EQ(f.back().x, 209);
    EXPECT_EQ(spanX0, 209);
    EXPECT_EQ(spanY0, 129);
    EXPECT_EQ(spanX1, 209);
    EXPECT_EQ(spanY1, 129);
    EXPECT_TRUE(script().sounds.empty());
}

// The slide waits for each step's deadline by sleeping on the clock, not by
// reading it over and over; the clock's readings and so the frames stay the same.
TEST_F(AnimateTest, TheSlideSleepsUntilEachStepsDeadline) {
    Trip(200, 100, 210, 130, 10);
    const std::int64_t readsBefore = clock.counterReads;
    Animate();
    ASSERT_EQ(Frames().size(), 29u);
    EXPECT_GE(clock.pauses, 29);
    EXPECT_GT(clock.pausedMs, 0.0);
    EXPECT_GT(clock.counterReads - readsBefore, 29);
}

TEST_F(AnimateTest, AlongXWhenWiderAndTowardsSmallerCoordinates) {
    Trip(300, 200, 260, 191, 10);
    Animate();
    const std::vector<Seen> f = Frames();
    ASSERT_EQ(f.size(), 41u);
    for (int j = 0; j < 41; ++j) EXPECT_EQ(f[j].x, 299 - j) << j;
    EXPECT_EQ(f.front().y, 200);
    EXPECT_EQ(f.back().y, 190);
}

TEST_F(AnimateTest, EachFrameReachesTheWindowInTheMoversColours) {
    sideToMove = 0;
    Trip(150, 120, 191, 161, 10);
    Animate();
    // The minor axis stops one pixel short here.
    EXPECT_EQ(spanX0, 189);
    EXPECT_EQ(spanY0, 160);
    EXPECT_EQ(DiscAt(spanX0, spanY0), CodeColour(229));
    EXPECT_EQ(drawColour, 229);
    // The board image stays as it was.
    EXPECT_EQ(BoardPixel(190 - kLeft + 6 + 20, 160 - kTop + 1 + 20), MakeRgb(0, 90, 0));
    // The square under a disc shows the board image, which the leading margin
    // of each frame brings back over the disc before.
    EXPECT_EQ(WindowPixel(151, 121), MakeRgb(0, 90, 0));

    WindowImage().fill(qRgb(0, 0, 0));
    sideToMove = 1;
    Trip(150, 120, 191, 161, 10);
    Animate();
    EXPECT_EQ(DiscAt(spanX0, spanY0), CodeColour(193));
}

// Trips on which the slide's minor coordinate stops one pixel short of the end.
struct ShortTrip {
    const char* what;
    int side;
    int x0, y0, x1, y1;  // as game control hands them over (the end one pixel further)
};

TEST_F(AnimateTest, TheArrivedCheckerStandsAtTheEndWhereTheSlideStoppedShort) {
    const ShortTrip trips[] = {
        {"x lags to the right and down", 0, 150, 120, 191, 161},
        {"y lags to the right and down", 1, 150, 120, 192, 161},
        {"x lags to the left and up", 0, 300, 300, 259, 259},
    };
    for (const ShortTrip& t : trips) {
        SCOPED_TRACE(t.what);
        BoardImage().fill(qRgb(0, 90, 0));
        WindowImage().fill(qRgb(0, 0, 0));
        sideToMove = static_cast<word>(t.side);
        Trip(t.x0, t.y0, t.x1, t.y1, 10);
        Animate();
        const int endX = t.x1 - 1;
        const int endY = t.y1 - 1;
        ASSERT_TRUE(spanX0 != endX || spanY0 != endY) << "the slide reached its end";
        // The checker as the redraw of its point puts it on the board image: the
        // window must show it there and nothing of it one pixel off.
        DrawChecker(boardBufferDc, sideToMove, endX + 4 - kLeft + 6, endY + 4 - kTop + 1);
        int off = 0;
        for (int y = endY + 2; y <= endY + kUnit + 2; ++y) {
            for (int x = endX + 2; x <= endX + kUnit + 2; ++x) {
                if (WindowPixel(x, y) != BoardPixel(x - kLeft + 6, y - kTop + 1)) ++off;
            }
        }
        EXPECT_EQ(off, 0);
    }
}

struct Pace {
    int pieceSpeed;
    int u;
    double d;  // ticks per pixel
};

TEST_F(AnimateTest, PacePerSpeedOnTheCounter) {
    for (const Pace p : {Pace{0, 32, 0}, Pace{3, 32, 7.5}, Pace{6, 32, 11.25}, Pace{9, 32, 15}, Pace{6, 25, 14.4},
                         Pace{9, 33, 14.54}}) {
        SCOPED_TRACE(p.pieceSpeed);
        SCOPED_TRACE(p.u);
        seen.clear();
        pieceSpeed = static_cast<word>(p.pieceSpeed);
        unit = static_cast<word>(p.u);
        Trip(300, 100, 301, 201, 10);
        Animate();
        const std::vector<Seen> f = Frames();
        ASSERT_EQ(f.size(), 100u);
        // The first step comes 100 steps' delay after the start.
        EXPECT_EQ(f[0].tick - StartTick(), std::llround(100 * p.d) + 1);
        // Between the slow start and the slow end one step takes d ticks.
        for (int j = 20; j < 75; ++j) EXPECT_NEAR(f[j + 1].tick - f[j].tick, p.d + 1, 0.5) << j;
    }
}

TEST_F(AnimateTest, SlowStartAndSlowEnd) {
    pieceSpeed = 3;  // 7.5 ticks a pixel at unit 32
    Trip(300, 100, 301, 201, 10);
    Animate();
    const std::vector<Seen> f = Frames();
    ASSERT_EQ(f.size(), 100u);
    EXPECT_EQ(f[0].tick - StartTick(), 751);  // 150 ms
    EXPECT_EQ(f[1].tick - f[0].tick, 19);     // 18.75 more
    EXPECT_NEAR(f[2].tick - f[1].tick, 17.5 + 8.5, 1.0);
    EXPECT_NEAR(f[15].tick - f[14].tick, 1.25 + 8.5, 1.0);
    EXPECT_NEAR(f[99].tick - f[98].tick, 38.125 + 8.5, 1.0);  // one pixel left
    for (int j = 17; j < 77; ++j) EXPECT_NEAR(f[j + 1].tick - f[j].tick, 8.5, 0.5) << j;
}

TEST_F(AnimateTest, AnEngineMoveWaitsATenthOfASecondFirst) {
    struct Case {
        int action;
        int myBack;
        double day;
        std::int64_t pauseMicros;
    };
    for (const Case c : {Case{13, 5, 36000.0, 100000}, Case{13, 19, 36000.0, 0}, Case{0, 5, 36000.0, 0},
                         Case{13, 5, 86399.97, 30000}}) {
        SCOPED_TRACE(c.day);
        pendingAction = static_cast<word>(c.action);
        featMyBack = static_cast<word>(c.myBack);
        clock.day = c.day;
        const std::int64_t before = clock.micros;
        std::int64_t firstRead = 0;
        clock.onRead = [&] {
            if (firstRead == 0) firstRead = clock.micros;
        };
        Trip(100, 100, 101, 101, 10);
        Animate();
        EXPECT_NEAR(static_cast<double>(firstRead - before), static_cast<double>(c.pauseMicros), 5.0);
    }
}

TEST_F(AnimateTest, ATripOfLengthZeroDrawsOnlyTheCheckerAtItsPlace) {
    Trip(100, 100, 101, 101, 26);
    sideToMove = 0;
    whiteOffShown = 3;
    Animate();
    EXPECT_TRUE(Frames().empty());
    EXPECT_EQ(spanX0, 100);
    EXPECT_EQ(spanY0, 100);
    EXPECT_EQ(script().sounds, (std::vector<std::string>{"CLICK"}));
}

// A hit as game control sets it up: the mover's checker is on the point, the
// hit checker on its bar, and loopIndex names that bar.
class HitTest : public AnimateTest {
protected:
    void WhiteHitsOnPoint10() {
        sideToMove = 0;
        board[6] = 2;
        spanX0 = 0;
        loopIndex = 6;
        LocateChecker();
        board[6] = 1;
        board[10] = 1;
        board[25] = -1;
        loopIndex = 10;
        LocateChecker();
        loopIndex = 25;
    }
};

TEST_F(HitTest, WhiteHitsABlot) {
    pieceSpeed = 3;
    WhiteHitsOnPoint10();
    const int endX = spanX1 - 1;
    const int endY = spanY1 - 1;
    Animate();
    EXPECT_EQ(script().sounds, (std::vector<std::string>{"TACK", "HIT"}));
    EXPECT_EQ(script().beeps, 0);
    // The first trip ran to the point at the mover's pace.
    const std::vector<Seen> first = Frames(0);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.size(), static_cast<std::size_t>(endX - 307));
    EXPECT_EQ(first.back().x, endX);
    EXPECT_NEAR(first.back().y, endY, 1);
    EXPECT_EQ(first[0].tick - StartTick(0), 751);
    // Then the black checker slid from there to the top of Black's bar at three
    // quarters of the delay.
    const std::vector<Seen> second = Frames(2);
    ASSERT_EQ(second.size(), static_cast<std::size_t>(244 - endY));
    EXPECT_EQ(second.back().y, 244);
    EXPECT_NEAR(second.back().x, 335, 1);
    EXPECT_NEAR(second[0].tick - StartTick(2), 562.5 + 1, 0.5);
    for (std::size_t j = 20; j + 25 < second.size(); ++j)
        EXPECT_NEAR(second[j + 1].tick - second[j].tick, 0.75 * 7.5 + 1, 0.5) << j;
    EXPECT_EQ(first[50].disc, CodeColour(229));
    EXPECT_EQ(second[50].disc, CodeColour(193));
}

TEST_F(HitTest, BlackHitsABlot) {
    sideToMove = 1;
    board[20] = -2;
    spanX0 = 0;
    loopIndex = 20;
    LocateChecker();
    board[20] = -1;
    board[15] = -1;
    board[0] = 1;
    loopIndex = 15;
    LocateChecker();
    loopIndex = 0;
    Animate();
    EXPECT_EQ(script().sounds, (std::vector<std::string>{"TACK", "HIT"}));
    EXPECT_EQ(spanY0, 197);  // the top of White's bar
    EXPECT_NEAR(spanX0, 335, 1);
    // The black checker slid in Black's colours, the white one in its own.
    const std::vector<Seen> first = Frames(0);
    const std::vector<Seen> second = Frames(2);
    ASSERT_GT(first.size(), 50u);
    ASSERT_GT(second.size(), 50u);
    EXPECT_EQ(first[50].disc, CodeColour(193));
    EXPECT_EQ(second[50].disc, CodeColour(118));
}

TEST_F(HitTest, WithSoundOffTheSameTripsAreSilent) {
    soundOff = 1;
    WhiteHitsOnPoint10();
    Animate();
    EXPECT_TRUE(script().sounds.empty());
    EXPECT_EQ(script().beeps, 0);
    EXPECT_EQ(spanY0, 244);
    EXPECT_NEAR(spanX0, 335, 1);
}

struct ArrivalSound {
    const char* what;
    int side;
    int place;
    int whiteShown;
    int blackShown;
    bool soundOff;
    bool soundsStart;
    std::vector<std::string> sounds;
    int beeps;
};

TEST_F(HitTest, SoundsOfArrivals) {
    const std::vector<ArrivalSound> cases = {
        {"White's first checker off", 0, 26, 1, 0, false, true, {"TACK"}, 0},
        {"White's later checkers off", 0, 26, 2, 0, false, true, {"CLICK"}, 0},
        {"Black's later checkers off", 1, -1, 0, 3, false, true, {"CLICK"}, 0},
        {"Black's first off: the mover's tray counts", 1, -1, 5, 1, false, true, {"TACK"}, 0},
        {"a plain move is silent", 0, 10, 4, 4, false, true, {}, 0},
        {"a refused click falls back to the tack, then the beep", 0, 26, 2, 0, false, false, {"CLICK", "TACK"}, 1},
        {"a refused first tack gives the beep", 0, 26, 1, 0, false, false, {"TACK"}, 1},
        {"sound off: no bear-off sound", 0, 26, 2, 0, true, true, {}, 0},
        {"sound off: no beep either", 0, 26, 2, 0, true, false, {}, 0},
    };
    for (const ArrivalSound& c : cases) {
        SCOPED_TRACE(c.what);
        script().sounds.clear();
        script().beeps = 0;
        script().soundsStart = c.soundsStart;
        sideToMove = static_cast<word>(c.side);
        whiteOffShown = static_cast<word>(c.whiteShown);
        blackOffShown = static_cast<word>(c.blackShown);
        soundOff = static_cast<word>(c.soundOff ? 1 : 0);
        Trip(300, 300, 311, 305, c.place);
        Animate();
        EXPECT_EQ(script().sounds, c.sounds);
        EXPECT_EQ(script().beeps, c.beeps);
    }
}

TEST_F(HitTest, ARefusedHitSoundFallsBackToTheTack) {
    script().soundsStart = false;
    WhiteHitsOnPoint10();
    Animate();
    EXPECT_EQ(script().sounds, (std::vector<std::string>{"TACK", "HIT", "TACK"}));
    EXPECT_EQ(script().beeps, 1);
}

}  // namespace
}  // namespace corvell::testing
