#pragma once
// WinHelp: the help viewer, reached through one entry point that tests can replace.
#include <functional>
#include <string>
#include <vector>

#include "platform/win/windows.h"

// The kind of a help call, as WinHelp knows them.
enum : UINT {
  HELP_CONTEXT = 1, HELP_QUIT = 2, HELP_INDEX = 3, HELP_CONTENTS = 3, HELP_HELPONHELP = 4,
  HELP_SETINDEX = 5, HELP_SETCONTENTS = 5, HELP_CONTEXTPOPUP = 8, HELP_FORCEFILE = 9,
  HELP_KEY = 0x101, HELP_COMMAND = 0x102, HELP_PARTIALKEY = 0x105, HELP_MULTIKEY = 0x201,
};

using WinHelpHandler = std::function<BOOL(HWND wnd, const std::string& helpFile, UINT command, long data)>;

// Shows help: HELP_CONTEXT with a context number, HELP_CONTENTS, HELP_KEY with a keyword
// (data points to a zero-terminated text), HELP_PARTIALKEY, HELP_HELPONHELP, HELP_QUIT.
// The viewer (WINHELP.EXE of the Windows directory) is started once and then reused.
BOOL WinHelp(HWND wnd, const std::string& helpFile, UINT command, long data);
// Replaces the viewer behind WinHelp (nullptr puts the real one back).
void SetWinHelpHandler(WinHelpHandler handler);

// The viewer's command line for a help call (UTF-8, options before the file, as WINHELP.EXE takes
// them: "-n 3 file", "-k word file", "-h", "file"); false for a command it does not carry out.
bool WinHelpArguments(const std::string& helpFile, UINT command, long data, std::vector<std::string>* args);
// The viewer's command line as a Windows program gets it, one text: options first ("-n 3",
// "-k word" or -k "two words", "-i id", "-h"), then the file, which is the whole rest of the line
// (blanks and quotes inside it kept; one pair of quotes around it removed).
std::vector<std::string> ParseWinHelpCommandLine(const std::string& line);

// A request to the running viewer: the number of arguments, then each argument, every field ended
// by '\0'. At most kMaxHelpRequestArgs arguments and kMaxHelpRequestBytes bytes.
enum : std::size_t { kMaxHelpRequestArgs = 64, kMaxHelpRequestBytes = 65536 };
std::string HelpRequest(const std::vector<std::string>& args);
enum class HelpRequestState { Incomplete, Complete, Malformed };
// Reads the request at the start of bytes (what has arrived so far). Complete: *args holds it.
// Incomplete: more bytes may complete it. Malformed: no number of arguments, a count beyond the
// limit, or more bytes than a request may have.
HelpRequestState ParseHelpRequest(const std::string& bytes, std::vector<std::string>* args);

// Where the running viewer of this display takes requests: a local socket under KodraneRoot().
std::string HelpViewerSocket();
// Hands args to the running viewer; its answer (the id of the topic it shows) goes to *shown.
// False when no viewer answers.
bool SendToHelpViewer(const std::vector<std::string>& args, std::string* shown = nullptr);
