// The real window under the offscreen platform: messages, menus from a table,
// accelerator keys, genuine repaints, the timer inside a modal dialog.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QBackingStore>
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>
#include <vector>

#include "engine/clock.h"
#include "platform/api.h"
#include "platform/qt_internal.h"
#include "platform/script.h"
#include "platform/window.h"
#include "ui/dialogs.h"

namespace corvell {
namespace {

struct Seen {
    unsigned message;
    WParam wParam;
    LParam lParam;
    std::uint32_t time;
};

std::vector<Seen> seen;
Handle openDialog = 0;
int ticksInDialog = 0;
int ticksWanted = 2;

std::intptr_t MainProc(Handle, unsigned message, WParam wParam, LParam lParam) {
    seen.push_back({message, wParam, lParam, GetMessageTime()});
    if (message == WM_TIMER && openDialog != 0) {
        ++ticksInDialog;
        if (ticksInDialog >= ticksWanted) EndDialog(openDialog, 42);
    }
    return 0;
}

std::intptr_t DialogProc(Handle dialog, unsigned message, WParam, LParam) {
    if (message == WM_INITDIALOG) openDialog = dialog;
    return 0;
}

// A dialog that closes as soon as it has been painted.
std::intptr_t ClosesWhenShownProc(Handle dialog, unsigned message, WParam, LParam) {
    if (message == WM_PAINT) EndDialog(dialog, 1);
    return 0;
}

int CountOf(unsigned message) {
    int n = 0;
    for (const Seen& s : seen) n += s.message == message ? 1 : 0;
    return n;
}

const Seen* Last(unsigned message) {
    for (auto it = seen.rbegin(); it != seen.rend(); ++it)
        if (it->message == message) return &*it;
    return nullptr;
}

WindowSpec MainSpec() {
    WindowSpec spec;
    spec.caption = " Corvell BackGammon";
    spec.width = 300;
    spec.height = 200;
    spec.controls = {{ControlSpec::Button, 101, "&Start", 2, 4, 30, 15},
                     {ControlSpec::IconImage, 150, "150", 250, 1, 18, 20}};
    return spec;
}

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        seen.clear();
        openDialog = 0;
        ticksInDialog = 0;
        window = CreateMainWindow(MainSpec(), &MainProc);
        menu = CreateMenuFromTable({{"&Game", {{5000, "&Start game"}, {0, ""}, {5011, "E&xit"}}},
                                    {"&Settings", {{5501, "Sound"}, {5502, "Cube used"}}}});
        SetMenu(window, menu);
        SetAccelerators(window, {{VK_RETURN, 513}, {'S', 101}, {'2', 514}, {VK_F11, 500}});
    }
    void TearDown() override {
        DestroyWindow(window);
        ProcessPendingMessages();
        script().Reset();
    }
    void ShowAndSettle() {
        ShowWindow(window, SW_SHOWNORMAL);
        ProcessPendingMessages();
    }
    QWidget* Client() { return platform::ClientWidget(window); }
    QAction* MenuAction(const QString& text) {
        auto* bar = platform::WindowWidget(window)->findChild<QMenuBar*>();
        if (bar == nullptr) return nullptr;
        for (QAction* top : bar->actions())
            for (QAction* a : top->menu()->actions())
                if (a->text() == text) return a;
        return nullptr;
    }
    void Key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QKeyEvent press(QEvent::KeyPress, key, mods);
        QApplication::sendEvent(Client(), &press);
    }

    Handle window = 0;
    Handle menu = 0;
};

TEST_F(WindowTest, CreationSendsInitDialog) { EXPECT_EQ(seen.front().message, WM_INITDIALOG); }

TEST_F(WindowTest, MenusFromATableSendTheirCommandIds) {
    QAction* start = MenuAction("&Start game");
    ASSERT_NE(start, nullptr);
    start->trigger();
    ASSERT_NE(Last(WM_COMMAND), nullptr);
    EXPECT_EQ(LoWord(Last(WM_COMMAND)->wParam), 5000);
    EXPECT_EQ(HiWord(Last(WM_COMMAND)->wParam), 0);
    EXPECT_EQ(GetMenuItemText(menu, 5011), "E&xit");
    EXPECT_EQ(GetMenu(window), menu);
}

