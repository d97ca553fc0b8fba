#include "platform/win/progman.h"

#include <cstdlib>
#include <filesystem>

#include "platform/win/drives.h"
#include "platform/win/text.h"

namespace {
namespace fs = std::filesystem;

// The group Program Manager was told last, Windows-1252; a reset installation starts without one.
std::string& ActiveGroup() {
  static std::string group;
  static unsigned resets = 0;
  if (resets != WindowsInstallationResets()) {
    group.clear();
    resets = WindowsInstallationResets();
  }
  return group;
}

// A variable that is unset, empty or relative is ignored in favour of HOME plus the fallback.
// Without HOME the result starts at the root, as in "/.local/share".
std::string XdgHome(const char* var, const char* fallback) {
  const char* v = std::getenv(var);
  if (v && v[0] == '/') return v;
  const char* home = std::getenv("HOME");
  return std::string(home ? home : "") + "/" + fallback;
}
std::string DataHome() { return XdgHome("XDG_DATA_HOME", ".local/share"); }
std::string ConfigHome() { return XdgHome("XDG_CONFIG_HOME", ".config"); }

std::string XmlEscape(const std::string& s) {
  std::string out;
  for (char c : s) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&apos;"; break;
      default: out += c;
    }
  }
  return out;
}

bool WriteText(const std::string& path, const std::string& text) {
  std::error_code ec;
  fs::create_directories(fs::path(path).parent_path(), ec);
  return WriteFileReplacing(path, text);
}

// CreateGroup and AddItem both take the id from here, so the category in the menu and the one in
// the entry agree. "My Tools" gives "kodrane-my-tools".
std::string GroupId(const std::string& group) { return "kodrane-" + MenuFileId(AnsiToUtf8(group)); }

bool CreateGroup(const std::vector<std::string>& args) {
  if (args.empty() || args[0].empty()) return false;
  std::string name = AnsiToUtf8(args[0]);
  std::string id = GroupId(args[0]);
  std::string directory = "[Desktop Entry]\nType=Directory\nName=" + DesktopEscape(name) + "\n";
  std::string menu =
      "<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\"\n"
      " \"http://www.freedesktop.org/standards/menu-spec/1.0/menu.dtd\">\n"
      "<Menu>\n  <Name>Applications</Name>\n  <Menu>\n"
      "    <Name>" + XmlEscape(name) + "</Name>\n"
      "    <Directory>" + id + ".directory</Directory>\n"
      "    <Include><Category>X-" + id + "</Category></Include>\n"
      "  </Menu>\n</Menu>\n";
  if (!WriteText(DataHome() + "/desktop-directories/" + id + ".directory", directory)) return false;
  if (!WriteText(ConfigHome() + "/menus/applications-merged/" + id + ".menu", menu)) return false;
  ActiveGroup() = args[0];
  return true;
}

// Without a separator find_last_of gives npos, and npos + 1 wraps to 0, which keeps the whole
// name. "C:\APPS\EDIT.EXE" gives "EDIT".
std::string BaseName(const std::string& dosPath) {
  std::string name = dosPath.substr(dosPath.find_last_of("\\:") + 1);
  return name.substr(0, name.find('.'));
}

// AddItem(cmdline[,name[,iconpath[,iconindex[,x,y[,defdir[,hotkey[,minimize]]]]]]]): the program
// becomes a host path, its arguments stay as given (the platform's programs take DOS names).
bool AddItem(const std::vector<std::string>& args) {
  if (ActiveGroup().empty() || args.empty()) return false;
  std::vector<std::string> words = SplitCommandLine(args[0]);
  if (words.empty()) return false;
  DesktopItem item;
  item.program = DosToHost(words[0]);
  if (item.program.empty()) return false;
  std::string name = args.size() > 1 && !args[1].empty() ? args[1] : BaseName(words[0]);
  item.name = AnsiToUtf8(name);
  for (std::size_t i = 1; i < words.size(); ++i) item.args.push_back(AnsiToUtf8(words[i]));
  item.folder = args.size() > 6 && !args[6].empty() ? DosToHost(args[6]) : fs::path(item.program).parent_path().string();
  std::string id = GroupId(ActiveGroup());
  item.category = "X-" + id;
  return WriteText(DataHome() + "/applications/" + id + "-" + MenuFileId(item.name) + ".desktop",
                   DesktopEntryText(item));
}

bool Execute(const ProgManCommand& command) {
  if (SameText(command.name, "CreateGroup")) return CreateGroup(command.args);
  if (SameText(command.name, "AddItem")) return AddItem(command.args);
  if (SameText(command.name, "ShowGroup")) return !command.args.empty();
  return false;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// One argument from text[*i], which is left on the ',' or ')' after it; false when malformed.
bool ParseArgument(const std::string& text, std::size_t* i, std::string* arg) {
  std::size_t& at = *i;
  while (at < text.size() && IsBlank(text[at])) ++at;
  arg->clear();
  if (at < text.size() && text[at] == '"') {
    for (++at; at < text.size(); ++at) {
      if (text[at] != '"') *arg += text[at];
      else if (at + 1 < text.size() && text[at + 1] == '"') *arg += text[++at];
      else break;
    }
    if (at++ >= text.size()) return false;
    while (at < text.size() && IsBlank(text[at])) ++at;
  } else {
    while (at < text.size() && text[at] != ',' && text[at] != ')') {
      if (std::string("\"[](").find(text[at]) != std::string::npos) return false;
      *arg += text[at++];
    }
    while (!arg->empty() && IsBlank(arg->back())) arg->pop_back();
  }
  return at < text.size() && (text[at] == ',' || text[at] == ')');
}

// One command from text[*i] on; *i is left after its ']'.
bool ParseCommand(const std::string& text, std::size_t* i, ProgManCommand* command) {
  std::size_t& at = *i;
  if (text[at++] != '[') return false;
  std::size_t end = text.find_first_of("()[]\"", at);
  if (end == std::string::npos || end == at) return false;
  command->name = text.substr(at, end - at);
  command->args.clear();
  at = end;
  if (text[at] == '(') {
    std::string arg;
    do {
      ++at;
      if (!ParseArgument(text, &at, &arg)) return false;
      command->args.push_back(arg);
    } while (text[at] == ',');
    ++at;
  }
  return at < text.size() && text[at++] == ']';
}
}  // namespace

