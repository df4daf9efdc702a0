// Headless stand-ins for the window services that core code calls: the time of
// the input message being handled, set by the tests.
#include "platform/window.h"
#include "tests/support/headless/message_time.h"

namespace corvell {

namespace headless {
std::uint32_t& messageTime() {
    static std::uint32_t time = 0;
    return time;
}
}  // namespace headless

std::uint32_t GetMessageTime() { return headless::messageTime(); }

}  // namespace corvell
