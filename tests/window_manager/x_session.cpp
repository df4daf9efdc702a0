/*
 * Runs an Xvfb server that reports its own display number through a pipe, opens an xcb connection
 * to it and, when asked, starts openbox and polls the root window until the manager has announced
 * itself. Every failure goes through Fail, which records the reason, drops the connection and
 * stops both children, so Ready() turns false. The queries then read map state and geometry
 * straight from the server. The one session lives in a function-local static, whose destructor
 * disconnects first, then stops the window manager, then the server.
 */
#include "tests/window_manager/x_session.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace corvell::testing::x11 {

namespace {

using Clock = std::chrono::steady_clock;
// Generous: a loaded machine may take long to start a server; a ready one
// answers at once.
constexpr auto kStartLimit = std::chrono::seconds(30);

// xcb hands out replies allocated with malloc; this owner frees them with std::free, and a null
// reply becomes an empty pointer that callers test.
template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;
template <class T>
Reply<T> Take(T* reply) {
    return Reply<T>(reply, &std::free);
}

// Whether a program of this name is on the search path.
bool OnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    // `<=` also visits an empty last entry: for "/a:" the second pass has start 3 and end 3, so it
    // tries "/" + name.
    while (start <= dirs.size()) {
        // find returns npos for the last entry; min clamps it to the string's end.
        const std::size_t end = std::min(dirs.find(':', start), dirs.size());
        const std::string file = dirs.substr(start, end - start) + "/" + name;
        if (access(file.c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

// Starts a program that ends with this one; its output goes nowhere.
// keepFd stays open in the child.
pid_t Spawn(const std::vector<std::string>& args, int keepFd = -1) {
    const pid_t pid = fork();
    // The parent returns here with the child's pid, or -1 when fork fails; Stop ignores both -1
    // and 0.
    if (pid != 0) return pid;
    // The child gets SIGKILL when this process dies, so no server outlives a crashed test.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int null = open("/dev/null", O_RDWR);
    dup2(null, STDIN_FILENO);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    // Inherited descriptors are closed except keepFd, which must stay open for Xvfb to write its
    // display number.
    for (int fd = 3; fd < 1024; ++fd) {
        if (fd != keepFd) close(fd);
    }
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    // Reached only when execvp fails.
    _exit(127);
}

// Zeroing pid makes a second call do nothing, as when the destructor follows a Fail.
void Stop(pid_t& pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    pid = 0;
}

bool Exited(pid_t pid) {
    int status = 0;
    // WNOHANG returns 0 while the child runs; returning pid also reaps it, so the caller must zero
    // its pid instead of calling Stop.
    return waitpid(pid, &status, WNOHANG) == pid;
}

}  // namespace

std::string ToString(const Rect& r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ") " + std::to_string(r.width) + " x " +
           std::to_string(r.height);
}

XSession::~XSession() {
    if (connection_ != nullptr) xcb_disconnect(connection_);
    Stop(windowManager_);
    Stop(server_);
}

bool XSession::Fail(const std::string& problem, bool missing) {
    // Always returns false so callers can write `return Fail(...)`; missing selects a skip over a
    // failure.
    problem_ = problem;
    missingProgram_ = missing;
    if (connection_ != nullptr) xcb_disconnect(connection_);
    connection_ = nullptr;
    Stop(windowManager_);
    Stop(server_);
    return false;
}

bool XSession::Start(bool withWindowManager, int width, int height) {
    withWindowManager_ = withWindowManager;
    if (!OnPath("Xvfb")) return Fail("Xvfb is not installed", true);
    if (withWindowManager && !OnPath("openbox")) return Fail("openbox is not installed", true);

    // The server picks a free display and writes its number when it is ready.
    int ready[2];
    if (pipe(ready) != 0) return Fail("no pipe");
    server_ = Spawn({"Xvfb", "-displayfd", std::to_string(ready[1]), "-screen", "0",
                     std::to_string(width) + "x" + std::to_string(height) + "x24", "-nolisten", "tcp"},
                    ready[1]);
    // With the parent's write end closed, read returns 0 once the server ends, which breaks the
    // loop below.
    close(ready[1]);
    std::string number;
    const auto limit = Clock::now() + kStartLimit;
    while (number.find('\n') == std::string::npos && Clock::now() < limit) {
        pollfd p{ready[0], POLLIN, 0};
        // Polling for 100 ms keeps the time limit checked while the server is silent.
        if (poll(&p, 1, 100) <= 0) continue;
        char buffer[16];
        const ssize_t n = read(ready[0], buffer, sizeof buffer);
        if (n <= 0) break;  // the server ended
        number.append(buffer, static_cast<std::size_t>(n));
    }
    close(ready[0]);
    if (number.find('\n') == std::string::npos) return Fail("Xvfb did not start");
    // "1\n" read from the pipe gives the display ":1".
    display_ = ":" + number.substr(0, number.find('\n'));

    // xcb_connect always returns an object; errors show only through xcb_connection_has_error, and
    // Fail disconnects that object too.
    connection_ = xcb_connect(display_.c_str(), nullptr);
    if (xcb_connection_has_error(connection_)) return Fail("no connection to " + display_);
    if (!withWindowManager) return true;
    // env gives openbox the new display without changing this process's DISPLAY, which main sets
    // later.
    windowManager_ = Spawn({"env", "DISPLAY=" + display_, "openbox", "--sm-disable"});
    return WaitForWindowManager();
}

// An EWMH window manager announces itself on the root window once it manages
// the screen.
bool XSession::WaitForWindowManager() {
    const char name[] = "_NET_SUPPORTING_WM_CHECK";
    // sizeof name - 1 leaves out the terminating NUL; only_if_exists 0 creates the atom when
    // absent.
    auto atom = Take(xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 0, sizeof name - 1, name), nullptr));
    if (!atom) return Fail("no atom " + std::string(name));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    const auto limit = Clock::now() + kStartLimit;
    while (Clock::now() < limit) {
        auto property = Take(xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, root, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr));
        // Four bytes hold one window id: the manager has set the check property.
        if (property && xcb_get_property_value_length(property.get()) == 4) return true;
        if (Exited(windowManager_)) {
            windowManager_ = 0;
            return Fail("openbox ended at its start");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return Fail("openbox did not take the screen");
}

bool XSession::Viewable(std::uint32_t window) const {
    auto a = Take(xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, window), nullptr));
    return a && a->map_state == XCB_MAP_STATE_VIEWABLE;
}

std::optional<Rect> XSession::WindowRect(std::uint32_t window) const {
    auto g = Take(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
    if (!g) return std::nullopt;
    // Geometry gives a place relative to the parent (a frame, when managed); translating (0, 0) to
    // the root gives the place on the screen.
    auto at = Take(xcb_translate_coordinates_reply(
        connection_, xcb_translate_coordinates(connection_, window, g->root, 0, 0), nullptr));
    if (!at) return std::nullopt;
    return Rect{at->dst_x, at->dst_y, g->width, g->height};
}

std::optional<Rect> XSession::OuterRect(std::uint32_t window) const {
    xcb_window_t top = window;
    for (;;) {
        auto tree = Take(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, top), nullptr));
        if (!tree) return std::nullopt;
        // Climbs until the parent is the root, reaching the manager's frame or the window itself.
        if (tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE) break;
        top = tree->parent;
    }
    auto g = Take(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, top), nullptr));
    if (!g) return std::nullopt;
    // A child of the root: its place is on the screen, its border outside it.
    return Rect{g->x, g->y, g->width + 2 * g->border_width, g->height + 2 * g->border_width};
}

XSession& Session() {
    static XSession session;
    return session;
}

}  // namespace corvell::testing::x11
