/*
 * Supplies the real clock and a process-wide pointer to the clock in use, which starts at the real
 * one. theClock returns whatever SetClock last installed, and SetClock hands back the previous
 * pointer so that a caller can put it back. Time of day and the date come from the system clock in
 * local time. Ticks, the counter and monotonic seconds come from the steady clock.
 */
#include "engine/clock.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>

namespace corvell {

namespace {

class RealClock : public Clock {
public:
    double TimeOfDay() override {
        using namespace std::chrono;
        auto now = system_clock::now();
        std::time_t t = system_clock::to_time_t(now);
        std::tm local{};
        localtime_r(&t, &local);
        // Takes the milliseconds within the current second. For example, an epoch reading ending
        // in 567 ms at 10:00:00 local time gives 36000.567.
        auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
        return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + ms / 1000.0;
    }
    std::uint32_t TickCount() override {
        using namespace std::chrono;
        return static_cast<std::uint32_t>(
            duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
    }
    std::int64_t HighResCounter() override {
        using namespace std::chrono;
        return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
    }
    std::int64_t HighResFrequency() override { return 1000000; }
    double MonotonicSeconds() override {
        using namespace std::chrono;
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    }
    void Sleep(int ms) override {
        if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
    void Pause(double ms) override {
        // A wait never pauses longer than a second at a time: it reads the clock
        // again after each pause.
        if (ms > 0) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(std::min(ms, 1000.0)));
    }
};

RealClock realClock;
Clock* current = &realClock;

}  // namespace

std::string Clock::DateText() {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    char text[40];
    // tm_mon counts from 0 and tm_year from 1900, hence the two corrections.
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", local.tm_mon + 1, local.tm_mday, local.tm_year + 1900);
    return text;
}

Clock& theClock() { return *current; }

Clock* SetClock(Clock* c) {
    Clock* prev = current;
    // A null argument falls back to the real clock, so current is never null.
    current = c ? c : &realClock;
    return prev;
}

}  // namespace corvell
