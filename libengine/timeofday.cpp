// The library's time of day: seconds since local midnight, milliseconds included.
// The library reads no other clock. Nothing in the library fixes the time; the
// library's test build exports a C hook that does, for repeatable searches.
#include <chrono>
#include <ctime>

#include "libengine/engine.h"

namespace tessaron {

namespace {

bool timeFixed = false;
double fixedTimeOfDay = 0.0;

double RealTimeOfDay() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + static_cast<double>(ms) / 1000.0;
}

}  // namespace

double TimeOfDay() { return timeFixed ? fixedTimeOfDay : RealTimeOfDay(); }

void FixTimeOfDay(double seconds) {
    timeFixed = seconds >= 0.0;
    fixedTimeOfDay = seconds;
}

}  // namespace tessaron
