#pragma once
// WinHelp: the help viewer, reached through one entry point that tests can replace.
#include <functional>
#include <string>

#include "platform/win/windows.h"

using WinHelpHandler = std::function<BOOL(HWND wnd, const std::string& helpFile, UINT command, long data)>;

// Shows help: HELP_CONTEXT with a context number, HELP_CONTENTS, HELP_KEY with a keyword
// (data points to a zero-terminated text), HELP_PARTIALKEY, HELP_HELPONHELP, HELP_QUIT.
BOOL WinHelp(HWND wnd, const std::string& helpFile, UINT command, long data);
// Replaces the viewer behind WinHelp (nullptr puts the real one back).
void SetWinHelpHandler(WinHelpHandler handler);
