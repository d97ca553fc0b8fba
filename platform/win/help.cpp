/*
 * Turns a help call into command-line arguments and hands them over a local stream socket to a
 * viewer process. WinHelp tries the socket first and starts WINHELP.EXE only when no answer comes,
 * so a running viewer is reused. HelpRequest and ParseHelpRequest are the two ends of one wire
 * format and must change together. A handler that has been set takes over before any of this.
 */
#include "platform/win/help.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/win/drives.h"
#include "platform/win/shell.h"
#include "platform/win/text.h"

namespace {
// Built on first use, so a handler can be set even during static initialization. Empty means the
// real viewer.
WinHelpHandler& Handler() {
  static WinHelpHandler handler;
  return handler;
}

// send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a viewer that has hung
// up into an error here; otherwise SIGPIPE could end the program.
bool SendAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += std::size_t(n);
  }
  return true;
}

// The timeout covers each wait for a byte, not the whole line. Input that ends before '\n' gives
// false, with the partial text left in *line.
bool ReadLine(int fd, std::string* line, int timeoutMs) {
  line->clear();
  while (true) {
    pollfd p{fd, POLLIN, 0};
    int r = poll(&p, 1, timeoutMs);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return false;
    char c;
    ssize_t n = read(fd, &c, 1);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    if (c == '\n') return true;
    *line += c;
  }
}

BOOL StartViewer(const std::vector<std::string>& args) {
  EnsureWindowsPrograms();
  std::string viewer = FindProgram(GetWindowsDirectory() + "\\WINHELP.EXE", "");
  if (viewer.empty()) return 0;
  ProcessRequest request{{viewer}, "", SW_SHOW, std::nullopt};
  request.argv.insert(request.argv.end(), args.begin(), args.end());
  // As with WinExec, results up to 32 are errors.
  return LaunchProcess(request) > 32;
}
}  // namespace

bool WinHelpArguments(const std::string& helpFile, UINT command, long data, std::vector<std::string>* args) {
  std::string file = AnsiToUtf8(helpFile);
  const char* text = reinterpret_cast<const char*>(data);
  switch (command) {
    case HELP_CONTEXT:
    case HELP_CONTEXTPOPUP: *args = {"-n", std::to_string(data), file}; return true;
    case HELP_CONTENTS:
    case HELP_FORCEFILE: *args = {file}; return true;
    case HELP_HELPONHELP: *args = {"-h"}; return true;
    case HELP_KEY:
    // Here data is an address, not a number. A null one becomes an empty keyword, which keeps the
    // file in third place.
    case HELP_PARTIALKEY: *args = {"-k", AnsiToUtf8(text ? text : ""), file}; return true;
    case HELP_QUIT: *args = {"--quit"}; return true;
    default: return false;
  }
}

// Both lambdas advance the shared i. The line -k "two words" C:\A B.HLP gives "-k", "two words"
// and "C:\A B.HLP".
std::vector<std::string> ParseWinHelpCommandLine(const std::string& line) {
  std::vector<std::string> args;
  std::size_t i = 0, n = line.size();
  auto skipBlanks = [&] {
    while (i < n && (line[i] == ' ' || line[i] == '\t')) ++i;
  };
  auto word = [&] {
    std::string w;
    if (i < n && line[i] == '"') {
      std::size_t end = line.find('"', i + 1);
      // An unclosed quote runs to the end of the line.
      if (end == std::string::npos) end = n;
      w = line.substr(i + 1, end - i - 1);
      i = end < n ? end + 1 : n;
      return w;
    }
    while (i < n && line[i] != ' ' && line[i] != '\t') w += line[i++];
    return w;
  };
  skipBlanks();
  // A lone '-' at the very end is taken as the file, not as an option.
  while (i + 1 < n && line[i] == '-') {
    std::string option = word();
    args.push_back(option);
    skipBlanks();
    if (option == "-n" || option == "-k" || option == "-i") {
      args.push_back(word());
      skipBlanks();
    }
  }
  std::string file = line.substr(i);
  if (file.size() >= 2 && file.front() == '"' && file.back() == '"') file = file.substr(1, file.size() - 2);
  if (!file.empty()) args.push_back(file);
  return args;
}

