// Windows, messages, menus, accelerators, timers and modal dialogs over Qt
// widgets (see window.h for what the window procedures can rely on).
//
// A window is a top-level widget (the main window, or a QDialog for a modal
// dialog) with a client-area widget whose pixels are the window's surface
// image. The client area's paint event only shows that image; the program's
// repaint path (WM_PAINT) runs only for genuine invalidation.
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCursor>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <map>
#include <optional>
#include <memory>
#include <vector>

#include "engine/clock.h"
#include "platform/qt_internal.h"
#include "platform/window.h"
#include "resources/resources.h"

namespace corvell {

namespace {

using platform::Surface;

class ClientArea;

struct MenuRec {
    std::vector<MenuPopupSpec> popups;
    std::map<int, bool> checked;
    std::map<int, QAction*> actions;  // while attached to a window
    Handle window = 0;
};

struct WindowRec {
    Handle handle = 0;
    WindowProc proc = nullptr;
    bool isDialog = false;
    QPointer<QWidget> top;
    ClientArea* client = nullptr;
    std::shared_ptr<Surface> surface;
    std::map<int, QWidget*> controls;
    QMenuBar* menuBar = nullptr;
    Handle menu = 0;
    std::vector<AcceleratorSpec> accelerators;
    std::map<int, QTimer*> timers;
    bool inTick = false;
    bool invalid = false;
    bool paintScheduled = false;
    bool active = false;
    bool shownOnce = false;
    // A place asked for before the window manager had put its frame around the
    // window: the outer rectangle, or for a dialog centred on the screen the
    // centring. Placed again once the frame is known.
    std::optional<QRect> pendingOuter;
    bool pendingCentre = false;
    Qt::WindowStates lastState = Qt::WindowNoState;
    int sentWidth = -1;
    int sentHeight = -1;
    // Dialogs.
    bool executing = false;
    bool ended = false;
    int result = 0;
};

struct Registry {
    std::map<Handle, std::unique_ptr<WindowRec>> windows;
    std::vector<std::unique_ptr<WindowRec>> destroyed;
    std::map<Handle, std::unique_ptr<MenuRec>> menus;
    Handle nextWindow = 0x40000000;
    Handle nextMenu = 0x30000000;
    Handle mainWindow = 0;
    std::uint32_t messageTime = 0;
    bool haveOffset = false;
    long long offset = 0;
};

Registry& reg() {
    static Registry r;
    return r;
}

WindowRec* Find(Handle h) {
    auto it = reg().windows.find(h);
    return it == reg().windows.end() ? nullptr : it->second.get();
}

WindowRec* FindByTop(const QWidget* top) {
    for (auto& [h, w] : reg().windows) {
        if (w->top == top) return w.get();
    }
    return nullptr;
}

MenuRec* FindMenu(Handle h) {
    auto it = reg().menus.find(h);
    return it == reg().menus.end() ? nullptr : it->second.get();
}

std::uint32_t Now() { return theClock().TickCount(); }

// The tick count at which an input event happened. Event timestamps have their
// own time base; the smallest difference seen between arrival and timestamp
// maps them onto the tick count, so input that waited while a long handler
// ran keeps the time it was made.
std::uint32_t InputTime(const QInputEvent* e) {
    const std::uint32_t now = Now();
    const quint64 ts = e->timestamp();
    if (ts == 0) return now;
    auto& r = reg();
    const long long offset = static_cast<long long>(now) - static_cast<long long>(ts);
    if (!r.haveOffset || offset < r.offset) {
        r.offset = offset;
        r.haveOffset = true;
    }
    const auto mapped = static_cast<std::uint32_t>(static_cast<long long>(ts) + r.offset);
    if (static_cast<std::int32_t>(now - mapped) < 0) {  // the clock was set back
        r.offset = offset;
        return now;
    }
    return mapped;
}

// Calls a window's procedure with the message time set for the call.
void Dispatch(Handle h, unsigned message, WParam wp, LParam lp, std::uint32_t time) {
    WindowRec* w = Find(h);
    if (w == nullptr || w->proc == nullptr) return;
    const std::uint32_t saved = reg().messageTime;
    reg().messageTime = time;
    w->proc(h, message, wp, lp);
    reg().messageTime = saved;
}

QRgb FaceColour() { return platform::ToQRgb(GetSysColor(COLOR_BTNFACE)); }

void SendSizeIfChanged(Handle h, int width, int height) {
    WindowRec* w = Find(h);
    if (w == nullptr || (w->sentWidth == width && w->sentHeight == height)) return;
    w->sentWidth = width;
    w->sentHeight = height;
    Dispatch(h, WM_SIZE, 0, MakeLParam(width, height), Now());
}

void SetActive(Handle h, bool on) {
    WindowRec* w = Find(h);
    if (w == nullptr || w->active == on) return;
    w->active = on;
    Dispatch(h, WM_ACTIVATE, on ? WA_ACTIVE : WA_INACTIVE, 0, Now());
}

// Maximise, restore and minimise, as the system commands and size messages
// the window procedure expects.
void HandleStateChange(Handle h) {
    WindowRec* w = Find(h);
    if (w == nullptr || !w->top) return;
    const Qt::WindowStates now = w->top->windowState();
    const Qt::WindowStates old = w->lastState;
    if (now == old) return;
    w->lastState = now;
    const auto big = Qt::WindowMaximized | Qt::WindowFullScreen;
    if ((now & big) && !(old & big)) {
        Dispatch(h, WM_SYSCOMMAND, SC_MAXIMIZE, 0, Now());
    } else if ((old & (big | Qt::WindowMinimized)) && !(now & (big | Qt::WindowMinimized))) {
        Dispatch(h, WM_SYSCOMMAND, SC_RESTORE, 0, Now());
    }
    if ((now & Qt::WindowMinimized) && !(old & Qt::WindowMinimized)) {
        SendSizeIfChanged(h, 0, 0);
    } else if ((old & Qt::WindowMinimized) && !(now & Qt::WindowMinimized)) {
        if (QWidget* client = platform::ClientWidget(h)) SendSizeIfChanged(h, client->width(), client->height());
        InvalidateWindow(h);
    }
}

int VirtualKey(const QKeyEvent* e) {
    const auto mods = e->modifiers() & ~Qt::KeypadModifier;
    if (mods != Qt::NoModifier) return 0;
    const int k = e->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter) return VK_RETURN;
    if (k == Qt::Key_Escape) return VK_ESCAPE;
    if (k == Qt::Key_F11) return VK_F11;
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return 'A' + (k - Qt::Key_A);
    if (k >= Qt::Key_0 && k <= Qt::Key_9) {
        if (e->modifiers() & Qt::KeypadModifier) return 0;  // main keyboard only
        return '0' + (k - Qt::Key_0);
    }
    return 0;
}

// Accelerator keys of a window, checked before a key reaches any widget.
class AcceleratorFilter : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        auto* widget = qobject_cast<QWidget*>(o);
        if (widget == nullptr) return false;
        WindowRec* w = FindByTop(widget->window());
        if (w == nullptr || w->isDialog || w->accelerators.empty()) return false;
        auto* ke = static_cast<QKeyEvent*>(e);
        const int vk = VirtualKey(ke);
        if (vk == 0) return false;
        for (const AcceleratorSpec& a : w->accelerators) {
            if (a.key == vk) {
                Dispatch(w->handle, WM_COMMAND, MakeWParam(a.command, 1), 0, InputTime(ke));
                return true;
            }
        }
        return false;
    }
};

