// A main window of 641 x 468 client pixels with the board buffer and the
// background buffer of a 1920-pixel screen, a fake clock, an active script, and
// every word these tests change put back afterwards.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>

#include <functional>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/random.h"
#include "engine/words.h"
#include "game/shell_words.h"
#include "game/words.h"
#include "platform/api.h"
#include "platform/qt_internal.h"
#include "platform/script.h"
#include "platform/window.h"
#include "ui/dialogs.h"
#include "ui/draw/board.h"
#include "ui/draw/draw.h"
#include "ui/panels/panels.h"

namespace corvell::testing {

// Remembers variables and puts them back in reverse order.
class KeepWords {
public:
    // Stores a copy of the current value together with a reference to the variable, so the
    // variable must still exist when PutBack runs. A variable kept twice gets two entries, and
    // PutBack leaves it with the value from the first Keep.
    template <class T>
    void Keep(T& v) {
        T old = v;
        restore_.push_back([&v, old] { v = old; });
    }
    // Runs the restorers from last kept to first kept, then empties the list, so a second PutBack
    // changes nothing.
    void PutBack() {
        for (auto it = restore_.rbegin(); it != restore_.rend(); ++it) (*it)();
        restore_.clear();
    }

private:
    std::vector<std::function<void()>> restore_;
};

// Answers every message with 0 and does nothing else.
inline std::intptr_t ShellTestWindowProc(Handle, unsigned, WParam, LParam) { return 0; }

class ShellTest : public ::testing::Test {
protected:
    // SetUp gives the window a client surface of this size. The boardLeft 66 and boardTop 54 that
    // PaintBoard sets belong to this size.
    static constexpr int kClientWidth = 641;
    static constexpr int kClientHeight = 468;
    // The buffers start-up makes for a screen 1920 pixels wide.
    static constexpr int kBoardBufferWidth = 1688;
    static constexpr int kBoardBufferHeight = 1295;
    static constexpr int kBackgroundWidth = 761;
    static constexpr int kBackgroundHeight = 1268;

    // KeepAll has to run before any word is assigned, or PutBack would restore the fixture's
    // values instead of the ones the test found. The fake clock is installed before the window is
    // created and stays in place until TearDown.
    void SetUp() override {
        KeepAll();
        script().Reset();
        script().active = true;
        clock_.timeOfDay = 36000.0;
        scopedClock_ = std::make_unique<ScopedClock>(&clock_);
        WindowSpec spec;
        spec.caption = " Corvell BackGammon";
        spec.width = 430;
        spec.height = 288;
        // The spec's 430 x 288 is only the created size; SetClientSize right after replaces the
        // window's image with a white 641 x 468 one.
        window = CreateMainWindow(spec, &ShellTestWindowProc);
        mainWindow = window;
        SetClientSize(kClientWidth, kClientHeight);
        // Two memory DCs, each with a bitmap of its buffer size selected. The bitmap handles are
        // kept in private members so that TearDown can delete them after their DCs.
        boardBufferDc = CreateCompatibleDC(0);
        boardBitmap_ = CreateCompatibleBitmap(boardBufferDc, kBoardBufferWidth, kBoardBufferHeight);
        SelectObject(boardBufferDc, boardBitmap_);
        backgroundBufferDc = CreateCompatibleDC(0);
        backgroundBitmap_ = CreateCompatibleBitmap(backgroundBufferDc, kBackgroundWidth, kBackgroundHeight);
        SelectObject(backgroundBufferDc, backgroundBitmap_);
        // A zero tileBufferDc means there is no tile buffer; TearDown deletes one only if the code
        // under test has made it.
        tileBufferDc = 0;
        tileBufferBitmap = 0;

        // Fixed game state for every test: unit 32 with the client size, a cube value of 1 with
        // owner 0, empty boards with all 15 checkers off for each side, zero dice and a dice seed
        // of 12345.
        unit = 32;
        clientWidth = kClientWidth;
        clientHeight = kClientHeight;
        directionFlag = 0;
        style3dOff = 0;
        boardDesign = 1;
        wallpaper = 0;
        windowMode = 0;
        playMode = 0;
        programMode = 1;
        pendingAction = 0;
        archiveRecordNo = 0;
        clickPoint = 0;
        panelState = 0;
        figureState = 0;
        animating = 0;
        rolloutTrialsDone = 0;
        rolloutTrials = 0;
        rolloutFromDialog = 0;
        cubeOwner = 0;
        cubeValue = 1;
        cubeOff = 0;
        board = {};
        workBoard = {};
        whiteOff = 15;
        blackOff = 15;
        whiteOffShown = 15;
        blackOffShown = 15;
        die1 = die2 = rolledDie1 = rolledDie2 = 0;
        diceBoxShown = 0;
        language = 0;
        skillLevel = 0;
        diceSeed = 12345;
        whitePointsVsComputer = 0;
        blackPointsVsComputer = 0;
        FreeAllButtons();
    }

