// Writing a kept file whole or not at all.
//
// The new content goes into a temporary file beside the target (same directory,
// so the rename cannot cross file systems). Every write, the flush to disk and
// the close are checked; only then is the temporary file renamed over the target,
// which replaces it in one step. Whatever fails, the temporary file is removed and
// the old file is left exactly as it was. A name that refers to something other
// than a regular file (a pipe, a device, a directory, a dangling link) is never
// opened, so a pipe cannot block the program and a device is never written.
#include "game/filewrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <string>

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

// Creates a new, private temporary file beside target; -1 when none can be made.
int CreateTemporary(const std::string& target, std::string& tempName) {
    const std::string dir = DirectoryOf(target);
    const std::string base = target.substr(target.rfind('/') == std::string::npos ? 0 : target.rfind('/') + 1);
    std::string pattern = (dir == "/" ? std::string("/") : dir + "/") + "." + base + ".XXXXXX";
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

bool ReplaceFile(const std::string& name, std::string_view bytes) {
    const std::string target = TargetOf(name);
    if (target.empty()) return false;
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
    // Make the rename itself durable; a failure here no longer endangers the file.
    const int dirFd = open(DirectoryOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        fsync(dirFd);
        close(dirFd);
    }
    return true;
}

void ReportUnsavedFile(const std::string& name) {
    const std::string text = language > 0 ? "Die Datei " + name + " konnte nicht gespeichert werden !"
                                          : "The file " + name + " could not be saved !";
    MessageBox(mainWindow, text, language > 0 ? "Fehler" : "Error", MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL);
}

}  // namespace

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

}  // namespace corvell
