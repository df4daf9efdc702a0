// The message time that the headless GetMessageTime answers: tests set it to
// stamp the input event being handled (a tick count of engine/clock.h).
#pragma once

#include <cstdint>

namespace corvell::headless {

std::uint32_t& messageTime();

}  // namespace corvell::headless