    // The order matters: the rollout slice is cleared first, each DC is deleted before the bitmap
    // selected into it, and pending messages are processed after DestroyWindow while the fake
    // clock and script are still installed. The kept words are put back last, after everything
    // that could still write them.
    void TearDown() override {
        SetRolloutSlice(nullptr);
        DeleteDC(boardBufferDc);
        DeleteObject(boardBitmap_);
        DeleteDC(backgroundBufferDc);
        DeleteObject(backgroundBitmap_);
        if (tileBufferDc != 0) {
            DeleteDC(tileBufferDc);
            DeleteObject(tileBufferBitmap);
        }
        DestroyWindow(window);
        ProcessPendingMessages();
        scopedClock_.reset();
        script().Reset();
        keep_.PutBack();
    }

    // The window's client surface at this size, filled white.
    void SetClientSize(int width, int height) {
        QImage& image = WindowImage();
        image = QImage(width, height, QImage::Format_RGB32);
        image.fill(qRgb(255, 255, 255));
    }

    // Design colours set and the empty board painted, with the window origin
    // of a 641 x 468 client area.
    void PaintBoard(int design = 1) {
        // The design indexes kFixedDesigns with no range check. Its colours are stored as words
        // before PaintEmptyBoard draws with them, and boardLeft and boardTop are set afterwards to
        // the layout's values for a 641 x 468 client area.
        const BoardColours& c = kFixedDesigns[design];
        frameColour = static_cast<word>(c.frame);
        pointColourA = static_cast<word>(c.pointsA);
        pointColourB = static_cast<word>(c.pointsB);
        surfaceColour = static_cast<word>(c.surface);
        PaintEmptyBoard();
        boardLeft = 66;
        boardTop = 54;
    }

    QImage& BoardImage() { return platform::DcSurface(boardBufferDc)->image; }
    QImage& BackgroundImage() { return platform::DcSurface(backgroundBufferDc)->image; }
    QImage& WindowImage() { return platform::WindowSurface(window)->image; }
    ColourRef BoardPixel(int x, int y) { return platform::FromQRgb(BoardImage().pixel(x, y)); }
    ColourRef WindowPixel(int x, int y) { return platform::FromQRgb(WindowImage().pixel(x, y)); }
    QImage BoardArea(const QRect& r) { return BoardImage().copy(r); }

    // Fills a board-buffer rectangle with a colour no drawing uses.
    void Smear(const QRect& r) {
        // QRect's right() and bottom() are inclusive, so QRect(0, 0, 4, 4) has right() 3 and
        // bottom() 3, and the loops smear 16 pixels.
        QImage& image = BoardImage();
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) image.setPixel(x, y, qRgb(1, 2, 3));
    }
    bool Smeared(int x, int y) { return BoardPixel(x, y) == MakeRgb(1, 2, 3); }

