// The platform services the program calls: our own small replacement of the
// Windows user-interface, graphics, sound, dialog and kernel services. This header
// has no Qt in it, so that the engine and game control can call the services
// without linking Qt. The program implements it over Qt (platform/*.cpp); binaries
// without a window (core tests, the bench program) link the headless stand-ins
// (tests/support/headless), which record calls and answer from scripts.
#pragma once

#include <cstdint>
#include <string>

namespace corvell {

// A handle to a platform object (window, device context, pen, brush, font,
// bitmap, icon, library). 0 is no object.
using Handle = std::intptr_t;

// Message box results.
constexpr int IDOK = 1;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// ---------------------------------------------------------------------------
// Colours: 0x00BBGGRR, that is R + 256 x G + 65536 x B.
using ColourRef = std::uint32_t;
constexpr ColourRef MakeRgb(int r, int g, int b) {
    return static_cast<ColourRef>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int RedOf(ColourRef c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(ColourRef c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOf(ColourRef c) { return static_cast<int>((c >> 16) & 0xFF); }
// What GetPixel answers for a pixel outside the surface.
constexpr ColourRef CLR_INVALID = 0xFFFFFFFFu;

// ---------------------------------------------------------------------------
// Device contexts and drawing objects. Every surface is a 32-bit image; the
// main window's client area is one such image, shown on each flush.

// A device context of a window's client area (0: a context on an empty surface).
Handle GetDC(Handle window);
// Gives the context back and shows what was drawn on the window at once.
void ReleaseDC(Handle window, Handle dc);
// Gives the context back and shows what was drawn on the window at most once per
// display frame (kDisplayFrameMs on the tick clock since the last show made
// here): within a frame the drawing waits, marked, for the next show of the
// window (ReleaseDC, GdiFlush). For output drawn again and again in a tight loop.
constexpr std::uint32_t kDisplayFrameMs = 15;
void ReleaseDCWithinFrame(Handle window, Handle dc);
// A memory context; it starts with a 1 x 1 surface until a bitmap is selected.
Handle CreateCompatibleDC(Handle dc);
bool DeleteDC(Handle dc);
// A bitmap of the given size, filled black.
Handle CreateCompatibleBitmap(Handle dc, int width, int height);
bool GetBitmapSize(Handle bitmap, int& width, int& height);
// Selects a pen, brush, font or bitmap and answers the one of that kind that was
// selected before (0 when the object is not one of these).
Handle SelectObject(Handle dc, Handle object);
// Frees a pen, brush, font, bitmap or icon. Stock objects are never freed.
bool DeleteObject(Handle object);

constexpr int WHITE_BRUSH = 0;
constexpr int LTGRAY_BRUSH = 1;
constexpr int GRAY_BRUSH = 2;
constexpr int DKGRAY_BRUSH = 3;
constexpr int BLACK_BRUSH = 4;
constexpr int NULL_BRUSH = 5;
constexpr int HOLLOW_BRUSH = NULL_BRUSH;
constexpr int WHITE_PEN = 6;
constexpr int BLACK_PEN = 7;
constexpr int NULL_PEN = 8;
Handle GetStockObject(int which);

constexpr int PS_SOLID = 0;
constexpr int PS_NULL = 5;
Handle CreatePen(int style, int width, ColourRef colour);
Handle CreateSolidBrush(ColourRef colour);
// A brush that repeats the bitmap (copied now), aligned to the target's origin.
Handle CreatePatternBrush(Handle bitmap);

// The colour of a pixel; CLR_INVALID outside the surface.
std::uint32_t GetPixel(Handle dc, int x, int y);
ColourRef SetPixel(Handle dc, int x, int y, ColourRef colour);
// The colour the surface shows for a colour value (every value on 32-bit images).
ColourRef GetNearestColor(Handle dc, ColourRef colour);

// Lines with the selected pen, the end point not drawn.
bool MoveToEx(Handle dc, int x, int y);
bool LineTo(Handle dc, int x, int y);
// Rectangle and ellipse in the box left..right-1, top..bottom-1: outline with
// the pen, interior with the brush.
bool Rectangle(Handle dc, int left, int top, int right, int bottom);
bool Ellipse(Handle dc, int left, int top, int right, int bottom);
// Fills with the brush the 4-connected area around (x, y) up to pixels of the
// border colour. Nothing happens when (x, y) has the border colour.
bool FloodFill(Handle dc, int x, int y, ColourRef border);

// Block copies, clipped to both surfaces; overlapping copies work.
constexpr std::uint32_t SRCCOPY = 0x00CC0020u;
constexpr std::uint32_t SRCPAINT = 0x00EE0086u;  // source OR destination
constexpr std::uint32_t SRCAND = 0x008800C6u;    // source AND destination
bool BitBlt(Handle dst, int x, int y, int width, int height, Handle src, int sx, int sy, std::uint32_t rop);
bool StretchBlt(Handle dst, int x, int y, int width, int height, Handle src, int sx, int sy, int sWidth,
                int sHeight, std::uint32_t rop);

// Fonts and text. Height is the character cell height in pixels; escapement is
// the angle of the text in tenths of a degree, counter-clockwise.
struct LogFont {
    int height = 0;
    int width = 0;
    int escapement = 0;
    int orientation = 0;
    int weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    int charSet = 1;
    std::string faceName;
};
Handle CreateFontIndirect(const LogFont& font);
ColourRef SetTextColor(Handle dc, ColourRef colour);
ColourRef SetBkColor(Handle dc, ColourRef colour);
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;
int SetBkMode(Handle dc, int mode);
// Text with its cell's top-left corner at (x, y), without antialiasing.
bool TextOut(Handle dc, int x, int y, const std::string& text);
struct TextExtent {
    int cx = 0;
    int cy = 0;
};
bool GetTextExtentPoint32(Handle dc, const std::string& text, TextExtent& size);

// Bitmaps and icons of the program's resources (names without regard to case).
Handle LoadBitmap(const std::string& name);
Handle LoadIcon(int id);
bool DrawIcon(Handle dc, int x, int y, Handle icon);

// System colours and metrics.
constexpr int COLOR_MENU = 4;
constexpr int COLOR_BTNFACE = 15;
ColourRef GetSysColor(int index);
constexpr int HORZRES = 8;
constexpr int VERTRES = 10;
constexpr int BITSPIXEL = 12;
constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;
int GetDeviceCaps(Handle dc, int index);
constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;
constexpr int SM_CXFULLSCREEN = 16;
constexpr int SM_CYFULLSCREEN = 17;
int GetSystemMetrics(int index);

// Shows at once what has been drawn on window surfaces (also inside busy waits).
void GdiFlush();

// ---------------------------------------------------------------------------
// Menus of the main window (built by the window shell from its tables).
Handle GetMenu(Handle window);
constexpr unsigned MF_UNCHECKED = 0x0000;
constexpr unsigned MF_CHECKED = 0x0008;
// Sets or removes the check mark of a menu item; answers the previous state
// (MF_CHECKED or MF_UNCHECKED), or -1 when there is no such item.
int CheckMenuItem(Handle menu, int id, unsigned flags);

// ---------------------------------------------------------------------------
// Message boxes. Before a box opens the main window is deactivated; the main
// window's timer keeps running while it is open; when it closes, the windows
// under it show their images again at once.
constexpr unsigned MB_OK = 0x0000;
constexpr unsigned MB_YESNO = 0x0004;
constexpr unsigned MB_ICONHAND = 0x0010;
constexpr unsigned MB_ICONQUESTION = 0x0020;
constexpr unsigned MB_ICONEXCLAMATION = 0x0030;
constexpr unsigned MB_ICONINFORMATION = 0x0040;
constexpr unsigned MB_DEFBUTTON1 = 0x0000;
constexpr unsigned MB_DEFBUTTON2 = 0x0100;
constexpr unsigned MB_APPLMODAL = 0x0000;
constexpr unsigned MB_TASKMODAL = 0x2000;
// Shows text (lines separated by CR LF) under title; answers IDOK, IDYES or IDNO.
int MessageBox(Handle owner, const std::string& text, const std::string& title, unsigned flags);

// A small modal text-input box with OK and Cancel. On OK it writes the answer
// into text and answers true; on Cancel text is unchanged and it answers false.
bool InputBox(const std::string& title, const std::string& prompt, std::string& text);

// The open-file dialog. filter holds "description|patterns|..." pairs (patterns
// separated by ";", matched without regard to case); the dialog's filter line
// shows each description as it stands. Starts at initialPath (a file or
// folder; the current directory when empty). When the user chooses a file it
// writes its full path into path and answers true; on cancel path is
// unchanged. It never changes the current directory.
struct OpenFileRequest {
    Handle owner = 0;
    std::string title;
    std::string initialPath;
    std::string filter;
    bool mustExist = false;
    // Save dialog: the extension (without its dot) given to a name typed
    // without one; empty for none.
    std::string defaultExtension;
};
bool GetOpenFileName(const OpenFileRequest& request, std::string& path);
// The save-file dialog, with the same request (mustExist is not used): a name
// that does not exist yet may be typed, and choosing a file that exists asks
// first whether to replace it.
bool GetSaveFileName(const OpenFileRequest& request, std::string& path);

// The language of the platform's own texts: the buttons of message boxes and
// the input box, and the whole file dialog. German when german is true, else
// English, whatever the system's locale.
void SetPlatformLanguage(bool german);

// ---------------------------------------------------------------------------
// Sounds: plays a sound resource ("CLICK", "DICE", "HIT", "TACK")
// asynchronously; a new sound cuts the one playing. Answers whether it started.
bool PlaySoundResource(const std::string& name);
void StopSound();
// The system's default beep.
void Beep();

// Cursors: the standard arrow and the wait cursor.
constexpr int IDC_ARROW = 32512;
constexpr int IDC_WAIT = 32514;
Handle LoadCursor(int id);
// Sets the cursor shown over the program's windows; answers the previous one.
Handle SetCursor(Handle cursor);

// ---------------------------------------------------------------------------
// Files and processes.
// True for a plain file that exists: not a directory, not hidden.
bool FileExists(const std::string& path);
// Opens a help file with the desktop's opener (an argument list, no shell),
// on the file's absolute path, and does not wait. Nothing happens, and false
// is answered, when the file does not exist.
bool StartHelpViewer(const std::string& helpFile);

// The optional dice library "RND.DLL", a shared object loaded from the current
// directory by that file name. 0 when it is not there or cannot be loaded.
Handle LoadDiceLibrary();
// Its export "GetRandomNumber": no arguments, one die in the low word of the
// result. nullptr when the library has no such export.
using DiceExport = int (*)();
DiceExport GetDiceExport(Handle library);
void FreeDiceLibrary(Handle library);

}  // namespace corvell
