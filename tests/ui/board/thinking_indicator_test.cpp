// The thinking indicator on the real window: the count is drawn on the window's
// image for every candidate but shown at most once per display frame, and the
// last count is shown when the search ends.
#include <gtest/gtest.h>

#include <QEvent>
#include <QImage>
#include <QObject>
#include <QPaintEvent>
#include <QRect>
#include <QWidget>

#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/words.h"
#include "game/shell_words.h"
#include "platform/api.h"
#include "platform/qt_internal.h"
#include "platform/window.h"
#include "tests/ui/shell/main_window_fixture.h"

namespace corvell {
namespace {

std::intptr_t QuietProc(Handle, unsigned, WParam, LParam) { return 0; }

// Stands for the display: every synchronous show of the client area copies the
// shown rectangle of the window's image, and is counted.
class ScreenCopy : public QObject {
public:
    ScreenCopy(QWidget* client, Handle window) : client_(client), window_(window) {
        client_->installEventFilter(this);
    }
    ~ScreenCopy() override { client_->removeEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == client_ && e->type() == QEvent::Paint) {
            const QImage& image = platform::WindowSurface(window_)->image;
            if (screen.size() != image.size()) screen = QImage(image.size(), image.format());
            const QRect r = static_cast<QPaintEvent*>(e)->rect() & image.rect();
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x) screen.setPixel(x, y, image.pixel(x, y));
            ++shows;
        }
        return false;
    }
    QImage screen;
    int shows = 0;

private:
    QWidget* client_;
    Handle window_;
};

class ThinkingIndicatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        keep_.Keep(mainWindow);
        keep_.Keep(clientHeight);
        keep_.Keep(unit);
        keep_.Keep(boardTop);
        keep_.Keep(rolloutTrialsDone);
        keep_.Keep(currentColour);
        keep_.Keep(workBoard);
        keep_.Keep(offThisMove);
        keep_.Keep(moveStep1);
        keep_.Keep(moveStep2);
        keep_.Keep(moveStep3);
        keep_.Keep(moveStep4);
        moveStep1.clear(0, 800);  // candidates that move nothing: only the counter counts
        moveStep2.clear(0, 800);
        moveStep3.clear(0, 800);
        moveStep4.clear(0, 800);
        WindowSpec spec;
        spec.caption = " Corvell BackGammon";
        spec.width = 300;
        spec.height = 200;
        window_ = CreateMainWindow(spec, &QuietProc);
        ShowWindow(window_, SW_SHOWNORMAL);
        ProcessPendingMessages();
        int w = 0, h = 0;
        GetClientSize(window_, w, h);
        mainWindow = window_;
        clientHeight = static_cast<word>(h);
        unit = 10;
        boardTop = 0;
        rolloutTrialsDone = 0;
        ASSERT_LT(unit * 11 + boardTop + 26, clientHeight - 19);
        screen_ = std::make_unique<ScreenCopy>(platform::ClientWidget(window_), window_);
        GdiFlush();  // nothing left over from the show
        screen_->shows = 0;
        screen_->screen = platform::WindowSurface(window_)->image.copy();
    }
    void TearDown() override {
        screen_.reset();
        DestroyWindow(window_);
        ProcessPendingMessages();
        keep_.RestoreAll();
    }
    // The counter's box: the filled rectangle and the widest count's text.
    QRect CounterBox() const { return QRect(QPoint(70, clientHeight - 20), QPoint(112, clientHeight - 1)); }
    QImage Shown() const { return screen_->screen.copy(CounterBox()); }
    QImage Drawn() const { return platform::WindowSurface(window_)->image.copy(CounterBox()); }
    // A search over candidates 0..n-1 as the program makes it.
    void Search(int n) {
        for (int i = 0; i < n; ++i) ApplyCandidate(static_cast<word>(i));
        ShowThinkingIndicator();
    }

    Handle window_ = 0;
    std::unique_ptr<ScreenCopy> screen_;
    testing::mainwindow::WordKeeper keep_;
};

// A search's last count is shown as if every count had been shown at once, with
// at most one show per display frame of the clock's time (and one at the end).
TEST_F(ThinkingIndicatorTest, TheLastCountIsShownWithAShowPerFrameAtMost) {
    struct Case {
        double msPerRead;
        int candidates;
    };
    for (const Case c : {Case{0.0, 120}, Case{1.0, 300}, Case{4.0, 37}, Case{20.0, 25}}) {
        SCOPED_TRACE(c.msPerRead);
        FakeClock clock;
        clock.stepMs = c.msPerRead;
        ScopedClock scope(&clock);
        screen_->shows = 0;
        const double start = clock.nowMs;
        Search(c.candidates);
        const double elapsed = clock.nowMs - start;
        EXPECT_EQ(Shown(), Drawn());
        EXPECT_GE(screen_->shows, 1);
        EXPECT_LE(screen_->shows, static_cast<int>(elapsed / kDisplayFrameMs) + 2);
        if (c.msPerRead >= kDisplayFrameMs) {
            EXPECT_EQ(screen_->shows, c.candidates);  // each count at once
        }
        // Nothing is left to show: a flush shows nothing more.
        const int shows = screen_->shows;
        GdiFlush();
        EXPECT_EQ(screen_->shows, shows);
    }
}

// The shown counter equals the one an indicator showing every count leaves.
TEST_F(ThinkingIndicatorTest, ShowsTheSamePixelsAsAShowOnEveryCount) {
    FakeClock everyCount;
    everyCount.stepMs = 2.0 * kDisplayFrameMs;  // each count in a frame of its own
    FakeClock standingStill;
    standingStill.stepMs = 0.0;  // every count after the first waits
    QImage shown[2];
    int shows[2] = {0, 0};
    int k = 0;
    for (FakeClock* clock : {&everyCount, &standingStill}) {
        ScopedClock scope(clock);
        screen_->shows = 0;
        Search(57);
        shown[k] = Shown();
        shows[k] = screen_->shows;
        ++k;
    }
    EXPECT_EQ(shown[1], shown[0]);
    EXPECT_EQ(shows[0], 57);
    EXPECT_LE(shows[1], 2);
    // The count is there: the box holds more than its background.
    bool text = false;
    for (int y = 0; y < shown[1].height(); ++y)
        for (int x = 0; x < shown[1].width(); ++x) text |= shown[1].pixel(x, y) != shown[1].pixel(90 - 70, 6);
    EXPECT_TRUE(text);
}

}  // namespace
}  // namespace corvell
