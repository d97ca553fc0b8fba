/*
 * Declares clipboard access as an object reached through Clipboard() and as Windows-style
 * functions; Open and Close do nothing, and SetTextBuf takes null as empty text.
 */
#pragma once
// The clipboard, text format.
#include <string>

#include "platform/win/windows.h"

enum : UINT { CF_TEXT = 1, CF_OEMTEXT = 7 };

class TClipboard {
 public:
  std::string AsText() const;
  void SetAsText(const std::string& text);
  void SetTextBuf(const char* text) { SetAsText(text ? text : ""); }
  bool HasFormat(UINT format) const;
  void Clear();
  void Open() {}
  void Close() {}
};

TClipboard* Clipboard();

BOOL OpenClipboard(HWND owner);
BOOL EmptyClipboard();
BOOL CloseClipboard();
BOOL IsClipboardFormatAvailable(UINT format);
