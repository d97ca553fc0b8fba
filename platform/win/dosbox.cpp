/*
 * Starts DOS programs, batch files and the prompt inside DOSBox. StartDosBox finds the DOSBox
 * program, has DosBoxArguments gather drives, real paths and the configuration file, and passes
 * them to PlanDosBox, which works out the command lines. Mounts collects drive letters, mount
 * commands and the links they refer to during that planning. The links are made on disk only after
 * the plan was accepted, and the process then starts in the folder that holds them.
 */
#include "platform/win/dosbox.h"
#include "platform/win/shell.h"

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <map>

#include "platform/win/drives.h"
#include "platform/win/profile.h"
#include "platform/win/text.h"

namespace {

const char kConf[] =
    "[sdl]\r\n"
    "fullscreen=false\r\n"
    "output=surface\r\n"
    "\r\n"
    "[dosbox]\r\n"
    "machine=svga_s3\r\n"
    "memsize=16\r\n"
    "\r\n"
    "[cpu]\r\n"
    "core=auto\r\n"
    "cycles=auto\r\n"
    "\r\n"
    "[dos]\r\n"
    "keyboardlayout=auto\r\n"
    "\r\n"
    "[autoexec]\r\n";

// Falls back to "/" so that the caller has a folder to mount even when the current one cannot be
// read.
std::string HostCurrentDir() {
  char buf[PATH_MAX];
  return getcwd(buf, sizeof buf) ? std::string(buf) : std::string("/");
}

// The default text is written only when the file is absent, so a user's edits stay. The result is
// empty when the DOS path has no host form.
std::string ConfigFile() {
  std::string host = DosToHost(GetWindowsDirectory() + "\\DOSBOX.CONF");
  struct stat st;
  if (!host.empty() && stat(host.c_str(), &st) != 0) WriteFileReplacing(host, kConf);
  return host;
}

// A name DOS reads as it stands inside a command: an 8.3 name of letters, digits and the marks
// DOS allows, without '%', which DOSBox would take for a variable.
bool IsPlainChar(char c) {
  unsigned char u = static_cast<unsigned char>(c);
  return u < 128 && (std::isalnum(u) || std::string("!#$&'()-@^_`{}~").find(c) != std::string::npos);
}

// "SETUP.EXE" passes; ".profile" fails for its empty base, "a.b.c" for its second dot and
// "longfilename" for its length. Lower case is accepted.
bool IsPlainName(const std::string& name) {
  std::size_t dot = name.find('.');
  std::string base = name.substr(0, dot);
  std::string ext = dot == std::string::npos ? "" : name.substr(dot + 1);
  if (base.empty() || base.size() > 8 || ext.size() > 3 || ext.find('.') != std::string::npos) return false;
  for (char c : base + ext)
    if (!IsPlainChar(c)) return false;
  return true;
}

// The added slash flushes the last part; empty parts from leading or doubled slashes are dropped.
std::vector<std::string> HostComponents(const std::string& rest) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : rest + "/") {
    if (c == '/') {
      if (!part.empty()) parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  return parts;
}

// A stable made-up name for the link to a folder.
std::string LinkName(const std::string& hostDir) { return "dir-" + HashHex(hostDir); }

// The mounts of one start: the platform's drives under DOSBox's letters, and folders that need a
// drive of their own.
class Mounts {
 public:
  // Each drive keeps its letter except Z. With drives C and Z, C stays C and Z appears as Y. A
  // drive for which no letter is left is skipped and gets no entry in letters_, so Folder passes
  // it over.
  explicit Mounts(const std::map<char, std::string>& roots) : roots_(roots) {
    for (auto& [letter, root] : roots_) {
      char box = letter == 'Z' ? FreeLetter() : letter;
      if (!box) continue;
      letters_[letter] = box;
      used_[box] = true;
      Mount(box, "drive-" + std::string(1, char(std::tolower(letter))), root);
    }
  }

  // The DOSBox form of a host folder ("C:\QUINVEL"), mounting it as a drive when it must; "" when
  // no letter is left.
  std::string Folder(const std::string& hostDir) {
    char best = 0;
    // The drive with the longest root wins, so a folder inside C's root is named through C even
    // when a drive rooted at "/" holds it as well.
    for (auto& [letter, root] : roots_)
      if (letters_.count(letter) && UnderRoot(hostDir, root) && (!best || root.size() > roots_[best].size())) best = letter;
    if (best) {
      std::string root = roots_[best];
      std::vector<std::string> parts = HostComponents(hostDir.substr(root == "/" ? 0 : root.size()));
      bool plain = true;
      // One name DOS could not read spoils the whole path, and the folder then gets a drive of its
      // own.
      for (const std::string& p : parts) plain = plain && IsPlainName(p);
      if (plain) {
        std::string out(1, letters_[best]);
        out += ":";
        for (const std::string& p : parts) out += "\\" + p;
        return out;
      }
    }
    // A folder asked for twice, say as working directory and as program folder, keeps its letter
    // and is mounted once.
    auto known = own_.find(hostDir);
    if (known != own_.end()) return std::string(1, known->second) + ":";
    // With C and Z as the platform's drives, Y is taken by Z, so the first folder mounted here
    // becomes X:.
    char box = FreeLetter();
    if (!box) return "";
    used_[box] = true;
    own_[hostDir] = box;
    Mount(box, LinkName(hostDir), hostDir);
    return std::string(1, box) + ":";
  }

  const std::vector<std::string>& Commands() const { return commands_; }
  const std::vector<std::pair<std::string, std::string>>& Links() const { return links_; }

 private:
  // Only records the link and the command; MakeLinks creates the one, and DOSBox carries out the
  // other. The command names the link and never the host folder.
  void Mount(char box, const std::string& link, const std::string& target) {
    links_.emplace_back(link, target);
    commands_.push_back("mount " + std::string(1, box) + " " + link);
  }

  char FreeLetter() {
    // roots_ is checked as well as used_, because the constructor may ask for a letter before all
    // drives are entered in used_.
    for (char l = 'Y'; l >= 'D'; --l)
      if (!roots_.count(l) && !used_[l]) return l;
    return 0;
  }

  std::map<char, std::string> roots_;
  std::map<char, char> letters_;
  std::map<char, bool> used_;
  std::map<std::string, char> own_;
  std::vector<std::string> commands_;
  std::vector<std::pair<std::string, std::string>> links_;
};

std::string DirOf(const std::string& host) {
  std::size_t slash = host.find_last_of('/');
  return slash == 0 || slash == std::string::npos ? "/" : host.substr(0, slash);
}

// A path that cannot be resolved is kept as given.
std::string Real(const std::string& host) {
  char buf[PATH_MAX];
  return realpath(host.c_str(), buf) ? std::string(buf) : host;
}

// Accepts three spellings of the configured command: an absolute host path, a DOS path, or a bare
// name to be looked up. The first two must be executable, and "" means not found.
std::string BoxProgram(const std::string& name) {
  if (name.empty()) return "";
  if (name[0] == '/') return access(name.c_str(), X_OK) == 0 ? name : "";
  if (name.find('\\') != std::string::npos || (name.size() >= 2 && name[1] == ':')) {
    std::string host = DosToHost(name);
    return !host.empty() && access(host.c_str(), X_OK) == 0 ? host : "";
  }
  return HostOnPath(AnsiToUtf8(name));
}

std::string Quoted(const std::string& hostPath) { return "\"" + Utf8ToAnsi(hostPath) + "\""; }

std::string NoLetterFor(const std::string& hostDir) {
  return ansi("Für den Ordner ") + Quoted(hostDir) + ansi(" ist in der DOS-Box kein Laufwerksbuchstabe mehr frei.");
}

// Makes the link name -> target in the box folder, replacing one that leads elsewhere; a new link
// is made beside it and renamed into place, so a box starting meanwhile never finds it missing.
bool MakeLink(const std::string& folder, const std::string& name, const std::string& target) {
  std::string path = folder + "/" + name;
  char buf[PATH_MAX];
  ssize_t n = readlink(path.c_str(), buf, sizeof buf - 1);
  // readlink adds no terminating zero, so the length it returns bounds the string. A link that is
  // already right is left untouched.
  if (n >= 0 && std::string(buf, std::size_t(n)) == target) return true;
  std::string temp = path + "." + std::to_string(getpid()) + ".new";
  // Removes a leftover of the same name, which would make symlink fail.
  unlink(temp.c_str());
  return symlink(target.c_str(), temp.c_str()) == 0 && rename(temp.c_str(), path.c_str()) == 0;
}

// The box folder with every link of the start; the reason when it cannot be made.
std::string MakeLinks(const std::vector<std::pair<std::string, std::string>>& links) {
  std::string folder = DosBoxFolder();
  struct stat st;
  // The result of mkdir is not looked at here: without the folder the first MakeLink fails and
  // gives the reason.
  if (stat(folder.c_str(), &st) != 0) mkdir(folder.c_str(), 0777);
  for (const auto& [name, target] : links)
    if (!MakeLink(folder, name, target))
      return ansi("Der Ordner ") + Quoted(folder) + ansi(" für die DOS-Box kann nicht angelegt werden.");
  return "";
}

}  // namespace

