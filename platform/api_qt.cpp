// Platform services over Qt. (Device contexts are built by the drawing layer.)
#include "platform/api.h"

namespace corvell {

Handle GetDC(Handle) { return 0; }
void ReleaseDC(Handle, Handle) {}
std::uint32_t GetPixel(Handle, int, int) { return 0xFFFFFFFFu; }

}  // namespace corvell
