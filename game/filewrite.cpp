// Writing a kept file whole or not at all.
//
// The new content goes into a temporary file beside the target (same directory,
// so the rename cannot cross file systems). Every write, the flush to disk and
// the close are checked; only then is the temporary file renamed over the target,
// which replaces it in one step. Whatever fails, the temporary file is removed and
// the old file is left exactly as it was. A name that refers to something other
// than a regular file (a pipe, a device, a directory, a dangling link) is never
// opened, so a pipe cannot block the program and a device is never written.
//
// A save holds a shared lock on the directory of its temporary file until the
// rename is done. The start-up's removal of temporary files left by a killed
// save takes that lock exclusively, so it never removes the temporary file of a
// save another run of the program has under way.
#include "game/filewrite.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "game/shell_words.h"
#include "platform/api.h"

namespace corvell {

namespace {

// The directory part of a path ("." for a bare name) and its last part.
std::string DirectoryOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// The path that is actually replaced: the name itself, or for a symbolic link
// the file it points to, so that the link stays a link. Empty when the name
// exists but is not (or does not lead to) a regular file.
std::string TargetOf(const std::string& name) {
    struct stat st {};
    if (lstat(name.c_str(), &st) != 0) return errno == ENOENT ? name : std::string();
    if (S_ISREG(st.st_mode)) return name;
    if (!S_ISLNK(st.st_mode)) return {};
    char resolved[PATH_MAX];
    if (realpath(name.c_str(), resolved) == nullptr) return {};
    if (stat(resolved, &st) != 0 || !S_ISREG(st.st_mode)) return {};
    return resolved;
}

// The temporary file of a file named base: "." + base + ".corvell-tmp." and six
// letters or digits, which mkostemp puts in place of the six X. The program's
// own mark before the random part keeps it apart from any name a player gives
// a file beside a kept one (".TESSARON.SET.backup"), so the start-up's clean-up
// can never take such a file for a temporary.
constexpr std::string_view kTemporaryMark = ".corvell-tmp.";
constexpr std::size_t kTemporaryMarks = 6;
std::string TemporaryPattern(const std::string& base) {
    return "." + base + std::string(kTemporaryMark) + std::string(kTemporaryMarks, 'X');
}

// Creates a new, private temporary file beside target; -1 when none can be made.
int CreateTemporary(const std::string& target, std::string& tempName) {
    const std::string dir = DirectoryOf(target);
    const std::string base = target.substr(target.rfind('/') == std::string::npos ? 0 : target.rfind('/') + 1);
    std::string pattern = (dir == "/" ? std::string("/") : dir + "/") + TemporaryPattern(base);
    const int fd = mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) return -1;
    tempName = pattern;
    return fd;
}

// The permissions the new file gets: those of the file it replaces, otherwise
// those a newly created file gets under the process's file-mode mask.
mode_t ModeFor(const std::string& target) {
    struct stat st {};
    if (stat(target.c_str(), &st) == 0) return st.st_mode & 07777;
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The directory a save writes into, opened for the save's lock and for making
// the rename durable. The shared lock waits about a second at most for a
// start-up that is removing stale temporary files there; without it the save
// goes on.
class SaveDirectory {
public:
    explicit SaveDirectory(const std::string& dir) : fd_(open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        for (int tries = 0; fd_ >= 0 && tries < 100; ++tries) {
            if (flock(fd_, LOCK_SH | LOCK_NB) == 0) return;
            if (errno != EWOULDBLOCK && errno != EINTR) return;
            usleep(10000);
        }
    }
    ~SaveDirectory() {
        if (fd_ >= 0) close(fd_);
    }
    SaveDirectory(const SaveDirectory&) = delete;
    SaveDirectory& operator=(const SaveDirectory&) = delete;

    // Makes the rename itself durable; a failure here no longer endangers the file.
    void Sync() const {
        if (fd_ >= 0) fsync(fd_);
    }

private:
    int fd_;
};

bool ReplaceFile(const std::string& name, std::string_view bytes) {
    const std::string target = TargetOf(name);
    if (target.empty()) return false;
    const SaveDirectory directory(DirectoryOf(target));
    std::string tempName;
    const int fd = CreateTemporary(target, tempName);
    if (fd < 0) return false;
    bool ok = fchmod(fd, ModeFor(target)) == 0;
    ok = ok && WriteAll(fd, bytes);
    ok = ok && fsync(fd) == 0;
    ok = (close(fd) == 0) && ok;
    ok = ok && rename(tempName.c_str(), target.c_str()) == 0;
    if (!ok) {
        unlink(tempName.c_str());
        return false;
    }
    directory.Sync();
    return true;
}

}  // namespace

void ReportUnsavedFile(const std::string& name) {
    const std::string text = language > 0 ? "Die Datei " + name + " konnte nicht gespeichert werden !"
                                          : "The file " + name + " could not be saved !";
    MessageBox(mainWindow, text, language > 0 ? "Fehler" : "Error", MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL);
}

bool SaveWholeFile(const std::string& name, std::string_view bytes) {
    if (!name.empty() && ReplaceFile(name, bytes)) return true;
    ReportUnsavedFile(name);
    return false;
}

bool ReadRegularFile(const std::string& name, std::string& bytes, std::size_t maxBytes) {
    bytes.clear();
    struct stat st {};
    if (name.empty() || stat(name.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    std::ifstream in(name, std::ios::binary);
    if (!in) return false;
    char chunk[4096];
    while (bytes.size() < maxBytes) {
        const std::size_t want = std::min(sizeof chunk, maxBytes - bytes.size());
        in.read(chunk, static_cast<std::streamsize>(want));
        const std::streamsize got = in.gcount();
        if (got <= 0) break;
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
    return !in.bad();
}

KeptFileRead ReadKeptFile(const std::string& name, std::string& bytes, std::size_t maxBytes) {
    bytes.clear();
    struct stat st {};
    if (name.empty()) return KeptFileRead::Unreadable;
    if (lstat(name.c_str(), &st) != 0) return errno == ENOENT ? KeptFileRead::Missing : KeptFileRead::Unreadable;
    // Something is there: only a regular file (also behind a link) is opened.
    if (stat(name.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return KeptFileRead::Unreadable;
    const int fd = open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return KeptFileRead::Unreadable;
    bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    // One byte more than maxBytes tells a longer file.
    char chunk[16384];
    while (ok && bytes.size() <= maxBytes) {
        const std::size_t want = std::min(sizeof chunk, maxBytes + 1 - bytes.size());
        const ssize_t n = read(fd, chunk, want);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ok = false;
        if (n <= 0) break;
        bytes.append(chunk, static_cast<std::size_t>(n));
    }
    close(fd);
    if (!ok) {
        bytes.clear();
        return KeptFileRead::Unreadable;
    }
    if (bytes.size() <= maxBytes) return KeptFileRead::Whole;
    bytes.resize(maxBytes);
    return KeptFileRead::TooLong;
}

bool IsTemporaryNameOf(std::string_view entry, std::string_view kept) {
    if (entry.size() != 1 + kept.size() + kTemporaryMark.size() + kTemporaryMarks) return false;
    if (entry[0] != '.' || entry.substr(1, kept.size()) != kept) return false;
    if (entry.substr(1 + kept.size(), kTemporaryMark.size()) != kTemporaryMark) return false;
    for (const char c : entry.substr(1 + kept.size() + kTemporaryMark.size())) {
        const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letterOrDigit) return false;
    }
    return true;
}

void RemoveStaleTemporaries() {
    const int dirFd = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) return;
    // A save under way holds a shared lock: then nothing is removed this time.
    if (flock(dirFd, LOCK_EX | LOCK_NB) == 0) {
        std::vector<std::string> stale;
        if (DIR* dir = opendir(".")) {
            while (const dirent* e = readdir(dir)) {
                const std::string_view entry = e->d_name;
                for (const char* kept : kKeptFileNames) {
                    if (IsTemporaryNameOf(entry, kept)) stale.emplace_back(entry);
                }
            }
            closedir(dir);
        }
        for (const std::string& entry : stale) {
            struct stat st {};
            if (fstatat(dirFd, entry.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
            if (S_ISREG(st.st_mode) && st.st_uid == geteuid()) unlinkat(dirFd, entry.c_str(), 0);
        }
    }
    close(dirFd);  // also releases the lock
}

}  // namespace corvell
