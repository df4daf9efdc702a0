// The program's windows on a real X screen of 1280 x 900 pixels without panels,
// with a window manager and without one. A place and size the program gives a
// top-level window is the whole window's, frame and caption included: the
// first main window's frame has its corner at (10, 10) and lies on the screen,
// the width stored at quit is that outer width again, and the tournament
// dialog's frame is centred on the screen. F11 makes the window alone cover the
// screen and gives the frame its rectangle back. Without a window manager there
// is no frame, and the window itself takes those places.
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/ui/shell/real_program_fixture.h"
#include "tests/window_manager/x_session.h"

namespace corvell::testing::mainwindow {
namespace {

using x11::Rect;
using x11::Session;
using x11::ToString;
using SteadyClock = std::chrono::steady_clock;

// Generous: the window manager answers within milliseconds on an idle machine.
constexpr auto kSettleLimit = std::chrono::seconds(20);

class PlacementTest : public RealProgramTest {
protected:
    void SetUp() override {
        if (!Session().Ready()) {
            if (Session().MissingProgram()) GTEST_SKIP() << Session().Problem();
            FAIL() << Session().Problem();
        }
        RealProgramTest::SetUp();
        setUp_ = true;
    }
    void TearDown() override {
        if (setUp_) RealProgramTest::TearDown();
    }

    // A settings file holding only the stored window width (field 19).
    void WriteStoredWidth(const std::string& width) {
        std::string line;
        for (int field = 1; field <= 20; ++field) line += (field == 19 ? width : std::string(" 0")) + " ";
        WriteFile("TESSARON.SET", line + "\r\n");
    }
    // The window width the settings file holds.
    std::optional<double> StoredWidth() const {
        std::ifstream in(PathOf("TESSARON.SET"));
        std::vector<double> fields;
        double v = 0;
        while (in >> v) fields.push_back(v);
        if (fields.size() < 19) return std::nullopt;
        return fields[18];
    }

