// Where a checker sits on the board in window pixels, and the sliding checker:
// a disc moved pixel by pixel from one place to another in the main window,
// paced on the high-resolution counter, with a gentle start and stop, the sounds
// of hits and bear-offs and the hit checker's trip to its bar.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "engine/clock.h"
#include "engine/numbers.h"
#include "engine/words.h"
#include "game/words.h"
#include "ui/draw/draw.h"

namespace corvell {

namespace {

// ---------------------------------------------------------------------------
// Checker positions

// How far the top checker of an upper point holding n checkers sits above the
// n-th checker height: five checkers touching, then layers of four, three, two
// and one in the gaps of the layer below.
int UpperStackShift(int n, int u) {
    if (n <= 5) return u - 14;
    if (n <= 9) return ROUND(5.5L * (u - 2) - 12);
    if (n <= 12) return 9 * (u - 2) - 12;
    if (n <= 14) return ROUND(11.5L * (u - 2) - 12);
    return 13 * (u - 2) - 12;
}

// The same for a lower point, measured from the board's bottom edge.
int LowerStackShift(int n, int u) {
    if (n <= 5) return 11 * u + 7;
    if (n <= 9) return ROUND(15.5L * (u - 2) + 29);
    if (n <= 12) return 19 * (u - 2) + 29;
    if (n <= 14) return ROUND(21.5L * (u - 2) + 29);
    return 23 * (u - 2) + 29;
}

// The top of a bar's stack: White's grows upward from the middle, Black's
// downward; at most five checkers are stacked.
void LocateOnBar(int place, int n) {
    const int u = unit;
    const int m = std::min(n, 5);
    spanX0 = static_cast<word>(ROUND(boardLeft + 27 + 6.5L * u));
    if (place == 0) {
        spanY0 = static_cast<word>(ROUND(boardTop + 12 + (5.5L - m) * (u - 2)));
    } else {
        spanY0 = static_cast<word>(ROUND(boardTop + 29 + (4.5L + m) * (u - 2)));
    }
}

// The top checker of a point: the start of a trip on the first call of a move
// (spanX0 still 0), its end on the second.
void LocateOnPoint(int place, int n) {
    const int u = unit;
    int column;
    int y;
    if (place <= 12) {
        column = directionFlag > 0 ? 13 - place : place;
        y = boardTop + n * (u - 2) - UpperStackShift(n, u);
    } else {
        column = directionFlag > 0 ? place - 12 : 25 - place;
        y = boardTop + LowerStackShift(n, u) - n * (u - 2);
    }
    const bool first = spanX0 == 0;
    int x = boardLeft + (first ? 15 : 16) + column * u;
    if (column > 6) x += 24;  // the columns beyond the bar
    if (first) {
        spanX0 = static_cast<word>(x);
        spanY0 = static_cast<word>(y);
    } else {
        spanX1 = static_cast<word>(x);
        spanY1 = static_cast<word>(y);
    }
}

// ---------------------------------------------------------------------------
// The sliding checker

struct DiscColours {
    int face;
    int edge;
};

constexpr DiscColours kWhiteMover{229, 112};
constexpr DiscColours kBlackMover{193, 192};
constexpr DiscColours kBlackHit{193, 192};
constexpr DiscColours kWhiteHit{118, 112};

// The animation's time: ticks of 1/5000 second on the high-resolution counter.
class TickClock {
public:
    TickClock() : frequency_(theClock().HighResFrequency()) {
        if (frequency_ <= 0) frequency_ = 1;
    }
    static constexpr double kMsPerTick = 0.2;  // 5000 ticks a second