void PlaceOnceFramed(Handle h);

// A window that waits for its frame is placed again when it is exposed: the
// window manager shows a window only once it has framed it, and does not
// always move or size it in doing so.
class FramedFilter : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Expose) return false;
        std::vector<Handle> waiting;
        for (auto& [h, w] : reg().windows) {
            if ((w->pendingOuter || w->pendingCentre) && w->top && w->top->windowHandle() == o) waiting.push_back(h);
        }
        for (Handle h : waiting) PlaceOnceFramed(h);
        return false;
    }
};

void InstallFilterOnce() {
    static AcceleratorFilter* filter = nullptr;
    if (filter != nullptr) return;
    filter = new AcceleratorFilter;
    filter->setParent(qApp);
    qApp->installEventFilter(filter);
    auto* framed = new FramedFilter;
    framed->setParent(qApp);
    qApp->installEventFilter(framed);
    qApp->setQuitOnLastWindowClosed(false);
}

// The client area: shows the surface image and turns mouse input into messages.
class ClientArea : public QWidget {
public:
    ClientArea(Handle h, QWidget* parent) : QWidget(parent), handle_(h) {
        setMouseTracking(true);
        setFocusPolicy(Qt::StrongFocus);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        WindowRec* w = Find(handle_);
        if (w == nullptr) return;
        QPainter p(this);
        p.drawImage(e->rect(), w->surface->image, e->rect());
    }
    void resizeEvent(QResizeEvent*) override {
        WindowRec* w = Find(handle_);
        if (w == nullptr) return;
        QImage& old = w->surface->image;
        if (old.size() != size()) {
            // A resized client area starts erased to the window's background, as
            // the system erases an invalidated dialog before it is painted: content
            // of the old size must not survive where the repaint draws nothing.
            QImage image(std::max(width(), 1), std::max(height(), 1), QImage::Format_RGB32);
            image.fill(FaceColour());
            old = image;
        }
        HandleStateChange(handle_);
        w = Find(handle_);
        if (w == nullptr || !w->top || (w->top->windowState() & Qt::WindowMinimized)) return;
        SendSizeIfChanged(handle_, width(), height());
        InvalidateWindow(handle_);
    }
    void mousePressEvent(QMouseEvent* e) override { Mouse(e, true); }
    void mouseReleaseEvent(QMouseEvent* e) override { Mouse(e, false); }
    void mouseMoveEvent(QMouseEvent* e) override {
        const QPoint p = e->position().toPoint();
        Dispatch(handle_, WM_MOUSEMOVE, Keys(e), MakeLParam(p.x(), p.y()), InputTime(e));
    }

private:
    static WParam Keys(const QMouseEvent* e) {
        WParam k = 0;
        if (e->buttons() & Qt::LeftButton) k |= 0x0001;
        if (e->buttons() & Qt::RightButton) k |= 0x0002;
        if (e->buttons() & Qt::MiddleButton) k |= 0x0010;
        return k;
    }
    void Mouse(QMouseEvent* e, bool down) {
        unsigned message;
        switch (e->button()) {
            case Qt::LeftButton: message = down ? WM_LBUTTONDOWN : WM_LBUTTONUP; break;
            case Qt::RightButton: message = down ? WM_RBUTTONDOWN : WM_RBUTTONUP; break;
            case Qt::MiddleButton: message = down ? WM_MBUTTONDOWN : WM_MBUTTONUP; break;
            default: return;
        }
        const QPoint p = e->position().toPoint();
        Dispatch(handle_, message, Keys(e), MakeLParam(p.x(), p.y()), InputTime(e));
    }

