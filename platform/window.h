// Windows, messages, menus, accelerators, the timer and modal dialogs, for the
// window shell. No Qt in this header: the shell's window procedures see the
// messages they expect, with the ids and parameters below.
//
// What the platform layer guarantees:
// - Every input message carries the tick count (engine/clock.h) of the moment
//   the input happened, not of the moment it is handled: GetMessageTime().
// - The client area of a window is one image, the authoritative content; an
//   expose only shows it again. WM_PAINT reaches the window procedure only for
//   genuine invalidation: the first show, a resize, a restore from minimised,
//   and InvalidateWindow.
// - Timer ticks never pile up: a tick that comes due while a handler runs is
//   delivered once, afterwards. Ticks also reach the window procedure inside
//   modal loops (message boxes, file dialog, input box, DialogBox), but never
//   inside the window's own tick handler.
// - Before a message box, the input box, the file dialog or a DialogBox opens,
//   the main window gets WM_ACTIVATE with WA_INACTIVE. When it has closed, the
//   windows it covered show their images again before the call returns, also
//   when the handler that opened it goes on for a long time.
// - A menu item is chosen by a click on it, or by a press on the menu's title
//   and a release on the item, also when that input waited while a handler
//   ran.
// - No events are processed inside a handler except in those modal loops.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/api.h"

namespace corvell {

using WParam = std::uintptr_t;
using LParam = std::intptr_t;
// A window or dialog procedure. Its result is ignored: the default processing
// always follows.
using WindowProc = std::intptr_t (*)(Handle window, unsigned message, WParam wParam, LParam lParam);

// Messages.
constexpr unsigned WM_DESTROY = 0x0002;
constexpr unsigned WM_SIZE = 0x0005;
constexpr unsigned WM_ACTIVATE = 0x0006;
constexpr unsigned WM_PAINT = 0x000F;
constexpr unsigned WM_INITDIALOG = 0x0110;
constexpr unsigned WM_COMMAND = 0x0111;
constexpr unsigned WM_SYSCOMMAND = 0x0112;
constexpr unsigned WM_TIMER = 0x0113;
constexpr unsigned WM_MOUSEMOVE = 0x0200;
constexpr unsigned WM_LBUTTONDOWN = 0x0201;
constexpr unsigned WM_LBUTTONUP = 0x0202;
constexpr unsigned WM_RBUTTONDOWN = 0x0204;
constexpr unsigned WM_RBUTTONUP = 0x0205;
constexpr unsigned WM_MBUTTONDOWN = 0x0207;
constexpr unsigned WM_MBUTTONUP = 0x0208;

// WM_ACTIVATE: the low word of wParam.
constexpr unsigned WA_INACTIVE = 0;
constexpr unsigned WA_ACTIVE = 1;
// WM_SYSCOMMAND: wParam (compare after masking with 0xFFF0).
constexpr unsigned SC_MINIMIZE = 0xF020;
constexpr unsigned SC_MAXIMIZE = 0xF030;
constexpr unsigned SC_CLOSE = 0xF060;
constexpr unsigned SC_RESTORE = 0xF120;
// WM_COMMAND: the low word of wParam is the command id, the high word 1 for an
// accelerator key and 0 otherwise. Id 2 is a dialog's cancel (Esc, close).
constexpr int IDCANCEL = 2;

constexpr int LoWord(std::uintptr_t v) { return static_cast<int>(v & 0xFFFF); }
constexpr int HiWord(std::uintptr_t v) { return static_cast<int>((v >> 16) & 0xFFFF); }
// Mouse messages: lParam holds x in the low and y in the high word.
constexpr LParam MakeLParam(int lo, int hi) {
    return static_cast<LParam>((static_cast<std::uint32_t>(lo) & 0xFFFF) |
                               ((static_cast<std::uint32_t>(hi) & 0xFFFF) << 16));
}
constexpr WParam MakeWParam(int lo, int hi) {
    return static_cast<WParam>((static_cast<std::uint32_t>(lo) & 0xFFFF) |
                               ((static_cast<std::uint32_t>(hi) & 0xFFFF) << 16));
}

// The tick count (engine/clock.h) at which the message being handled happened.
std::uint32_t GetMessageTime();

// ---------------------------------------------------------------------------
// Windows and dialogs from a table. Positions and sizes are in dialog units of
// the 8-point dialog font: 1 horizontal unit = 1.5 pixels, 1 vertical unit =
// 1.625 pixels.
constexpr int DialogUnitsToPixelsX(int du) { return du * 3 / 2; }
constexpr int DialogUnitsToPixelsY(int du) { return du * 13 / 8; }

struct ControlSpec {
    enum Kind { Button, DefaultButton, Edit, CheckBox, GroupBox, Static, IconImage };
    Kind kind = Button;
    int id = 0;            // command id (0: none)
    std::string text;      // caption; for IconImage the icon id as text
    int x = 0, y = 0, width = 0, height = 0;
};

struct WindowSpec {
    std::string caption;
    int x = 0, y = 0, width = 0, height = 0;  // dialog units; the client size
    // A dialog centred on the screen's free area, frame included (x and y are
    // then not used).
    bool centred = false;
    int iconId = 0;  // the window's icon (resource id), 0 none
    std::vector<ControlSpec> controls;
};

// Creates the main window (hidden) and sends WM_INITDIALOG to proc.
Handle CreateMainWindow(const WindowSpec& spec, WindowProc proc);
// Runs a modal dialog; WM_INITDIALOG is sent before it shows and WM_PAINT on its
// first show. Answers the value given to EndDialog.
int DialogBox(Handle owner, const WindowSpec& spec, WindowProc proc);
void EndDialog(Handle dialog, int result);

constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOWMAXIMIZED = 3;
constexpr int SW_MINIMIZE = 6;
void ShowWindow(Handle window, int show);
// Sends WM_DESTROY, then removes the window.
bool DestroyWindow(Handle window);
bool IsWindow(Handle window);

// Calls the window's procedure at once (the message time stays that of the
// message being handled).
void SendMessage(Handle window, unsigned message, WParam wParam, LParam lParam);

// The next genuine repaint: WM_PAINT soon, or at once by UpdateWindow.
void InvalidateWindow(Handle window);
// When the window is invalid, sends WM_PAINT now.
void UpdateWindow(Handle window);
// Bracket a paint of the whole client area made outside WM_PAINT: BeginPaint
// satisfies the window's pending paint request (no WM_PAINT follows for it);
// an invalidation after BeginPaint still brings its WM_PAINT.
void BeginPaint(Handle window);
void EndPaint(Handle window);

// Outer rectangle of a window (frame included) and its client size.
struct WindowRect {
    int x = 0, y = 0, width = 0, height = 0;
};
WindowRect GetWindowRect(Handle window);
void GetClientSize(Handle window, int& width, int& height);
// Moves and sizes the outer rectangle. A window manager frames a window only
// when it first shows, and again a while after its frame was switched back on:
// until then the client takes the whole rectangle, and the window is placed
// again once its frame is known. Without a window manager there is no frame.
void MoveWindow(Handle window, int x, int y, int width, int height);
// Borderless (no caption, no frame: the outer rectangle is the client's) or
// framed.
void SetBorderless(Handle window, bool borderless);
// The size of the whole desktop.
void GetDesktopSize(int& width, int& height);
// The part of the screen that windows may cover: the screen without the
// desktop's panels and docks.
WindowRect GetWorkArea();

// Controls of a window or dialog.
void SetDlgItemText(Handle window, int id, const std::string& text);
// At most maxChars characters of the control's text (all when maxChars < 0).
std::string GetDlgItemText(Handle window, int id, int maxChars = -1);
void CheckDlgButton(Handle window, int id, bool checked);
bool IsDlgButtonChecked(Handle window, int id);
void EnableDlgItem(Handle window, int id, bool enabled);

// ---------------------------------------------------------------------------
// Menus from a table. An item with id 0 is a separator, or a sub-pop-up titled
// text when it has items of its own. "&" marks the mnemonic.
struct MenuItemSpec {
    int id = 0;
    std::string text;
    std::vector<MenuItemSpec> items;  // a sub-pop-up's items