TEST_F(WindowTest, CheckMarksAreSetOnlyByTheProgram) {
    EXPECT_EQ(CheckMenuItem(menu, 5501, MF_CHECKED), static_cast<int>(MF_UNCHECKED));
    EXPECT_TRUE(MenuAction("Sound")->isChecked());
    EXPECT_TRUE(IsMenuItemChecked(menu, 5501));
    MenuAction("Sound")->trigger();  // a click does not toggle the mark itself
    EXPECT_TRUE(MenuAction("Sound")->isChecked());
    EXPECT_EQ(CheckMenuItem(menu, 5501, MF_UNCHECKED), static_cast<int>(MF_CHECKED));
    EXPECT_FALSE(MenuAction("Sound")->isChecked());
    EXPECT_EQ(CheckMenuItem(menu, 9999, MF_CHECKED), -1);
}

TEST_F(WindowTest, AcceleratorKeysReachTheirCommandIds) {
    ShowAndSettle();
    struct Case {
        int key;
        Qt::KeyboardModifiers mods;
        int command;
    };
    const Case cases[] = {{Qt::Key_Return, Qt::NoModifier, 513},
                          {Qt::Key_Enter, Qt::KeypadModifier, 513},
                          {Qt::Key_S, Qt::NoModifier, 101},
                          {Qt::Key_2, Qt::NoModifier, 514},
                          {Qt::Key_F11, Qt::NoModifier, 500},
                          {Qt::Key_2, Qt::KeypadModifier, 0},
                          {Qt::Key_S, Qt::ControlModifier, 0},
                          {Qt::Key_Q, Qt::NoModifier, 0}};
    for (const Case& c : cases) {
        seen.clear();
        Key(c.key, c.mods);
        if (c.command == 0) {
            EXPECT_EQ(CountOf(WM_COMMAND), 0) << c.key;
        } else {
            ASSERT_EQ(CountOf(WM_COMMAND), 1) << c.key;
            EXPECT_EQ(LoWord(Last(WM_COMMAND)->wParam), c.command);
            EXPECT_EQ(HiWord(Last(WM_COMMAND)->wParam), 1);
        }
    }
}

TEST_F(WindowTest, ButtonsSendTheirIds) {
    ShowAndSettle();
    auto* button = Client()->findChild<QAbstractButton*>();
    ASSERT_NE(button, nullptr);
    button->click();
    EXPECT_EQ(LoWord(Last(WM_COMMAND)->wParam), 101);
    SetDlgItemText(window, 101, "&zur\xC3\xBC" "ck");
    EXPECT_EQ(GetDlgItemText(window, 101), "&zur\xC3\xBC" "ck");
}

TEST_F(WindowTest, OnlyGenuineInvalidationRunsTheRepaintPath) {
    ShowAndSettle();
    EXPECT_EQ(CountOf(WM_PAINT), 1);  // the first show
    Client()->repaint();              // an expose shows the image again
    Client()->update();
    ProcessPendingMessages();
    EXPECT_EQ(CountOf(WM_PAINT), 1);
    MoveWindow(window, 10, 10, 500, 400);
    ProcessPendingMessages();
    EXPECT_EQ(CountOf(WM_PAINT), 2);
    ASSERT_NE(Last(WM_SIZE), nullptr);
    int w = 0, h = 0;
    GetClientSize(window, w, h);
    EXPECT_EQ(LoWord(static_cast<WParam>(Last(WM_SIZE)->lParam)), w);
    EXPECT_EQ(HiWord(static_cast<WParam>(Last(WM_SIZE)->lParam)), h);
    InvalidateWindow(window);
    InvalidateWindow(window);
    UpdateWindow(window);  // at once
    EXPECT_EQ(CountOf(WM_PAINT), 3);
    ProcessPendingMessages();
    EXPECT_EQ(CountOf(WM_PAINT), 3);
}

TEST_F(WindowTest, DrawingOnTheWindowIsShownOnRelease) {
    ShowAndSettle();
    const Handle dc = GetDC(window);
    const Handle brush = CreateSolidBrush(MakeRgb(10, 200, 30));
    SelectObject(dc, brush);
    Rectangle(dc, 100, 100, 120, 120);
    ReleaseDC(window, dc);
    DeleteObject(brush);
    const QImage shown = Client()->grab().toImage();
    EXPECT_EQ(platform::FromQRgb(shown.pixel(110, 110)), MakeRgb(10, 200, 30));
    const Handle again = GetDC(window);
    EXPECT_EQ(GetPixel(again, 110, 110), MakeRgb(10, 200, 30));
    ReleaseDC(window, again);
}

