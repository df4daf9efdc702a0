// The one routine through which the program writes every file it keeps
// (settings, results, position files, the resume file, the archive, match logs).
#pragma once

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

}  // namespace corvell

namespace corvell {

// Reads at most maxBytes of file `name` into bytes. Only a regular file is
// opened (a pipe or a device would block or never end); false when `name` is
// not one or cannot be read.
bool ReadRegularFile(const std::string& name, std::string& bytes, std::size_t maxBytes);

}  // namespace corvell
