/*
 * Maps DOS paths to host paths and back over the drive links in dosdevices, and reads and replaces
 * host files. Drive lookups first run EnsureWindowsInstallation, which builds the folder tree, the
 * C: and Z: links and a default WIN.INI once per root. DosToHost parses a path, picks a drive root
 * and matches each part on disk without regard to case; HostToDos resolves links and takes the
 * drive with the longest fitting root. Writers fill a temporary file beside the target and rename
 * it into place through CommitTemp, so a failed write leaves the old file.
 */
#include "platform/win/drives.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/win/text.h"

namespace {

// When set, WriteAll asks it with the count of bytes written so far; true makes the write fail as
// on a full disk.
std::function<bool(std::size_t)> g_writeFault;
std::string g_programFileName;
// The first needed folder that was absent after the last setup, or "" when all were there.
std::string g_missingFolder;
std::string g_ensuredRoot;  // the root whose installation is complete
unsigned g_resets = 0;

bool IsDir(const std::string& p) {
  struct stat st;
  return stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Uses lstat, so a link whose target is gone still counts as present and is not created again.
bool Exists(const std::string& p) {
  struct stat st;
  return lstat(p.c_str(), &st) == 0;
}

// An empty dir gives the bare name, and a trailing slash is not doubled, so "/" and "a" give "/a".
std::string Join(const std::string& dir, const std::string& name) {
  return dir.empty() || dir.back() == '/' ? dir + name : dir + "/" + name;
}

std::string RealPath(const std::string& p) {
  char buf[PATH_MAX];
  return realpath(p.c_str(), buf) ? std::string(buf) : std::string();
}

std::string HostCurrentDir() {
  char buf[PATH_MAX];
  return getcwd(buf, sizeof buf) ? std::string(buf) : std::string();
}

// A variable that is set but empty counts as unset.
std::string EnvOr(const char* name, const std::string& fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::string(v) : fallback;
}

// Writes size bytes; start is how much of the file was written before, for the write fault, which
// is asked before every 4 KB as a disk that fills up refuses them. Without it the bytes go at once.
bool WriteAll(int fd, const char* data, std::size_t size, std::size_t start = 0) {
  std::size_t done = 0;
  const std::size_t kChunk = 4096;
  // The body runs at least once, so the fault is asked even for an empty write. With a fault set,
  // 10000 bytes go as 4096, 4096 and 1808, and it is asked at start + 0, + 4096 and + 8192.
  do {
    if (g_writeFault && g_writeFault(start + done)) {
      errno = ENOSPC;
      return false;
    }
    std::size_t n = g_writeFault ? std::min(kChunk, size - done) : size - done;
    std::size_t put = 0;
    // write may take fewer bytes than offered, so the rest is offered again; an interrupted call
    // is simply repeated.
    while (put < n) {
      ssize_t w = write(fd, data + done + put, n - put);
      if (w < 0 && errno == EINTR) continue;
      if (w <= 0) return false;
      put += std::size_t(w);
    }
    done += n;
  } while (done < size);
  return true;
}

std::string FolderOf(const std::string& path) {
  std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// A new file beside target (hidden, with a name no other writer uses), created with mode as the
// umask allows; -1 when none can be made.
int OpenTempBeside(const std::string& target, mode_t mode, std::string* temp) {
  std::size_t slash = target.find_last_of('/');
  std::string base = target.substr(slash == std::string::npos ? 0 : slash + 1);
  std::string dir = FolderOf(target);
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    *temp = Join(dir, "." + base + "." + std::to_string(getpid()) + "." + std::to_string(counter++) + ".tmp");
    // O_EXCL makes the open fail on an existing name instead of reusing that file. Only that
    // failure leads to another try with the next counter; any other error ends the search at once.
    int fd = open(temp->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Syncs and closes the temporary file, then renames it over target when everything before
// succeeded (ok); on any failure the temporary file goes and target stays as it was.
bool CommitTemp(int fd, bool ok, const std::string& temp, const std::string& target) {
  ok = ok && fsync(fd) == 0;
  // close comes first in the expression so that the descriptor is released even when ok is already
  // false.
  ok = close(fd) == 0 && ok;
  ok = ok && rename(temp.c_str(), target.c_str()) == 0;
  if (!ok) {
    unlink(temp.c_str());
    return false;
  }
  // Syncing the folder asks for the rename itself to reach the disk. The file is in place by now,
  // so a failure here does not change the result.
  int dfd = open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    fsync(dfd);
    close(dfd);
  }
  return true;
}

// Copies what fd reads to out; false on a read or write failure.
bool CopyAll(int in, int out) {
  char buf[65536];
  std::size_t total = 0;
  while (true) {
    ssize_t n = read(in, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    // total lets the write fault count through the whole file rather than start again with each
    // buffer.
    if (!WriteAll(out, buf, std::size_t(n), total)) return false;
    total += std::size_t(n);
  }
}

const char kWinIni[] =
    "[windows]\r\n"
    "\r\n"
    "[intl]\r\n"
    "iCountry=49\r\n"
    "sCountry=Deutschland\r\n"
    "sLanguage=deu\r\n"
    "iDate=1\r\n"
    "sDate=.\r\n"
    "sShortDate=dd.MM.yy\r\n"
    "sLongDate=dddd, d. MMMM yyyy\r\n"
    "iTime=1\r\n"
    "sTime=:\r\n"
    "iTLZero=1\r\n"
    "s1159=\r\n"
    "s2359=\r\n"
    "sDecimal=,\r\n"
    "sThousand=.\r\n"
    "sList=;\r\n"
    "sCurrency=DM\r\n";

struct DosPath {
  char drive = 0;  // upper case, 0 when the path names none
  bool rooted = false;
  std::vector<std::string> parts;
};

// "c:docs\a.txt" gives drive C, not rooted, with the parts "docs" and "a.txt". Both slashes
// separate, and the one appended here flushes the last part; empty parts are dropped.
DosPath ParseDos(const std::string& path) {
  DosPath d;
  std::string rest = path;
  if (rest.size() >= 2 && rest[1] == ':' && std::isalpha(static_cast<unsigned char>(rest[0]))) {
    d.drive = static_cast<char>(std::toupper(static_cast<unsigned char>(rest[0])));
    rest = rest.substr(2);
  }
  d.rooted = !rest.empty() && (rest[0] == '\\' || rest[0] == '/');
  std::string part;
  for (char c : rest + '\\') {
    if (c == '\\' || c == '/') {
      if (!part.empty()) d.parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  return d;
}

// The entry of dir that matches name: the exact spelling first, else one that differs in case only.
std::string MatchEntry(const std::string& dir, const std::string& dosName) {
  std::string exact = AnsiToUtf8(dosName);
  if (Exists(Join(dir, exact))) return exact;
  std::vector<std::string> found;
  if (DIR* d = opendir(dir.c_str())) {
    while (dirent* e = readdir(d)) {
      std::string n = e->d_name;
      if (n != "." && n != ".." && SameText(Utf8ToAnsi(n), dosName)) found.push_back(n);
    }
    closedir(d);
  }
  if (found.empty()) return "";
  // readdir has no fixed order; sorting makes the choice the same each time when several entries
  // differ only in case.
  std::sort(found.begin(), found.end());
  return found.front();
}

// Joins parts below root, using the spelling found on disk where an entry exists and the given one
// where it does not, so a file yet to be created also gets a path. ".." works on the list alone
// and is ignored when the list is empty, so the result never leaves root by it.
std::string ResolveParts(const std::string& root, const std::vector<std::string>& parts) {
  std::vector<std::string> host;
  bool missing = false;
  for (const std::string& p : parts) {
    if (p == ".") continue;
    if (p == "..") {
      if (!host.empty()) host.pop_back();
      // The next part is looked up again: in "NEW\..\windows" with no NEW on disk, "windows" can
      // still match "WINDOWS". If the parent is missing too, MatchEntry finds nothing and the flag
      // is set anew.
      missing = false;
      continue;
    }
    std::string dir = root;
    for (const std::string& h : host) dir = Join(dir, h);
    std::string match = missing ? "" : MatchEntry(dir, p);
    if (match.empty()) {
      missing = true;
      match = AnsiToUtf8(p);
    }
    host.push_back(match);
  }
  std::string out = root;
  for (const std::string& h : host) out = Join(out, h);
  return out;
}

// The absolute form of a host path, symlinks resolved as far as the path exists.
std::string CanonicalHost(const std::string& path) {
  std::string abs = !path.empty() && path[0] == '/' ? path : Join(HostCurrentDir(), path);
  std::vector<std::string> tail;
  std::string head = abs;
  std::string real;
  while (true) {
    real = RealPath(head);
    if (!real.empty() || head.empty() || head == "/") break;
    std::size_t slash = head.find_last_of('/');
    tail.push_back(head.substr(slash + 1));
    head = slash == 0 ? "/" : head.substr(0, slash);
  }
  if (real.empty()) real = "/";
  for (auto it = tail.rbegin(); it != tail.rend(); ++it) {
    if (it->empty() || *it == ".") continue;
    // These parts do not exist on disk, so ".." can only be worked out on the text; at "/" it
    // stays there.
    if (*it == "..") {
      std::size_t slash = real.find_last_of('/');
      real = slash == 0 ? "/" : real.substr(0, slash);
    } else {
      real = Join(real, *it);
    }
  }
  return real;
}

// 0 when the current directory lies on no drive; DriveRoot then answers "" for it.
char CurrentDrive() {
  std::string cur = HostToDos(HostCurrentDir());
  return cur.empty() ? 0 : cur[0];
}

}  // namespace

// KODRANE_ROOT is used as it stands; otherwise the root is "kodrane" below XDG_DATA_HOME, or below
// .local/share in HOME.
std::string KodraneRoot() {
  const char* root = std::getenv("KODRANE_ROOT");
  if (root && *root) return root;
  std::string data = EnvOr("XDG_DATA_HOME", EnvOr("HOME", "") + "/.local/share");
  return Join(data, "kodrane");
}

// Works with host paths only. DosToHost and HostToDos must not be called in here: they come back
// to this function before g_ensuredRoot is set.
void EnsureWindowsInstallation() {
  std::string root = KodraneRoot();
  if (root == g_ensuredRoot) return;
  std::string dev = Join(root, "dosdevices"), c = Join(root, "drive_c");
  std::string win = Join(c, "WINDOWS");
  // mkdir -p for the root itself; the folders below it one by one.
  for (std::size_t i = 1; i <= root.size(); ++i)
    if (i == root.size() || root[i] == '/') mkdir(root.substr(0, i).c_str(), 0777);
  for (const std::string& d : {dev, c, win, Join(win, "SYSTEM")})
    if (!IsDir(d)) mkdir(d.c_str(), 0777);
  // An existing link is left alone, so a drive the user pointed elsewhere stays so. The relative
  // target keeps C: valid when the whole root is moved.
  if (!Exists(Join(dev, "c:"))) symlink("../drive_c", Join(dev, "c:").c_str());
  if (!Exists(Join(dev, "z:"))) symlink("/", Join(dev, "z:").c_str());
  // The search ignores case, so an existing "win.ini" is not joined by a second file.
  if (MatchEntry(win, "WIN.INI").empty()) WriteFileReplacing(Join(win, "WIN.INI"), kWinIni);
  // Marked complete only when WIN.INI is there; otherwise the next call tries again.
  if (!MatchEntry(win, "WIN.INI").empty()) g_ensuredRoot = root;
  g_missingFolder.clear();
  for (const std::string& d : {root, dev, c, win})
    if (g_missingFolder.empty() && !IsDir(d)) g_missingFolder = d;
}

void ResetWindowsInstallation() {
  // Forgetting the root makes the next line go through the whole setup again instead of returning
  // early.
  g_ensuredRoot.clear();
  ++g_resets;
  EnsureWindowsInstallation();
}

unsigned WindowsInstallationResets() { return g_resets; }

bool UnderRoot(const std::string& path, const std::string& root) {
  if (root == "/") return !path.empty() && path[0] == '/';
  // The slash after the root must match too: "/srv/data" contains "/srv/data/x" but not
  // "/srv/database".
  return path == root || (path.size() > root.size() && path.compare(0, root.size(), root) == 0 &&
                          path[root.size()] == '/');
}

std::string MissingWindowsFolder() {
  EnsureWindowsInstallation();
  return g_missingFolder;
}

namespace {
// Without dosdevices the drives are the two it would start with, so that the host's files stay
// reachable as Z:.
std::vector<std::pair<char, std::string>> FallbackDrives(const std::string& root) {
  std::vector<std::pair<char, std::string>> drives;
  std::string c = RealPath(Join(root, "drive_c"));
  if (!c.empty() && IsDir(c)) drives.emplace_back('C', c);
  drives.emplace_back('Z', "/");
  return drives;
}

// The drives: the links of dosdevices, by letter, the lower-case link of a letter before an
// upper-case one.
std::vector<std::pair<char, std::string>> DriveLinks() {
  EnsureWindowsInstallation();
  std::string root = KodraneRoot();
  std::string dev = Join(root, "dosdevices");
  if (!IsDir(dev)) return FallbackDrives(root);
  std::vector<std::string> links;
  if (DIR* dir = opendir(dev.c_str())) {
    while (dirent* e = readdir(dir)) {
      std::string n = e->d_name;
      if (n.size() == 2 && n[1] == ':' && std::isalpha(static_cast<unsigned char>(n[0]))) links.push_back(n);
    }
    closedir(dir);
  }
  std::sort(links.begin(), links.end(), [](const std::string& a, const std::string& b) {
    char la = char(std::tolower(static_cast<unsigned char>(a[0]))), lb = char(std::tolower(static_cast<unsigned char>(b[0])));
    // For the same letter, 'c' has a higher code than 'C', so the greater character first puts the
    // lower-case link ahead.
    return la != lb ? la < lb : a[0] > b[0];
  });
  std::vector<std::pair<char, std::string>> drives;
  for (const std::string& l : links) {
    std::string target = RealPath(Join(dev, l));
    // Links that lead nowhere, or not to a folder, give no drive.
    if (!target.empty() && IsDir(target))
      drives.emplace_back(static_cast<char>(std::toupper(static_cast<unsigned char>(l[0]))), target);
  }
  return drives;
}
}  // namespace

std::string DriveRoot(char letter) {
  char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  if (upper < 'A' || upper > 'Z') return "";
  EnsureWindowsInstallation();
  std::string root = KodraneRoot();
  std::string dev = Join(root, "dosdevices");
  if (!IsDir(dev)) {
    for (const auto& [drive, target] : FallbackDrives(root))
      if (drive == upper) return target;
    return "";
  }
  // The same preference as in DriveLinks: the upper-case link counts only when the lower-case one
  // gives no folder.
  for (char l : {lower, upper}) {
    std::string target = RealPath(Join(dev, std::string(1, l) + ":"));
    if (!target.empty() && IsDir(target)) return target;
  }
  return "";
}

std::map<char, std::string> DriveRoots() {
  std::map<char, std::string> roots;
  // emplace keeps the first entry of a letter, which is the lower-case link by DriveLinks' order.
  for (const auto& [drive, root] : DriveLinks()) roots.emplace(drive, root);
  return roots;
}

// With C:\WINDOWS as current directory, "system\a.ini" becomes WINDOWS, system, a.ini below C's
// root, while "D:a.txt" is taken from the root of D. The result is "" for an empty path or a drive
// that does not exist.
std::string DosToHost(const std::string& dosPath) {
  if (dosPath.empty()) return "";
  DosPath d = ParseDos(dosPath);
  char drive = d.drive;
  std::vector<std::string> parts = d.parts;
  if (!d.rooted) {
    // Relative to the current directory, when that lies on this drive (or no drive is named).
    std::string cwd = HostCurrentDir();
    DosPath cur = ParseDos(HostToDos(cwd));
    // The current directory lies on no drive, so the path is resolved against the host directory
    // itself.
    if (drive == 0 && cur.drive == 0) return ResolveParts(cwd, parts);
    if (drive == 0 || drive == cur.drive) {
      drive = cur.drive;
      parts.insert(parts.begin(), cur.parts.begin(), cur.parts.end());
    }
  } else if (drive == 0) {
    drive = CurrentDrive();
  }
  std::string root = DriveRoot(drive);
  return root.empty() ? "" : ResolveParts(root, parts);
}

// With C at /k/drive_c and Z at "/", the path /k/drive_c/WINDOWS/WIN.INI fits both; C has the
// longer root, so it becomes C:\WINDOWS\WIN.INI. Equal roots go to the earlier letter, and a path
// on no drive gives "".
std::string HostToDos(const std::string& hostPath) {
  std::string path = CanonicalHost(hostPath);
  std::string bestRoot;
  char bestDrive = 0;
  for (const auto& [drive, root] : DriveLinks()) {
    if (!UnderRoot(path, root)) continue;
    if (bestDrive == 0 || root.size() > bestRoot.size()) {
      bestRoot = root;
      bestDrive = drive;
    }
  }
  if (bestDrive == 0) return "";
  std::string rest = path.substr(bestRoot == "/" ? 1 : bestRoot.size());
  if (!rest.empty() && rest[0] == '/') rest.erase(0, 1);
  std::replace(rest.begin(), rest.end(), '/', '\\');
  return std::string(1, bestDrive) + ":\\" + Utf8ToAnsi(rest);
}

// A name set through SetProgramFileName takes precedence; otherwise the running executable's path
// is turned into its DOS form on each call.
std::string ProgramFileName() {
  if (!g_programFileName.empty()) return g_programFileName;
  char buf[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  return n > 0 ? HostToDos(std::string(buf, std::size_t(n))) : std::string();
}

std::string ParamStr0() { return ProgramFileName(); }
void SetProgramFileName(const std::string& dosName) { g_programFileName = dosName; }

std::string GetWindowsDirectory() { return "C:\\WINDOWS"; }
std::string GetSystemDirectory() { return "C:\\WINDOWS\\SYSTEM"; }

// O_NONBLOCK keeps open() of a named pipe from waiting for a writer; it means nothing for a
// regular file, the only kind that is then read.
FileRead ReadRegularFile(const std::string& hostPath, std::string* bytes, std::size_t limit) {
  bytes->clear();
  int fd = open(hostPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? FileRead::Missing : FileRead::Failed;
  struct stat st;
  FileRead result = FileRead::Ok;
  if (fstat(fd, &st) != 0) result = FileRead::Failed;
  else if (!S_ISREG(st.st_mode)) result = FileRead::NotRegular;
  else if (std::uintmax_t(st.st_size) > limit) result = FileRead::TooLarge;
  else bytes->reserve(std::size_t(st.st_size));
  char buf[4096];
  while (result == FileRead::Ok) {
    ssize_t n = read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) result = FileRead::Failed;
    if (n <= 0) break;
    if (bytes->size() + std::size_t(n) > limit) result = FileRead::TooLarge;  // it grew meanwhile
    else bytes->append(buf, std::size_t(n));
  }
  close(fd);
  // Callers get either the whole content or nothing, never the part read before a failure.
  if (result != FileRead::Ok) bytes->clear();
  return result;
}

bool ReadHostFile(const std::string& hostPath, std::string* bytes) {
  // npos sets no practical limit; the caller learns only success or failure, not which kind.
  return ReadRegularFile(hostPath, bytes, std::string::npos) == FileRead::Ok;
}

bool WriteFileReplacing(const std::string& hostPath, const std::string& bytes) {
  return WriteFileReplacing(hostPath, [&bytes](const ByteSink& sink) { sink(bytes.data(), bytes.size()); });
}

bool WriteFileReplacing(const std::string& hostPath, const std::function<void(const ByteSink&)>& write) {
  if (hostPath.empty()) return false;
  std::string target = hostPath;
  struct stat st;
  bool exists = stat(target.c_str(), &st) == 0;
  if (exists) {
    target = RealPath(target);  // write through a link, not over it
    // rename needs rights on the folder only and would replace a read-only file, so its write
    // permission is checked here. The owner's write bit is tested separately because access lets
    // root through.
    if (S_ISDIR(st.st_mode) || !(st.st_mode & S_IWUSR) || access(target.c_str(), W_OK) != 0) return false;
  }
  std::string temp;
  int fd = OpenTempBeside(target, 0666, &temp);
  if (fd < 0) return false;
  if (exists) {
    // The umask trimmed the mode at creation; this gives the new file exactly the old one's bits.
    fchmod(fd, st.st_mode & 07777);
    if (geteuid() == 0 && fchown(fd, st.st_uid, st.st_gid) != 0) {
      // keeping the owner is a courtesy; the bits are already kept
    }
  }
  bool ok = true;
  std::size_t written = 0;
  write([&](const char* data, std::size_t size) {
    // After the first failure nothing more is written, and each later call returns false as well,
    // so the writer can stop early.
    ok = ok && WriteAll(fd, data, size, written);
    written += size;
    return ok;
  });
  return CommitTemp(fd, ok, temp, target);
}

bool CopyFileReplacing(const std::string& fromHost, const std::string& toHost) {
  if (fromHost.empty() || toHost.empty()) return false;
  // Not blocking: a named pipe without a writer would hold the open for ever.
  int in = open(fromHost.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (in < 0) return false;
  struct stat from;
  std::string temp;
  int out = -1;
  if (fstat(in, &from) == 0 && S_ISREG(from.st_mode)) out = OpenTempBeside(toHost, 0644, &temp);
  // Also reached when the source is not a regular file; no temporary file exists then, and only
  // the source needs closing.
  if (out < 0) {
    close(in);
    return false;
  }
  bool ok = CopyAll(in, out);
  close(in);
  // Windows files have no run bits; a copied host program (an ELF or a script) keeps its own, so
  // that it still runs from its new place.
  struct stat mine;
  if (ok && (from.st_mode & 0111) && fstat(out, &mine) == 0)
    ok = fchmod(out, (mine.st_mode & 07777) | (from.st_mode & 0111)) == 0;
  return CommitTemp(out, ok, temp, toHost);
}

// Applies to every write that goes through WriteAll, copies included; an empty function switches
// it off.
void SetFileWriteFault(std::function<bool(std::size_t bytesSoFar)> fault) { g_writeFault = std::move(fault); }

// Empty when the directory cannot be read or lies on no drive.
std::string DosCurrentDirectory() {
  char buf[4096];
  return getcwd(buf, sizeof buf) ? HostToDos(buf) : std::string();
}

// The index just after the last backslash or colon: 5 for "C:\A\B.TXT", 2 for "C:X", 0 for a bare
// name.
std::size_t DosDirectoryEnd(const std::string& name) {
  std::size_t at = name.find_last_of("\\:");
  return at == std::string::npos ? 0 : at + 1;
}

std::size_t DosExtensionStart(const std::string& name) {
  std::size_t dot = name.find_last_of('.');
  // A dot inside the folder part does not count: "A.B\C" has no extension, so the result is the
  // length, 5.
  return dot == std::string::npos || dot < DosDirectoryEnd(name) ? name.size() : dot;
}

std::string DosDirectory(const std::string& name) {
  std::string dir = name.substr(0, DosDirectoryEnd(name));
  // "C:\A\B.TXT" gives "C:\A", but "C:\X.TXT" keeps "C:\", since without the backslash it would
  // mean the current folder of C.
  if (dir.size() > 1 && dir.back() == '\\' && dir[dir.size() - 2] != '\\' && dir[dir.size() - 2] != ':')
    dir.pop_back();
  return dir;
}
