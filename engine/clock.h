// The clocks the program reads: time of day, tick count, high-resolution counter,
// and sleep. Tests install a fake so that waits end at once.
#pragma once

#include <cstdint>
#include <string>

namespace corvell {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since local midnight, millisecond resolution.
    virtual double TimeOfDay() = 0;
    // Milliseconds since an arbitrary start, wrapping at 2^32.
    virtual std::uint32_t TickCount() = 0;
    // A monotonic high-resolution counter and its frequency in counts per second.
    virtual std::int64_t HighResCounter() = 0;
    virtual std::int64_t HighResFrequency() = 0;
    // Monotonic seconds (for deadlines that must survive midnight).
    virtual double MonotonicSeconds() = 0;
    virtual void Sleep(int milliseconds) = 0;
    // Gives the processor away for up to `milliseconds` inside a wait that reads
    // the clock until a deadline: the wait reads again afterwards and ends on the
    // same reading as without the pause. The real clock sleeps; a clock whose time
    // moves only by reads and sleeps (a test's) returns at once, so that the
    // readings of the wait stay the same.
    virtual void Pause(double milliseconds) { (void)milliseconds; }
    // The local date as the text month-day-year: "12-24-2026".
    virtual std::string DateText();
};

// The clock in use (the real one unless a test installed another).
Clock& theClock();
// Install a clock; nullptr restores the real clock. Returns the previous one.
Clock* SetClock(Clock* c);

// A clock for tests: time stands still except that every read and every sleep
// advances it (a read by a fixed step), so that waits end after a few reads.
class FakeClock : public Clock {
public:
    double timeOfDay = 36000.0;   // seconds since midnight
    double stepMs = 5.0;          // advance per read
    double nowMs = 0.0;           // monotonic milliseconds
    int sleeps = 0;
    double sleptMs = 0.0;
    // Pauses asked for by waits (time does not move for them).
    int pauses = 0;
    double pausedMs = 0.0;
    // The date it answers (fixed; outside the Christmas season of the figure).
    std::string dateText = "06-15-2026";

    double TimeOfDay() override { Advance(stepMs); return Wrap(timeOfDay); }
    std::uint32_t TickCount() override { Advance(stepMs); return static_cast<std::uint32_t>(static_cast<std::int64_t>(nowMs)); }
    std::int64_t HighResCounter() override { Advance(stepMs); return static_cast<std::int64_t>(nowMs * 1000.0); }
    std::int64_t HighResFrequency() override { return 1000000; }
    double MonotonicSeconds() override { Advance(stepMs); return nowMs / 1000.0; }
    void Sleep(int ms) override { ++sleeps; sleptMs += ms; Advance(ms); }
    void Pause(double ms) override { ++pauses; pausedMs += ms; }
    std::string DateText() override { return dateText; }

    void Advance(double ms) { nowMs += ms; timeOfDay += ms / 1000.0; }
    static double Wrap(double t) {
        while (t >= 86400.0) t -= 86400.0;
        return t;
    }
};

// Installs a clock for the lifetime of the object.
class ScopedClock {
public:
    explicit ScopedClock(Clock* c) : prev_(SetClock(c)) {}
    ~ScopedClock() { SetClock(prev_); }
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;
private:
    Clock* prev_;
};

}  // namespace corvell
