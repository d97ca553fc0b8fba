#pragma once
// Device contexts and the window services that drawing straight onto the screen needs.
#include "platform/win/windows.h"

using COLORREF = DWORD;
inline constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

// CreateDC("DISPLAY", ...) gives a context of the whole screen: what is drawn on it shows above
// every window and stays until the windows beneath repaint over it (or InvalidateRect of the null
// window). Other drivers are not known: 0.
HDC CreateDC(const char* driver, const char* device, const char* output, const void* initData);
BOOL DeleteDC(HDC dc);
// The client area of a window, drawn on outside its paint; drawing shows at once and stays until
// the window repaints. Nothing shows while the window is hidden. The null window: the display.
HDC GetDC(HWND wnd);
int ReleaseDC(HWND wnd, HDC dc);
// The colour shown at (x, y); CLR_INVALID where the context shows nothing of its own.
COLORREF GetPixel(HDC dc, int x, int y);

// Null wnd: every window, and the screen's own pictures go.
BOOL InvalidateRect(HWND wnd, const TRect* rect, BOOL erase);
HWND GetActiveWindow();
enum : UINT { GW_HWNDFIRST = 0, GW_HWNDLAST = 1, GW_HWNDNEXT = 2, GW_HWNDPREV = 3 };
// The program's top-level windows, shown or hidden, in a fixed order of the platform's (the window
// system keeps the stacking to itself).
HWND GetNextWindow(HWND wnd, UINT cmd);
BOOL IsWindowVisible(HWND wnd);

enum : int { SM_CXSCREEN = 0, SM_CYSCREEN = 1 };
int GetSystemMetrics(int index);
// Test seam: a screen of this size for the display context and the metrics (0, 0: the real one).
void SetDisplaySize(int width, int height);