// {"-h"} becomes the five bytes 1 \0 - h \0. An argument must not contain '\0', which would split
// it in two.
std::string HelpRequest(const std::vector<std::string>& args) {
  std::string out = std::to_string(args.size());
  out += '\0';
  for (const std::string& a : args) {
    out += a;
    out += '\0';
  }
  return out;
}

HelpRequestState ParseHelpRequest(const std::string& bytes, std::vector<std::string>* args) {
  std::size_t end = bytes.find('\0');
  std::string head = bytes.substr(0, end);
  // Checked before the terminator has arrived, so a wrong start is refused at once. Two digits are
  // enough for the limit of 64 and keep stoul from throwing.
  if (head.size() > 2 || head.find_first_not_of("0123456789") != std::string::npos) return HelpRequestState::Malformed;
  if (end == std::string::npos) return HelpRequestState::Incomplete;
  if (head.empty()) return HelpRequestState::Malformed;
  std::size_t count = std::stoul(head);
  if (count > kMaxHelpRequestArgs) return HelpRequestState::Malformed;
  std::vector<std::string> found;
  std::size_t at = end + 1;
  while (found.size() < count) {
    std::size_t stop = bytes.find('\0', at);
    if (stop == std::string::npos) break;
    found.push_back(bytes.substr(at, stop - at));
    at = stop + 1;
  }
  if (found.size() < count) {
    // With the byte limit reached and a field still open, nothing that follows could make the
    // request valid.
    return bytes.size() < kMaxHelpRequestBytes ? HelpRequestState::Incomplete : HelpRequestState::Malformed;
  }
  // Only the bytes up to the last field's end count; *args is written on success alone.
  if (at > kMaxHelpRequestBytes) return HelpRequestState::Malformed;
  *args = found;
  return HelpRequestState::Complete;
}

// One viewer for each display: a viewer asked from another display would show its window where
// the user is not.
std::string HelpViewerSocket() {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) display = std::getenv("WAYLAND_DISPLAY");
  std::string name = "winhelp";
  if (display && *display) {
    name += '-';
    // ":0" gives "winhelp-_0.sock"; replacing '/' keeps the name a single path component.
    for (const char* c = display; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) || *c == '.' ? *c : '_';
  }
  name += ".sock";
  std::string path = KodraneRoot() + "/" + name;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (path.size() < sizeof(sockaddr_un::sun_path) || !runtime || !*runtime) return path;
  // A socket's path holds at most 107 bytes: a deeper root's socket lies in the user's runtime
  // folder, named after the root.
  return std::string(runtime) + "/kodrane-" + HashHex(KodraneRoot()) + "-" + name;
}

bool SendToHelpViewer(const std::vector<std::string>& args, std::string* shown) {
  std::string path = HelpViewerSocket();
  sockaddr_un addr{};
  // The copy below includes the closing zero, so the path must be shorter than the array.
  if (path.size() >= sizeof addr.sun_path) return false;
  addr.sun_family = AF_UNIX;
  std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  std::string answer;
  bool ok = connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 && SendAll(fd, HelpRequest(args)) &&
            ReadLine(fd, &answer, 5000);
  close(fd);
  if (ok && shown) *shown = answer;
  return ok;
}

BOOL WinHelp(HWND wnd, const std::string& helpFile, UINT command, long data) {
  if (Handler()) return Handler()(wnd, helpFile, command, data);
  if (command == HELP_SETCONTENTS) return 1;
  std::vector<std::string> args;
  if (!WinHelpArguments(helpFile, command, data, &args)) return 0;
  if (SendToHelpViewer(args)) return 1;
  // With no viewer to close, quitting is already done; going on would start one.
  if (command == HELP_QUIT) return 1;
  return StartViewer(args);
}

void SetWinHelpHandler(WinHelpHandler handler) { Handler() = std::move(handler); }