    Handle handle_;
};

// The frame around a window's client: none for a frameless window (its platform
// window can still report the frame it had before the frame was switched off);
// else from its platform window, which knows it as soon as the frame is there
// (the widget's own record of it can lag behind a change of the frame), else
// from the widget.
QMargins FrameMargins(QWidget* top) {
    if (top->windowFlags() & Qt::FramelessWindowHint) return {};
    if (QWindow* handle = top->windowHandle()) return handle->frameMargins();
    const QRect frame = top->frameGeometry();
    const QRect inner = top->geometry();
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}

// Whether the frame around a window is known. A window manager puts its frame
// around a window only once the window shows; until then, and with no window
// manager at all, a framed window has no frame to measure.
bool FrameKnown(QWidget* top) {
    return (top->windowFlags() & Qt::FramelessWindowHint) || !FrameMargins(top).isNull();
}

// Places a top-level widget so that its outer rectangle, the frame m around its
// current size, is centred on the free area of the screen, never above or left
// of that area.
void CentreOnScreen(QWidget* top, const QMargins& m, QScreen* screen) {
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1920, 1080);
    const QSize outer = top->size().grownBy(m);
    const int x = std::max(area.x(), area.x() + (area.width() - outer.width()) / 2);
    const int y = std::max(area.y(), area.y() + (area.height() - outer.height()) / 2);
    if (top->testAttribute(Qt::WA_WState_Created)) {
        top->setGeometry(QRect(QPoint(x + m.left(), y + m.top()), top->size()));
    } else {
        // Not yet created: the position is the frame's corner.
        top->move(x, y);
    }
}

// Shared behaviour of the two kinds of top-level widget.
void OnShow(Handle h) {
    WindowRec* w = Find(h);
    if (w == nullptr || w->shownOnce) return;
    w->shownOnce = true;
    if (w->top) w->lastState = w->top->windowState();
    PlaceOnceFramed(h);
    InvalidateWindow(h);
}

void OnActivationChange(Handle h, QWidget* top) {
    if (top->isActiveWindow()) {
        SetActive(h, true);
    } else {
        SetActive(h, false);
    }
}

class MainWidget : public QWidget {
public:
    explicit MainWidget(Handle h) : handle_(h) {}

protected:
    void closeEvent(QCloseEvent* e) override {
        e->ignore();
        Dispatch(handle_, WM_SYSCOMMAND, SC_CLOSE, 0, Now());
        // The default processing turns the close request into the cancel command.
        if (Find(handle_) != nullptr) Dispatch(handle_, WM_COMMAND, MakeWParam(IDCANCEL, 0), 0, Now());
    }
    void changeEvent(QEvent* e) override {
        if (e->type() == QEvent::WindowStateChange) HandleStateChange(handle_);
        if (e->type() == QEvent::ActivationChange) OnActivationChange(handle_, this);
        QWidget::changeEvent(e);
    }
    void showEvent(QShowEvent* e) override {
        QWidget::showEvent(e);
        OnShow(handle_);
    }

private:
    Handle handle_;
};

class DialogWidget : public QDialog {
public:
    DialogWidget(Handle h, QWidget* parent) : QDialog(parent), handle_(h) {}

    void accept() override {}
    void reject() override { Dispatch(handle_, WM_COMMAND, MakeWParam(IDCANCEL, 0), 0, Now()); }

protected:
    void closeEvent(QCloseEvent* e) override {
        e->ignore();
        Dispatch(handle_, WM_SYSCOMMAND, SC_CLOSE, 0, Now());
    }
    void showEvent(QShowEvent* e) override {
        QDialog::showEvent(e);
        OnShow(handle_);
    }

private:
    Handle handle_;
};

// A line edit keeps room at both ends for the widest overhang of any glyph of
// its font, and scrolls its text when the text and that room do not fit. A
// short box (four digits in 21 dialog units) then shows ".742" for 1742. While
// the text itself fits, a right margin gives that room back, so the text
// stands unscrolled; a longer text scrolls as usual.
void FitEditText(QLineEdit* e) {
    const QFontMetrics fm(e->font());
    const int reserve = std::max(0, -fm.minLeftBearing()) + std::max(0, -fm.minRightBearing());
    QStyleOptionFrame option;
    option.initFrom(e);
    option.rect = e->rect();
    option.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, e) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    // The line edit's own margin is 2 pixels each side; one pixel for the cursor.
    const int room = e->style()->subElementRect(QStyle::SE_LineEditContents, &option, e).width() - 4;
    const bool fits = fm.horizontalAdvance(e->text()) + 1 <= room;
    e->setTextMargins(0, 0, fits ? -reserve : 0, 0);
}

