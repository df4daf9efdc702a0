// The doubling cube: its places, face and lettering in the board image compared
// with the same shapes drawn at the expected coordinates, the column shown in
// the window, and the slide after a take, frame by frame on a stepping clock.
#include <array>
#include <string>
#include <vector>

#include "game/game.h"
#include "tests/ui/draw/board_fixture.h"

namespace corvell::testing {
namespace {

constexpr int kFrameCode = 2;
const ColourRef kOutside = MakeRgb(1, 2, 3);  // the window before the cube is shown

struct Lettering {
    int x;
    int y;
    int colour;
    int size;
    std::string text;
};

class CubeTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        frameColour = kFrameCode;
        style3dOff = 1;
        cubeOff = 0;
        playMode = 0;
        programMode = 1;
        doublingAllowed = 1;
        whiteOff = 0;
        blackOff = 0;
        cubeValue = 1;
        cubeOwner = 0;
        BoardImage().fill(platform::ToQRgb(CodeColour(kFrameCode)));
        WindowImage().fill(platform::ToQRgb(kOutside));
    }

    int Column() const { return directionFlag > 0 ? 11 : 13 * kUnit + 59; }

    // The board image as the cube should leave it on a board of the frame
    // colour: the flat face with its top edge at faceTop, and the lettering.
    QImage Expected(int faceTop, const std::vector<Lettering>& letters) {
        const Handle dc = CreateCompatibleDC(0);
        const Handle bitmap = CreateCompatibleBitmap(dc, kImageWidth, kImageHeight);
        SelectObject(dc, bitmap);
        platform::DcSurface(dc)->image.fill(platform::ToQRgb(CodeColour(kFrameCode)));
        const int cx = Column();
        DrawShape(dc, cx + 1, faceTop + 1, cx + kUnit - 1, faceTop + kUnit - 3, 0, 230, 3);
        for (const Lettering& l : letters) DrawBoardText(dc, l.x, l.y, l.colour, l.size, 0, l.text);
        QImage image = platform::DcSurface(dc)->image.copy();
        DeleteDC(dc);
        DeleteObject(bitmap);
        return image;
    }

    // The window shows the cube column of the board image at the board's place.
    void ExpectColumnShown() {
        const int cx = Column();
        for (int y = 0; y < kImageHeight; ++y) {
            for (int x = cx; x < cx + kUnit; ++x) {
                if (WindowPixel(kLeft - 6 + x, kTop - 1 + y) != BoardPixel(x, y)) {
                    ADD_FAILURE() << "window differs at board pixel " << x << ", " << y;
                    return;
                }
            }
        }
        EXPECT_EQ(WindowPixel(kLeft - 6 + cx + kUnit, kTop + 10), kOutside);
    }
};

struct CubeCase {
    const char* what;
    int value;
    int owner;
    int mirrored;
    int doublingAllowed;
    int programMode;
    int playMode;
    int cubeOff;
    int whiteOff;
    int blackOff;
    int ownerAfter;
    int faceTop;
    std::vector<Lettering> letters;
};

