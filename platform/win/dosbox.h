#pragma once
// The DOS box: DOSBox with the platform's drives mounted, for batch files, DOS programs and the
// MS-DOS prompt. WIN.INI [DOSBox] Command= names the program that starts it (default "dosbox");
// the platform appends its own arguments (-conf, then one -c per command).
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/win/shell.h"

enum class DosProgram { Batch, Program, Prompt };

// One start of the DOS box. DOSBox reads each -c command as a line of a batch file, so no host
// name ever goes into one: every folder is mounted through a link of a made-up name in the box
// folder, which is DOSBox's current directory, and only plain 8.3 names of DOS's own characters
// are written into a command.
struct DosBoxStart {
  std::vector<std::string> args;                            // after Command=
  std::vector<std::pair<std::string, std::string>> links;   // in the box folder: name -> host folder
  std::string refusal;  // why the start cannot be given to DOS (German, Windows-1252); "" when it can
};

// The start worked out from plain inputs: the drives (letter -> host folder, real paths), the
// configuration file, the program (a real host path; empty for the prompt), the typed parameters
// and the working directory (a real host path). DOSBox keeps Z: for itself, so the drive Z:
// appears under the last free letter before it; a folder that is not a path of plain names on a
// drive is mounted as a drive of its own, from the last free letter downwards.
DosBoxStart PlanDosBox(DosProgram kind, const std::map<char, std::string>& driveRoots, const std::string& confFile,
                       const std::string& hostProgram, const std::string& params, const std::string& hostWorkDir);
// The parameter text as DOSBox must be given it to hand the program what was typed: line breaks
// become blanks, and '%' is doubled, since DOSBox expands variables in its commands where MS-DOS
// leaves a typed command line alone.
std::string DosBoxParameters(const std::string& params);

// PlanDosBox with the platform's drives and C:\WINDOWS\DOSBOX.CONF (written on first use);
// hostWorkDir empty means the current directory.
DosBoxStart DosBoxArguments(DosProgram kind, const std::string& hostProgram, const std::string& params,
                            const std::string& hostWorkDir);
// Where the links of the mounts lie and DOSBox starts: KodraneRoot()/dosbox.
std::string DosBoxFolder();
// Starts the DOS box; SE_ERR_NOASSOC when its program cannot be found, SE_ERR_FNF when a name
// cannot be given to DOS, SE_ERR_ACCESSDENIED when the box folder cannot be made; each with its
// reason in ShellErrorReason().
HINSTANCE StartDosBox(DosProgram kind, const std::string& hostProgram, const std::string& params,
                      const std::string& hostWorkDir, int showCmd);
