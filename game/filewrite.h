// The one routine through which the program writes every file it keeps
// (settings, results, position files, the resume file, the archive, match logs),
// the reading of a kept file before it is changed or replaced, and the removal
// of the temporary files a killed save leaves behind.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace corvell {

// Replaces the whole content of file `name` with `bytes`: writes a temporary file in the same
// directory, checks every write and the close, then renames it over the old file, so the old
// file stays whole until the new one is complete. Something that exists under `name` and is not a
// regular file (pipe, device, directory) is never opened: that is a failed write. On failure
// the old file stays, nothing is left behind, and the player is told in a message box which file
// could not be saved (through the game's existing shell/message-box interface). Returns success.
bool SaveWholeFile(const std::string& name, std::string_view bytes);

// The message SaveWholeFile shows on a failure: "The file NAME could not be saved !". For a save
// that is refused before anything is written.
void ReportUnsavedFile(const std::string& name);

}  // namespace corvell

namespace corvell {

// Reads at most maxBytes of file `name` into bytes. Only a regular file is
// opened (a pipe or a device would block or never end); false when `name` is
// not one or cannot be read.
bool ReadRegularFile(const std::string& name, std::string& bytes, std::size_t maxBytes);

// What reading a kept file found.
enum class KeptFileRead {
    Missing,     // nothing exists under the name
    Whole,       // bytes hold the whole file
    TooLong,     // the file is longer than maxBytes: bytes hold its first maxBytes
    Unreadable,  // something exists under the name and cannot be read: it is not (or does not lead
                 // to) a regular file, it cannot be opened (no read right), or a read fails; bytes
                 // are empty
};

// Reads kept file `name` whole, taking at most maxBytes. A pipe or a device is never opened.
KeptFileRead ReadKeptFile(const std::string& name, std::string& bytes, std::size_t maxBytes);

// Whether a kept file found so may be written over: only one that is missing or was read whole.
// A file that exists and cannot be read whole is never written over (nor deleted); a save that
// would do so counts as failed.
inline bool MayWriteOver(KeptFileRead found) {
    return found == KeptFileRead::Missing || found == KeptFileRead::Whole;
}

// The most of a kept file that is read whole to be changed and written back (the archive, a match
// log); a longer file is left as it is and the change is refused.
constexpr std::size_t kMaxChangedFileBytes = std::size_t{64} << 20;

// The program's kept files in the current directory whose saves go through SaveWholeFile.
constexpr const char* kKeptFileNames[] = {"TESSARON.SET", "TESSARON.RES", "TESSARON.LPS",
                                          "TESSARON.ARC", "TESSARON.MAT", "TESSARON.GAM"};

// Whether `entry` is a name SaveWholeFile gives the temporary file of kept file `kept`: "." + kept
// + ".corvell-tmp." + six letters or digits. Any other name, such as a player's own
// ".TESSARON.SET.backup", is not one.
bool IsTemporaryNameOf(std::string_view entry, std::string_view kept);

// At start-up: removes from the current directory the temporary files a save of a kept file
// (kKeptFileNames) left behind when the program was killed during it. Only regular files of
// this user whose names are such temporary names are removed, and none while another run of the
// program is saving in the directory (a save holds a shared lock on its directory).
void RemoveStaleTemporaries();

}  // namespace corvell
