// A main window with a board image and the square save-under buffer, laid out
// with unit 32 at (100, 50); a clock that moves one step per read and lets a
// test look at the state at every read; the board and drawing words put back
// after each test.
#pragma once

#include <gtest/gtest.h>

#include <QImage>

#include <cstdint>
#include <functional>

#include "engine/clock.h"
#include "engine/random.h"
#include "engine/words.h"
#include "game/shell_words.h"
#include "game/words.h"
#include "platform/api.h"
#include "platform/qt_internal.h"
#include "platform/script.h"
#include "platform/window.h"
#include "ui/draw/draw.h"

namespace corvell::testing {

// Time moves only when read: every read advances the counter (microseconds,
// frequency 10^6) and the time of day by one step, then calls onRead.
class SteppingClock : public Clock {
public:
    // The counter starts at 10^9 microseconds, so before any read Millis() is 1,000,000 and
    // Ticks() is (10^9 + 100) / 200 = 5,000,000.
    std::int64_t micros = 1'000'000'000;
    // Each read of TimeOfDay, TickCount, HighResCounter or MonotonicSeconds adds this many
    // microseconds, and the same amount in seconds to day, so at the default one read moves time
    // by 1 µs.
    std::int64_t stepMicros = 1;
    // Seconds since midnight. Step wraps it at 86400, so a start of 86399.97 passes midnight after
    // 30,000 one-microsecond reads.
    double day = 36000.0;
    // Counts only HighResCounter reads. The other readers step the time without touching this
    // count or calling onRead.
    std::int64_t counterReads = 0;
    // Runs after the step and the count, so the hook sees micros already at the value
    // HighResCounter is about to return. An empty function is skipped.
    std::function<void()> onRead;

    double TimeOfDay() override {
        Step();
        return day;
    }
    std::uint32_t TickCount() override {
        Step();
        // Milliseconds of the stepped counter, cut to 32 bits.
        return static_cast<std::uint32_t>(micros / 1000);
    }
    std::int64_t HighResCounter() override {
        Step();
        ++counterReads;
        if (onRead) onRead();
        return micros;
    }
    // Fixed at 10^6 and does not step, so a counter value in microseconds converts straight to
    // seconds.
    std::int64_t HighResFrequency() override { return 1'000'000; }
    double MonotonicSeconds() override {
        Step();
        return static_cast<double>(micros) / 1e6;
    }
    // Moves only micros, by 1000 per millisecond. day stays, no read is counted and onRead is not
    // called.
    void Sleep(int ms) override { micros += 1000LL * ms; }
    // Pauses of the waits: counted; time does not move for them.
    int pauses = 0;
    double pausedMs = 0.0;
    // Only records the request: pauses counts the calls and pausedMs sums their lengths.
    void Pause(double ms) override {
        ++pauses;
        pausedMs += ms;
    }

    // The animation's ticks (1/5000 s) and the milliseconds of the current time.
    long long Ticks() const { return (micros + 100) / 200; }
    // Truncates, so 1,000,999 µs gives 1000 ms.
    long long Millis() const { return micros / 1000; }

private:
    void Step() {
        micros += stepMicros;
        day += static_cast<double>(stepMicros) / 1e6;
        // A single subtraction is enough only while one step is shorter than a day.
        if (day >= 86400.0) day -= 86400.0;
    }
};

// Answers every message with 0, so the window reacts to nothing the drawing sends it.
inline std::intptr_t BoardTestWindowProc(Handle, unsigned, WParam, LParam) { return 0; }

class BoardTest : public ::testing::Test {
protected:
    static constexpr int kUnit = 32;
    static constexpr int kLeft = 100;
    static constexpr int kTop = 50;
    // 14 × 32 + 70 = 518 pixels wide and 11 × 32 + 26 = 378 high, for the bitmap behind
    // boardBufferDc.
    static constexpr int kImageWidth = 14 * kUnit + 70;
    static constexpr int kImageHeight = 11 * kUnit + 26;

    // The words are taken before anything below changes them, so TearDown puts back the values
    // from before the test, not the fixture's.
    void SetUp() override {
        saved_ = Words::Take();
        script().Reset();
        script().active = true;
        WindowSpec spec;
        spec.caption = "Board";
        spec.width = 480;   // 720 pixels
        spec.height = 300;  // 487 pixels
        // The new window also becomes the global mainWindow, which Words::Put later restores.
        window = CreateMainWindow(spec, &BoardTestWindowProc);
        mainWindow = window;
        // Each memory DC gets its own bitmap selected into it: the board image at the fixed size,
        // the square buffer at 98 × 98.
        boardBufferDc = CreateCompatibleDC(0);
        imageBitmap = CreateCompatibleBitmap(boardBufferDc, kImageWidth, kImageHeight);
        SelectObject(boardBufferDc, imageBitmap);
        squareBufferDc = CreateCompatibleDC(0);
        squareBitmap = CreateCompatibleBitmap(squareBufferDc, 98, 98);
        SelectObject(squareBufferDc, squareBitmap);
        unit = kUnit;
        boardLeft = kLeft;
        boardTop = kTop;
        directionFlag = 0;
        style3dOff = 0;
        soundOff = 0;
        pieceSpeed = 0;
        rolloutTrialsDone = 0;
        pendingAction = 0;
        // Clears all 31 places, so every test starts with an empty board.
        board = {};
    }

