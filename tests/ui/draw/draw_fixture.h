// A memory drawing context on a white test image, with the drawing words put
// back after each test.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>

#include "engine/random.h"
#include "game/shell_words.h"
#include "platform/api.h"
#include "platform/qt_internal.h"
#include "ui/draw/draw.h"

namespace corvell::testing {

// DrawTest saves six shared globals in SetUp and restores them in TearDown: current colour, 3D
// style flag, client height, surface colour, texture seed and random state. Values a test sets
// therefore do not carry over into the next test.
class DrawTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 200;
    static constexpr int kHeight = 150;
    static constexpr ColourRef kWhite = 0xFFFFFFu;

    void SetUp() override {
        savedColour_ = currentColour;
        saved3d_ = style3dOff;
        savedHeight_ = clientHeight;
        savedSurface_ = surfaceColour;
        savedSeed_ = textureSeed;
        savedState_ = programRandom.state;
        dc = CreateCompatibleDC(0);
        bitmap = CreateCompatibleBitmap(dc, kWidth, kHeight);
        SelectObject(dc, bitmap);
        // Each test starts on an all-white 200 by 150 image, so Count(kWhite) equals kWidth *
        // kHeight until something is drawn.
        Fill(kWhite);
    }
    void TearDown() override {
        DeleteDC(dc);
        DeleteObject(bitmap);
        currentColour = savedColour_;
        style3dOff = saved3d_;
        clientHeight = savedHeight_;
        surfaceColour = savedSurface_;
        textureSeed = savedSeed_;
        programRandom.state = savedState_;
    }

    QImage& Image() { return platform::DcSurface(dc)->image; }
    void Fill(ColourRef c) { Image().fill(platform::ToQRgb(c)); }
    // Reads go through GetPixel on the context, so results are ColourRef values that compare
    // directly with MakeRgb and with the globals.
    ColourRef Px(int x, int y) { return GetPixel(dc, x, y); }
    // Pixels of colour c inside r.
    int Count(ColourRef c, QRect r = QRect(0, 0, kWidth, kHeight)) {
        int n = 0;
        // QRect's bottom() and right() are inclusive, hence <=; for example QRect(0, 3, kWidth, 1)
        // covers row 3 only, x 0 to 199.
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) n += Px(x, y) == c ? 1 : 0;
        return n;
    }
    // The smallest rectangle holding every pixel that is not c.
    QRect BoundsNot(ColourRef c) {
        // A default QRect is null and each union with a one-pixel rectangle grows it, so an image
        // wholly of colour c gives an empty result that callers test with isEmpty.
        QRect r;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (Px(x, y) != c) r |= QRect(x, y, 1, 1);
        return r;
    }

    Handle dc = 0;
    Handle bitmap = 0;

private:
    double savedColour_ = 0;
    word saved3d_ = 0;
    word savedHeight_ = 0;
    word savedSurface_ = 0;
    std::int32_t savedSeed_ = 0;
    std::uint32_t savedState_ = 0;
};

}  // namespace corvell::testing
