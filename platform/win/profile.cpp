#include "platform/win/profile.h"

#include <sys/stat.h>

#include <cstdint>
#include <ctime>
#include <unordered_map>
#include <vector>

#include "platform/win/drives.h"
#include "platform/win/text.h"

namespace {

enum class Kind { Other, Section, Key };

// Serialize writes text alone; kind, name and value are derived from it. Build a changed line
// through Classify so that they stay in step.
struct Line {
  std::string text;
  Kind kind = Kind::Other;
  std::string name;   // section or key, trimmed
  std::string value;  // trimmed, one pair of quotes removed
};

const std::size_t npos = std::string::npos;

// Only a matching pair is removed, and only one. The size check keeps a lone quote from counting
// as its own partner.
std::string Unquote(const std::string& v) {
  if (v.size() >= 2 && (v[0] == '"' || v[0] == '\'') && v.back() == v[0]) return v.substr(1, v.size() - 2);
  return v;
}

Line Classify(const std::string& text) {
  Line l;
  l.text = text;
  if (!text.empty() && text[0] == '[') {
    std::size_t close = text.find(']');
    l.kind = Kind::Section;
    l.name = TrimWhite(text.substr(1, close == npos ? npos : close - 1));
    return l;
  }
  std::string t = TrimWhiteLeft(text);
  std::size_t eq = t.find('=');
  if (t.empty() || t[0] == ';' || eq == npos) return l;
  l.name = TrimWhite(t.substr(0, eq));
  if (l.name.empty()) return l;
  l.kind = Kind::Key;
  l.value = Unquote(TrimWhite(t.substr(eq + 1)));
  return l;
}

std::vector<Line> Parse(const std::string& bytes) {
  std::vector<Line> lines;
  // A DOS end of file, when nothing but more of them follows; inside the text it is a character of
  // a value, so that no value can hide the keys and sections after it.
  std::size_t end = bytes.find_last_not_of('\x1A') + 1;
  std::size_t start = 0;
  while (start < end) {
    std::size_t lf = bytes.find('\n', start);
    if (lf == npos || lf > end) lf = end;
    std::string text = bytes.substr(start, lf - start);
    if (!text.empty() && text.back() == '\r') text.pop_back();
    lines.push_back(Classify(text));
    start = lf + 1;
  }
  return lines;
}

std::string Serialize(const std::vector<Line>& lines) {
  std::string out;
  for (const Line& l : lines) out += l.text + "\r\n";
  return out;
}

// A name without a backslash, slash or colon belongs to the Windows directory. An empty result
// means there is no file to address: reads then see no lines and writes fail.
std::string HostFile(const std::string& file) {
  if (file.empty()) return "";
  bool bare = file.find_first_of("\\/:") == npos;
  return DosToHost(bare ? GetWindowsDirectory() + "\\" + file : file);
}

// The file's lines; false when it exists but cannot be read (so it must not be rewritten).
bool Load(const std::string& host, std::vector<Line>* lines) {
  lines->clear();
  struct stat st;
  // A missing file is an empty list and a success, so that the first write can create it.
  if (host.empty() || stat(host.c_str(), &st) != 0) return true;
  std::string bytes;
  if (S_ISDIR(st.st_mode) || !ReadHostFile(host, &bytes)) return false;
  *lines = Parse(bytes);
  return true;
}

// Windows keeps the profile file it read last and answers the next reads from it. So does the
// platform, for a file that is still the one read: same inode, size and modification time. A file
// modified within the second before it was read is not kept, since a later change in the same
// clock tick would leave those the same.
struct CachedFile {
  std::string host;
  struct stat st {};
  std::vector<Line> lines;
  // The first key of each name in the first section of each name: "SECTION\0KEY", upper case.
  std::unordered_map<std::string, std::size_t> keys;
  bool keep = false;  // answers the next read when the file is still the same
};

CachedFile& Cache() {
  static CachedFile cache;
  return cache;
}

void ForgetCache() { Cache() = CachedFile(); }

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
         a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
         a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

std::string Upper(const std::string& s) {
  std::string out = s;
  for (char& c : out) c = AnsiUpperChar(c);
  return out;
}

std::string KeyOf(const std::string& section, const std::string& key) { return Upper(section) + '\0' + Upper(key); }

void IndexKeys(CachedFile& c) {
  std::unordered_map<std::string, bool> seenSections;
  bool first = false;
  std::string section;
  for (std::size_t i = 0; i < c.lines.size(); ++i) {
    const Line& l = c.lines[i];
    if (l.kind == Kind::Section) {
      section = Upper(l.name);
      first = seenSections.emplace(section, true).second;
    } else if (l.kind == Kind::Key && first) {
      c.keys.emplace(section + '\0' + Upper(l.name), i);
    }
  }
}

// The host file of a full DOS name that was read last, kept while the installation and the folder
// that holds the file are unchanged (a file added to it could match the name better). Relative
// names depend on the current directory and are resolved every time.
std::string ReadingHostFile(const std::string& file) {
  static std::string kept, host;
  static struct stat folder {};
  bool full = file.size() > 2 && file[1] == ':' && file[2] == '\\';
  if (!full) return HostFile(file);
  std::string key = file + '\0' + KodraneRoot() + '\0' + std::to_string(WindowsInstallationResets());
  std::size_t slash = host.rfind('/');
  struct stat now;
  if (key == kept && slash != npos && stat(host.substr(0, slash + 1).c_str(), &now) == 0 && SameFile(now, folder))
    return host;
  kept = key;
  host = HostFile(file);
  slash = host.rfind('/');
  if (slash == npos || stat(host.substr(0, slash + 1).c_str(), &folder) != 0) kept.clear();
  return host;
}

// The lines of a file to read from; nullptr when it is missing or cannot be read.
const CachedFile* Reading(const std::string& host) {
  struct stat st;
  if (host.empty() || stat(host.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return nullptr;
  CachedFile& c = Cache();
  if (c.keep && c.host == host && SameFile(c.st, st)) return &c;
  ForgetCache();
  std::string bytes;
  if (!ReadHostFile(host, &bytes)) return nullptr;
  c.lines = Parse(bytes);
  IndexKeys(c);
  c.host = host;
  c.st = st;
  struct stat after;
  c.keep = stat(host.c_str(), &after) == 0 && SameFile(after, st) && st.st_mtim.tv_sec < std::time(nullptr) - 1;
  return &c;
}

// Names and values as they may go into the file: a line break would start a new line there.
std::string OneLine(const char* s) {
  std::string v = s;
  std::size_t br = v.find_first_of("\r\n");
  return br == npos ? v : v.substr(0, br);
}

std::size_t FindSection(const std::vector<Line>& lines, const std::string& name, std::size_t from = 0) {
  for (std::size_t i = from; i < lines.size(); ++i)
    if (lines[i].kind == Kind::Section && SameText(lines[i].name, name)) return i;
  return npos;
}

std::size_t SectionEnd(const std::vector<Line>& lines, std::size_t header) {
  std::size_t i = header + 1;
  while (i < lines.size() && lines[i].kind != Kind::Section) ++i;
  return i;
}

std::size_t FindKey(const std::vector<Line>& lines, std::size_t header, const std::string& key) {
  for (std::size_t i = header + 1, end = SectionEnd(lines, header); i < end; ++i)
    if (lines[i].kind == Kind::Key && SameText(lines[i].name, key)) return i;
  return npos;
}

// Joins the names, each closed by a zero byte, and leaves one byte of size for the final zero that
// ends the list. For ab and cd the list has 6 bytes; with size 6 only 5 may be used, so it is cut
// to ab, zero, c, zero.
std::string NulList(const std::vector<std::string>& names, std::size_t size) {
  std::string out;
  for (const std::string& n : names) out += n + '\0';
  if (size < 2) return "";
  if (out.size() > size - 1) out = out.substr(0, size - 2) + '\0';
  return out;
}

// Names that differ only in case count as one, and the spelling met first is kept.
void AddUnique(std::vector<std::string>& names, const std::string& n) {
  for (const std::string& have : names)
    if (SameText(have, n)) return;
  names.push_back(n);
}

// The value of the first such key in the first such section; false when there is none.
bool Lookup(const CachedFile* file, const std::string& section, const std::string& key, std::string* value) {
  if (!file) return false;
  auto at = file->keys.find(KeyOf(section, key));
  if (at == file->keys.end()) return false;
  *value = file->lines[at->second].value;
  return true;
}

void SetKey(std::vector<Line>& lines, const std::string& section, const std::string& key, const std::string& value) {
  std::size_t header = FindSection(lines, section);
  if (header == npos) {
    if (!lines.empty() && !TrimWhite(lines.back().text).empty()) lines.push_back(Classify(""));
    lines.push_back(Classify("[" + section + "]"));
    lines.push_back(Classify(key + "=" + value));
    return;
  }
  std::size_t at = FindKey(lines, header, key);
  if (at != npos) {
    lines[at] = Classify(lines[at].name + "=" + value);
    return;
  }
  std::size_t insertAt = header + 1;
  for (std::size_t i = header + 1, end = SectionEnd(lines, header); i < end; ++i)
    if (lines[i].kind == Kind::Key) insertAt = i + 1;
  lines.insert(lines.begin() + long(insertAt), Classify(key + "=" + value));
}

bool EraseSection(std::vector<Line>& lines, const std::string& section) {
  bool erased = false;
  // Removes every section of that name although Lookup sees only the first; otherwise a later
  // duplicate would come to light. Each search starts over because erasing shifts the indexes.
  for (std::size_t header; (header = FindSection(lines, section)) != npos; erased = true)
    lines.erase(lines.begin() + long(header), lines.begin() + long(SectionEnd(lines, header)));
  return erased;
}

bool EraseKey(std::vector<Line>& lines, const std::string& section, const std::string& key) {
  std::size_t header = FindSection(lines, section);
  std::size_t at = header == npos ? npos : FindKey(lines, header, key);
  if (at == npos) return false;
  lines.erase(lines.begin() + long(at));
  return true;
}

}  // namespace

std::string GetPrivateProfileString(const char* section, const char* key, const std::string& def,
                                    const std::string& file, std::size_t size) {
  if (size == 0) return "";
  const CachedFile* read = Reading(ReadingHostFile(file));
  static const std::vector<Line> none;
  const std::vector<Line>& lines = read ? read->lines : none;
  std::vector<std::string> names;
  if (!section) {
    for (const Line& l : lines)
      if (l.kind == Kind::Section) AddUnique(names, l.name);
    return NulList(names, size);
  }
  std::string sec = TrimWhite(section);
  if (!key) {
    std::size_t header = FindSection(lines, sec);
    if (header != npos)
      for (std::size_t i = header + 1, end = SectionEnd(lines, header); i < end; ++i)
        if (lines[i].kind == Kind::Key) AddUnique(names, lines[i].name);
    return NulList(names, size);
  }
  std::string value;
  if (!Lookup(read, sec, TrimWhite(key), &value)) value = def;
  return Cut(value, size - 1);
}

int GetPrivateProfileInt(const char* section, const char* key, int def, const std::string& file) {
  if (!section || !key) return def;
  std::string v;
  if (!Lookup(Reading(ReadingHostFile(file)), TrimWhite(section), TrimWhite(key), &v) || v.empty()) return def;
  std::size_t i = 0;
  bool negative = false;
  if (v[0] == '-' || v[0] == '+') negative = v[i++] == '-';
  std::uint32_t n = 0;
  for (; i < v.size() && v[i] >= '0' && v[i] <= '9'; ++i) n = n * 10 + std::uint32_t(v[i] - '0');
  return static_cast<int>(negative ? 0u - n : n);
}

bool WritePrivateProfileString(const char* section, const char* key, const char* value,
                               const std::string& file) {
  if (!section) return !key && !value;  // flushing a cache that is not kept
  std::string host = HostFile(file);
  ForgetCache();
  std::vector<Line> lines;
  if (host.empty() || !Load(host, &lines)) return false;
  std::string sec = TrimWhite(OneLine(section));
  if (!key) {
    if (!EraseSection(lines, sec)) return true;
  } else if (!value) {
    if (!EraseKey(lines, sec, TrimWhite(OneLine(key)))) return true;
  } else {
    SetKey(lines, sec, TrimWhite(OneLine(key)), OneLine(value));
  }
  return WriteFileReplacing(host, Serialize(lines));
}

namespace {
std::string WinIni() { return GetWindowsDirectory() + "\\WIN.INI"; }
}  // namespace

std::string GetProfileString(const char* section, const char* key, const std::string& def, std::size_t size) {
  return GetPrivateProfileString(section, key, def, WinIni(), size);
}

int GetProfileInt(const char* section, const char* key, int def) {
  return GetPrivateProfileInt(section, key, def, WinIni());
}

bool WriteProfileString(const char* section, const char* key, const char* value) {
  return WritePrivateProfileString(section, key, value, WinIni());
}
