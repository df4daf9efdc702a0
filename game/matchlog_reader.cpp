// The loading half of the match-log replay: the log named by fileName is
// recognised and converted into the replay script, or refused with "Unable to
// open this file".
//
// A log is read as the kept files are: only a regular file is opened (a pipe
// would block, a device such as /dev/zero never ends), no file larger than
// kMaxLogFileBytes is read, and every read error makes the file unreadable. The
// reading goes through a buffer of its own that never throws, so a failed read
// cannot end the program.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <istream>
#include <optional>
#include <streambuf>
#include <string>

#include "engine/words.h"
#include "game/game.h"
#include "game/matchlog.h"
#include "game/shell_words.h"
#include "game/words.h"
#include "platform/api.h"

namespace corvell {

namespace {

// Reads an open file from its current position, at most kMaxLogFileBytes. A
// read error, or a file that turns out longer than that, reads as the end of
// the file and is remembered in failed().
class LogFileBuffer : public std::streambuf {
public:
    explicit LogFileBuffer(int fd) : fd_(fd) {}
    bool failed() const { return failed_; }

protected:
    int_type underflow() override {
        if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
        if (failed_) return traits_type::eof();
        ssize_t got;
        do {
            got = read(fd_, chunk_, sizeof chunk_);
        } while (got < 0 && errno == EINTR);
        if (got <= 0) {
            failed_ = got < 0;
            return traits_type::eof();
        }
        total_ += static_cast<std::size_t>(got);
        if (total_ > kMaxLogFileBytes) {
            failed_ = true;
            return traits_type::eof();
        }
        setg(chunk_, chunk_, chunk_ + got);
        return traits_type::to_int_type(*gptr());
    }

private:
    int fd_;
    bool failed_ = false;
    std::size_t total_ = 0;
    char chunk_[16 * 1024];
};

bool IsLogFile(const struct stat& st) {
    return S_ISREG(st.st_mode) && st.st_size >= 0 && static_cast<std::size_t>(st.st_size) <= kMaxLogFileBytes;
}

void RefuseLog() {
    MessageBox(mainWindow, "Unable to open this file", "Errormessage", MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL);
    fileName.clear();
    playMode = 0;
}

}  // namespace

int OpenLogFile(const std::string& name) {
    // The type is looked at before anything is opened; the open itself does
    // not wait (for a file swapped for a pipe meanwhile), and the file opened is
    // looked at again.
    struct stat st {};
    if (name.empty() || stat(name.c_str(), &st) != 0 || !IsLogFile(st)) return -1;
    const int fd = open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return -1;
    if (fstat(fd, &st) != 0 || !IsLogFile(st)) {
        close(fd);
        return -1;
    }
    return fd;
}

std::optional<std::string> ReadLogScript(int fd) {
    int dialect = 0;
    {
        LogFileBuffer buffer(fd);
        std::istream in(&buffer);
        dialect = RecogniseLogDialect(in);
        if (buffer.failed()) return std::nullopt;
    }
    if (dialect <= 40) return std::nullopt;
    if (lseek(fd, 0, SEEK_SET) != 0) return std::nullopt;
    LogFileBuffer buffer(fd);
    std::istream in(&buffer);
    std::optional<std::string> script = ConvertMatchLog(dialect, in);
    if (buffer.failed()) return std::nullopt;
    return script;
}

// Loading: recognition, conversion, and the replay's start state.
void LoadMatchLog() {
    std::optional<std::string> script;
    const int fd = OpenLogFile(fileName);
    if (fd >= 0) {
        script = ReadLogScript(fd);
        close(fd);
    }
    if (script) {
        fileName = *script;
        playMode = 1;
        diceBoxShown = 0;
        programMode = 0;
        matchLength = 0;
    } else {
        RefuseLog();
    }
    replayText.clear();
    replayGameNo = 0;
    replayCursor = 0;
    pendingAction = 0;
}

}  // namespace corvell
