// Headless stand-ins for the platform services, for binaries without a window.
#include "platform/api.h"

namespace corvell {

Handle GetDC(Handle) { return 0; }
void ReleaseDC(Handle, Handle) {}
std::uint32_t GetPixel(Handle, int, int) { return 0xFFFFFFFFu; }

}  // namespace corvell
