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

std::string HostCurrentDir() {
  char buf[PATH_MAX];
  return getcwd(buf, sizeof buf) ? std::string(buf) : std::string("/");
}

std::string ConfigFile() {
  std::string host = DosToHost(GetWindowsDirectory() + "\\DOSBOX.CONF");
  struct stat st;
  if (!host.empty() && stat(host.c_str(), &st) != 0) WriteFileReplacing(host, kConf);
  return host;
}

bool Is83Char(char c) {
  unsigned char u = static_cast<unsigned char>(c);
  return std::isalnum(u) || std::string("!#$%&'()-@^_`{}~").find(c) != std::string::npos;
}

bool Is83Name(const std::string& name) {
  std::size_t dot = name.find('.');
  std::string base = name.substr(0, dot);
  std::string ext = dot == std::string::npos ? "" : name.substr(dot + 1);
  if (base.empty() || base.size() > 8 || ext.size() > 3 || ext.find('.') != std::string::npos) return false;
  for (char c : base + ext)
    if (!Is83Char(c)) return false;
  return true;
}

std::vector<std::string> Components(const std::string& dosRest) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : dosRest + "\\") {
    if (c == '\\') {
      if (!part.empty()) parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  return parts;
}

std::string Quoted(const std::string& hostPath) { return "\"" + hostPath + "\""; }

// The mounts of one start: the platform's drives under DOSBox's letters, and folders that need a
// drive of their own.
class Mounts {
 public:
  Mounts() {
    for (char l = 'A'; l <= 'Z'; ++l) {
      std::string root = DriveRoot(l);
      if (root.empty() || root.find('"') != std::string::npos) continue;
      roots_[l] = root;
    }
    for (auto& [letter, root] : roots_) {
      char box = letter == 'Z' ? FreeLetter() : letter;
      if (box) {
        letters_[letter] = box;
        used_[box] = true;
        commands_.push_back("mount " + std::string(1, box) + " " + Quoted(root));
      }
    }
  }

  // The DOSBox form of a host folder ("C:\QUINVEL"), mounting it as a drive when it must.
  std::string Folder(const std::string& hostDir) {
    std::string dos = HostToDos(hostDir);
    if (dos.size() >= 3 && letters_.count(dos[0])) {
      std::vector<std::string> parts = Components(dos.substr(3));
      bool plain = true;
      for (const std::string& p : parts) plain = plain && Is83Name(p);
      if (plain) {
        std::string out(1, letters_[dos[0]]);
        out += ":";
        for (const std::string& p : parts) out += "\\" + p;
        return out;
      }
    }
    auto known = own_.find(hostDir);
    if (known != own_.end()) return std::string(1, known->second) + ":";
    char box = FreeLetter();
    if (!box || hostDir.find('"') != std::string::npos) return "";
    used_[box] = true;
    own_[hostDir] = box;
    commands_.push_back("mount " + std::string(1, box) + " " + Quoted(hostDir));
    return std::string(1, box) + ":";
  }

  const std::vector<std::string>& Commands() const { return commands_; }

 private:
  char FreeLetter() {
    for (char l = 'Y'; l >= 'D'; --l)
      if (!roots_.count(l) && !used_[l]) return l;
    return 0;
  }

  std::map<char, std::string> roots_;
  std::map<char, char> letters_;
  std::map<char, bool> used_;
  std::map<std::string, char> own_;
  std::vector<std::string> commands_;
};

std::string DirOf(const std::string& host) {
  std::size_t slash = host.find_last_of('/');
  return slash == 0 ? "/" : host.substr(0, slash);
}

std::string Real(const std::string& host) {
  char buf[PATH_MAX];
  return realpath(host.c_str(), buf) ? std::string(buf) : host;
}

std::string NameOf(const std::string& host) { return Utf8ToAnsi(host.substr(host.find_last_of('/') + 1)); }

std::string OneLine(const std::string& text) {
  std::string out;
  for (char c : text) out += c == '\r' || c == '\n' ? ' ' : c;
  return out;
}

std::string BoxProgram(const std::string& name) {
  if (name.empty()) return "";
  if (name[0] == '/') return access(name.c_str(), X_OK) == 0 ? name : "";
  if (name.find('\\') != std::string::npos || (name.size() >= 2 && name[1] == ':')) {
    std::string host = DosToHost(name);
    return !host.empty() && access(host.c_str(), X_OK) == 0 ? host : "";
  }
  return HostOnPath(AnsiToUtf8(name));
}

}  // namespace

std::vector<std::string> DosBoxArguments(DosProgram kind, const std::string& hostProgram, const std::string& params,
                                         const std::string& hostWorkDir) {
  Mounts mounts;
  std::string workDir = Real(hostWorkDir.empty() ? HostCurrentDir() : hostWorkDir);
  std::string work = mounts.Folder(workDir);
  std::string run;
  if (kind != DosProgram::Prompt) {
    std::string programDir = Real(DirOf(hostProgram));
    std::string where = programDir == workDir ? "" : mounts.Folder(programDir);
    run = (where.empty() ? "" : where + "\\") + NameOf(hostProgram);
    if (kind == DosProgram::Batch) run = "call " + run;
    std::string p = OneLine(params);
    if (!p.empty()) run += " " + p;
  }
  std::vector<std::string> args{"-conf", ConfigFile()};
  for (const std::string& m : mounts.Commands()) args.insert(args.end(), {"-c", m});
  if (!work.empty()) {
    args.insert(args.end(), {"-c", work.substr(0, 2)});
    if (work.size() > 2) args.insert(args.end(), {"-c", "cd " + work.substr(2)});
  }
  args.insert(args.end(), {"-c", "cls"});
  if (kind != DosProgram::Prompt) args.insert(args.end(), {"-c", run, "-c", "exit"});
  return args;
}

HINSTANCE StartDosBox(DosProgram kind, const std::string& hostProgram, const std::string& params,
                      const std::string& hostWorkDir, int showCmd) {
  std::vector<std::string> command = SplitParameters(GetProfileString("DOSBox", "Command", "dosbox", 1024));
  std::string program = command.empty() ? "" : BoxProgram(command[0]);
  if (program.empty()) return SE_ERR_NOASSOC;
  std::vector<std::string> argv{program};
  for (std::size_t i = 1; i < command.size(); ++i) argv.push_back(AnsiToUtf8(command[i]));
  for (const std::string& a : DosBoxArguments(kind, hostProgram, params, hostWorkDir)) argv.push_back(a);
  return LaunchProcess({argv, hostWorkDir, showCmd, std::nullopt});
}
