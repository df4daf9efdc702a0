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

// Device contexts of a window and pixels.
Handle GetDC(Handle window);
void ReleaseDC(Handle window, Handle dc);
// The colour of a pixel as 0x00BBGGRR; 0xFFFFFFFF outside the surface.
std::uint32_t GetPixel(Handle dc, int x, int y);

}  // namespace corvell
