// An X server of the tests' own: Xvfb on a display it picks itself, with the
// openbox window manager on it when asked, so that windows get the frame a
// desktop gives them. Both end with the test program. The window system is
// measured through a connection of the tests' own, not through Qt.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

struct xcb_connection_t;

namespace corvell::testing::x11 {

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Rect&) const = default;
};
std::string ToString(const Rect& r);
inline void PrintTo(const Rect& r, std::ostream* out) { *out << ToString(r); }

class XSession {
public:
    XSession() = default;
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;
    ~XSession();

    // Starts the server with one screen of width x height pixels, then the
    // window manager when withWindowManager, and waits until each is ready.
    bool Start(bool withWindowManager, int width, int height);

    bool Ready() const { return connection_ != nullptr; }
    bool WithWindowManager() const { return withWindowManager_; }
    // ":n" of the server.
    const std::string& Display() const { return display_; }
    // Why the session did not start; MissingProgram() when Xvfb or openbox is
    // not installed (the tests then skip).
    const std::string& Problem() const { return problem_; }
    bool MissingProgram() const { return missingProgram_; }

    // The window as the server has it (false while not mapped).
    bool Viewable(std::uint32_t window) const;
    // The window's rectangle on the screen.
    std::optional<Rect> WindowRect(std::uint32_t window) const;
    // The rectangle of the window's top-level ancestor on the screen: the
    // window manager's frame around it, or the window itself when nothing
    // framed it.
    std::optional<Rect> OuterRect(std::uint32_t window) const;

private:
    bool Fail(const std::string& problem, bool missing = false);
    bool WaitForWindowManager();

    pid_t server_ = 0;
    pid_t windowManager_ = 0;
    bool withWindowManager_ = false;
    std::string display_;
    std::string problem_;
    bool missingProgram_ = false;
    xcb_connection_t* connection_ = nullptr;
};

// The session of this test program (started by its main).
XSession& Session();

}  // namespace corvell::testing::x11