std::string DosBoxParameters(const std::string& params) {
  std::string out;
  for (char c : params) {
    if (c == '%') out += "%%";
    else out += c == '\r' || c == '\n' ? ' ' : c;
  }
  return out;
}

DosBoxStart PlanDosBox(DosProgram kind, const std::map<char, std::string>& driveRoots, const std::string& confFile,
                       const std::string& hostProgram, const std::string& params, const std::string& hostWorkDir) {
  DosBoxStart start;
  Mounts mounts(driveRoots);
  // The working directory is placed first, so it gets the first free letter if it needs its own
  // drive.
  std::string work = mounts.Folder(hostWorkDir);
  if (work.empty()) {
    start.refusal = NoLetterFor(hostWorkDir);
    return start;
  }
  std::string run;
  if (kind != DosProgram::Prompt) {
    std::string name = hostProgram.substr(hostProgram.find_last_of('/') + 1);
    if (!IsPlainName(name)) {
      start.refusal = ansi("Der Name ") + Quoted(name) + ansi(" läßt sich unter MS-DOS nicht ausdrücken.");
      return start;
    }
    std::string programDir = DirOf(hostProgram);
    // Empty when the program lies in the working directory; its bare name is then enough, since
    // the box changes there first.
    std::string where = programDir == hostWorkDir ? "" : mounts.Folder(programDir);
    if (programDir != hostWorkDir && where.empty()) {
      start.refusal = NoLetterFor(programDir);
      return start;
    }
    run = (where.empty() ? "" : where + "\\") + name;
    // Without "call", DOS would not return from the batch file to the "exit" line that follows.
    if (kind == DosProgram::Batch) run = "call " + run;
    std::string p = DosBoxParameters(params);
    if (!p.empty()) run += " " + p;
  }
  start.args = {"-conf", confFile};
  for (const std::string& m : mounts.Commands()) start.args.insert(start.args.end(), {"-c", m});
  // The mounts must come before this drive change. For "C:\QUINVEL" the commands are "C:" and then
  // "cd \QUINVEL"; a bare "C:" needs no cd.
  start.args.insert(start.args.end(), {"-c", work.substr(0, 2)});
  if (work.size() > 2) start.args.insert(start.args.end(), {"-c", "cd " + work.substr(2)});
  start.args.insert(start.args.end(), {"-c", "cls"});
  // The prompt gets neither a program nor an "exit", so its box stays open.
  if (kind != DosProgram::Prompt) start.args.insert(start.args.end(), {"-c", run, "-c", "exit"});
  start.links = mounts.Links();
  return start;
}