bool ParseProgManCommands(const std::string& text, std::vector<ProgManCommand>* commands) {
  commands->clear();
  std::size_t i = 0;
  while (i < text.size()) {
    if (IsBlank(text[i]) || text[i] == '\r' || text[i] == '\n') {
      ++i;
      continue;
    }
    ProgManCommand command;
    if (!ParseCommand(text, &i, &command)) {
      commands->clear();
      return false;
    }
    commands->push_back(command);
  }
  return !commands->empty();
}

std::string ProgManQuote(const std::string& arg) {
  if (!arg.empty() && arg.find_first_of(" \t,()[]\"") == std::string::npos) return arg;
  std::string out = "\"";
  for (char c : arg) out += c == '"' ? "\"\"" : std::string(1, c);
  return out + "\"";
}

bool ProgManExecute(const std::string& commands) {
  std::vector<ProgManCommand> parsed;
  if (!ParseProgManCommands(commands, &parsed)) return false;
  for (const ProgManCommand& command : parsed)
    if (!Execute(command)) return false;
  return true;
}

std::vector<std::string> SplitCommandLine(const std::string& cmdline) {
  std::vector<std::string> words;
  std::string word;
  bool quoted = false, any = false;
  for (std::size_t i = 0; i < cmdline.size(); ++i) {
    char c = cmdline[i];
    if (c == '\\') {
      std::size_t end = cmdline.find_first_not_of('\\', i);
      std::size_t n = (end == std::string::npos ? cmdline.size() : end) - i;
      if (i + n < cmdline.size() && cmdline[i + n] == '"') {
        word.append(n / 2, '\\');
        if (n % 2) word += '"';
        else quoted = !quoted;
        i += n;
      } else {
        word.append(n, '\\');
        i += n - 1;
      }
      any = true;
    } else if (c == '"') {
      quoted = !quoted;
      any = true;
    } else if (IsBlank(c) && !quoted) {
      if (any) words.push_back(word);
      word.clear();
      any = false;
    } else {
      word += c;
      any = true;
    }
  }
  if (any) words.push_back(word);
  return words;
}

std::string CommandLineQuote(const std::string& word) {
  if (!word.empty() && word.find_first_of(" \t\"") == std::string::npos) return word;
  std::string out = "\"";
  std::size_t backslashes = 0;
  for (char c : word) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    out.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
    backslashes = 0;
    out += c;
  }
  return out + std::string(2 * backslashes, '\\') + "\"";
}

std::string DesktopEntryText(const DesktopItem& item) {
  std::string exec = ExecQuote(item.program);
  for (const std::string& arg : item.args) exec += " " + ExecQuote(arg);
  return "[Desktop Entry]\nType=Application\nName=" + DesktopEscape(item.name) + "\nExec=" + DesktopEscape(exec) +
         "\nPath=" + DesktopEscape(item.folder) + "\nTerminal=false\nCategories=" + DesktopEscape(item.category) +
         ";\n";
}

std::string ProgManActiveGroup() { return ActiveGroup(); }

std::string DesktopEscape(const std::string& value) {
  std::string out;
  for (std::size_t i = 0; i < value.size(); ++i) {
    char c = value[i];
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      // The index tells an outer blank from an inner one: "a b" stays as it is, and a lone blank
      // becomes \s.
      case ' ': out += (i == 0 || i + 1 == value.size()) ? "\\s" : " "; break;
      default: out += c;
    }
  }
  return out;
}

std::string ExecQuote(const std::string& arg) {
  static const std::string kReserved = " \t\n\"'\\><~|&;$*?#()`";
  // An empty argument needs the quotes too, or it would vanish from the command line.
  bool quote = arg.empty() || arg.find_first_of(kReserved) != std::string::npos;
  std::string out;
  for (char c : arg) {
    // Doubled with or without quotes, because a single % starts a field code in an Exec value.
    if (c == '%') out += "%%";
    else if (quote && (c == '"' || c == '`' || c == '$' || c == '\\')) out += std::string("\\") + c;
    else out += c;
  }
  return quote ? "\"" + out + "\"" : out;
}

std::string MenuFileId(const std::string& name) {
  std::string out;
  for (char c : name) {
    bool keep = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    if (c >= 'A' && c <= 'Z') {
      c = char(c - 'A' + 'a');
      keep = true;
    }
    if (keep) out += c;
    else if (!out.empty() && out.back() != '-') out += '-';
  }
  while (!out.empty() && out.back() == '-') out.pop_back();
  // A name without one ASCII letter or digit still needs a file name.
  return out.empty() ? "x" : out;
}
