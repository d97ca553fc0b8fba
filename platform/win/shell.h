#pragma once
// ShellExecute: starting programs and documents the way the Windows shell does, on Linux.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/win/windows.h"

using HINSTANCE = UINT;

// Show commands.
enum : int {
  SW_HIDE = 0, SW_SHOWNORMAL = 1, SW_NORMAL = 1, SW_SHOWMINIMIZED = 2, SW_SHOWMAXIMIZED = 3,
  SW_MAXIMIZE = 3, SW_SHOWNOACTIVATE = 4, SW_SHOW = 5, SW_MINIMIZE = 6, SW_SHOWMINNOACTIVE = 7,
  SW_SHOWNA = 8, SW_RESTORE = 9,
};

// ShellExecute's results of 32 and below.
enum : HINSTANCE {
  SE_ERR_OOM = 0, SE_ERR_FNF = 2, SE_ERR_PNF = 3, SE_ERR_ACCESSDENIED = 5, SE_ERR_NOMEM = 8,
  SE_ERR_BADFORMAT = 11, SE_ERR_NOASSOC = 31,
};

// Opens file (a DOS path; a bare name is looked for in dir, the program's directory, the Windows
// directory, the system directory, then along PATH, with ".EXE" assumed without an extension).
// A host executable (ELF or "#!" script with its run bit) is started detached with params split
// into arguments at blanks ("..." keeps blanks); DOS programs (.bat, .pif, .com/.exe holding DOS
// code) go to the DOS box; other files open by WIN.INI [extensions], else by xdg-open.
// operation nullptr or "open". Returns a value above 32 when started, else the error code.
HINSTANCE ShellExecute(HWND parent, const char* operation, const std::string& file, const std::string& params,
                       const std::string& dir, int showCmd);

// How a program started by ShellExecute ended: its exit code and the start of what it wrote to
// its error output (Windows-1252).
struct ProgramEnd {
  int exitCode = 0;
  std::string errorOutput;
};
// Waits up to timeoutMs for the program of a ShellExecute result to end, as a Windows program
// waits on the instance it started; true with *end once it has ended, false while it still runs or
// for an instance the platform does not know (an end is told once).
bool WaitForProgramEnd(HINSTANCE instance, int timeoutMs, ProgramEnd* end);

// Why the last ShellExecute failed where its code cannot say it (the DOS box is missing, a name
// cannot be given to DOS, ...): a German text (Windows-1252); "" when it started or its code says
// all. The platform's parts behind ShellExecute set it.
std::string ShellErrorReason();
void SetShellErrorReason(const std::string& reason);

// What the platform asks the system to start: a host program with its arguments (UTF-8), its
// working directory and the show command (given to the child as KODRANE_CMDSHOW). A program
// started by ShellExecute also gets the parameter text whole as KODRANE_CMDLINE (UTF-8), the
// command line a Windows program is given.
struct ProcessRequest {
  std::vector<std::string> argv;
  std::string workDir;
  int showCmd = SW_SHOW;
  std::optional<std::string> commandLine;
};
// Starts the process detached; returns a value above 32 when it runs, else an error code.
using ProcessLauncher = std::function<HINSTANCE(const ProcessRequest& request)>;
HINSTANCE LaunchProcess(const ProcessRequest& request);
// Replaces the launcher behind every start (nullptr puts the real one back).
void SetProcessLauncher(ProcessLauncher launcher);

// The parameter text split as the platform splits it for host programs.
std::vector<std::string> SplitParameters(const std::string& params);
// The host file a DOS program name stands for, by the shell's search rules; "" when not found.
std::string FindProgram(const std::string& file, const std::string& dosDir);

// Puts what a Windows installation brings into the Windows directory when it is missing:
// WINHELP.EXE (the platform's help viewer), WINFILE.EXE and DOSPRMPT.PIF.
void EnsureWindowsPrograms();
// The host file of the help viewer that WINHELP.EXE stands for; "" when none is built or shipped.
std::string FindHelpViewer();

// The host folders of the PATH variable, in their order.
std::vector<std::string> PathDirectories();
// The executable host file of that name in a folder of PATH, or "".
std::string HostOnPath(const std::string& hostName);