void MakeControls(WindowRec* w, const WindowSpec& spec) {
    QWidget* parent = w->client;
    for (const ControlSpec& c : spec.controls) {
        const QString text = QString::fromUtf8(c.text);
        QWidget* widget = nullptr;
        const Handle h = w->handle;
        const int id = c.id;
        switch (c.kind) {
            case ControlSpec::Button:
            case ControlSpec::DefaultButton: {
                auto* b = new QPushButton(text, parent);
                b->setAutoDefault(false);
                if (c.kind == ControlSpec::DefaultButton) b->setDefault(true);
                if (!w->isDialog) b->setFocusPolicy(Qt::NoFocus);
                QObject::connect(b, &QPushButton::clicked,
                                 [h, id] { Dispatch(h, WM_COMMAND, MakeWParam(id, 0), 0, Now()); });
                widget = b;
                break;
            }
            case ControlSpec::Edit: {
                auto* e = new QLineEdit(parent);
                QObject::connect(e, &QLineEdit::textChanged, [e] { FitEditText(e); });
                widget = e;
                break;
            }
            case ControlSpec::CheckBox: {
                auto* b = new QCheckBox(text, parent);
                QObject::connect(b, &QCheckBox::clicked,
                                 [h, id] { Dispatch(h, WM_COMMAND, MakeWParam(id, 0), 0, Now()); });
                widget = b;
                break;
            }
            case ControlSpec::GroupBox: widget = new QGroupBox(text, parent); break;
            case ControlSpec::Static: widget = new QLabel(text, parent); break;
            case ControlSpec::IconImage: {
                auto* l = new QLabel(parent);
                l->setPixmap(QPixmap::fromImage(resources::Icon(text.toInt())));
                widget = l;
                break;
            }
        }
        widget->setGeometry(DialogUnitsToPixelsX(c.x), DialogUnitsToPixelsY(c.y), DialogUnitsToPixelsX(c.width),
                            DialogUnitsToPixelsY(c.height));
        if (auto* e = qobject_cast<QLineEdit*>(widget)) FitEditText(e);
        if (id != 0) w->controls[id] = widget;
    }
}

WindowRec* NewWindow(const WindowSpec& spec, WindowProc proc, bool dialog, QWidget* owner) {
    InstallFilterOnce();
    auto rec = std::make_unique<WindowRec>();
    WindowRec* w = rec.get();
    w->handle = reg().nextWindow;
    reg().nextWindow += 4;
    w->proc = proc;
    w->isDialog = dialog;
    w->surface = std::make_shared<Surface>();
    w->surface->window = w->handle;
    const int cw = DialogUnitsToPixelsX(spec.width);
    const int ch = DialogUnitsToPixelsY(spec.height);
    w->surface->image = QImage(std::max(cw, 1), std::max(ch, 1), QImage::Format_RGB32);
    w->surface->image.fill(FaceColour());
    QWidget* top = dialog ? static_cast<QWidget*>(new DialogWidget(w->handle, owner))
                          : static_cast<QWidget*>(new MainWidget(w->handle));
    w->top = top;
    top->setWindowTitle(QString::fromUtf8(spec.caption));
    if (spec.iconId != 0) top->setWindowIcon(QIcon(QPixmap::fromImage(resources::Icon(spec.iconId))));
    auto* layout = new QVBoxLayout(top);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    w->client = new ClientArea(w->handle, top);
    // The controls' texts in the font their dialog units were laid out for, so
    // that each fits its control as the table places it.
    w->client->setFont(platform::DialogFont());
    layout->addWidget(w->client);
    reg().windows.emplace(w->handle, std::move(rec));
    MakeControls(w, spec);
    top->resize(std::max(cw, 1), std::max(ch, 1));
    if (dialog) {
        static_cast<QWidget*>(w->client)->setFixedSize(std::max(cw, 1), std::max(ch, 1));
        if (spec.centred) {
            // Centred on the screen, not on its owner. Until the dialog's own
            // frame is known, its owner's stands in for it.
            w->pendingCentre = true;
            CentreOnScreen(top, owner ? FrameMargins(owner) : QMargins(), owner ? owner->screen() : nullptr);
        } else if (owner != nullptr) {
            top->move(owner->mapToGlobal(QPoint(DialogUnitsToPixelsX(spec.x), DialogUnitsToPixelsY(spec.y))));
        }
    } else {
        top->move(DialogUnitsToPixelsX(spec.x), DialogUnitsToPixelsY(spec.y));
    }
    return w;
}

void Forget(Handle h) {
    auto it = reg().windows.find(h);
    if (it == reg().windows.end()) return;
    std::unique_ptr<WindowRec> rec = std::move(it->second);
    reg().windows.erase(it);
    for (auto& [id, t] : rec->timers) t->stop();
    if (reg().mainWindow == h) reg().mainWindow = 0;
    for (auto& [mh, m] : reg().menus) {
        if (m->window == h) {
            m->window = 0;
            m->actions.clear();
        }
    }
    if (rec->top) {
        rec->top->hide();
        rec->top->deleteLater();
    }
    reg().destroyed.push_back(std::move(rec));
}

