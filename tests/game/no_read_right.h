// Kept files that exist and cannot be read, as the program meets them.
//
// NoReadRight takes the read right of a file in the current directory away for
// as long as it lives: the file's mode becomes 0200 (its owner may write it, not
// read it). The tests also run as root (CI does), whom the permission bits do not
// stop; there the file and the current directory are given to an ordinary user
// and the process works with that user's file-system identity (setfsuid) for as
// long as the object lives, so that the bits hold for it as for any user. Holds()
// answers whether opening the file for reading really fails, so a test shows the
// fault as root too. Afterwards the identity is root's again (or, as an ordinary
// user, the mode is 0600 again) and the file can be read and checked.
#pragma once

#include <fcntl.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>

namespace corvell::testing {

class NoReadRight {
public:
    explicit NoReadRight(std::string name) : name_(std::move(name)) {
        chmod(name_.c_str(), 0200);
        if (geteuid() != 0) return;
        // The user "nobody" of Debian.
        constexpr uid_t kUser = 65534;
        constexpr gid_t kGroup = 65534;
        if (chown(name_.c_str(), kUser, kGroup) != 0 || chown(".", kUser, kGroup) != 0) return;
        setfsgid(kGroup);
        setfsuid(kUser);
        asUser_ = true;
    }
    ~NoReadRight() {
        if (asUser_) {
            setfsuid(0);
            setfsgid(0);
        } else {
            chmod(name_.c_str(), 0600);
        }
    }
    NoReadRight(const NoReadRight&) = delete;
    NoReadRight& operator=(const NoReadRight&) = delete;

    // Opening the file for reading fails for want of the right.
    bool Holds() const {
        const int fd = open(name_.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd >= 0) {
            close(fd);
            return false;
        }
        return errno == EACCES;
    }

private:
    std::string name_;
    bool asUser_ = false;
};

}  // namespace corvell::testing
