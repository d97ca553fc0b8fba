// The DOS box's command lines: whatever the folders, the program's name and the typed parameters
// hold, DOSBox is either refused with a reason or given commands of a fixed shape, in which no
// host name appears and only the typed parameters follow the program, on one line.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "fuzz/support.h"
#include "platform/win/dosbox.h"

namespace {

// A DOS name of up to 8 characters, with a dot and up to 3 more if present: AUTOEXEC.BAT fits, a
// name of nine letters does not. Blanks, quotes and % are left out on purpose of the pattern, so a
// command containing them in a name fails the match.
const std::string kPlain = "[A-Za-z0-9!#$&'()@^_`{}~-]{1,8}(\\.[A-Za-z0-9!#$&'()@^_`{}~-]{0,3})?";

std::string HostPath(FuzzedDataProvider& in) {
  std::string path;
  for (int n = in.ConsumeIntegralInRange(0, 3); n > 0; --n) {
    std::string part = in.ConsumeRandomLengthString(12);
    // Such a part is dropped and the rest kept: "a", "b/c" and "d" give /a/d. With no part left
    // the path is the root.
    if (part.empty() || part.find('/') != std::string::npos || part.find('\0') != std::string::npos) continue;
    path += "/" + part;
  }
  return path.empty() ? "/" : path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  DosProgram kind = in.PickValueInArray({DosProgram::Batch, DosProgram::Program, DosProgram::Prompt});
  std::map<char, std::string> roots;
  std::set<std::string> folders;
  for (int n = in.ConsumeIntegralInRange(0, 4); n > 0; --n) {
    char letter = char('A' + in.ConsumeIntegralInRange(0, 25));
    roots[letter] = HostPath(in);
    folders.insert(roots[letter]);
  }
  std::string work = HostPath(in);
  std::string programDir = HostPath(in);
  std::string name = in.ConsumeRandomLengthString(16);
  std::string params = in.ConsumeRandomLengthString(80);
  // The length 2 makes the NUL part of the searched set; without it the string would end at the
  // slash. A slash in the name would also move the program out of programDir.
  if (name.find_first_of(std::string("/\0", 2)) != std::string::npos) return 0;
  folders.insert(work);
  folders.insert(programDir);
  // The root already ends in a slash, so it is left out: "/" and A.BAT give /A.BAT, not //A.BAT.
  std::string program = kind == DosProgram::Prompt ? "" : (programDir == "/" ? "" : programDir) + "/" + name;

  DosBoxStart start = PlanDosBox(kind, roots, "/conf", program, params, work);
  if (!start.refusal.empty()) {
    if (!start.args.empty()) Broken("a refused start still has arguments");
    return 0;
  }
  if (start.args.size() < 2 || start.args[0] != "-conf" || start.args[1] != "/conf") Broken("no configuration");
  // Z is not accepted, as DOSBox keeps that drive for itself.
  std::regex mount("mount [A-Y] (drive-[a-z]|dir-[0-9a-f]{16})");
  std::regex drive("[A-Y]:");
  std::regex cd("cd (\\\\" + kPlain + ")+");
  std::regex run("(call )?([A-Y]:(\\\\" + kPlain + ")*\\\\)?" + kPlain);
  std::string typed = DosBoxParameters(params);
  std::set<char> mounted;
  std::set<std::string> linkNames;
  // The link names are gathered first, because each mount below is checked against them.
  for (const auto& [link, target] : start.links) {
    if (!linkNames.insert(link).second) Broken("the link " + link + " is made twice");
    if (!folders.count(target)) Broken("a link leads to a folder nobody named: " + target);
  }
  // After the configuration come pairs of -c and one command, hence the start at 2 and the step of
  // 2.
  for (std::size_t i = 2; i < start.args.size(); i += 2) {
    if (start.args[i] != "-c" || i + 1 >= start.args.size()) Broken("arguments out of step");
    const std::string& c = start.args[i + 1];
    if (c.find_first_of("\r\n") != std::string::npos) Broken("a command holds a line break: " + c);
    if (std::regex_match(c, mount)) {
      // In "mount C drive-c" the letter is at index 6 and the link name starts at 8.
      if (!mounted.insert(c[6]).second) Broken("drive " + std::string(1, c[6]) + " is mounted twice");
      if (!linkNames.count(c.substr(8))) Broken("a mount names no link: " + c);
      continue;
    }
    if (std::regex_match(c, drive) || std::regex_match(c, cd) || c == "cls" || c == "exit") continue;
    // The program's line: a DOS name, then the parameters as typed.
    std::string head = typed.empty() ? c : c.size() > typed.size() ? c.substr(0, c.size() - typed.size() - 1) : "";
    // With "/S" typed, "call A.BAT /S" has 13 characters, and 13 - 2 - 1 leaves the head "call
    // A.BAT". A line too short to hold the parameters gets an empty head, which the pattern
    // refuses.
    if (kind == DosProgram::Prompt || !std::regex_match(head, run) ||
        (!typed.empty() && c.compare(head.size(), std::string::npos, " " + typed) != 0))
      Broken("a command of no known shape: " + c);
  }
  auto count = [](const std::string& s) { return std::count(s.begin(), s.end(), '%'); };
  // DOSBox runs -c commands from its start-up batch file, where %% stands for one %: "50%" has to
  // become "50%%".
  if (count(typed) != 2 * count(params)) Broken("a % of the parameters is not doubled");
  return 0;
}
