// Platform services that need no window system: the file test and the optional
// dice library. Shared by the Qt platform layer and the headless stand-ins, so
// that both behave the same; each side's definitions of the api.h functions
// call these.
#pragma once

#include <dlfcn.h>

#include <filesystem>
#include <string>

#include "platform/api.h"
#include "platform/script.h"

namespace corvell::native {

// A plain file: exists, is a regular file (after links), and its name does not
// begin with a dot (a hidden file counts as missing).
inline bool FileExists(const std::string& path) {
    if (path.empty()) return false;
    std::error_code ec;
    std::filesystem::path p(path);
    if (!std::filesystem::is_regular_file(p, ec) || ec) return false;
    const std::string name = p.filename().string();
    return !name.empty() && name[0] != '.';
}

// The absolute form of a path (the path itself when that fails).
inline std::string AbsolutePath(const std::string& path) {
    std::error_code ec;
    auto p = std::filesystem::absolute(std::filesystem::path(path), ec);
    return ec ? path : p.lexically_normal().string();
}

// "RND.DLL" from the current directory, by that file name only: never through
// the loader's search path, so no other file of that name is picked up.
inline Handle LoadDiceLibrary() {
    if (script().diceLibrary) {
        ++script().diceLibraryLoads;
        return kScriptedDiceLibrary;
    }
    std::error_code ec;
    const auto dir = std::filesystem::current_path(ec);
    if (ec) return 0;
    const std::string path = (dir / "RND.DLL").string();
    if (!FileExists(path)) return 0;
    void* lib = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    return reinterpret_cast<Handle>(lib);
}

inline DiceExport GetDiceExport(Handle library) {
    if (library == 0) return nullptr;
    if (library == kScriptedDiceLibrary) return script().diceLibraryHasExport ? &ScriptedDiceExport : nullptr;
    void* sym = dlsym(reinterpret_cast<void*>(library), "GetRandomNumber");
    return reinterpret_cast<DiceExport>(sym);
}

inline void FreeDiceLibrary(Handle library) {
    if (library == 0) return;
    if (library == kScriptedDiceLibrary) {
        ++script().diceLibraryFrees;
        return;
    }
    dlclose(reinterpret_cast<void*>(library));
}

}  // namespace corvell::native
