#pragma once
// The DOS box: DOSBox with the platform's drives mounted, for batch files, DOS programs and the
// MS-DOS prompt. WIN.INI [DOSBox] Command= names the program that starts it (default "dosbox");
// the platform appends its own arguments (-conf, then one -c per command).
#include <string>
#include <vector>

#include "platform/win/shell.h"

enum class DosProgram { Batch, Program, Prompt };

// The arguments given after Command=: the configuration, the mounts, the change to hostWorkDir
// (the current directory when empty) and the run of hostProgram with params (a batch file through
// "call", then "exit"), or nothing more for a prompt. DOSBox keeps Z: for itself, so the drive Z:
// appears under the last free letter before it; a folder whose names are not all 8.3 names is
// mounted as a drive of its own.
std::vector<std::string> DosBoxArguments(DosProgram kind, const std::string& hostProgram, const std::string& params,
                                         const std::string& hostWorkDir);
// Starts the DOS box; SE_ERR_NOASSOC when its program cannot be found.
HINSTANCE StartDosBox(DosProgram kind, const std::string& hostProgram, const std::string& params,
                      const std::string& hostWorkDir, int showCmd);