QWidget* ControlWidget(Handle window, int id) {
    WindowRec* w = Find(window);
    if (w == nullptr) return nullptr;
    auto it = w->controls.find(id);
    return it == w->controls.end() ? nullptr : it->second;
}

}  // namespace

// ---------------------------------------------------------------------------
namespace platform {

std::shared_ptr<Surface> WindowSurface(Handle window) {
    WindowRec* w = Find(window);
    return w ? w->surface : nullptr;
}

void ShowWindowSurface(Handle window) {
    WindowRec* w = Find(window);
    if (w == nullptr) return;
    const QRect r = w->surface->dirty;
    w->surface->dirty = QRect();
    if (r.isEmpty() || w->client == nullptr) return;
    QWidget* client = w->client;
    if (client->isVisible()) client->repaint(r);
}

void ShowDirtyWindowSurfaces() {
    std::vector<Handle> handles;
    for (auto& [h, w] : reg().windows) handles.push_back(h);
    for (Handle h : handles) ShowWindowSurface(h);
}

void ShowWindowsAgain() {
    std::vector<Handle> handles;
    for (auto& [h, w] : reg().windows) handles.push_back(h);
    for (Handle h : handles) {
        WindowRec* w = Find(h);
        if (w == nullptr || !w->top || !w->top->isVisible() || (w->top->windowState() & Qt::WindowMinimized)) {
            continue;
        }
        // The window system keeps what it was last shown where a closed window
        // lay, and asks for a repaint only through an event that waits until
        // the program's handler (a computer's move, say) has returned.
        w->surface->dirty = QRect();
        QWidget* top = w->top;
        top->repaint();
        // A repaint leaves out the children that paint all their pixels
        // themselves (the client area among them): those are repainted too.
        for (QWidget* child : top->findChildren<QWidget*>()) {
            if (child->isWindow() || !child->isVisible()) continue;
            if (child->testAttribute(Qt::WA_OpaquePaintEvent) || child->testAttribute(Qt::WA_PaintOnScreen) ||
                child->autoFillBackground()) {
                child->repaint();
            }
        }
    }
}

QWidget* WindowWidget(Handle window) {
    WindowRec* w = Find(window);
    return w ? w->top.data() : nullptr;
}

QWidget* ClientWidget(Handle window) {
    WindowRec* w = Find(window);
    return w ? static_cast<QWidget*>(w->client) : nullptr;
}

void DeactivateMainWindow() {
    if (reg().mainWindow != 0) SetActive(reg().mainWindow, false);
}

void ReactivateMainWindow() {
    WindowRec* w = Find(reg().mainWindow);
    if (w == nullptr || w->active || !w->top || !w->top->isVisible()) return;
    QWidget* active = QApplication::activeWindow();
    if (active == nullptr || active == w->top) SetActive(w->handle, true);
}

}  // namespace platform

// ---------------------------------------------------------------------------
std::uint32_t GetMessageTime() { return reg().messageTime; }

Handle CreateMainWindow(const WindowSpec& spec, WindowProc proc) {
    WindowRec* w = NewWindow(spec, proc, false, nullptr);
    reg().mainWindow = w->handle;
    const Handle h = w->handle;
    Dispatch(h, WM_INITDIALOG, 0, 0, Now());
    return h;
}

int DialogBox(Handle owner, const WindowSpec& spec, WindowProc proc) {
    platform::DeactivateMainWindow();
    WindowRec* ownerRec = Find(owner);
    QWidget* parent = ownerRec ? ownerRec->top.data() : nullptr;
    WindowRec* w = NewWindow(spec, proc, true, parent);
    const Handle h = w->handle;
    auto* dialog = static_cast<QDialog*>(w->top.data());
    dialog->setModal(true);
    Dispatch(h, WM_INITDIALOG, 0, 0, Now());
    int result = 0;
    w = Find(h);
    if (w != nullptr && !w->ended) {
        w->executing = true;
        dialog->exec();
    }
    w = Find(h);
    if (w != nullptr) {
        result = w->result;
        Forget(h);
    }
    platform::ShowWindowsAgain();
    platform::ReactivateMainWindow();
    return result;
}

void EndDialog(Handle dialog, int result) {
    WindowRec* w = Find(dialog);
    if (w == nullptr || !w->isDialog) return;
    w->ended = true;
    w->result = result;
    if (w->executing && w->top) static_cast<QDialog*>(w->top.data())->QDialog::done(result);
}

void ShowWindow(Handle window, int show) {
    WindowRec* w = Find(window);
    if (w == nullptr || !w->top) return;
    QWidget* top = w->top;
    switch (show) {
        case SW_HIDE: top->hide(); break;
        case SW_SHOWMAXIMIZED:
            w->lastState = Qt::WindowMaximized;  // shown so, not a user's maximise
            top->showMaximized();
            break;
        case SW_MINIMIZE: top->showMinimized(); break;
        default:
            if (top->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) {
                w->lastState = Qt::WindowNoState;
                top->showNormal();
            } else {
                top->show();
            }
            break;
    }
}

bool DestroyWindow(Handle window) {
    if (Find(window) == nullptr) return false;
    Dispatch(window, WM_DESTROY, 0, 0, Now());
    Forget(window);
    return true;
}