    // Each DC is deleted before the bitmap selected into it. Pending messages are processed before
    // the script is reset and the words are put back.
    void TearDown() override {
        DeleteDC(boardBufferDc);
        DeleteObject(imageBitmap);
        DeleteDC(squareBufferDc);
        DeleteObject(squareBitmap);
        DestroyWindow(window);
        ProcessPendingMessages();
        script().Reset();
        // This also restores mainWindow and both buffer DCs, so those globals stop naming the
        // handles deleted above.
        Words::Put(saved_);
    }

    // Returns a reference to the image behind the DC, so a test's fill or drawing through the DC
    // lands in the same pixels.
    QImage& BoardImage() { return platform::DcSurface(boardBufferDc)->image; }
    QImage& WindowImage() { return platform::WindowSurface(window)->image; }
    // Converts the pixel to ColourRef so it compares directly with MakeRgb and CodeColour.
    ColourRef WindowPixel(int x, int y) { return platform::FromQRgb(WindowImage().pixel(x, y)); }
    ColourRef BoardPixel(int x, int y) { return platform::FromQRgb(BoardImage().pixel(x, y)); }

    Handle window = 0;
    Handle imageBitmap = 0;
    Handle squareBitmap = 0;

private:
    // The words these tests change, as they were before.
    struct Words {
        // A word added here needs a field at the same place in the brace list of Take, because
        // that list fills fields by declaration order, and a line in Put.
        word unit, boardLeft, boardTop, directionFlag, style3dOff, soundOff, pieceSpeed;
        word rolloutTrialsDone, pendingAction, loopIndex, sideToMove, featMyBack;
        word spanX0, spanY0, spanX1, spanY1, whiteOffShown, blackOffShown, whiteOff, blackOff;
        word cubeValue, cubeOwner, cubeOff, doublingAllowed, playMode, programMode, frameColour;
        int drawColour;
        double currentColour;
        std::int32_t textureSeed;
        std::uint32_t randomState;
        Handle mainWindow, boardBufferDc, squareBufferDc;
        WordArray<31> board;

        // Copies each global and programRandom.state into one value, including the whole board
        // array.
        static Words Take() {
            return {corvell::unit,          corvell::boardLeft,     corvell::boardTop,     corvell::directionFlag,
                    corvell::style3dOff,    corvell::soundOff,      corvell::pieceSpeed,   corvell::rolloutTrialsDone,
                    corvell::pendingAction, corvell::loopIndex,     corvell::sideToMove,   corvell::featMyBack,
                    corvell::spanX0,        corvell::spanY0,        corvell::spanX1,       corvell::spanY1,
                    corvell::whiteOffShown, corvell::blackOffShown, corvell::whiteOff,     corvell::blackOff,
                    corvell::cubeValue,     corvell::cubeOwner,     corvell::cubeOff,      corvell::doublingAllowed,
                    corvell::playMode,      corvell::programMode,   corvell::frameColour,  corvell::drawColour,
                    corvell::currentColour, corvell::textureSeed,   programRandom.state,   corvell::mainWindow,
                    corvell::boardBufferDc, corvell::squareBufferDc, corvell::board};
        }
        static void Put(const Words& w) {
            corvell::unit = w.unit;
            corvell::boardLeft = w.boardLeft;
            corvell::boardTop = w.boardTop;
            corvell::directionFlag = w.directionFlag;
            corvell::style3dOff = w.style3dOff;
            corvell::soundOff = w.soundOff;
            corvell::pieceSpeed = w.pieceSpeed;
            corvell::rolloutTrialsDone = w.rolloutTrialsDone;
            corvell::pendingAction = w.pendingAction;
            corvell::loopIndex = w.loopIndex;
            corvell::sideToMove = w.sideToMove;
            corvell::featMyBack = w.featMyBack;
            corvell::spanX0 = w.spanX0;
            corvell::spanY0 = w.spanY0;
            corvell::spanX1 = w.spanX1;
            corvell::spanY1 = w.spanY1;
            corvell::whiteOffShown = w.whiteOffShown;
            corvell::blackOffShown = w.blackOffShown;
            corvell::whiteOff = w.whiteOff;
            corvell::blackOff = w.blackOff;
            corvell::cubeValue = w.cubeValue;
            corvell::cubeOwner = w.cubeOwner;
            corvell::cubeOff = w.cubeOff;
            corvell::doublingAllowed = w.doublingAllowed;
            corvell::playMode = w.playMode;
            corvell::programMode = w.programMode;
            corvell::frameColour = w.frameColour;
            corvell::drawColour = w.drawColour;
            corvell::currentColour = w.currentColour;
            corvell::textureSeed = w.textureSeed;
            programRandom.state = w.randomState;
            corvell::mainWindow = w.mainWindow;
            corvell::boardBufferDc = w.boardBufferDc;
            corvell::squareBufferDc = w.squareBufferDc;
            corvell::board = w.board;
        }
    };
    // Empty until SetUp fills it.
    Words saved_{};
};

}  // namespace corvell::testing