TEST_F(WindowTest, AResizedClientAreaStartsErased) {
    ShowAndSettle();
    const Handle dc = GetDC(window);
    const Handle brush = CreateSolidBrush(MakeRgb(10, 200, 30));
    SelectObject(dc, brush);
    Rectangle(dc, 5, 5, 60, 30);
    ReleaseDC(window, dc);
    DeleteObject(brush);
    // Content drawn at the old size must not survive where the repaint draws
    // nothing (the window procedure of this fixture paints nothing).
    MoveWindow(window, 10, 10, 520, 420);
    ProcessPendingMessages();
    const Handle after = GetDC(window);
    EXPECT_NE(GetPixel(after, 20, 20), MakeRgb(10, 200, 30));
    EXPECT_EQ(GetPixel(after, 20, 20), GetPixel(after, 300, 300));
    ReleaseDC(window, after);
}

TEST_F(WindowTest, MouseMessagesCarryClientCoordinatesAndTheirTime) {
    ShowAndSettle();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(30, 40), QPointF(30, 40), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(Client(), &press);
    ASSERT_NE(Last(WM_RBUTTONDOWN), nullptr);
    EXPECT_EQ(LoWord(static_cast<WParam>(Last(WM_RBUTTONDOWN)->lParam)), 30);
    EXPECT_EQ(HiWord(static_cast<WParam>(Last(WM_RBUTTONDOWN)->lParam)), 40);
    PostInputMessage(window, WM_LBUTTONDOWN, 1, MakeLParam(5, 6), 777);
    ProcessPendingMessages();
    EXPECT_EQ(Last(WM_LBUTTONDOWN)->time, 777u);
}

TEST_F(WindowTest, CloseBoxSendsTheCloseCommand) {
    ShowAndSettle();
    platform::WindowWidget(window)->close();
    ASSERT_NE(Last(WM_SYSCOMMAND), nullptr);
    EXPECT_EQ(Last(WM_SYSCOMMAND)->wParam & 0xFFF0, SC_CLOSE);
    EXPECT_TRUE(IsWindow(window));  // the procedure decides
}

TEST_F(WindowTest, DestroySendsDestroy) {
    ShowAndSettle();
    EXPECT_TRUE(DestroyWindow(window));
    EXPECT_EQ(seen.back().message, WM_DESTROY);
    EXPECT_FALSE(IsWindow(window));
}

TEST_F(WindowTest, TimerTicksReachTheWindowInsideAModalDialog) {
    ShowAndSettle();
    SetTimer(window, 1, 5);
    WindowSpec spec;
    spec.caption = "Rollout the position";
    spec.width = 140;
    spec.height = 120;
    spec.controls = {{ControlSpec::Edit, 5701, "", 110, 10, 21, 12},
                     {ControlSpec::DefaultButton, 5702, "Start", 14, 100, 36, 12}};
    const int result = DialogBox(window, spec, &DialogProc);
    KillTimer(window, 1);
    EXPECT_EQ(result, 42);
    EXPECT_GE(ticksInDialog, ticksWanted);
    // The main window was deactivated before the dialog opened.
    bool deactivated = false;
    for (const Seen& s : seen) {
        if (s.message == WM_ACTIVATE && LoWord(s.wParam) == WA_INACTIVE) deactivated = true;
        if (s.message == WM_TIMER) break;
    }
    EXPECT_TRUE(deactivated);
    EXPECT_FALSE(IsWindow(openDialog));
}