    // The first button-table row with this action (nullptr when none).
    const ButtonRow* ButtonFor(int action) {
        // Rows with a zero left edge are skipped as empty, so an action held only in such a row
        // gives nullptr.
        for (const ButtonRow& row : buttonTable)
            if (row[kButtonLeft] != 0 && row[kButtonAction] == action) return &row;
        return nullptr;
    }

    Handle window = 0;
    FakeClock clock_;

private:
    // Every word that SetUp, PaintBoard or a test assigns must be listed here. A word left out
    // would carry one test's value into the next. Whole arrays such as board and buttonTable are
    // kept as copies of their contents.
    void KeepAll() {
        keep_.Keep(unit);
        keep_.Keep(boardLeft);
        keep_.Keep(boardTop);
        keep_.Keep(clientWidth);
        keep_.Keep(clientHeight);
        keep_.Keep(directionFlag);
        keep_.Keep(style3dOff);
        keep_.Keep(boardDesign);
        keep_.Keep(frameColour);
        keep_.Keep(pointColourA);
        keep_.Keep(pointColourB);
        keep_.Keep(surfaceColour);
        keep_.Keep(wallpaper);
        keep_.Keep(windowMode);
        keep_.Keep(playMode);
        keep_.Keep(programMode);
        keep_.Keep(pendingAction);
        keep_.Keep(archiveRecordNo);
        keep_.Keep(clickPoint);
        keep_.Keep(panelState);
        keep_.Keep(figureState);
        keep_.Keep(animating);
        keep_.Keep(rolloutTrialsDone);
        keep_.Keep(rolloutTrials);
        keep_.Keep(rolloutFromDialog);
        keep_.Keep(rolloutWins);
        keep_.Keep(rolloutGammonWins);
        keep_.Keep(rolloutGammonLosses);
        keep_.Keep(rolloutGames);
        keep_.Keep(rolloutDialog);
        keep_.Keep(whiteOff);
        keep_.Keep(blackOff);
        keep_.Keep(whiteOffShown);
        keep_.Keep(blackOffShown);
        keep_.Keep(cubeOwner);
        keep_.Keep(cubeValue);
        keep_.Keep(cubeOff);
        keep_.Keep(doublingAllowed);
        keep_.Keep(board);
        keep_.Keep(workBoard);
        keep_.Keep(workArray);
        keep_.Keep(die1);
        keep_.Keep(die2);
        keep_.Keep(rolledDie1);
        keep_.Keep(rolledDie2);
        keep_.Keep(sideToMove);
        keep_.Keep(diceToPlay);
        keep_.Keep(turnMoves);
        keep_.Keep(diceSeed);
        keep_.Keep(skillLevel);
        keep_.Keep(language);
        keep_.Keep(matchLength);
        keep_.Keep(blackScore);
        keep_.Keep(whiteScore);
        keep_.Keep(blackName);
        keep_.Keep(whiteName);
        keep_.Keep(crawfordState);
        keep_.Keep(opponentHuman);
        keep_.Keep(diceBoxShown);
        keep_.Keep(whitePointsVsComputer);
        keep_.Keep(blackPointsVsComputer);
        keep_.Keep(loopIndex);
        keep_.Keep(currentColour);
        keep_.Keep(textureSeed);
        keep_.Keep(programRandom.state);
        keep_.Keep(mainWindow);
        keep_.Keep(boardBufferDc);
        keep_.Keep(backgroundBufferDc);
        keep_.Keep(tileBufferDc);
        keep_.Keep(tileBufferBitmap);
        keep_.Keep(buttonTable);
        keep_.Keep(spanX0);
        keep_.Keep(spanY0);
        keep_.Keep(spanX1);
        keep_.Keep(spanY1);
    }

    KeepWords keep_;
    std::unique_ptr<ScopedClock> scopedClock_;
    // Owned by the fixture and deleted in TearDown after their DCs.
    Handle boardBitmap_ = 0;
    Handle backgroundBitmap_ = 0;
};

}  // namespace corvell::testing