TEST_F(CubeTest, PlacesFaceAndLettering) {
    const std::vector<CubeCase> cases = {
        {"a cube of 1 is centred and shows 64", 1, 1, 0, 1, 1, 0, 0, 0, 0, 0, 174, {{473, 177, 4, 48, " 64"}}},
        {"Black's place", 2, -1, 0, 1, 1, 0, 0, 0, 0, -1, 17, {{479, 20, 4, 48, " 2"}}},
        {"White's place, two digits", 16, 1, 0, 1, 1, 0, 0, 0, 0, 1, 331, {{473, 334, 4, 48, " 16"}}},
        {"after a dropped double", 2, -1, 0, 0, 0, 0, 0, 5, 3, -1, 17,
         {{482, 21, 0, 0, "GAME"}, {482, 33, 0, 0, "OVER"}}},
        {"a game won by bearing off keeps the value, grey", 4, 1, 0, 0, 0, 0, 0, 15, 5, 1, 331,
         {{479, 334, 8, 48, " 4"}}},
        {"the empty board at start-up", 1, 0, 0, 1, 0, 0, 0, 15, 15, 0, 174, {{473, 177, 4, 48, " 64"}}},
        {"no game running but checkers on the board: grey", 8, -1, 0, 1, 0, 0, 0, 0, 0, -1, 17,
         {{479, 20, 8, 48, " 8"}}},
        {"a log replay draws even a cube switched off, dark blue", 32, 1, 0, 1, 0, 1, 1, 0, 0, 1, 331,
         {{473, 334, 1, 48, " 32"}}},
        {"mirrored board", 2, -1, 1, 1, 1, 0, 0, 0, 0, -1, 17, {{15, 20, 4, 48, " 2"}}},
    };
    for (const CubeCase& c : cases) {
        SCOPED_TRACE(c.what);
        BoardImage().fill(platform::ToQRgb(CodeColour(kFrameCode)));
        WindowImage().fill(platform::ToQRgb(kOutside));
        cubeValue = static_cast<word>(c.value);
        cubeOwner = static_cast<word>(c.owner);
        directionFlag = static_cast<word>(c.mirrored);
        doublingAllowed = static_cast<word>(c.doublingAllowed);
        programMode = static_cast<word>(c.programMode);
        playMode = static_cast<word>(c.playMode);
        cubeOff = static_cast<word>(c.cubeOff);
        whiteOff = static_cast<word>(c.whiteOff);
        blackOff = static_cast<word>(c.blackOff);
        DrawCube();
        EXPECT_EQ(cubeOwner, c.ownerAfter);
        EXPECT_EQ(cubeValue, c.value);
        EXPECT_TRUE(BoardImage() == Expected(c.faceTop, c.letters));
        ExpectColumnShown();
    }
}

TEST_F(CubeTest, SwitchedOffTheCubeDisappears) {
    cubeOff = 1;
    cubeValue = 1;
    cubeOwner = 1;
    const int cx = Column();
    const ColourRef blackSource = MakeRgb(200, 10, 10);
    const ColourRef whiteSource = MakeRgb(10, 200, 10);
    // Clean frame background in the rows the places are cleared from, and an
    // old cube in each place.
    QImage& image = BoardImage();
    for (int y = 0; y <= kUnit; ++y) {
        for (int x = cx; x <= cx + kUnit; ++x) {
            image.setPixel(x, 6 * kUnit + 28 + y, platform::ToQRgb(blackSource));
            image.setPixel(x, 4 * kUnit - 1 + y, platform::ToQRgb(whiteSource));
            image.setPixel(x, 17 + y, qRgb(255, 255, 0));
            image.setPixel(x, 10 * kUnit + 10 + y, qRgb(255, 255, 0));
            image.setPixel(x, 5 * kUnit + 14 + y, qRgb(255, 255, 0));
        }
    }
    DrawCube();
    EXPECT_EQ(cubeOwner, 1);  // nothing drawn, nothing changed
    for (int y = 0; y <= kUnit; ++y) {
        for (int x = cx; x <= cx + kUnit; ++x) {
            ASSERT_EQ(BoardPixel(x, 17 + y), blackSource) << x << ", " << y;
            ASSERT_EQ(BoardPixel(x, 10 * kUnit + 10 + y), whiteSource) << x << ", " << y;
        }
    }
    for (int y = 5 * kUnit + 14; y <= 6 * kUnit + 12; ++y)
        for (int x = cx; x <= cx + kUnit; ++x) ASSERT_EQ(BoardPixel(x, y), CodeColour(kFrameCode)) << x << ", " << y;
    ExpectColumnShown();
}