bool IsWindow(Handle window) { return Find(window) != nullptr; }

void SendMessage(Handle window, unsigned message, WParam wParam, LParam lParam) {
    Dispatch(window, message, wParam, lParam, reg().messageTime != 0 ? reg().messageTime : Now());
}

void InvalidateWindow(Handle window) {
    WindowRec* w = Find(window);
    if (w == nullptr) return;
    w->invalid = true;
    if (w->paintScheduled || !w->top) return;
    w->paintScheduled = true;
    QTimer::singleShot(0, w->top.data(), [window] {
        WindowRec* again = Find(window);
        if (again == nullptr) return;
        again->paintScheduled = false;
        UpdateWindow(window);
    });
}

void UpdateWindow(Handle window) {
    WindowRec* w = Find(window);
    if (w == nullptr || !w->invalid) return;
    if (w->top && (w->top->windowState() & Qt::WindowMinimized)) return;
    w->invalid = false;
    Dispatch(window, WM_PAINT, 0, 0, Now());
    w = Find(window);
    if (w == nullptr) return;
    w->surface->dirty = w->surface->image.rect();
    platform::ShowWindowSurface(window);
}

void BeginPaint(Handle window) {
    if (WindowRec* w = Find(window)) w->invalid = false;
}

void EndPaint(Handle window) { (void)window; }

WindowRect GetWindowRect(Handle window) {
    WindowRec* w = Find(window);
    if (w == nullptr || !w->top) return {};
    const QRect r = w->top->geometry().marginsAdded(FrameMargins(w->top));
    return {r.x(), r.y(), r.width(), r.height()};
}

void GetClientSize(Handle window, int& width, int& height) {
    WindowRec* w = Find(window);
    if (w == nullptr) {
        width = height = 0;
        return;
    }
    width = w->sentWidth >= 0 ? w->sentWidth : w->surface->image.width();
    height = w->sentHeight >= 0 ? w->sentHeight : w->surface->image.height();
}

void MoveWindow(Handle window, int x, int y, int width, int height) {
    WindowRec* w = Find(window);
    if (w == nullptr || !w->top) return;
    QWidget* top = w->top;
    const auto place = [&](const QMargins& m) {
        top->setGeometry(x + m.left(), y + m.top(), std::max(1, width - m.left() - m.right()),
                         std::max(1, height - m.top() - m.bottom()));
    };
    w->pendingOuter.reset();
    QMargins after;
    if (!FrameKnown(top)) {
        // Not framed yet: the window manager puts its frame around the window
        // when it shows, and again some time after a frame switched back on
        // (SetBorderless) has shown the window anew. Until then the client takes
        // the whole rectangle, and the rectangle is placed again once the frame
        // is known. (Without a window manager no frame comes, and this is where
        // the window stays.)
        w->pendingOuter = QRect(x, y, width, height);
        if (top->testAttribute(Qt::WA_WState_Created)) {
            place(after);
        } else {
            // Before the window exists its position is the corner of the frame
            // to be: the window manager frames it there, wholly on the screen.
            top->move(x, y);
            top->resize(std::max(1, width), std::max(1, height));
        }
    } else {
        const QMargins before = FrameMargins(top);
        place(before);
        // A frame switched on or off may show its new size only now.
        after = FrameMargins(top);
        if (after != before) place(after);
    }
    const int extraW = after.left() + after.right();
    const int extraH = after.top() + after.bottom();
    if (!top->isVisible()) {
        // A hidden window gets its resize event only when shown; the window
        // procedure hears of the new client size at once.
        const int menuHeight = w->menuBar ? w->menuBar->sizeHint().height() : 0;
        SendSizeIfChanged(window, std::max(1, width - extraW), std::max(1, height - extraH - menuHeight));
    }
}

namespace {

// Places a window again that was placed before its frame was known, once the
// window manager has framed it: the outer rectangle asked for, or the centring
// on the screen. The window manager may have put it anywhere meanwhile; a
// maximised window keeps the place the system gave it.
void PlaceOnceFramed(Handle h) {
    WindowRec* w = Find(h);
    if (w == nullptr || !w->top || (!w->pendingOuter && !w->pendingCentre)) return;
    QWidget* top = w->top;
    if (top->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
        w->pendingOuter.reset();
        w->pendingCentre = false;
        return;
    }
    if (!top->isVisible() || (top->windowState() & Qt::WindowMinimized) || !FrameKnown(top)) return;
    if (w->pendingCentre) {
        w->pendingCentre = false;
        CentreOnScreen(top, FrameMargins(top), top->screen());
    }
    if (w->pendingOuter) {
        const QRect r = *w->pendingOuter;
        w->pendingOuter.reset();
        MoveWindow(h, r.x(), r.y(), r.width(), r.height());
    }
}

}  // namespace

void SetBorderless(Handle window, bool borderless) {
    WindowRec* w = Find(window);
    if (w == nullptr || !w->top) return;
    const bool visible = w->top->isVisible();
    w->top->setWindowFlag(Qt::FramelessWindowHint, borderless);
    if (visible) w->top->show();
}

void GetDesktopSize(int& width, int& height) {
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect r = screen ? screen->geometry() : QRect(0, 0, 1920, 1080);
    width = r.width();
    height = r.height();
}