DosBoxStart DosBoxArguments(DosProgram kind, const std::string& hostProgram, const std::string& params,
                            const std::string& hostWorkDir) {
  std::map<char, std::string> roots = DriveRoots();
  // Resolved because Mounts compares paths as text with the drive roots, which are real paths too.
  std::string workDir = Real(hostWorkDir.empty() ? HostCurrentDir() : hostWorkDir);
  // Only the folder is resolved; the file name stays as given, so a program reached through a link
  // keeps its own name.
  std::string program = hostProgram.empty() ? "" : Real(DirOf(hostProgram)) + "/" +
                                                       hostProgram.substr(hostProgram.find_last_of('/') + 1);
  return PlanDosBox(kind, roots, ConfigFile(), program, params, workDir);
}

std::string DosBoxFolder() { return KodraneRoot() + "/dosbox"; }

HINSTANCE StartDosBox(DosProgram kind, const std::string& hostProgram, const std::string& params,
                      const std::string& hostWorkDir, int showCmd) {
  std::string setting = GetProfileString("DOSBox", "Command", "dosbox", 1024);
  std::vector<std::string> command = SplitParameters(setting);
  std::string program = command.empty() ? "" : BoxProgram(command[0]);
  if (program.empty()) {
    SetShellErrorReason(ansi("Die DOS-Box fehlt: Das Programm ") +
                        Quoted(AnsiToUtf8(command.empty() ? setting : command[0])) +
                        ansi(" wurde nicht gefunden. Bitte installieren Sie DOSBox (oder tragen Sie in WIN.INI im "
                             "Abschnitt [DOSBox] unter Command= das Programm ein, das die DOS-Box startet)."));
    return SE_ERR_NOASSOC;
  }
  DosBoxStart start = DosBoxArguments(kind, hostProgram, params, hostWorkDir);
  // Checked before MakeLinks, so a refused start leaves nothing new on disk.
  if (!start.refusal.empty()) {
    SetShellErrorReason(start.refusal);
    return SE_ERR_FNF;
  }
  std::string failed = MakeLinks(start.links);
  if (!failed.empty()) {
    SetShellErrorReason(failed);
    return SE_ERR_ACCESSDENIED;
  }
  std::vector<std::string> argv{program};
  // The user's own arguments from the setting come before the ones the platform adds.
  for (std::size_t i = 1; i < command.size(); ++i) argv.push_back(AnsiToUtf8(command[i]));
  argv.insert(argv.end(), start.args.begin(), start.args.end());
  // The box folder is the working directory because the mount commands name their links relative
  // to it.
  return LaunchProcess({argv, DosBoxFolder(), showCmd, std::nullopt});
}
