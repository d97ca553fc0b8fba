// Program Manager's commands and the desktop entries behind them: arguments quoted as the
// installer quotes them come back whole from the parser, command lines split back into their
// words, and a desktop entry's Exec line, read by the desktop's rules, starts exactly the program
// with exactly the arguments it was written for.
#include <fuzzer/FuzzedDataProvider.h>

#include <string>
#include <vector>

#include "fuzz/support.h"
#include "platform/win/progman.h"
#include "platform/win/text.h"

namespace {

std::string Joined(const std::vector<std::string>& words) {
  std::string out;
  for (const std::string& w : words) out += "<" + w + ">";
  return out;
}

// A desktop entry's string value with its escapes undone.
std::string Unescape(const std::string& v) {
  std::string out;
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (v[i] != '\\' || i + 1 == v.size()) {
      out += v[i];
      continue;
    }
    char c = v[++i];
    out += c == 's' ? ' ' : c == 'n' ? '\n' : c == 't' ? '\t' : c == 'r' ? '\r' : c;
  }
  return out;
}

// The Exec value's words as the desktop reads them: blanks separate, double quotes group with
// \", \`, \$ and \\ inside.
std::vector<std::string> ExecWords(const std::string& exec) {
  std::vector<std::string> words;
  std::string word;
  bool in = false, quoted = false;
  for (std::size_t i = 0; i < exec.size(); ++i) {
    char c = exec[i];
    if (quoted) {
      if (c == '\\' && i + 1 < exec.size()) word += exec[++i];
      else if (c == '"') quoted = false;
      else word += c;
    } else if (c == '"') {
      quoted = in = true;
    } else if (c == ' ') {
      if (in) words.push_back(word);
      word.clear();
      in = false;
    } else {
      word += c;
      in = true;
    }
  }
  if (quoted) Broken("Exec ends inside quotes: " + exec);
  if (in) words.push_back(word);
  // Field codes are read in each word after the split (as GLib reads them): %% is one %.
  for (std::string& w : words) {
    std::string plain;
    for (std::size_t i = 0; i < w.size(); ++i) {
      if (w[i] == '%' && i + 1 < w.size() && w[i + 1] == '%') ++i;
      plain += w[i];
    }
    w = plain;
  }
  return words;
}

std::string ValueOf(const std::string& entry, const std::string& key) {
  std::size_t at = entry.find("\n" + key + "=");
  if (at == std::string::npos) return "";
  at += key.size() + 2;
  return entry.substr(at, entry.find('\n', at) - at);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  std::vector<std::string> args;
  for (int n = in.ConsumeIntegralInRange(0, 4); n > 0; --n) args.push_back(in.ConsumeRandomLengthString(40));

  // Any text: parsed or refused; what is parsed and quoted again parses to the same commands.
  std::string text = in.ConsumeRandomLengthString(200);
  std::vector<ProgManCommand> commands;
  if (ParseProgManCommands(text, &commands)) {
    std::string again;
    for (const ProgManCommand& c : commands) {
      again += "[" + c.name;
      if (!c.args.empty()) {
        again += "(";
        for (std::size_t i = 0; i < c.args.size(); ++i) again += (i ? "," : "") + ProgManQuote(c.args[i]);
        again += ")";
      }
      again += "]";
    }
    std::vector<ProgManCommand> reparsed;
    if (!ParseProgManCommands(again, &reparsed) || reparsed.size() != commands.size())
      Broken("quoting the parsed commands again does not parse to them: " + again);
    for (std::size_t i = 0; i < commands.size(); ++i)
      if (reparsed[i].name != commands[i].name || reparsed[i].args != commands[i].args)
        Broken("command " + std::to_string(i) + " changes when quoted again: " + again);
  }

  // Arguments as the installer quotes them.
  if (!args.empty()) {
    std::string command = "[AddItem(";
    for (std::size_t i = 0; i < args.size(); ++i) command += (i ? "," : "") + ProgManQuote(args[i]);
    command += ")]";
    std::vector<ProgManCommand> parsed;
    if (!ParseProgManCommands(command, &parsed) || parsed.size() != 1 || parsed[0].args != args)
      Broken("quoted arguments do not come back: " + Joined(args) + " as " + command);

    std::string line;
    for (std::size_t i = 0; i < args.size(); ++i) line += (i ? " " : "") + CommandLineQuote(args[i]);
    if (SplitCommandLine(line) != args) Broken("a quoted command line splits otherwise: " + line);
  }

  // A desktop entry for a program and its arguments (UTF-8 host paths; NUL cannot be in one).
  std::string program = "/" + in.ConsumeRandomLengthString(60);
  bool usable = program.find('\0') == std::string::npos && IsUtf8(program);
  for (const std::string& a : args) usable = usable && a.find('\0') == std::string::npos && IsUtf8(a);
  if (!usable) return 0;
  DesktopItem item{"Kodrane", program, args, "/tmp", "X-Kodrane-test"};
  std::string entry = "\n" + DesktopEntryText(item);
  std::vector<std::string> expected{program};
  expected.insert(expected.end(), args.begin(), args.end());
  std::vector<std::string> got = ExecWords(Unescape(ValueOf(entry, "Exec")));
  if (got != expected) Broken("Exec gives " + Joined(got) + " for " + Joined(expected));
  return 0;
}