WindowRect GetWorkArea() {
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect r = screen ? screen->availableGeometry() : QRect(0, 0, 1920, 1080);
    return {r.x(), r.y(), r.width(), r.height()};
}

void SetDlgItemText(Handle window, int id, const std::string& text) {
    QWidget* c = ControlWidget(window, id);
    const QString t = QString::fromUtf8(text);
    if (auto* b = qobject_cast<QAbstractButton*>(c)) b->setText(t);
    else if (auto* e = qobject_cast<QLineEdit*>(c)) e->setText(t);
    else if (auto* l = qobject_cast<QLabel*>(c)) l->setText(t);
    else if (auto* g = qobject_cast<QGroupBox*>(c)) g->setTitle(t);
}

std::string GetDlgItemText(Handle window, int id, int maxChars) {
    QWidget* c = ControlWidget(window, id);
    QString t;
    if (auto* b = qobject_cast<QAbstractButton*>(c)) t = b->text();
    else if (auto* e = qobject_cast<QLineEdit*>(c)) t = e->text();
    else if (auto* l = qobject_cast<QLabel*>(c)) t = l->text();
    else if (auto* g = qobject_cast<QGroupBox*>(c)) t = g->title();
    if (maxChars >= 0) t = t.left(maxChars);
    return t.toStdString();
}

void CheckDlgButton(Handle window, int id, bool checked) {
    if (auto* b = qobject_cast<QAbstractButton*>(ControlWidget(window, id))) {
        b->setCheckable(true);
        b->setChecked(checked);
    }
}

bool IsDlgButtonChecked(Handle window, int id) {
    auto* b = qobject_cast<QAbstractButton*>(ControlWidget(window, id));
    return b != nullptr && b->isChecked();
}

void EnableDlgItem(Handle window, int id, bool enabled) {
    if (QWidget* c = ControlWidget(window, id)) c->setEnabled(enabled);
}

// ---------------------------------------------------------------------------
// Menus.

namespace {

// The item with this id among items and their sub-pop-ups (nullptr when none).
const MenuItemSpec* FindMenuItem(const std::vector<MenuItemSpec>& items, int id) {
    for (const MenuItemSpec& item : items) {
        if (!item.items.empty()) {
            if (const MenuItemSpec* inner = FindMenuItem(item.items, id)) return inner;
        } else if (item.id == id && id != 0) {
            return &item;
        }
    }
    return nullptr;
}

const MenuItemSpec* FindMenuItem(const MenuRec& m, int id) {
    for (const MenuPopupSpec& p : m.popups) {
        if (const MenuItemSpec* item = FindMenuItem(p.items, id)) return item;
    }
    return nullptr;
}

// A menu item shows a mark only while the program has set it: an item that is
// not checked is a plain command, without an empty check box beside it.
void ShowCheckMark(QAction* a, bool checked) {
    a->setCheckable(checked);
    a->setChecked(checked);
}

// A command chosen by releasing the left button over its item, after a press
// on the menu bar or in a menu, also when the pointer has not moved since the
// menu opened. That is the case when the press on the menu's title, the drag
// and the release waited in the queue while the program was busy (a computer's
// move, a deal, the figure): the menu opens with the pointer already on the
// item, and Qt's menu takes that release for no choice and stays open. A
// release after the pointer moved in the open menu is left to Qt's menu.
class MenuChoiceFilter : public QObject {
public:
    explicit MenuChoiceFilter(QObject* parent) : QObject(parent) {}

    bool eventFilter(QObject* o, QEvent* e) override {
        switch (e->type()) {
            case QEvent::Show:
                if (qobject_cast<QMenu*>(o) != nullptr) openedAt_[o] = QCursor::pos();
                return false;
            case QEvent::MouseButtonPress:
                if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) pressed_ = true;
                return false;
            case QEvent::MouseButtonRelease: {
                auto* release = static_cast<QMouseEvent*>(e);
                if (release->button() != Qt::LeftButton) return false;
                const bool pressed = pressed_;
                pressed_ = false;
                auto* menu = qobject_cast<QMenu*>(o);
                if (menu == nullptr || !pressed) return false;
                QAction* a = menu->actionAt(release->position().toPoint());
                if (a == nullptr || a->isSeparator() || a->menu() != nullptr || !a->isEnabled()) return false;
                const QPoint moved = release->globalPosition().toPoint() - openedAt_[o];
                if (moved.manhattanLength() > QApplication::startDragDistance()) return false;
                // Every open menu closes, then the command runs, as after a
                // choice in Qt's menu.
                for (int i = 0; i < 8; ++i) {
                    QWidget* open = QApplication::activePopupWidget();
                    if (open == nullptr) break;
                    open->close();
                }
                a->trigger();
                return true;
            }
            default: return false;
        }
    }

private:
    bool pressed_ = false;
    std::map<const QObject*, QPoint> openedAt_;  // the pointer when each menu opened
};