    MenuItemSpec() = default;
    MenuItemSpec(int itemId, std::string itemText) : id(itemId), text(std::move(itemText)) {}
    MenuItemSpec(std::string title, std::vector<MenuItemSpec> subItems)
        : text(std::move(title)), items(std::move(subItems)) {}
};
struct MenuPopupSpec {
    std::string title;
    std::vector<MenuItemSpec> items;
};
Handle CreateMenuFromTable(const std::vector<MenuPopupSpec>& popups);
// Attaches a menu to a window (it then sends WM_COMMAND with the item's id).
void SetMenu(Handle window, Handle menu);
void DrawMenuBar(Handle window);
bool IsMenuItemChecked(Handle menu, int id);
// The text of a menu item ("" when there is none).
std::string GetMenuItemText(Handle menu, int id);

// Accelerator keys: virtual keys without Shift, Ctrl or Alt, each giving a
// command id. Letters and digits of the main keyboard use their upper-case
// character codes ('A', '2').
constexpr int VK_RETURN = 0x0D;
constexpr int VK_ESCAPE = 0x1B;
constexpr int VK_F11 = 0x7A;
struct AcceleratorSpec {
    int key = 0;
    int command = 0;
};
// Keys pressed in the window become WM_COMMAND with the command id (high word 1).
void SetAccelerators(Handle window, const std::vector<AcceleratorSpec>& table);

// ---------------------------------------------------------------------------
// Timers: WM_TIMER with the timer id in wParam.
bool SetTimer(Handle window, int id, int milliseconds);
void KillTimer(Handle window, int id);

// The message loop: runs until PostQuitMessage and answers its code.
int RunMessageLoop();
void PostQuitMessage(int code);

// ---------------------------------------------------------------------------
// For tests: a message as if it came from the input queue at the given tick.
void PostInputMessage(Handle window, unsigned message, WParam wParam, LParam lParam, std::uint32_t time);
// Handles queued messages and events until none is left (tests only).
void ProcessPendingMessages();

}  // namespace corvell
