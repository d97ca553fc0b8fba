/*
 * Reads help sources made of dot commands and body text into topics, and renders a topic as HTML
 * or plain text. LoadHelpFile brings the bytes to UTF-8 and hands them to ParseHelpFile, which
 * builds the topics in file order and then checks the links between them. Body lines are stored as
 * written; their markup is interpreted only when links are checked or a topic is rendered. Spans
 * finds the links for all of these, so they agree on what a link is. Topics are referred to by
 * their index in the list.
 */
#include "platform/winhelp/help_file.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/win/text.h"

namespace {

std::string TrimBlanks(const std::string& s) {
  std::size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return "";
  std::size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

// The quote is escaped too, because InlineHtml puts the result inside an attribute value.
std::string Escape(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '&') out += "&amp;";
    else if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else if (c == '"') out += "&quot;";
    else out += c;
  }
  return out;
}

// Calls jump(text, id) for each [text](id) and plain(text) for the rest.
template <typename Plain, typename Jump>
void Spans(const std::string& line, Plain plain, Jump jump) {
  // "see [A](b) now" gives plain("see "), jump("A", "b") and plain(" now"). plain may receive an
  // empty text, as when a link starts the line.
  std::size_t pos = 0;
  while (pos < line.size()) {
    std::size_t open = line.find('[', pos);
    // A part that is not found passes npos on to the next search, so an incomplete link leaves the
    // whole rest of the line as plain text.
    std::size_t close = open == std::string::npos ? open : line.find("](", open);
    std::size_t end = close == std::string::npos ? close : line.find(')', close);
    if (end == std::string::npos) {
      plain(line.substr(pos));
      return;
    }
    plain(line.substr(pos, open - pos));
    jump(line.substr(open + 1, close - open - 1), line.substr(close + 2, end - close - 2));
    pos = end + 1;
  }
}

std::string InlineHtml(const std::string& line) {
  std::string out;
  auto plain = [&out](const std::string& text) {
    std::string esc = Escape(text);
    // Bold is tracked separately for each stretch between links. One left open is closed at the
    // end of its stretch, so the tags stay properly nested.
    bool open = false;
    for (std::size_t i = 0; i < esc.size(); ++i) {
      if (esc.compare(i, 2, "**") == 0) {
        out += open ? "</b>" : "<b>";
        open = !open;
        ++i;
      } else {
        out += esc[i];
      }
    }
    if (open) out += "</b>";
  };
  auto jump = [&out](const std::string& text, const std::string& id) {
    out += "<a href=\"topic:" + Escape(id) + "\">" + Escape(text) + "</a>";
  };
  Spans(line, plain, jump);
  return out;
}

std::string InlinePlain(const std::string& line) {
  std::string out;
  Spans(
      line,
      [&out](const std::string& t) {
        for (std::size_t i = 0; i < t.size(); ++i)
          if (t.compare(i, 2, "**") == 0) ++i;
          else out += t[i];
      },
      [&out](const std::string& text, const std::string&) { out += text; });
  return out;
}

enum class Block { None, Para, List, Example };

// compare() stops at the end of a shorter line, so lines of less than four characters simply do
// not match.
bool IsExample(const std::string& line) { return line.compare(0, 4, "    ") == 0; }
bool IsItem(const std::string& line) { return line.compare(0, 2, "- ") == 0; }

bool ParseContexts(const std::string& text, std::vector<long>* out) {
  std::istringstream in(text);
  std::string word;
  bool any = false;
  while (in >> word) {
    char* end = nullptr;
    long v = std::strtol(word.c_str(), &end, 10);
    // The whole word must be a number above 0: "12x" stops at the x and fails. Numbers read before
    // the bad word stay in *out, which the caller then discards.
    if (*end || v <= 0) return false;
    out->push_back(v);
    any = true;
  }
  // A command without any number is an error as well.
  return any;
}

std::vector<std::string> SplitKeywords(const std::string& text) {
  std::vector<std::string> out;
  // The added ";" closes the last keyword, so the loop needs no special case after it; empty
  // entries such as the one in "a;;b" are dropped.
  std::string rest = text + ";";
  std::size_t pos;
  while ((pos = rest.find(';')) != std::string::npos) {
    std::string w = TrimBlanks(rest.substr(0, pos));
    if (!w.empty()) out.push_back(w);
    rest = rest.substr(pos + 1);
  }
  return out;
}

}  // namespace