TEST_F(CubeTest, ThreeDimensionalFace) {
    style3dOff = 0;
    cubeValue = 2;
    cubeOwner = -1;
    DrawCube();
    const int cx = Column();
    const ColourRef frame = CodeColour(kFrameCode);
    // The board shows through the rounded corners; the face is the picture.
    EXPECT_EQ(BoardPixel(cx + 1, 17), frame);
    EXPECT_EQ(BoardPixel(cx + kUnit - 1, 17 + kUnit - 2), frame);
    const ColourRef middle = BoardPixel(cx + 2, 17 + 16);  // the light bevel on the left
    EXPECT_NE(middle, frame);
    EXPECT_GT(RedOf(middle), 150);
    EXPECT_GT(RedOf(middle), BlueOf(middle));
    // The value with its light red shadow.
    int value = 0;
    int shadow = 0;
    for (int y = 17; y < 17 + kUnit; ++y) {
        for (int x = cx; x < cx + kUnit; ++x) {
            value += BoardPixel(x, y) == CodeColour(4) ? 1 : 0;
            shadow += BoardPixel(x, y) == CodeColour(47) ? 1 : 0;
        }
    }
    EXPECT_GT(value, 10);
    EXPECT_GT(shadow, 0);
    // The empty middle place is shaded inside.
    int shade = 0;
    for (int y = 5 * kUnit + 14; y <= 6 * kUnit + 12; ++y)
        for (int x = cx - 2; x <= cx + kUnit; ++x) shade += BoardPixel(x, y) == 0 ? 1 : 0;
    EXPECT_GT(shade, 0);
    ExpectColumnShown();
}

// The slide, seen in the window's cube column: before the cube is shown the
// column is of a colour the board does not use, so the rows that frames have
// covered show how far the cube has come.
class SlideTest : public CubeTest {
protected:
    struct Frame {
        long long ms;
        int top;
        int bottom;
    };

    void SetUp() override {
        CubeTest::SetUp();
        clock.stepMicros = 1000;
        clock.onRead = [this] {
            const int x = kLeft - 6 + Column() + kUnit / 2;
            int top = -1;
            int bottom = -1;
            for (int y = kTop - 1; y < kTop - 1 + kImageHeight; ++y) {
                if (WindowPixel(x, y) == kOutside) continue;
                if (top < 0) top = y;
                bottom = y;
            }
            if (top < 0) return;
            if (!frames.empty() && frames.back().top == top && frames.back().bottom == bottom) return;
            frames.push_back({clock.Millis(), top, bottom});
        };
    }
    void Take(int value, int owner) {
        cubeValue = static_cast<word>(value);
        cubeOwner = static_cast<word>(owner);
        pendingAction = 6;
        ScopedClock use(&clock);
        DrawCube();
    }
    void ExpectFiveMillisecondsApart() {
        for (std::size_t j = 2; j < frames.size(); ++j) EXPECT_EQ(frames[j].ms - frames[j - 1].ms, 5) << j;
    }

    SteppingClock clock;
    std::vector<Frame> frames;
};

TEST_F(SlideTest, TheFirstDoubleSlidesFromTheMiddle) {
    Take(2, 1);  // White took
    // Downwards: the lowest row covered tells the place of the frame.
    std::vector<int> places;
    for (const Frame& f : frames) places.push_back(f.bottom - (kTop + 13 + 6 * kUnit));
    std::vector<int> expected;
    for (int p = 3; p < 157; p += 3) expected.push_back(p);
    expected.push_back(157);
    EXPECT_EQ(places, expected);
    EXPECT_EQ(places.size(), 53u);
    EXPECT_EQ(frames.front().top, kTop + 9 + 5 * kUnit + 3);
    ExpectFiveMillisecondsApart();
    EXPECT_EQ(script().sounds, (std::vector<std::string>{"TACK"}));
    ExpectColumnShown();
}

TEST_F(SlideTest, ARedoubleSlidesFromTheOtherSide) {
    Take(4, -1);  // Black took
    std::vector<int> places;
    for (const Frame& f : frames) places.push_back(f.top - (kTop + 9 + 5 * kUnit));
    std::vector<int> expected;
    for (int p = 154; p > -157; p -= 3) expected.push_back(p);
    expected.push_back(-157);
    EXPECT_EQ(places, expected);
    EXPECT_EQ(places.size(), 105u);
    ExpectFiveMillisecondsApart();
    EXPECT_EQ(script().sounds, (std::vector<std::string>{"TACK"}));
    ExpectColumnShown();
}

TEST_F(SlideTest, SoundOffSlidesSilently) {
    soundOff = 1;
    Take(8, 1);
    EXPECT_EQ(frames.size(), 105u);
    EXPECT_TRUE(script().sounds.empty());
    EXPECT_EQ(script().beeps, 0);
}

