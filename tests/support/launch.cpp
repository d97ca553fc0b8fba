/*
 * Gives tests two ways to see how a program was started: a launcher callback that keeps each
 * request in memory, or a shell script that really runs and leaves its arguments in a file. For
 * the script, a test installs it, triggers the start, waits with WaitForFile and splits the
 * recording with ReadLines. BoxCommand searches an argument list for one command.
 */
#include "tests/support/launch.h"

#include <sys/stat.h>

#include <cstdlib>
#include <sstream>

#include "platform/win/profile.h"
#include "tests/support/gui.h"

namespace launch {

RecordingLauncher::RecordingLauncher() {
  // The callback captures this, so the destructor has to take it out before calls and result are
  // gone.
  SetProcessLauncher([this](const ProcessRequest& r) {
    calls.push_back(r);
    return result;
  });
}

RecordingLauncher::~RecordingLauncher() { SetProcessLauncher(nullptr); }

void WriteScript(const std::string& hostPath, const std::string& body) {
  gui::WriteFile(hostPath, "#!/bin/sh\n" + body);
  chmod(hostPath.c_str(), 0755);
}

std::string UseRecordingDosBox(const std::string& recordFile) {
  std::string script = gui::TestDir() + "/record-dosbox.sh";
  // The output goes to a .part file that mv then renames, because WaitForFile checks only that the
  // name exists and could otherwise return on a half-written recording.
  WriteScript(script, "{ pwd; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > '" + recordFile +
                          ".part' && mv '" + recordFile + ".part' '" + recordFile + "'\n");
  WriteProfileString("DOSBox", "Command", script.c_str());
  return script;
}

std::string MorvaHlp() {
  const char* src = getenv("KODRANE_SOURCE_DIR");
  return std::string(src ? src : ".") + "/data/morva.hlp";
}

bool CopyFromMedium(const std::string& name, const std::string& targetHost, mode_t mode) {
  const char* medium = getenv("KODRANE_MEDIUM_DIR");
  if (!medium) return false;
  std::string bytes = gui::ReadFile(std::string(medium) + "/" + name);
  if (bytes.empty()) return false;
  gui::WriteFile(targetHost, bytes);
  return chmod(targetHost.c_str(), mode) == 0;
}

bool WaitForFile(const std::string& hostPath, int ms) {
  return gui::PumpUntil([&] { return gui::FileExists(hostPath); }, ms);
}

std::vector<std::string> ReadLines(const std::string& hostPath) {
  std::istringstream in(gui::ReadFile(hostPath));
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

std::string BoxCommand(const std::vector<std::string>& args, const std::string& prefix) {
  // Written as i + 1 < size() because size() - 1 would wrap round for an empty list.
  for (std::size_t i = 0; i + 1 < args.size(); ++i)
    if (args[i] == "-c" && args[i + 1].compare(0, prefix.size(), prefix) == 0) return args[i + 1];
  return "";
}

}  // namespace launch
