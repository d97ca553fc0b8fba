/*
 * Small services behind the Windows API names: direct message delivery, rounded scaling and the
 * version number.
 */
#include "platform/win/windows.h"

#include <cstdint>
#include <cstdlib>

LRESULT SendMessage(HWND wnd, UINT msg, WPARAM w, LPARAM l) { return wnd ? wnd->WindowProc(msg, w, l) : 0; }

int MulDiv(int a, int b, int c) {
  if (c == 0) return -1;
  long long p = static_cast<long long>(a) * b;
  // Half the divisor is added to magnitudes: MulDiv(-7, 1, 2) gives -((7 + 1) / 2) = -4.
  long long half = std::llabs(c) / 2;
  long long r = (p >= 0) == (c > 0) ? (std::llabs(p) + half) / std::llabs(c) : -((std::llabs(p) + half) / std::llabs(c));
  if (r > INT32_MAX || r < INT32_MIN) return -1;  // Windows answers -1 for a result beyond 32 bits
  return static_cast<int>(r);
}


DWORD GetVersion() { return 0x0A03; }
