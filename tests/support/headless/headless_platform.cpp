// Headless stand-ins for the platform services, for binaries without a window.
// Drawing does nothing (no surfaces: pixels read CLR_INVALID); the interactive
// services answer from the script and record what they were asked
// (platform/script.h); files and the dice library are real (platform/native.h).
#include "platform/api.h"
#include "platform/native.h"
#include "platform/script.h"

#include <algorithm>

namespace corvell {

// Drawing: no surfaces.
Handle GetDC(Handle) { return 0; }
void ReleaseDC(Handle, Handle) {}
void ReleaseDCWithinFrame(Handle, Handle) {}
Handle CreateCompatibleDC(Handle) { return 0; }
bool DeleteDC(Handle) { return true; }
Handle CreateCompatibleBitmap(Handle, int, int) { return 0; }
// GetBitmapSize reports 0 x 0 and false for every handle. This matches CreateCompatibleBitmap,
// which hands out 0, so no bitmap here ever has a size.
bool GetBitmapSize(Handle, int& width, int& height) {
    width = 0;
    height = 0;
    return false;
}
Handle SelectObject(Handle, Handle) { return 0; }
bool DeleteObject(Handle) { return true; }
Handle GetStockObject(int) { return 0; }
Handle CreatePen(int, int, ColourRef) { return 0; }
Handle CreateSolidBrush(ColourRef) { return 0; }
Handle CreatePatternBrush(Handle) { return 0; }
// Every pixel read comes back as CLR_INVALID, and SetPixel below answers the same way. Tests
// therefore cannot see anything drawn.
std::uint32_t GetPixel(Handle, int, int) { return CLR_INVALID; }
ColourRef SetPixel(Handle, int, int, ColourRef) { return CLR_INVALID; }
// The colour keeps only its low 24 bits, so any high byte is dropped. For example, 0x01FF8000
// comes back as 0xFF8000.
ColourRef GetNearestColor(Handle, ColourRef colour) { return colour & 0xFFFFFFu; }
bool MoveToEx(Handle, int, int) { return true; }
bool LineTo(Handle, int, int) { return true; }
bool Rectangle(Handle, int, int, int, int) { return true; }
bool Ellipse(Handle, int, int, int, int) { return true; }
// FloodFill reports failure, while the other drawing calls in this group report success without
// doing anything.
bool FloodFill(Handle, int, int, ColourRef) { return false; }
bool BitBlt(Handle, int, int, int, int, Handle, int, int, std::uint32_t) { return true; }
bool StretchBlt(Handle, int, int, int, int, Handle, int, int, int, int, std::uint32_t) { return true; }
Handle CreateFontIndirect(const LogFont&) { return 0; }
ColourRef SetTextColor(Handle, ColourRef) { return 0; }
ColourRef SetBkColor(Handle, ColourRef) { return 0xFFFFFFu; }
int SetBkMode(Handle, int) { return OPAQUE; }
bool TextOut(Handle, int, int, const std::string&) { return true; }
bool GetTextExtentPoint32(Handle, const std::string& text, TextExtent& size) {
    // A fixed cell: 7 x 16 pixels per character.
    size.cx = 7 * static_cast<int>(text.size());
    size.cy = 16;
    return true;
}
Handle LoadBitmap(const std::string&) { return 0; }
Handle LoadIcon(int) { return 0; }
bool DrawIcon(Handle, int, int, Handle) { return true; }
// Every index gets the same grey.
ColourRef GetSysColor(int) { return MakeRgb(212, 208, 200); }
// Both logical-pixel indexes answer the script's single dotsPerInch, so horizontal and vertical
// density are always equal. Any index not listed answers 0.
int GetDeviceCaps(Handle, int index) {
    switch (index) {
        case LOGPIXELSX:
        case LOGPIXELSY: return script().dotsPerInch;
        case BITSPIXEL: return 32;
        case HORZRES: return script().screenWidth;
        case VERTRES: return script().screenHeight;
        default: return 0;
    }
}
int GetSystemMetrics(int index) {
    switch (index) {
        case SM_CXSCREEN: return script().screenWidth;
        case SM_CYSCREEN: return script().screenHeight;
        case SM_CXFULLSCREEN: return script().fullScreenWidth;
        case SM_CYFULLSCREEN: return script().fullScreenHeight;
        default: return 0;
    }
}
void GdiFlush() {}

// Menus: check marks are kept in the script.
Handle GetMenu(Handle) { return 1; }
// The previous check state is returned. An id seen for the first time is added with its new state
// and reports MF_UNCHECKED. Ids stay unique in the list because a new entry is made only when the
// search fails. Only the MF_CHECKED bit of the flags is read.
int CheckMenuItem(Handle, int id, unsigned flags) {
    auto& checks = script().menuChecks;
    auto it = std::find_if(checks.begin(), checks.end(), [id](const auto& p) { return p.first == id; });
    const bool on = (flags & MF_CHECKED) != 0;
    if (it == checks.end()) {
        checks.emplace_back(id, on);
        return static_cast<int>(MF_UNCHECKED);
    }
    const int previous = it->second ? static_cast<int>(MF_CHECKED) : static_cast<int>(MF_UNCHECKED);
    it->second = on;
    return previous;
}

// Boxes and dialogs: answered from the script.
int MessageBox(Handle, const std::string& text, const std::string& title, unsigned flags) {
    // The answer is taken before the record is pushed, so each recorded box holds the result the
    // caller got.
    const int result = script().NextMessageBoxAnswer(flags);
    script().messageBoxes.push_back({title, text, flags, result});
    return result;
}
bool InputBox(const std::string& title, const std::string& prompt, std::string& text) {
    // The text is recorded as passed in, before any answer replaces it. When the script has no
    // answer, the text is left as it was and false is returned.
    script().inputBoxes.push_back({title, prompt, text});
    auto answer = script().NextInputAnswer();
    if (!answer) return false;
    text = *answer;
    return true;
}
bool GetOpenFileName(const OpenFileRequest& request, std::string& path) {
    script().fileDialogs.push_back({request.title, request.initialPath, request.filter, request.mustExist});
    auto answer = script().NextFileAnswer();
    if (!answer) return false;
    // A scripted answer may be relative; the caller always gets it made absolute.
    path = native::AbsolutePath(*answer);
    return true;
}
bool GetSaveFileName(const OpenFileRequest& request, std::string& path) {
    // The save dialog records false in place of the request's mustExist, then true, then the
    // request's default extension.
    script().fileDialogs.push_back(
        {request.title, request.initialPath, request.filter, false, true, request.defaultExtension});
    auto answer = script().NextFileAnswer();
    if (!answer) return false;
    path = native::AbsolutePath(*answer);
    return true;
}
void SetPlatformLanguage(bool german) { script().platformGerman = german; }

// Sounds, beep, cursors: recorded.
bool PlaySoundResource(const std::string& name) {
    // The name is recorded even when the script's soundsStart flag makes the call report failure.
    script().sounds.push_back(name);
    return script().soundsStart;
}
void StopSound() { ++script().soundStops; }
void Beep() { ++script().beeps; }
// The cursor handle is the id itself. So after SetCursor, script().cursor can be compared directly
// with the id that was loaded.
Handle LoadCursor(int id) { return id; }
Handle SetCursor(Handle cursor) {
    const Handle previous = script().cursor;
    script().cursor = static_cast<int>(cursor);
    return previous;
}

// Files and processes.
bool FileExists(const std::string& path) { return native::FileExists(path); }
// A missing help file returns false and records nothing. Otherwise an xdg-open launch with the
// absolute path is only recorded.
bool StartHelpViewer(const std::string& helpFile) {
    if (!native::FileExists(helpFile)) return false;
    script().launches.push_back({"xdg-open", native::AbsolutePath(helpFile)});
    return true;
}
Handle LoadDiceLibrary() { return native::LoadDiceLibrary(); }
DiceExport GetDiceExport(Handle library) { return native::GetDiceExport(library); }
void FreeDiceLibrary(Handle library) { native::FreeDiceLibrary(library); }

}  // namespace corvell
