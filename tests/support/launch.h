#pragma once
// What the tests of starting programs share: a recorder in place of the process launcher, a
// recording DOS-box stand-in script, and waiting for files that started programs write.
#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/win/shell.h"

namespace launch {
// Every start goes to calls instead of the system while the recorder lives.
struct RecordingLauncher {
  RecordingLauncher();
  ~RecordingLauncher();
  std::vector<ProcessRequest> calls;
  HINSTANCE result = 33;
};

// Writes an executable shell script (host path) with this body after "#!/bin/sh".
void WriteScript(const std::string& hostPath, const std::string& body);
// Makes WIN.INI [DOSBox] Command= a script that writes its working directory and then each of
// its arguments, one a line, to recordFile. Returns the script's host path.
std::string UseRecordingDosBox(const std::string& recordFile);
// The help file the programs are shipped with (host path).
std::string MorvaHlp();
// Copies a file of the installation medium to targetHost with these rights; false when the
// medium's file cannot be read or is empty.
bool CopyFromMedium(const std::string& name, const std::string& targetHost, mode_t mode);
// Waits up to ms for the file to exist (and, for recordings, to be complete).
bool WaitForFile(const std::string& hostPath, int ms = 15000);
std::vector<std::string> ReadLines(const std::string& hostPath);
// The argument after "-c" that starts with prefix, "" when none does.
std::string BoxCommand(const std::vector<std::string>& args, const std::string& prefix);
}  // namespace launch