// A dialog whose table asks for centring is centred on the screen's free area,
// frame included, wherever its owner stands; Qt would centre it on the owner.
TEST_F(WindowTest, ACentredDialogIsCentredOnTheScreenNotOnItsOwner) {
    MoveWindow(window, 10, 10, 300, 200);
    ShowAndSettle();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect owner = platform::WindowWidget(window)->frameGeometry();
    ASSERT_GT((owner.center() - area.center()).manhattanLength(), 100);  // the fixture tells them apart
    const WindowSpec spec = MatchDialogSpec();  // the tournament dialog's table
    ASSERT_TRUE(spec.centred);
    QRect frame;
    QTimer::singleShot(0, [&] {
        ProcessPendingMessages();
        if (QWidget* dialog = platform::WindowWidget(openDialog)) frame = dialog->frameGeometry();
        EndDialog(openDialog, 1);
    });
    DialogBox(window, spec, &DialogProc);
    ASSERT_FALSE(frame.isEmpty());
    // The frame's middle on the area's middle, to the pixel the halving leaves.
    EXPECT_LE(std::abs(2 * frame.x() + frame.width() - (2 * area.x() + area.width())), 1) << frame.x();
    EXPECT_LE(std::abs(2 * frame.y() + frame.height() - (2 * area.y() + area.height())), 1) << frame.y();
}

TEST_F(WindowTest, TicksDoNotPileUpWhileAHandlerRuns) {
    ShowAndSettle();
    SetTimer(window, 1, 5);
    std::this_thread::sleep_for(std::chrono::milliseconds(60));  // a long handler
    seen.clear();
    ProcessPendingMessages();
    KillTimer(window, 1);
    EXPECT_LE(CountOf(WM_TIMER), 2);
}

TEST_F(WindowTest, MessageBoxDeactivatesTheMainWindowFirst) {
    ShowAndSettle();
    platform::WindowWidget(window)->activateWindow();
    QApplication::setActiveWindow(platform::WindowWidget(window));
    ProcessPendingMessages();
    script().active = true;
    script().messageBoxAnswers.push_back(IDYES);
    seen.clear();
    EXPECT_EQ(MessageBox(window, "White would like to double !\r\nDo you accept ?", "Cube action",
                         MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL),
              IDYES);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front().message, WM_ACTIVATE);
    EXPECT_EQ(LoWord(seen.front().wParam), WA_INACTIVE);
    ASSERT_EQ(script().messageBoxes.size(), 1u);
    EXPECT_EQ(script().messageBoxes[0].title, "Cube action");
}

// The window system keeps on the screen what it was last shown where a box or
// dialog lay, until the window under it is shown again; its own repaint request
// waits for the event loop, which may come only after a long handler (the
// computer's roll and move after a double was taken). Here the closed box's
// picture is put into the window's on-screen copy by hand: right after the box
// or dialog returns, before any event is handled, the window shows its own
// image there again.
TEST_F(WindowTest, AClosedBoxOrDialogLeavesNoPictureOnTheWindow) {
    ShowAndSettle();
    QWidget* top = platform::WindowWidget(window);
    const Handle dc = GetDC(window);
    const Handle brush = CreateSolidBrush(MakeRgb(30, 120, 40));
    SelectObject(dc, brush);
    Rectangle(dc, 0, 40, 450, 325);  // the board
    ReleaseDC(window, dc);
    DeleteObject(brush);
    const QImage board = platform::WindowSurface(window)->image.copy();
    const auto screen = [&] {
        return QGuiApplication::primaryScreen()->grabWindow(top->winId()).toImage().convertToFormat(board.format());
    };
    // The window as the screen shows it: the menu bar, the button, the board.
    const QImage before = screen();
    const QPoint clientAt = Client()->mapTo(top, QPoint(0, 0));
    ASSERT_EQ(before.copy(QRect(clientAt + QPoint(0, 40), QSize(450, 285))), board.copy(0, 40, 450, 285));
    // Over part of the menu bar, the button and the board.
    const QRect boxArea(10, 5, 330, 200);

    // The pixels under the box where the screen differs from what it showed before.
    const auto differingPixels = [&] {
        const QImage shown = screen();
        int n = 0;
        for (int y = boxArea.top(); y <= boxArea.bottom(); ++y) {
            for (int x = boxArea.left(); x <= boxArea.right(); ++x) n += shown.pixel(x, y) != before.pixel(x, y);
        }
        return n;
    };
    const auto leaveBoxPicture = [&] {
        QBackingStore* store = top->backingStore();
        store->beginPaint(QRegion(boxArea));
        {
            QPainter p(store->paintDevice());
            p.fillRect(boxArea, QColor(250, 0, 250));
        }
        store->endPaint();
        store->flush(QRegion(boxArea));
    };

    script().active = true;
    const std::pair<const char*, std::function<void()>> modals[] = {
        {"message box",
         [this] {
             script().messageBoxAnswers.push_back(IDYES);
             MessageBox(window, "Black would like to double !\r\nDo you accept ?", "Cube action",
                        MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL);
         }},
        {"input box",
         [] {
             std::string text = " 12345";
             InputBox("Seed", "", text);
         }},
        {"file dialog",
         [this] {
             OpenFileRequest request;
             request.owner = window;
             request.title = "Open position file";
             std::string path;
             GetOpenFileName(request, path);
         }},
        {"dialog",
         [this] {
             WindowSpec spec;
             spec.caption = "Rollout the position";
             spec.width = 140;
             spec.height = 120;
             DialogBox(window, spec, &ClosesWhenShownProc);
         }},
    };
    for (const auto& [name, open] : modals) {
        leaveBoxPicture();
        ASSERT_GT(differingPixels(), boxArea.width() * boxArea.height() / 2) << name;  // the fixture holds
        open();
        EXPECT_EQ(differingPixels(), 0) << name;
    }
}