    // Handles events until done() holds, or the limit has passed.
    static void WaitUntil(const std::function<bool()>& done) {
        const auto limit = SteadyClock::now() + kSettleLimit;
        while (!done() && SteadyClock::now() < limit) {
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    static std::uint32_t XWindow(QWidget* top) { return static_cast<std::uint32_t>(top->winId()); }

    // Shown, and framed exactly when there is a window manager.
    static bool ShownAsExpected(std::uint32_t window) {
        const auto outer = Session().OuterRect(window);
        const auto inner = Session().WindowRect(window);
        return Session().Viewable(window) && outer && inner && (*outer != *inner) == Session().WithWindowManager();
    }

    // How far a rectangle's middle lies from the middle of the area, in half
    // pixels along each axis.
    static QPoint OffCentre(const Rect& r, const QRect& area) {
        return {2 * r.x + r.width - (2 * area.x() + area.width()), 2 * r.y + r.height - (2 * area.y() + area.height())};
    }

private:
    bool setUp_ = false;
};

// A stored width, and the default width of a window as wide as the screen less
// 100 pixels, whose height rule (ROUND(1180 / 1.4 + 50) = 893) is cut to reach
// no further than the screen's foot. Each is started twice: the second run
// starts from the width the first one stored.
TEST_F(PlacementTest, TheFirstWindowIsPlacedFrameIncludedAndStoresTheSameWidth) {
    struct Case {
        const char* stored;
        Rect outer;
    };
    const Case cases[] = {{" 668", {10, 10, 668, 527}}, {" 0", {10, 10, 1180, 890}}};
    for (const Case& c : cases) {
        WriteStoredWidth(c.stored);
        for (int run = 1; run <= 2; ++run) {
            SCOPED_TRACE(std::string("stored") + c.stored + ", run " + std::to_string(run));
            Start();
            QWidget* top = platform::WindowWidget(mainWindow);
            QWidget* client = platform::ClientWidget(mainWindow);
            ASSERT_TRUE(top != nullptr && client != nullptr);
            const std::uint32_t window = XWindow(top);
            WaitUntil([&] {
                return ShownAsExpected(window) && Session().OuterRect(window) == c.outer &&
                       clientWidth == client->width() && clientHeight == client->height();
            });
            EXPECT_TRUE(ShownAsExpected(window));
            const Rect outer = Session().OuterRect(window).value_or(Rect{});
            EXPECT_EQ(outer, c.outer);
            // The window procedure heard the final client size, and keeps the
            // outer width.
            EXPECT_EQ(clientWidth, client->width());
            EXPECT_EQ(clientHeight, client->height());
            EXPECT_EQ(windowMode, c.outer.width);

            Menu("E&xit");
            ConsumePendingQuit();
            EXPECT_EQ(StoredWidth(), std::optional<double>(c.outer.width));
        }
    }
}

// F11 covers the whole screen with the window alone, without a frame; F11 again
// gives the frame back the outer rectangle it had. A window started borderless
// and maximised (stored width 2) first leaves for a frame at (10, 10) with its
// client size less 80 each way, and comes back to that frame after a round.
// Each round of two presses leaves the stored width as it was before it; after
// a third press it is the outer width the frame came back with (storedAfter 0).
TEST_F(PlacementTest, F11CoversTheScreenAndGivesTheFrameItsPlaceBack) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const Rect full{screen.x(), screen.y(), screen.width(), screen.height()};
    struct Case {
        const char* stored;
        Rect started;
        int presses;
        double storedAfter;
    };
    const Case cases[] = {{" 668", {10, 10, 668, 527}, 2, 668}, {" 2", full, 2, 2}, {" 2", full, 3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("stored") + c.stored + ", " + std::to_string(c.presses) + " presses");
        WriteStoredWidth(c.stored);
        // A program starts with full screen off and no rectangle saved.
        fullScreenOn = 0;
        savedWindowX = savedWindowY = savedWindowWidth = savedWindowHeight = 0;
        Start();
        QWidget* top = platform::WindowWidget(mainWindow);
        QWidget* client = platform::ClientWidget(mainWindow);
        ASSERT_TRUE(top != nullptr && client != nullptr);
        // The widgets have the size the window system gave, and the window
        // procedure heard the client's.
        const auto heard = [&] {
            const auto inner = Session().WindowRect(XWindow(top));
            return inner && top->width() == inner->width && top->height() == inner->height &&
                   clientWidth == client->width() && clientHeight == client->height();
        };
        // Started framed, or borderless; without a window manager nothing
        // maximises a window.
        const bool borderless = windowMode == 2;
        const bool placed = !borderless || Session().WithWindowManager();
        const auto started = [&] {
            const std::uint32_t window = XWindow(top);
            return (borderless ? Session().Viewable(window) : ShownAsExpected(window)) &&
                   (!placed || Session().OuterRect(window) == c.started);
        };
        WaitUntil([&] { return started() && heard(); });
        ASSERT_TRUE(started()) << ToString(Session().OuterRect(XWindow(top)).value_or(Rect{}));

        std::optional<Rect> framed;  // where the frame comes back
        if (!borderless) framed = c.started;
        for (int press = 1; press <= c.presses; ++press) {
            SCOPED_TRACE("press " + std::to_string(press));
            const bool entering = windowMode != 2;
            if (!entering && !framed) framed = Rect{10, 10, clientWidth - 80, clientHeight - 80};
            const Rect expected = entering ? full : *framed;
            Key(Qt::Key_F11);
            const std::uint32_t window = XWindow(top);
            // Entering, the window itself covers the screen; leaving, it is
            // framed again exactly when there is a window manager.
            const auto shown = [&] {
                return entering ? Session().Viewable(window) && Session().WindowRect(window) == expected
                                : ShownAsExpected(window);
            };
            WaitUntil([&] { return Session().OuterRect(window) == expected && shown() && heard(); });
            EXPECT_EQ(Session().OuterRect(window), expected);
            EXPECT_TRUE(shown()) << ToString(Session().WindowRect(window).value_or(Rect{}));
            EXPECT_TRUE(heard());
        }
        Menu("E&xit");
        ConsumePendingQuit();
        const double storedAfter = c.storedAfter != 0 ? c.storedAfter : framed.value_or(Rect{}).width;
        EXPECT_EQ(StoredWidth(), std::optional<double>(storedAfter));
    }
}

TEST_F(PlacementTest, TheTournamentDialogIsCentredOnTheScreen) {
    WriteStoredWidth(" 668");
    Start();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const std::uint32_t owner = XWindow(platform::WindowWidget(mainWindow));
    WaitUntil([&] { return ShownAsExpected(owner); });
    // The main window's middle is far from the screen's: the test tells the two
    // centrings apart.
    ASSERT_GT(OffCentre(Session().OuterRect(owner).value_or(Rect{}), area).manhattanLength(), 200);

    std::optional<Rect> outer;
    bool shown = false;
    const auto limit = SteadyClock::now() + kSettleLimit;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        const std::uint32_t window = XWindow(dialog);
        outer = Session().OuterRect(window);
        shown = ShownAsExpected(window);
        const bool centred = shown && outer && OffCentre(*outer, area).manhattanLength() <= 2;
        if (centred || SteadyClock::now() >= limit) dialog->done(0);
    });
    watch.start(5);
    DialogBox(mainWindow, MatchDialogSpec(), &MATCHDLGWNDPROC);
    watch.stop();

    EXPECT_TRUE(shown);
    ASSERT_TRUE(outer.has_value());
    // The middle of the frame on the middle of the screen, to the pixel that
    // halving leaves.
    const QPoint off = OffCentre(*outer, area);
    EXPECT_LE(std::abs(off.x()), 1) << ToString(*outer);
    EXPECT_LE(std::abs(off.y()), 1) << ToString(*outer);
}

}  // namespace
}  // namespace corvell::testing::mainwindow