    long long Now() const {
        return roundEvenWide(static_cast<ext>(theClock().HighResCounter()) * 5000 / static_cast<ext>(frequency_));
    }
    // Reads the ticks until they pass the deadline, sleeping in between until the
    // tick after it is due; answers the tick that passed.
    long long WaitPast(long long deadline) const {
        for (;;) {
            const long long now = Now();
            if (now > deadline) return now;
            theClock().Pause(static_cast<double>(deadline + 1 - now) * kMsPerTick);
        }
    }

private:
    std::int64_t frequency_;
};

// A short pause on the time of day; ends early when the day turns over.
void PauseOnTimeOfDay(double seconds) {
    const double start = theClock().TimeOfDay();
    for (;;) {
        const double now = theClock().TimeOfDay();
        if (now >= start + seconds || now < 1.0) return;
        theClock().Pause(1000.0 * (start + seconds - now));  // sleep until the deadline
    }
}

// Delay per pixel in ticks for the speed setting: 0 at the highest speed,
// otherwise inversely proportional to the unit so that a trip across the board
// takes the same time at any window size; cut to two decimals, counted in
// whole hundredths so that no rounding of the quotient crosses a hundredth.
ext StepDelay() {
    const int k = ROUND(pieceSpeed / 2.0L);
    const long long scaled = 12000LL * k;
    const long long u = std::max<long long>(unit, 1);
    long long hundredths = scaled / u;
    if (scaled % u != 0 && (scaled < 0) != (u < 0)) --hundredths;
    return static_cast<ext>(hundredths) / 100;
}

// Slides a disc of the given colours from (spanX0, spanY0) to (spanX1, spanY1),
// one pixel of the longer axis per step, d ticks per pixel with a slower start
// and end. Each step copies the board's square under the disc into the square
// buffer, draws the disc on it and shows it in the window, whose leading margin
// erases the disc of the step before. spanX0, spanY0 follow the disc.
void SlideDisc(Handle dc, const TickClock& clock, ext d, DiscColours colours) {
    const int u = unit;
    const int side = u + 5;
    const int startX = spanX0;
    const int startY = spanY0;
    const int endX = spanX1;
    const int endY = spanY1;
    const int dx = std::abs(startX - endX);
    const int dy = std::abs(startY - endY);
    const int steps = std::max(dx, dy);
    const bool alongX = dx > dy;
    const int majorStart = alongX ? startX : startY;
    const int majorEnd = alongX ? endX : endY;
    const int minorStart = alongX ? startY : startX;
    const int minorEnd = alongX ? endY : endX;
    const int minorTotal = alongX ? dy : dx;
    const int majorSign = majorEnd >= majorStart ? 1 : -1;
    const int minorSign = minorEnd >= minorStart ? 1 : -1;

    drawColour = static_cast<word>(colours.face);
    ResolveColour(dc, drawColour);
    const Handle brush = CreateSolidBrush(CurrentColourRef());
    ResolveColour(dc, colours.edge);
    const Handle pen = CreatePen(PS_SOLID, style3dOff == 0 ? 2 : 1, CurrentColourRef());
    const Handle square = squareBufferDc;
    const Handle previousBrush = SelectObject(square, brush);
    const Handle previousPen = SelectObject(square, pen);
    const int discEnd = style3dOff == 0 ? u + 1 : u + 2;

    long long deadline = roundEvenWide(static_cast<ext>(clock.Now()) + 100 * d);
    clock.WaitPast(deadline);

    int major = majorStart;
    for (int j = 1; j <= steps; ++j) {
        const int k = j - 1;
        // The minor coordinate follows the pixels done before this step.
        const int w = minorSign * ROUND(1000.0L * k / steps);
        const int minor = ROUND(minorStart + static_cast<ext>(w) * minorTotal / 1000);
        major += majorSign;
        const int x = alongX ? major : minor;
        const int y = alongX ? minor : major;
        spanX0 = static_cast<word>(x);
        spanY0 = static_cast<word>(y);

        BitBlt(square, 0, 0, side, side, boardBufferDc, x - boardLeft + 6, y - boardTop + 1, SRCCOPY);
        Ellipse(square, 4, 4, discEnd, discEnd);
        BitBlt(dc, x, y, side, side, square, 0, 0, SRCCOPY);
        GdiFlush();

        // Gentle start and stop: the first half unit and the last unit and a half
        // of pixels take longer.
        const int done = j;
        const int left = steps - j;
        if (done < u / 2.0L) {
            deadline = roundEvenWide(deadline + d * (u / 2.0L - done) / 6);
        } else if (left < u / 1.5L) {
            deadline = roundEvenWide(deadline + d * (u / 1.5L - left) / 4);
        }
        const long long now = clock.WaitPast(deadline);
        deadline = roundEvenWide(now + d);
    }

    SelectObject(square, previousBrush);
    SelectObject(square, previousPen);
    DeleteObject(brush);
    DeleteObject(pen);
}

// The sounds of an arrival: "TACK" and "HIT" for a hit, "CLICK" for the second
// and later checkers borne off; "TACK" when none of these started (the first
// checker off, or a sound the system refused), the beep when that fails too.
void SoundArrival(int place) {
    const bool hit = place == 0 || place == 25;
    const bool bearOff = place == 26 || place == -1;
    if (soundOff != 0 || (!hit && !bearOff)) return;
    bool started = false;
    if (hit) {
        PlaySoundResource("TACK");
        started = PlaySoundResource("HIT");
    } else {
        const word shown = sideToMove == 0 ? whiteOffShown : blackOffShown;
        if (shown > 1) started = PlaySoundResource("CLICK");
    }
    if (!started && !PlaySoundResource("TACK")) Beep();
}

}  // namespace

void LocateChecker() {
    if (rolloutTrialsDone != 0) return;
    const int place = loopIndex;
    if (place < 0 || place > 25) return;
    const int n = std::abs(static_cast<int>(board[place]));
    if (place == 0 || place == 25) {
        LocateOnBar(place, n);
    } else {
        LocateOnPoint(place, n);
    }
}

void AnimateChecker() {
    const Handle dc = GetDC(mainWindow);
    const TickClock clock;
    // Before a move of the engine the player gets a moment to see the dice,
    // except when the engine bears in or off.
    if (pendingAction == 13 && featMyBack < 19) PauseOnTimeOfDay(0.1);

    spanX1 = static_cast<word>(spanX1 - 1);
    spanY1 = static_cast<word>(spanY1 - 1);
    const DiscColours mover = sideToMove == 0 ? kWhiteMover : kBlackMover;
    const ext d = StepDelay();
    SlideDisc(dc, clock, d, mover);

    const int u = unit;
    const int place = loopIndex;
    // The arrived checker in full on the board's square at the end of the trip,
    // then the board's background there goes back into the square buffer. The
    // slide's minor coordinate may stop one pixel short of the end; a checker
    // drawn there would stand one pixel off the place where the redraw of its
    // point or tray puts it, and the sliver outside that redraw would stay in
    // the window. The square at the end covers the last disc, one pixel away.
    const int endX = spanX1;
    const int endY = spanY1;
    BitBlt(squareBufferDc, 0, 0, u + 5, u + 5, boardBufferDc, endX - boardLeft + 6, endY - boardTop + 1, SRCCOPY);
    DrawChecker(squareBufferDc, sideToMove, 4, 4);
    BitBlt(dc, endX, endY, u + 5, u + 5, squareBufferDc, 0, 0, SRCCOPY);
    GdiFlush();
    BitBlt(squareBufferDc, 0, 0, u + 5, u + 5, boardBufferDc, endX - boardLeft + 6, endY - boardTop + 1, SRCCOPY);
    SoundArrival(place);
    // A checker next to the bar may have slid over a bar stack.
    if (place == 6 || place == 7) DrawBarStack(dc, 0);
    if (place == 18 || place == 19) DrawBarStack(dc, 25);

    if (place == 0 || place == 25) {
        // The hit checker travels from the arrival to the top of its bar.
        LocateChecker();
        std::swap(spanX0, spanX1);
        std::swap(spanY0, spanY1);
        const DiscColours hit = sideToMove == 0 ? kBlackHit : kWhiteHit;
        SlideDisc(dc, clock, d * 0.75L, hit);
        DrawBarStack(dc, loopIndex);
    }
    ReleaseDC(mainWindow, dc);
}

}  // namespace corvell
