/*
 * Turns bracketed Program Manager commands into files of the desktop's menu system. ProgManExecute
 * cuts the text into commands and passes name and arguments to Execute, which runs CreateGroup or
 * AddItem; the first failure ends the run. The two share g_activeGroup: CreateGroup sets it after
 * writing its files, and AddItem refuses to work while it is empty. Names arrive in Windows-1252
 * and are turned into UTF-8 before they are escaped and written.
 */
#include "platform/win/progman.h"

#include <cstdlib>
#include <filesystem>

#include "platform/win/drives.h"
#include "platform/win/text.h"

namespace {
namespace fs = std::filesystem;

// Kept between ProgManExecute calls, so one string may create the group and a later one fill it.
std::string g_activeGroup;  // Windows-1252, as Program Manager was told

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
  // Set last, so a group whose files could not be written leaves the earlier group active.
  g_activeGroup = args[0];
  return true;
}

// The command line's words: blanks separate them, double quotes group them.
std::vector<std::string> Words(const std::string& cmdline) {
  std::vector<std::string> words;
  std::string word;
  // any marks a word as begun: "" in quotes yields an empty word, while a run of blanks yields
  // none.
  bool quoted = false, any = false;
  for (char c : cmdline) {
    if (c == '"') {
      quoted = !quoted;
      any = true;
    } else if (c == ' ' && !quoted) {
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

// Without a separator find_last_of gives npos, and npos + 1 wraps to 0, which keeps the whole
// name. "C:\APPS\EDIT.EXE" gives "EDIT".
std::string BaseName(const std::string& dosPath) {
  std::string name = dosPath.substr(dosPath.find_last_of("\\:") + 1);
  return name.substr(0, name.find('.'));
}

// AddItem(cmdline[,name[,iconpath[,iconindex[,x,y[,defdir[,hotkey[,minimize]]]]]]]): the program
// becomes a host path, its arguments stay as given (the platform's programs take DOS names).
bool AddItem(const std::vector<std::string>& args) {
  if (g_activeGroup.empty() || args.empty()) return false;
  std::vector<std::string> words = Words(args[0]);
  if (words.empty()) return false;
  std::string program = DosToHost(words[0]);
  if (program.empty()) return false;
  std::string name = args.size() > 1 && !args[1].empty() ? args[1] : BaseName(words[0]);
  // defdir is argument 6 because x and y take 4 and 5. Without it the program starts in its own
  // folder.
  std::string defdir = args.size() > 6 && !args[6].empty() ? DosToHost(args[6]) : fs::path(program).parent_path().string();
  std::string exec = ExecQuote(program);
  for (std::size_t i = 1; i < words.size(); ++i) exec += " " + ExecQuote(AnsiToUtf8(words[i]));
  std::string id = GroupId(g_activeGroup);
  // Exec passes through two layers: ExecQuote first, then DesktopEscape, since a reader undoes
  // them in reverse. The word a$b becomes "a\$b" and is stored as "a\\$b".
  std::string entry = "[Desktop Entry]\nType=Application\nName=" + DesktopEscape(AnsiToUtf8(name)) +
                      "\nExec=" + DesktopEscape(exec) + "\nPath=" + DesktopEscape(defdir) +
                      "\nTerminal=false\nCategories=X-" + id + ";\n";
  return WriteText(DataHome() + "/applications/" + id + "-" + MenuFileId(AnsiToUtf8(name)) + ".desktop", entry);
}

// Arguments split at commas; a double-quoted one may hold commas and brackets.
std::vector<std::string> Arguments(const std::string& text) {
  std::vector<std::string> args;
  std::string arg;
  bool quoted = false;
  for (char c : text) {
    if (c == '"') quoted = !quoted;
    else if (c == ',' && !quoted) {
      args.push_back(arg);
      arg.clear();
    } else {
      arg += c;
    }
  }
  // The last argument has no comma behind it. Empty text therefore gives one empty argument, which
  // CreateGroup has to test for.
  args.push_back(arg);
  return args;
}

bool Execute(const std::string& name, const std::vector<std::string>& args) {
  if (SameText(name, "CreateGroup")) return CreateGroup(args);
  if (SameText(name, "AddItem")) return AddItem(args);
  if (SameText(name, "ShowGroup")) return !args.empty();
  return false;
}
}  // namespace

bool ProgManExecute(const std::string& commands) {
  std::size_t i = 0;
  bool any = false;
  while (i < commands.size()) {
    char c = commands[i];
    if (c == ' ' || c == '\r' || c == '\n' || c == '\t') {
      ++i;
      continue;
    }
    if (c != '[') return false;
    std::size_t open = commands.find('(', i);
    if (open == std::string::npos) return false;
    // The closing ")]" outside quotes.
    std::size_t j = open + 1;
    bool quoted = false;
    // For "[ShowGroup(a)]" open is 10 and j stops at 12, so the name is the 9 characters from 1,
    // the argument is "a", and i moves on to 14, the end.
    while (j < commands.size() && (quoted || commands.compare(j, 2, ")]") != 0)) {
      if (commands[j] == '"') quoted = !quoted;
      ++j;
    }
    // Reached when ")]" is missing or a quote stays open, which hides the closing ")]".
    if (j >= commands.size()) return false;
    std::string name = commands.substr(i + 1, open - i - 1);
    if (!Execute(name, Arguments(commands.substr(open + 1, j - open - 1)))) return false;
    any = true;
    i = j + 2;
  }
  // Text of nothing but blanks carried out no command and counts as a failure.
  return any;
}

std::string ProgManActiveGroup() { return g_activeGroup; }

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