TEST_F(SlideTest, ARefusedTackBeeps) {
    script().soundsStart = false;
    Take(2, -1);
    EXPECT_EQ(frames.size(), 53u);
    EXPECT_EQ(script().sounds, (std::vector<std::string>{"TACK"}));
    EXPECT_EQ(script().beeps, 1);
}

TEST_F(SlideTest, NoSlideForACentredCubeOrASwitchedOffCube) {
    Take(1, -1);  // a cube of 1 is centred: nothing to slide
    EXPECT_EQ(cubeOwner, 0);
    EXPECT_EQ(clock.counterReads, 0);
    playMode = 1;
    cubeOff = 1;
    Take(4, 1);  // drawn during a log replay, but not slid
    EXPECT_EQ(clock.counterReads, 0);
    EXPECT_TRUE(script().sounds.empty());
    ExpectColumnShown();
    EXPECT_NE(BoardPixel(Column() + 4, 10 * kUnit + 11 + 4), CodeColour(kFrameCode));
}

TEST_F(SlideTest, OnlyATakeSlides) {
    cubeValue = 2;
    cubeOwner = 1;
    pendingAction = 0;
    ScopedClock use(&clock);
    DrawCube();
    EXPECT_EQ(clock.counterReads, 0);
    EXPECT_TRUE(script().sounds.empty());
}

// The demo shows the computer's double on a panel; a take slides the cube to
// the taker as a take in play does, and leaves no action or decision behind.
class DemoTakeTest : public SlideTest {
protected:
    void SetUp() override {
        SlideTest::SetUp();
        saved_ = {demoTicks, cubeDecision, panelState, language};
        demoTicks = 4;
        language = 0;
    }
    void TearDown() override {
        demoTicks = saved_[0];
        cubeDecision = saved_[1];
        panelState = saved_[2];
        language = saved_[3];
        SlideTest::TearDown();
    }
    // The demo's pending double of the side about to roll (1 White, 0 Black)
    // and its answer (2 take, 1 drop).
    void DemoCubeAction(int doubler, int value, int owner, int decision = 2) {
        sideToMove = static_cast<word>(doubler);
        cubeValue = static_cast<word>(value);
        cubeOwner = static_cast<word>(owner);
        cubeDecision = static_cast<word>(decision);
        pendingAction = 13;
        ScopedClock use(&clock);
        OfferPendingDouble(true);
    }

private:
    std::array<word, 4> saved_{};
};

TEST_F(DemoTakeTest, ACentredCubeSlidesFromTheMiddle) {
    DemoCubeAction(1, 1, 0);  // White doubles, Black takes
    EXPECT_EQ(cubeOwner, -1);
    EXPECT_EQ(cubeValue, 2);
    EXPECT_EQ(frames.size(), 53u);
    ExpectFiveMillisecondsApart();
    EXPECT_EQ(script().sounds, (std::vector<std::string>{"TACK"}));
    EXPECT_EQ(pendingAction, 0);
    EXPECT_EQ(cubeDecision, 0);
    EXPECT_EQ(demoTicks, 1);
    ExpectColumnShown();
}

TEST_F(DemoTakeTest, AnOwnedCubeSlidesFromTheOtherSide) {
    DemoCubeAction(1, 2, 1);  // White redoubles his cube, Black takes
    EXPECT_EQ(cubeOwner, -1);
    EXPECT_EQ(cubeValue, 4);
    EXPECT_EQ(frames.size(), 105u);
    EXPECT_EQ(script().sounds, (std::vector<std::string>{"TACK"}));
    EXPECT_EQ(pendingAction, 0);
    EXPECT_EQ(cubeDecision, 0);
    ExpectColumnShown();
}

TEST_F(DemoTakeTest, ADropDoesNotSlide) {
    DemoCubeAction(0, 2, -1, 1);  // Black redoubles, White drops
    EXPECT_EQ(clock.counterReads, 0);
    EXPECT_TRUE(script().sounds.empty());
    EXPECT_EQ(cubeValue, 2);
    EXPECT_EQ(demoTicks, 0);
    EXPECT_EQ(pendingAction, 0);
    EXPECT_EQ(cubeDecision, 0);
}

}  // namespace
}  // namespace corvell::testing
