// Runs a test's body under a German locale (decimal comma), the way the program
// runs for a user whose desktop is set to German; the previous locale comes back
// at the end of the scope.
#pragma once

#include <clocale>
#include <string>

namespace corvell::testing {

class GermanLocale {
public:
    GermanLocale() : previous_(std::setlocale(LC_ALL, nullptr)) {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"}) {
            if (std::setlocale(LC_ALL, name) != nullptr) {
                active_ = true;
                break;
            }
        }
    }
    ~GermanLocale() { std::setlocale(LC_ALL, previous_.c_str()); }
    GermanLocale(const GermanLocale&) = delete;
    GermanLocale& operator=(const GermanLocale&) = delete;

    // False when the system has no German locale (tools/install-deps.sh makes one).
    bool Active() const { return active_; }

private:
    std::string previous_;
    bool active_ = false;
};

}  // namespace corvell::testing