// A menu item chosen with the mouse: pressed on the menu's title, dragged to the
// item and released there. When the program was busy (a computer's move, a
// deal) all of this waited in the queue, so the menu opens with the pointer
// already on the item; the choice is made all the same, and only once.
TEST_F(WindowTest, MenuItemChosenByPressOnTheTitleAndReleaseOnTheItem) {
    SetMenu(window, CreateMenuFromTable({{"&Game", {{5000, "&Start game"}}},
                                         {"&Info", {{5600, "&Manual"}, {5601, "&About"}, {0, ""}, {5602, "&Help"}}}}));
    ShowAndSettle();
    auto* bar = platform::WindowWidget(window)->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    QAction* info = bar->actions().at(1);
    QMenu* popup = info->menu();
    const QPoint title = bar->actionGeometry(info).center();
    const auto send = [](QWidget* to, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, QPointF(at), QPointF(to->mapToGlobal(at)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(to, &e);
    };
    struct Case {
        const char* item;
        int command;
        bool pointerAlreadyThere;  // the gesture waited in the queue
    };
    const Case cases[] = {{"&About", 5601, true}, {"&Help", 5602, true}, {"&About", 5601, false}};
    for (const Case& c : cases) {
        QAction* item = nullptr;
        for (QAction* a : popup->actions()) item = a->text() == c.item ? a : item;
        ASSERT_NE(item, nullptr);
        seen.clear();
        QCursor::setPos(bar->mapToGlobal(title));
        if (c.pointerAlreadyThere) {
            // Where the menu will show the item (it opens at the same place each time).
            popup->popup(bar->mapToGlobal(bar->actionGeometry(info).bottomLeft()));
            const QPoint itemAt = popup->mapToGlobal(popup->actionGeometry(item).center());
            popup->hide();
            QCursor::setPos(itemAt);
        }
        send(bar, QEvent::MouseButtonPress, title, Qt::LeftButton);
        ASSERT_TRUE(popup->isVisible()) << c.item;
        const QPoint itemAt = popup->actionGeometry(item).center();
        QCursor::setPos(popup->mapToGlobal(itemAt));
        send(popup, QEvent::MouseMove, itemAt, Qt::LeftButton);
        send(popup, QEvent::MouseButtonRelease, itemAt, Qt::NoButton);
        ProcessPendingMessages();
        ASSERT_EQ(CountOf(WM_COMMAND), 1) << c.item << " " << c.pointerAlreadyThere;
        EXPECT_EQ(LoWord(Last(WM_COMMAND)->wParam), c.command);
        EXPECT_FALSE(popup->isVisible());
    }
    // Pressed and released on the title: the menu opens and stays, nothing is chosen.
    seen.clear();
    QCursor::setPos(bar->mapToGlobal(title));
    send(bar, QEvent::MouseButtonPress, title, Qt::LeftButton);
    send(popup, QEvent::MouseButtonRelease, popup->mapFromGlobal(bar->mapToGlobal(title)), Qt::NoButton);
    ProcessPendingMessages();
    EXPECT_EQ(CountOf(WM_COMMAND), 0);
    EXPECT_TRUE(popup->isVisible());
    popup->hide();
}

}  // namespace
}  // namespace corvell
