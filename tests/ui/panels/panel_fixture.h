// A main window of 640 x 481 client pixels for the panel tests, painted in a
// plain background colour, with the board's geometry set and the panel words,
// the button table and the clock put back after each test.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <memory>

#include "engine/clock.h"
#include "engine/words.h"
#include "game/panel_state.h"
#include "game/shell_words.h"
#include "platform/api.h"
#include "platform/qt_internal.h"
#include "platform/window.h"
#include "ui/draw/draw.h"
#include "ui/panels/panels.h"

namespace corvell::testing {

// Each test starts from fixed board geometry and cleared panel words, and gets back the globals it
// found.
class PanelTest : public ::testing::Test {
protected:
    // A plain colour, so that every drawn pixel differs from the untouched surface.
    static constexpr ColourRef kBackground = MakeRgb(30, 110, 40);
    static constexpr ColourRef kWhite = 0xFFFFFFu;

    void SetUp() override {
        // The snapshot is taken before anything below changes the globals, so Restore puts back
        // the values from before the test.
        saved_ = Words::Take();
        clock_ = std::make_unique<ScopedClock>(&clock);
        WindowSpec spec;
        spec.caption = "panels";
        spec.width = 427;   // 640 pixels
        spec.height = 296;  // 481 pixels
        window = CreateMainWindow(spec, &Proc);
        mainWindow = window;
        Surface().fill(platform::ToQRgb(kBackground));
        unit = 32;
        boardLeft = 20;
        boardTop = 40;
        // Taken from the surface itself rather than from spec.height.
        clientHeight = static_cast<word>(Surface().height());
        style3dOff = 0;
        panelState = 0;
        figureState = 0;
        inputLockUntil = 0;
        pendingAction = 0;
        // Cleared so that a test can tell an unwritten row by its zeros.
        for (ButtonRow& row : buttonTable) row = ButtonRow{};
        dc = GetDC(window);
    }
    // The context is released before the window is destroyed, and pending messages are drained
    // before the clock and words are put back.
    void TearDown() override {
        ReleaseDC(window, dc);
        DestroyWindow(window);
        ProcessPendingMessages();
        clock_.reset();
        saved_.Restore();
    }

    // Returns 0 for every message, since the tests draw through dc and read the surface directly.
    static std::intptr_t Proc(Handle, unsigned, WParam, LParam) { return 0; }

    // Every pixel check reads this image, not the screen.
    QImage& Surface() { return platform::WindowSurface(window)->image; }
    ColourRef Px(int x, int y) { return platform::FromQRgb(Surface().pixel(x, y)); }
    // QRect's right() and bottom() are inclusive, so each loop covers exactly width by height
    // pixels.
    int Count(ColourRef c, QRect r) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) n += Px(x, y) == c ? 1 : 0;
        return n;
    }
    // The smallest rectangle inside r holding every pixel of colour c.
    QRect BoundsOf(ColourRef c, QRect r) {
        // An empty result means no pixel matched, which is why callers assert it is not empty
        // before reading its edges.
        QRect b;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (Px(x, y) == c) b |= QRect(x, y, 1, 1);
        return b;
    }
    // A mouse event at (x, y) handed to the tracker.
    void Mouse(int x, int y) {
        mouseX = static_cast<word>(x);
        mouseY = static_cast<word>(y);
        // Each call resets pendingAction to 1001, so a test can see whether the tracker changed
        // it.
        pendingAction = 1001;
        TrackPanelButton();
    }

    FakeClock clock;
    Handle window = 0;
    Handle dc = 0;

private:
    // A copy of every global the fixture or the panels write.
    struct Words {
        word unit, boardLeft, boardTop, clientHeight, style3dOff, panelState, figureState, mouseX, mouseY;
        word spanX0, spanY0, spanX1, spanY1, pendingAction;
        std::uint32_t inputLockUntil;
        double currentColour;
        Handle mainWindow;
        std::array<ButtonRow, kButtonRows> buttons;
        static Words Take() {
            // The aggregate is filled in field order, so this list must follow the declarations
            // above.
            return {corvell::unit,   corvell::boardLeft, corvell::boardTop,     corvell::clientHeight,
                    corvell::style3dOff, corvell::panelState, corvell::figureState, corvell::mouseX,
                    corvell::mouseY, corvell::spanX0,    corvell::spanY0,       corvell::spanX1,
                    corvell::spanY1, corvell::pendingAction, corvell::inputLockUntil, corvell::currentColour,
                    corvell::mainWindow, corvell::buttonTable};
        }
        void Restore() const {
            corvell::unit = unit;
            corvell::boardLeft = boardLeft;
            corvell::boardTop = boardTop;
            corvell::clientHeight = clientHeight;
            corvell::style3dOff = style3dOff;
            corvell::panelState = panelState;
            corvell::figureState = figureState;
            corvell::mouseX = mouseX;
            corvell::mouseY = mouseY;
            corvell::spanX0 = spanX0;
            corvell::spanY0 = spanY0;
            corvell::spanX1 = spanX1;
            corvell::spanY1 = spanY1;
            corvell::pendingAction = pendingAction;
            corvell::inputLockUntil = inputLockUntil;
            corvell::currentColour = currentColour;
            corvell::mainWindow = mainWindow;
            corvell::buttonTable = buttons;
        }
    };
    Words saved_{};
    std::unique_ptr<ScopedClock> clock_;
};

}  // namespace corvell::testing
