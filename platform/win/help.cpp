#include "platform/win/help.h"

#include <utility>

namespace {
WinHelpHandler& Handler() {
  static WinHelpHandler handler;
  return handler;
}
}  // namespace

// The real viewer is started by the shell layer; until one is set up nothing is shown.
BOOL WinHelp(HWND wnd, const std::string& helpFile, UINT command, long data) {
  if (Handler()) return Handler()(wnd, helpFile, command, data);
  return 0;
}

void SetWinHelpHandler(WinHelpHandler handler) { Handler() = std::move(handler); }
