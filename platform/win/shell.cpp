#include "platform/win/shell.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <deque>
#include <map>
#include <cstdlib>
#include <cstring>

#include "platform/win/dosbox.h"
#include "platform/win/drives.h"
#include "platform/win/profile.h"
#include "platform/win/text.h"

extern char** environ;

std::vector<std::string> PathDirectories();
std::string HostOnPath(const std::string& name);

namespace {

ProcessLauncher g_launcher;
std::string g_reason;

// Makes a prefix for a file name. "C:" gets no backslash, since "C:\" would mean the root instead
// of the drive's current directory.
std::string WithBackslash(const std::string& dir) {
  return !dir.empty() && (dir.back() == '\\' || dir.back() == ':') ? dir : dir + "\\";
}

bool IsFile(const std::string& host) {
  struct stat st;
  return !host.empty() && stat(host.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool IsDir(const std::string& host) {
  struct stat st;
  return !host.empty() && stat(host.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// A short file gives fewer than n bytes and an unreadable one gives "", so callers must not rely
// on the length.
std::string FileStart(const std::string& host, std::size_t n) {
  std::string bytes(n, '\0');
  int fd = open(host.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return "";
  ssize_t got = read(fd, &bytes[0], n);
  close(fd);
  bytes.resize(got > 0 ? std::size_t(got) : 0);
  return bytes;
}

bool HasDirPart(const std::string& name) { return name.find_first_of("\\/:") != std::string::npos; }

// A drive letter is enough to make a name count as not relative, even in "C:EDIT.EXE". An empty
// name is not relative either.
bool IsRelative(const std::string& name) {
  return !(name.size() >= 2 && name[1] == ':') && !name.empty() && name[0] != '\\' && name[0] != '/';
}

// The names a program may have: "X" without an extension is first looked for as "X.EXE".
std::vector<std::string> NameForms(const std::string& name) {
  if (DosExtensionStart(name) == name.size()) return {name + ".EXE", name};
  return {name};
}

std::string ExistingHost(const std::string& dosPath) {
  std::string host = DosToHost(dosPath);
  return IsFile(host) || IsDir(host) ? host : "";
}

std::string SearchDirs(const std::string& name, const std::string& dosDir) {
  std::vector<std::string> dirs;
  dirs.push_back(dosDir.empty() ? DosCurrentDirectory() : dosDir);
  dirs.push_back(DosDirectory(ProgramFileName()));
  dirs.push_back(GetWindowsDirectory());
  dirs.push_back(GetSystemDirectory());
  for (const std::string& dir : PathDirectories())
    if (dir[0] == '/') dirs.push_back(HostToDos(dir));
  for (const std::string& dir : dirs) {
    if (dir.empty()) continue;
    for (const std::string& form : NameForms(name)) {
      std::string host = DosToHost(WithBackslash(dir) + form);
      if (IsFile(host)) return host;
    }
  }
  return "";
}


enum class Kind { Host, Batch, Pif, DosProgram, Document, NotExecutable, BadFormat };

std::string HostExt(const std::string& host) {
  std::string name = Utf8ToAnsi(host.substr(host.find_last_of('/') + 1));
  return AnsiLowerCase(name.substr(DosExtensionStart(name)));
}

// The content test comes before the extensions because host programs may carry DOS names:
// WINFILE.EXE is a shell script with its run bit and must come out as Host, not as BadFormat. A
// script without the run bit falls through to its extension, an ELF file without it is refused.
Kind Classify(const std::string& host) {
  if (IsDir(host)) return Kind::Document;
  std::string start = FileStart(host, 4);
  // The literal is in two parts because "\x7fELF" would take the E as a further hex digit.
  bool elf = start == "\x7f" "ELF";
  bool script = start.compare(0, 2, "#!") == 0;
  bool runBit = access(host.c_str(), X_OK) == 0;
  if ((elf || script) && runBit) return Kind::Host;
  if (elf) return Kind::NotExecutable;
  std::string ext = HostExt(host);
  if (ext == ".bat") return Kind::Batch;
  if (ext == ".pif") return Kind::Pif;
  if (ext == ".com") return Kind::DosProgram;
  if (ext == ".exe") return start.compare(0, 2, "MZ") == 0 ? Kind::DosProgram : Kind::BadFormat;
  return Kind::Document;
}

std::vector<std::string> HostArgs(const std::string& program, const std::string& params) {
  std::vector<std::string> argv{program};
  for (const std::string& a : SplitParameters(AnsiToUtf8(params))) argv.push_back(a);
  return argv;
}

HINSTANCE OpenDocument(const std::string& host, const std::string& dosDir, const std::string& hostDir, int showCmd) {
  std::string ext = HostExt(host);
  std::string assoc = ext.size() > 1 ? GetProfileString("extensions", ext.substr(1).c_str(), "", 1024) : "";
  if (!assoc.empty()) {
    // "txt=notepad.exe ^.txt": '^' is the file's name without its extension.
    std::string dos = HostToDos(host);
    std::string base = dos.substr(0, DosExtensionStart(dos));
    std::string line;
    for (char c : assoc) line += c == '^' ? base : std::string(1, c);
    line = TrimWhite(line);
    std::size_t blank = line.find(' ');
    std::string program = line.substr(0, blank);
    std::string params = blank == std::string::npos ? "" : TrimWhite(line.substr(blank + 1));
    std::string found = FindProgram(program, dosDir);
    if (found.empty()) return SE_ERR_FNF;
    if (Classify(found) != Kind::Host) return SE_ERR_NOASSOC;
    return LaunchProcess({HostArgs(found, params), hostDir, showCmd, AnsiToUtf8(params)});
  }
  std::string opener = HostOnPath("xdg-open");
  if (opener.empty()) return SE_ERR_NOASSOC;
  return LaunchProcess({{opener, host}, hostDir, showCmd, std::nullopt});
}

// The programs started here whose end can still be learnt: instance -> the pipe on which their
// watcher reports it. Only the latest 32 are kept.
std::map<HINSTANCE, int>& Watched() {
  static std::map<HINSTANCE, int> watched;
  return watched;
}

HINSTANCE Watch(int endFd) {
  static HINSTANCE next = 33;
  static std::deque<HINSTANCE> order;
  HINSTANCE instance = next;
  next = next >= 0xFFFF ? 33 : next + 1;
  std::map<HINSTANCE, int>& watched = Watched();
  auto forget = [&watched](HINSTANCE i) {
    auto found = watched.find(i);
    if (found == watched.end()) return;
    close(found->second);
    watched.erase(found);
  };
  forget(instance);
  watched[instance] = endFd;
  order.push_back(instance);
  while (order.size() > 32) {
    if (order.front() != instance) forget(order.front());
    order.pop_front();
  }
  return instance;
}

void WriteAllTo(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    ssize_t n = write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    data += n;
    size -= std::size_t(n);
  }
}

// The watcher: runs the program as its child, passes its error output on (keeping the first
// 4 KB), and when it has ended writes its exit code and that text to endFd.
[[noreturn]] void RunWatched(char** argv, char** envp, const char* dir, int nullFd, int errFd, int endFd) {
  int output[2];
  if (pipe(output) != 0) output[0] = output[1] = -1;
  pid_t program = fork();
  if (program == 0) {
    close(endFd);
    if (nullFd >= 0) dup2(nullFd, 0);
    if (output[1] >= 0) {
      dup2(output[1], 2);
      close(output[0]);
      close(output[1]);
    }
    int err = 0;
    if (dir && chdir(dir) != 0) err = -1;
    if (!err) {
      execve(argv[0], argv, envp);
      err = errno;
    }
    WriteAllTo(errFd, reinterpret_cast<const char*>(&err), sizeof err);
    _exit(127);
  }
  close(errFd);
  if (output[1] >= 0) close(output[1]);
  std::string text;
  char buf[1024];
  ssize_t n;
  while (output[0] >= 0 && ((n = read(output[0], buf, sizeof buf)) > 0 || (n < 0 && errno == EINTR))) {
    if (n <= 0) continue;
    WriteAllTo(2, buf, std::size_t(n));
    if (text.size() < 4096) text.append(buf, std::size_t(n));
  }
  int status = 0, code = -1;
  while (program > 0 && waitpid(program, &status, 0) < 0 && errno == EINTR) {
  }
  if (program > 0) code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  WriteAllTo(endFd, reinterpret_cast<const char*>(&code), sizeof code);
  WriteAllTo(endFd, text.data(), std::min<std::size_t>(text.size(), 4096));
  _exit(0);
}

// Starts the process detached (a double fork, so no child is left to reap, with a watcher that
// learns its end); a failure of chdir or exec comes back through a pipe closed on exec.
HINSTANCE RealLaunch(const ProcessRequest& request) {
  if (request.argv.empty()) return SE_ERR_FNF;
  std::vector<char*> argv;
  for (const std::string& a : request.argv) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::string show = "KODRANE_CMDSHOW=" + std::to_string(request.showCmd);
  std::string line = "KODRANE_CMDLINE=" + request.commandLine.value_or("");
  std::vector<char*> envp;
  for (char** e = environ; *e; ++e)
    if (std::strncmp(*e, "KODRANE_CMDSHOW=", 16) != 0 && std::strncmp(*e, "KODRANE_CMDLINE=", 16) != 0)
      envp.push_back(*e);
  envp.push_back(const_cast<char*>(show.c_str()));
  if (request.commandLine) envp.push_back(const_cast<char*>(line.c_str()));
  envp.push_back(nullptr);
  std::vector<int> fds;
  if (DIR* d = opendir("/proc/self/fd")) {
    while (dirent* e = readdir(d))
      if (e->d_name[0] != '.') fds.push_back(std::atoi(e->d_name));
    closedir(d);
  }
  int nullFd = open("/dev/null", O_RDONLY | O_CLOEXEC);
  int errPipe[2], endPipe[2];
  if (pipe2(errPipe, O_CLOEXEC) != 0) {
    if (nullFd >= 0) close(nullFd);
    return SE_ERR_OOM;
  }
  if (pipe2(endPipe, O_CLOEXEC) != 0) {
    close(errPipe[0]);
    close(errPipe[1]);
    if (nullFd >= 0) close(nullFd);
    return SE_ERR_OOM;
  }
  const char* dir = request.workDir.empty() ? nullptr : request.workDir.c_str();
  pid_t child = fork();
  if (child == 0) {
    setsid();
    if (fork() != 0) _exit(0);
    sigset_t all;
    sigemptyset(&all);
    sigprocmask(SIG_SETMASK, &all, nullptr);
    signal(SIGPIPE, SIG_DFL);
    signal(SIGCHLD, SIG_DFL);
    for (int fd : fds)
      if (fd > 2 && fd != nullFd) close(fd);
    close(errPipe[0]);
    close(endPipe[0]);
    RunWatched(argv.data(), envp.data(), dir, nullFd, errPipe[1], endPipe[1]);
  }
  close(errPipe[1]);
  close(endPipe[1]);
  if (nullFd >= 0) close(nullFd);
  if (child < 0) {
    close(errPipe[0]);
    close(endPipe[0]);
    return SE_ERR_OOM;
  }
  int status;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  int err = 0;
  ssize_t got;
  while ((got = read(errPipe[0], &err, sizeof err)) < 0 && errno == EINTR) {
  }
  close(errPipe[0]);
  if (got <= 0) return Watch(endPipe[0]);
  close(endPipe[0]);
  switch (err) {
    case -1: return SE_ERR_PNF;
    case ENOENT: return SE_ERR_FNF;
    case EACCES: case EPERM: return SE_ERR_ACCESSDENIED;
    case ENOEXEC: return SE_ERR_BADFORMAT;
    case ENOMEM: case E2BIG: return SE_ERR_NOMEM;
    default: return SE_ERR_OOM;
  }
}

std::string HostWinDir() { return DosToHost(GetWindowsDirectory()); }

// pwd is the folder RealLaunch changed into, so the dir given to ShellExecute decides what is
// shown.
const char kWinFile[] =
    "#!/bin/sh\n"
    "# File Manager: the desktop's file manager, opened in the current directory.\n"
    "exec xdg-open \"$(pwd)\"\n";

// The platform's own WINFILE.EXE needs the desktop's opener, which it could only miss once it runs
// on its own: the shell looks for it before it starts it.
bool IsOwnFileManager(const std::string& host) {
  std::string bytes;  // a larger program is refused by its size, unread
  return ReadRegularFile(host, &bytes, sizeof kWinFile - 1) == FileRead::Ok && bytes == kWinFile;
}

const char kDosPrompt[] =
    "[PIF]\r\n"
    "Title=MS-DOS-Eingabeaufforderung\r\n"
    "Program=COMMAND.COM\r\n";

void ProvideFile(const std::string& dosName, const std::string& bytes, mode_t mode) {
  std::string host = DosToHost(dosName);
  struct stat st;
  // lstat does not follow links, so even a dangling link counts as present and is kept.
  if (host.empty() || lstat(host.c_str(), &st) == 0) return;
  if (WriteFileReplacing(host, bytes)) chmod(host.c_str(), mode);
}

// WINHELP.EXE is a link to the viewer of the build or of the medium; a link that no longer leads
// to it is renewed, a file someone put there is left alone.
void ProvideHelpViewer() {
  std::string viewer = FindHelpViewer();
  std::string host = DosToHost(GetWindowsDirectory() + "\\WINHELP.EXE");
  if (viewer.empty() || host.empty()) return;
  struct stat st;
  if (lstat(host.c_str(), &st) == 0) {
    if (!S_ISLNK(st.st_mode)) return;
    char buf[PATH_MAX];
    ssize_t n = readlink(host.c_str(), buf, sizeof buf - 1);
    // readlink writes no terminating zero, hence the explicit length. The link is compared with
    // the resolved path that FindHelpViewer returns, and an outdated one must go first because
    // symlink does not overwrite.
    if (n > 0 && std::string(buf, std::size_t(n)) == viewer) return;
    unlink(host.c_str());
  }
  if (symlink(viewer.c_str(), host.c_str()) != 0) return;  // made meanwhile by another process, or not possible
}

std::string DirOfHost(const std::string& path) {
  std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? "" : path.substr(0, slash);
}

}  // namespace

std::vector<std::string> PathDirectories() {
  std::vector<std::string> dirs;
  const char* path = std::getenv("PATH");
  std::string rest = path ? path : "";
  while (!rest.empty()) {
    std::size_t colon = rest.find(':');
    std::string dir = rest.substr(0, colon);
    rest = colon == std::string::npos ? "" : rest.substr(colon + 1);
    // Empty entries, which a shell reads as the current directory, are dropped.
    if (!dir.empty()) dirs.push_back(dir);
  }
  return dirs;
}

std::string HostOnPath(const std::string& name) {
  for (const std::string& dir : PathDirectories()) {
    std::string host = dir + "/" + name;
    // The file test is needed because folders usually pass the X_OK check as well.
    if (IsFile(host) && access(host.c_str(), X_OK) == 0) return host;
  }
  return "";
}

// Quotes are removed and may stand inside a word: x"y z" gives one word, "xy z", and "" gives an
// empty one. An unclosed quote runs to the end of the text.
std::vector<std::string> SplitParameters(const std::string& params) {
  std::vector<std::string> out;
  std::string word;
  bool inWord = false, quoted = false;
  for (char c : params) {
    if (c == '"') {
      quoted = !quoted;
      inWord = true;
    } else if ((c == ' ' || c == '\t') && !quoted) {
      if (inWord) out.push_back(word);
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (inWord) out.push_back(word);
  return out;
}

std::string FindProgram(const std::string& file, const std::string& dosDir) {
  if (TrimWhite(file).empty()) return "";
  if (!HasDirPart(file)) return SearchDirs(file, dosDir);
  std::string path = IsRelative(file) && !dosDir.empty() ? WithBackslash(dosDir) + file : file;
  for (const std::string& form : NameForms(path)) {
    std::string host = ExistingHost(form);
    if (!host.empty()) return host;
  }
  return "";
}

HINSTANCE ShellExecute(HWND parent, const char* operation, const std::string& file, const std::string& params,
                       const std::string& dir, int showCmd) {
  g_reason.clear();
  if (operation && !SameText(operation, "open")) return SE_ERR_NOASSOC;
  EnsureWindowsPrograms();
  std::string hostDir;
  if (!dir.empty()) {
    hostDir = DosToHost(dir);
    if (!IsDir(hostDir)) {
      g_reason = ansi("Das Verzeichnis ") + dir + ansi(" gibt es nicht.");
      return SE_ERR_PNF;
    }
  }
  std::string host = FindProgram(file, dir);
  if (host.empty()) {
    std::string parentDir = DosDirectory(file);
    if (HasDirPart(file) && !parentDir.empty() && !IsRelative(file) && !IsDir(DosToHost(parentDir)))
      return SE_ERR_PNF;
    return SE_ERR_FNF;
  }
  switch (Classify(host)) {
    case Kind::Host:
      if (IsOwnFileManager(host) && HostOnPath("xdg-open").empty()) {
        SetShellErrorReason(ansi("Es kann kein Dateimanager gestartet werden: Das Programm \"xdg-open\", das den "
                                 "Dateimanager des Desktops öffnet, wurde nicht gefunden."));
        return SE_ERR_NOASSOC;
      }
      return LaunchProcess({HostArgs(host, params), hostDir, showCmd, AnsiToUtf8(params)});
    case Kind::Batch: return StartDosBox(DosProgram::Batch, host, params, hostDir, showCmd);
    case Kind::DosProgram: return StartDosBox(DosProgram::Program, host, params, hostDir, showCmd);
    case Kind::Pif: return StartDosBox(DosProgram::Prompt, host, "", hostDir, showCmd);
    case Kind::NotExecutable: return SE_ERR_ACCESSDENIED;
    case Kind::BadFormat: return SE_ERR_BADFORMAT;
    case Kind::Document: break;
  }
  return OpenDocument(host, dir, hostDir, showCmd);
}

HINSTANCE LaunchProcess(const ProcessRequest& request) {
  return g_launcher ? g_launcher(request) : RealLaunch(request);
}

bool WaitForProgramEnd(HINSTANCE instance, int timeoutMs, ProgramEnd* end) {
  auto found = Watched().find(instance);
  if (found == Watched().end()) return false;
  int fd = found->second;
  std::string bytes;
  auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (true) {
    int left = int(std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now()).count());
    pollfd p{fd, POLLIN, 0};
    int r = poll(&p, 1, std::max(left, 0));
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return false;  // still running: it may be asked again
    char buf[1024];
    ssize_t n = read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    bytes.append(buf, std::size_t(n));
  }
  close(fd);
  Watched().erase(found);
  if (bytes.size() < sizeof(int)) return false;
  std::memcpy(&end->exitCode, bytes.data(), sizeof(int));
  end->errorOutput = Utf8ToAnsi(bytes.substr(sizeof(int)));
  return true;
}

std::string ShellErrorReason() { return g_reason; }
void SetShellErrorReason(const std::string& reason) { g_reason = reason; }

void SetProcessLauncher(ProcessLauncher launcher) { g_launcher = std::move(launcher); }

void EnsureWindowsPrograms() {
  static std::string ensured;
  static unsigned resets = 0;
  std::string root = KodraneRoot();
  if (root == ensured && resets == WindowsInstallationResets()) return;
  EnsureWindowsInstallation();
  ProvideHelpViewer();
  ProvideFile(GetWindowsDirectory() + "\\WINFILE.EXE", kWinFile, 0755);
  ProvideFile(GetWindowsDirectory() + "\\DOSPRMPT.PIF", kDosPrompt, 0644);
  ensured = root;
  resets = WindowsInstallationResets();
}

std::string FindHelpViewer() {
  std::vector<std::string> dirs{DirOfHost(DosToHost(ProgramFileName()))};
  char buf[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n > 0) dirs.push_back(DirOfHost(std::string(buf, std::size_t(n))));
  std::vector<std::string> files;
  for (const std::string& d : dirs)
    if (!d.empty()) files.push_back(d + "/WINHELP.EXE");
#ifdef KODRANE_WINHELP_BUILT
  files.push_back(KODRANE_WINHELP_BUILT);
#endif
  // The link in the Windows directory is no candidate, or WINHELP.EXE could end up pointing to
  // itself.
  std::string own = HostWinDir() + "/WINHELP.EXE";
  for (const std::string& f : files) {
    char real[PATH_MAX];
    // real is filled only when realpath succeeds, so that test must stand before those that use
    // it.
    if (f == own || !realpath(f.c_str(), real) || !IsFile(real) || access(real, X_OK) != 0) continue;
    return real;
  }
  return "";
}
