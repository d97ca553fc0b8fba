// The settings-file functions: whatever a file holds, writing one value stores that value and
// leaves every other key of every section readable with the value it had.
#include <fuzzer/FuzzedDataProvider.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/support.h"
#include "platform/win/drives.h"
#include "platform/win/profile.h"
#include "platform/win/text.h"

namespace {

const char kFile[] = "C:\\T.INI";
// Larger than the longest generated value (300 bytes), so the read-back compares whole texts and
// not cut ones.
const std::size_t kAll = 1 << 20;

// A part is kept only when its zero arrives, so "a\0b\0" gives a and b, while "a\0b" gives just a.
// Empty parts are skipped, which also absorbs a doubled zero at the end of a list.
std::vector<std::string> Split(const std::string& zeros) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : zeros) {
    if (c) {
      part += c;
    } else {
      if (!part.empty()) parts.push_back(part);
      part.clear();
    }
  }
  return parts;
}

using Snapshot = std::map<std::pair<std::string, std::string>, std::string>;

// A null section asks for the list of sections, a null key for the keys of one section. Names are
// upper-cased in the map, so spellings that differ in case share one entry.
Snapshot Read() {
  Snapshot s;
  for (const std::string& section : Split(GetPrivateProfileString(nullptr, nullptr, "", kFile, kAll)))
    for (const std::string& key : Split(GetPrivateProfileString(section.c_str(), nullptr, "", kFile, kAll)))
      s[{AnsiUpperCase(section), AnsiUpperCase(key)}] =
          GetPrivateProfileString(section.c_str(), key.c_str(), "", kFile, kAll);
  return s;
}

// Blanks and control characters around names and values are trimmed, as Windows trims them.
bool Trimmed(const std::string& s) {
  return s.empty() || (static_cast<unsigned char>(s.front()) > ' ' && static_cast<unsigned char>(s.back()) > ' ');
}

// The explicit length 6 keeps the NUL in the set; a plain C string would end before it.
bool IsName(const std::string& s) {
  if (s.empty() || !Trimmed(s) || s[0] == ';') return false;
  return s.find_first_of(std::string("\r\n[]=\0", 6)) == std::string::npos;
}

bool IsValue(const std::string& s) {
  if (!Trimmed(s)) return false;
  // A matching pair of quotes around a value is dropped on reading, so it could not read back
  // equal; a lone quote passes.
  if (s.size() >= 2 && (s[0] == '"' || s[0] == '\'') && s.back() == s[0]) return false;
  return s.find_first_of(std::string("\r\n\0", 3)) == std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  std::string section = in.ConsumeRandomLengthString(40);
  std::string key = in.ConsumeRandomLengthString(40);
  std::string value = in.ConsumeRandomLengthString(300);
  std::string bytes = in.ConsumeRemainingBytesAsString();
  WriteFileReplacing(DosToHost(kFile), bytes);
  // Taken before the names are checked, so arbitrary file bytes are read even when nothing gets
  // written.
  Snapshot before = Read();
  if (!IsName(section) || !IsName(key) || !IsValue(value)) return 0;
  if (!WritePrivateProfileString(section.c_str(), key.c_str(), value.c_str(), kFile)) Broken("write refused");
  if (GetPrivateProfileString(section.c_str(), key.c_str(), "", kFile, kAll) != value)
    Broken("the written value does not read back");
  Snapshot after = Read();
  for (const auto& [where, old] : before) {
    if (where == std::make_pair(AnsiUpperCase(section), AnsiUpperCase(key))) continue;
    auto now = after.find(where);
    // Broken never returns, so the iterator is valid below. Keys found only in the later snapshot
    // are not examined.
    if (now == after.end()) Broken("[" + where.first + "] " + where.second + " became unreadable");
    if (now->second != old) Broken("[" + where.first + "] " + where.second + " changed its value");
  }
  return 0;
}