// Folds A to Z and the capitals À to Þ, which UTF-8 writes as C3 80 to C3 9E with the small letter
// 0x20 higher: Ä (C3 84) becomes ä (C3 A4). C3 97 is the multiplication sign and stays. Other
// characters pass unchanged, so they match only in the same case.
std::string FoldCase(const std::string& utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(utf8[i]);
    if (c >= 'A' && c <= 'Z') out += char(c + 32);
    else if (c == 0xC3 && i + 1 < utf8.size()) {
      unsigned char d = static_cast<unsigned char>(utf8[i + 1]);
      out += char(c);
      out += char(d >= 0x80 && d <= 0x9E && d != 0x97 ? d + 0x20 : d);
      ++i;
    } else {
      out += char(c);
    }
  }
  return out;
}

int HelpFile::Find(const std::string& id) const {
  for (std::size_t i = 0; i < topics.size(); ++i)
    if (FoldCase(topics[i].id) == FoldCase(id)) return int(i);
  return -1;
}

int HelpFile::FindContext(long context) const {
  for (std::size_t i = 0; i < topics.size(); ++i)
    for (long c : topics[i].contexts)
      if (c == context) return int(i);
  return -1;
}

// The topic named by the source, else the first one; -1 only when there are no topics.
int HelpFile::Contents() const {
  int i = contents_.empty() ? -1 : Find(contents_);
  return i >= 0 ? i : topics.empty() ? -1 : 0;
}

std::vector<HelpKeyword> HelpFile::Keywords() const {
  // The folded key merges spellings and sets the order of the result. "Drucken" in topic 0 and
  // "drucken" in topic 2 give one entry, spelled "Drucken", with topics 0 and 2.
  std::map<std::string, HelpKeyword> byFold;
  for (std::size_t i = 0; i < topics.size(); ++i)
    for (const std::string& w : topics[i].keywords) {
      HelpKeyword& k = byFold[FoldCase(w)];
      if (k.word.empty()) k.word = w;
      // A topic may name the same keyword twice, yet it is listed once.
      if (std::find(k.topics.begin(), k.topics.end(), int(i)) == k.topics.end()) k.topics.push_back(int(i));
    }
  std::vector<HelpKeyword> out;
  for (auto& [fold, k] : byFold) out.push_back(k);
  return out;
}

// Builds the whole keyword list anew for each call; *found is untouched when the word is missing.
bool HelpFile::FindKeyword(const std::string& word, HelpKeyword* found) const {
  for (const HelpKeyword& k : Keywords())
    if (FoldCase(k.word) == FoldCase(word)) {
      *found = k;
      return true;
    }
  return false;
}

// Stops at the first error with a message in *error. *file then holds whatever was read up to that
// point, so it is usable only after true.
bool ParseHelpFile(const std::string& text, HelpFile* file, std::string* error) {
  *file = HelpFile();
  std::istringstream in(text);
  std::string raw, contents;
  int lineNo = 0;
  auto fail = [&](const std::string& what) {
    *error = lineNo > 0 ? "Zeile " + std::to_string(lineNo) + ": " + what : what;
    return false;
  };
  while (std::getline(in, raw)) {
    ++lineNo;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    if (raw.compare(0, 1, ";") == 0) continue;
    // A leading backslash is removed and makes the line body text, whatever follows: "\.title" is
    // stored as ".title", and "\;" starts a line with a semicolon that is not skipped as a
    // comment.
    bool literal = raw.compare(0, 1, "\\") == 0;
    if (literal) raw.erase(0, 1);
    if (literal || raw.compare(0, 1, ".") != 0) {
      if (file->topics.empty()) {
        if (TrimBlanks(raw).empty()) continue;
        return fail("Text vor dem ersten Thema");
      }
      file->topics.back().body.push_back(raw);
      continue;
    }
    std::size_t blank = raw.find(' ');
    std::string command = raw.substr(0, blank);
    std::string arg = blank == std::string::npos ? "" : TrimBlanks(raw.substr(blank + 1));
    if (command == ".helptitle") {
      file->title = arg;
    } else if (command == ".contents") {
      contents = arg;
    } else if (command == ".topic") {
      // A name with brackets or parentheses could not be linked to reliably, as Spans ends the id
      // at the first ")".
      if (arg.empty() || arg.find_first_of(" ()[]") != std::string::npos) return fail("ungültiger Themenname");
      if (file->Find(arg) >= 0) return fail("Thema " + arg + " gibt es schon");
      file->topics.push_back(HelpTopic{arg, arg, {}, {}, {}});
    } else if (file->topics.empty()) {
      return fail(command + " vor dem ersten Thema");
    } else if (command == ".title") {
      file->topics.back().title = arg;
    } else if (command == ".context") {
      std::vector<long> contexts;
      if (!ParseContexts(arg, &contexts)) return fail("ungültige Kontextnummer");
      // Numbers are unique across topics, as FindContext returns only the first match. All are
      // checked before the first is added.
      for (long c : contexts)
        if (file->FindContext(c) >= 0) return fail("Kontext " + std::to_string(c) + " gibt es schon");
      for (long c : contexts) file->topics.back().contexts.push_back(c);
    } else if (command == ".keywords") {
      for (const std::string& w : SplitKeywords(arg)) file->topics.back().keywords.push_back(w);
    } else {
      return fail("unbekannter Befehl " + command);
    }
  }
  // Errors from here on concern the file as a whole; 0 makes fail leave out the line number.
  lineNo = 0;
  if (file->topics.empty()) return fail("Die Datei enthält kein Thema.");
  if (!contents.empty() && file->Find(contents) < 0) return fail("Das Inhaltsthema " + contents + " fehlt.");
  file->SetContents(contents);
  // Links are checked only after all topics are known, so a topic may link to a later one.
  for (const HelpTopic& t : file->topics)
    for (const std::string& line : t.body) {
      std::string missing;
      Spans(line, [](const std::string&) {},
            [&](const std::string&, const std::string& id) {
              if (file->Find(id) < 0 && missing.empty()) missing = id;
            });
      if (!missing.empty()) return fail("Das Thema " + t.id + " verweist auf das fehlende Thema " + missing + ".");
    }
  return true;
}