// Adds items (separators, commands and sub-pop-ups) to a Qt menu.
void AddMenuItems(QMenu* popup, const std::vector<MenuItemSpec>& items, MenuRec* m, Handle window, Handle menu,
                  QObject* choiceFilter) {
    popup->installEventFilter(choiceFilter);
    for (const MenuItemSpec& item : items) {
        if (!item.items.empty()) {
            AddMenuItems(popup->addMenu(QString::fromUtf8(item.text)), item.items, m, window, menu, choiceFilter);
            continue;
        }
        if (item.id == 0) {
            popup->addSeparator();
            continue;
        }
        QAction* a = popup->addAction(QString::fromUtf8(item.text));
        ShowCheckMark(a, m->checked[item.id]);
        const int id = item.id;
        QObject::connect(a, &QAction::triggered, [window, menu, id, a] {
            // Items never check themselves; the window procedure decides.
            if (MenuRec* mm = FindMenu(menu)) ShowCheckMark(a, mm->checked[id]);
            Dispatch(window, WM_COMMAND, MakeWParam(id, 0), 0, Now());
        });
        m->actions[id] = a;
    }
}

}  // namespace

Handle CreateMenuFromTable(const std::vector<MenuPopupSpec>& popups) {
    auto m = std::make_unique<MenuRec>();
    m->popups = popups;
    const Handle h = reg().nextMenu;
    reg().nextMenu += 4;
    reg().menus.emplace(h, std::move(m));
    return h;
}

void SetMenu(Handle window, Handle menu) {
    WindowRec* w = Find(window);
    MenuRec* m = FindMenu(menu);
    if (w == nullptr || !w->top) return;
    if (w->menuBar != nullptr) {
        if (MenuRec* old = FindMenu(w->menu)) {
            old->window = 0;
            old->actions.clear();
        }
        delete w->menuBar;
        w->menuBar = nullptr;
    }
    w->menu = menu;
    if (m == nullptr) return;
    auto* bar = new QMenuBar(w->top);
    bar->setNativeMenuBar(false);
    auto* choiceFilter = new MenuChoiceFilter(bar);
    bar->installEventFilter(choiceFilter);
    for (const MenuPopupSpec& p : m->popups) {
        AddMenuItems(bar->addMenu(QString::fromUtf8(p.title)), p.items, m, window, menu, choiceFilter);
    }
    m->window = window;
    w->menuBar = bar;
    static_cast<QVBoxLayout*>(w->top->layout())->setMenuBar(bar);
}

void DrawMenuBar(Handle window) {
    WindowRec* w = Find(window);
    if (w != nullptr && w->menuBar != nullptr) w->menuBar->update();
}

Handle GetMenu(Handle window) {
    WindowRec* w = Find(window);
    return w ? w->menu : 0;
}

int CheckMenuItem(Handle menu, int id, unsigned flags) {
    MenuRec* m = FindMenu(menu);
    if (m == nullptr) return -1;
    if (FindMenuItem(*m, id) == nullptr) return -1;
    const bool previous = m->checked[id];
    const bool on = (flags & MF_CHECKED) != 0;
    m->checked[id] = on;
    auto it = m->actions.find(id);
    if (it != m->actions.end()) ShowCheckMark(it->second, on);
    return previous ? static_cast<int>(MF_CHECKED) : static_cast<int>(MF_UNCHECKED);
}

bool IsMenuItemChecked(Handle menu, int id) {
    MenuRec* m = FindMenu(menu);
    if (m == nullptr) return false;
    auto it = m->checked.find(id);
    return it != m->checked.end() && it->second;
}

std::string GetMenuItemText(Handle menu, int id) {
    MenuRec* m = FindMenu(menu);
    if (m == nullptr) return {};
    const MenuItemSpec* item = FindMenuItem(*m, id);
    return item ? item->text : std::string();
}

void SetAccelerators(Handle window, const std::vector<AcceleratorSpec>& table) {
    if (WindowRec* w = Find(window)) w->accelerators = table;
}

// ---------------------------------------------------------------------------
// Timers and the loop.

bool SetTimer(Handle window, int id, int milliseconds) {
    WindowRec* w = Find(window);
    if (w == nullptr || !w->top) return false;
    QTimer*& t = w->timers[id];
    if (t == nullptr) {
        t = new QTimer(w->top);
        t->setTimerType(Qt::CoarseTimer);
        QObject::connect(t, &QTimer::timeout, [window, id] {
            WindowRec* rec = Find(window);
            if (rec == nullptr || rec->inTick) return;
            rec->inTick = true;
            Dispatch(window, WM_TIMER, static_cast<WParam>(id), 0, Now());
            if (WindowRec* again = Find(window)) again->inTick = false;
        });
    }
    t->start(std::max(1, milliseconds));
    return true;
}

void KillTimer(Handle window, int id) {
    WindowRec* w = Find(window);
    if (w == nullptr) return;
    auto it = w->timers.find(id);
    if (it != w->timers.end()) it->second->stop();
}

int RunMessageLoop() { return QApplication::exec(); }

void PostQuitMessage(int code) { QCoreApplication::exit(code); }

void PostInputMessage(Handle window, unsigned message, WParam wParam, LParam lParam, std::uint32_t time) {
    WindowRec* w = Find(window);
    if (w == nullptr || !w->top) return;
    QTimer::singleShot(0, w->top.data(), [=] { Dispatch(window, message, wParam, lParam, time); });
}

void ProcessPendingMessages() {
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace corvell
