// The shell fixture with what the start screen, the figure and the side boxes
// need besides: a temporary current directory for the resume file, the square
// save-under buffer, a window painted in one plain colour, and their own words
// put back after each test.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/ui/board/shell_fixture.h"
#include "ui/painting.h"
#include "ui/panels/boxes.h"
#include "ui/panels/figure.h"

namespace corvell::testing {

class ScreenTest : public ShellTest {
protected:
    static constexpr ColourRef kPlain = MakeRgb(30, 110, 40);

    void SetUp() override {
        ShellTest::SetUp();
        previousDir_ = std::filesystem::current_path();
        char pattern[] = "/tmp/corvell_screen_XXXXXX";
        const char* made = mkdtemp(pattern);
        ASSERT_NE(made, nullptr);
        dir_ = made;
        std::filesystem::current_path(dir_);
        keep_.Keep(squareBufferDc);
        keep_.Keep(squareBufferBitmap);
        keep_.Keep(resumeFileLooked);
        keep_.Keep(archiveBoxShown);
        keep_.Keep(figureX);
        keep_.Keep(figureY);
        keep_.Keep(figureLook);
        keep_.Keep(oppCheckers);
        keep_.Keep(myCheckers);
        keep_.Keep(offThisMove);
        keep_.Keep(fileName);
        keep_.Keep(titleText);
        keep_.Keep(inputLockUntil);
        keep_.Keep(mouseX);
        keep_.Keep(mouseY);
        keep_.Keep(scoreTerm3);  // drawColour
        squareBufferDc = CreateCompatibleDC(0);
        squareBufferBitmap = CreateCompatibleBitmap(squareBufferDc, 120, 120);
        SelectObject(squareBufferDc, squareBufferBitmap);
        resumeFileLooked = 0;
        archiveBoxShown = 0;
        fileName.clear();
        programMode = 0;
        boardLeft = 66;
        boardTop = 54;
        FillWindow(kPlain);
    }

    void TearDown() override {
        DeleteDC(squareBufferDc);
        DeleteObject(squareBufferBitmap);
        keep_.PutBack();
        std::filesystem::current_path(previousDir_);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
        ShellTest::TearDown();
    }

    void FillWindow(ColourRef c) { WindowImage().fill(platform::ToQRgb(c)); }

    // A file in the current (temporary) directory.
    void WriteFile(const std::string& name, const std::string& bytes) {
        std::ofstream out(dir_ / name, std::ios::binary);
        out << bytes;
    }

    // Pixels of colour c in the window inside r.
    int CountInWindow(ColourRef c, const QRect& r) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) n += WindowPixel(x, y) == c ? 1 : 0;
        return n;
    }
    // The smallest rectangle inside r holding every pixel of colour c.
    QRect WindowBoundsOf(ColourRef c, const QRect& r) {
        QRect b;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (WindowPixel(x, y) == c) b |= QRect(x, y, 1, 1);
        return b;
    }

private:
    KeepWords keep_;
    std::filesystem::path previousDir_;
    std::filesystem::path dir_;
};

}  // namespace corvell::testing