bool LoadHelpFile(const std::string& hostPath, HelpFile* file, std::string* error) {
  // A named pipe would keep the viewer waiting for a writer, a device might never end.
  struct stat st;
  // When stat itself fails, the open below fails or succeeds on its own and reports the error.
  if (stat(hostPath.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    *error = "Die Datei ist keine gewöhnliche Datei.";
    return false;
  }
  std::ifstream f(hostPath, std::ios::binary);
  if (!f) {
    *error = "Die Datei kann nicht geöffnet werden.";
    return false;
  }
  std::stringstream s;
  // An empty file gives an empty text, which ParseHelpFile turns down for having no topic.
  s << f.rdbuf();
  std::string text = s.str();
  // Text that is not well-formed UTF-8 is taken as Windows-1252. Everything after this works on
  // UTF-8, as FoldCase requires.
  if (!IsUtf8(text)) text = AnsiToUtf8(text);
  return ParseHelpFile(text, file, error);
}

std::string TopicHtml(const HelpTopic& topic) {
  std::string out;
  Block block = Block::None;
  // At most one block is open at a time. Each change of block goes through here first, and calling
  // it with none open writes nothing.
  auto close = [&] {
    if (block == Block::Para) out += "</p>\n";
    if (block == Block::List) out += "</ul>\n";
    if (block == Block::Example) out += "</pre>\n";
    block = Block::None;
  };
  for (const std::string& line : topic.body) {
    // Tested before the example rule, so a line of blanks alone ends an example even when it is
    // indented by four.
    if (TrimBlanks(line).empty()) {
      close();
    } else if (IsExample(line)) {
      if (block != Block::Example) {
        close();
        out += "<pre>";
        block = Block::Example;
      } else {
        // The break goes before each further line rather than after it, so no empty line precedes
        // the closing tag.
        out += "\n";
      }
      // Only the four marker blanks go; deeper indentation is kept.
      out += Escape(line.substr(4));
    } else if (line.compare(0, 3, "## ") == 0) {
      close();
      out += "<h3>" + InlineHtml(TrimBlanks(line.substr(3))) + "</h3>\n";
    } else if (IsItem(line)) {
      if (block != Block::List) {
        close();
        out += "<ul>\n";
        block = Block::List;
      }
      // While the list is open the output must end with this "</li>\n": a continuation line is
      // inserted six characters before the end, exactly the length of that text, and so lands
      // inside the item.
      out += "<li>" + InlineHtml(TrimBlanks(line.substr(2))) + "</li>\n";
    } else if (block == Block::Para || block == Block::List) {
      // a continuation line joins the paragraph or the list item before it
      if (block == Block::List) out.insert(out.size() - 6, " " + InlineHtml(TrimBlanks(line)));
      else out += " " + InlineHtml(TrimBlanks(line));
    } else {
      close();
      // The paragraph stays open so that the next lines can join it; close() ends it.
      out += "<p>" + InlineHtml(TrimBlanks(line));
      block = Block::Para;
    }
  }
  close();
  return out;
}

std::string TopicPlainText(const HelpTopic& topic) {
  // Unlike the HTML, the plain text keeps the line breaks of the source and the "- " of list
  // items.
  std::string out = topic.title + "\n\n";
  for (const std::string& line : topic.body) {
    if (IsExample(line)) out += line.substr(4) + "\n";
    else if (line.compare(0, 3, "## ") == 0) out += TrimBlanks(line.substr(3)) + "\n";
    else out += InlinePlain(line) + "\n";
  }
  return out;
}
