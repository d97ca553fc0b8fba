#pragma once
// The Windows API names the programs call: messages, virtual keys, handles and small services.
#include <cstdint>
#include <string>

using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned;
using WPARAM = std::uint32_t;
using LPARAM = std::intptr_t;  // wide enough for the text pointers of WM_SETTEXT, EM_REPLACESEL
using LRESULT = std::int32_t;
using BOOL = int;
using HDC = void*;

// A point and a rectangle in pixels, right and bottom exclusive.
struct TPoint {
  int x = 0, y = 0;
};
struct TRect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
};

// A window, as its handle reaches it: messages sent or posted to the handle go to its procedure.
class WindowObject {
 public:
  virtual LRESULT WindowProc(UINT msg, WPARAM w, LPARAM l) = 0;

 protected:
  ~WindowObject() = default;
};
using HWND = WindowObject*;

struct TMessage {
  UINT Msg;
  WPARAM WParam;
  LPARAM LParam;
  LRESULT Result;
};

inline constexpr DWORD MAKELONG(WORD lo, WORD hi) { return DWORD(lo) | (DWORD(hi) << 16); }
inline constexpr WORD LOWORD(DWORD v) { return WORD(v & 0xFFFF); }
inline constexpr WORD HIWORD(DWORD v) { return WORD(v >> 16); }

enum : UINT {
  WM_NULL = 0x0000, WM_SETTEXT = 0x000C, WM_GETTEXT = 0x000D, WM_GETTEXTLENGTH = 0x000E,
  WM_PAINT = 0x000F, WM_CLOSE = 0x0010, WM_KEYDOWN = 0x0100, WM_CHAR = 0x0102,
  WM_HSCROLL = 0x0114, WM_VSCROLL = 0x0115,
  WM_CUT = 0x0300, WM_COPY = 0x0301, WM_PASTE = 0x0302, WM_CLEAR = 0x0303, WM_UNDO = 0x0304,
  WM_USER = 0x0400,
  EM_GETSEL = WM_USER + 0, EM_SETSEL = WM_USER + 1, EM_SCROLLCARET = WM_USER + 49,
  EM_GETLINECOUNT = WM_USER + 10, EM_LINEINDEX = WM_USER + 11, EM_LINELENGTH = WM_USER + 17,
  EM_REPLACESEL = WM_USER + 18, EM_GETLINE = WM_USER + 20, EM_LIMITTEXT = WM_USER + 21,
  EM_CANUNDO = WM_USER + 22, EM_UNDO = WM_USER + 23, EM_LINEFROMCHAR = WM_USER + 25,
  EM_GETFIRSTVISIBLELINE = WM_USER + 30, EM_EMPTYUNDOBUFFER = WM_USER + 29,
  EM_LINESCROLL = WM_USER + 6, EM_GETMODIFY = WM_USER + 8, EM_SETMODIFY = WM_USER + 9,
};

// Scroll requests of WM_VSCROLL / WM_HSCROLL (wParam; the thumb position in the low word of lParam).
enum : WORD {
  SB_LINEUP = 0, SB_LINEDOWN = 1, SB_PAGEUP = 2, SB_PAGEDOWN = 3, SB_THUMBPOSITION = 4,
  SB_THUMBTRACK = 5, SB_TOP = 6, SB_BOTTOM = 7, SB_ENDSCROLL = 8,
  SB_LINELEFT = 0, SB_LINERIGHT = 1, SB_PAGELEFT = 2, SB_PAGERIGHT = 3, SB_LEFT = 6, SB_RIGHT = 7,
};

// Virtual keys.
enum : WORD {
  VK_LBUTTON = 0x01, VK_BACK = 0x08, VK_TAB = 0x09, VK_RETURN = 0x0D, VK_SHIFT = 0x10,
  VK_CONTROL = 0x11, VK_MENU = 0x12, VK_ESCAPE = 0x1B, VK_SPACE = 0x20, VK_PRIOR = 0x21,
  VK_NEXT = 0x22, VK_END = 0x23, VK_HOME = 0x24, VK_LEFT = 0x25, VK_UP = 0x26, VK_RIGHT = 0x27,
  VK_DOWN = 0x28, VK_INSERT = 0x2D, VK_DELETE = 0x2E, VK_F1 = 0x70, VK_F2 = 0x71, VK_F3 = 0x72,
  VK_F4 = 0x73, VK_F5 = 0x74, VK_F10 = 0x79, VK_F12 = 0x7B,
};

// Message boxes and dialog results.
enum : int { IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7 };

LRESULT SendMessage(HWND wnd, UINT msg, WPARAM w, LPARAM l);
// Delivered by the message loop after the message being handled now.
BOOL PostMessage(HWND wnd, UINT msg, WPARAM w, LPARAM l);

// Milliseconds since the platform started (32-bit, wraps like Windows' counter); the platform's
// clock (platform/win/clock.h) answers.
DWORD GetTickCount();
// Waits ms milliseconds without handling any message.
void Sleep(DWORD ms);
// (a * b) / c rounded to the nearest integer, halves away from zero; -1 when c is 0.
int MulDiv(int a, int b, int c);

// Windows version as Windows 3.1 reports it: 3.10 (low byte major, high byte minor).
DWORD GetVersion();
