/*
 * Each call goes to the private-profile functions for the stored file name, and no value is cached
 * here. Typed access passes through ReadString and WriteString as text, with booleans read as
 * integers and written as "1" or "0". Listing a section and testing for a section or key start
 * from KeysOf.
 */
#include "platform/vcl/inifiles.h"

#include <vector>

#include "platform/vcl/sysutils.h"
#include "platform/win/profile.h"
#include "platform/win/text.h"

namespace {

// Section and key names go to the profile functions with at most 127 characters.
std::string Name(const std::string& s) { return Cut(s, 127); }

std::vector<std::string> KeysOf(const std::string& section, const std::string& file) {
  // A null key name asks for the names of the section's keys, which come back in one string
  // separated by NUL characters.
  std::string list = GetPrivateProfileString(Name(section).c_str(), nullptr, "", file, 16384);
  std::vector<std::string> keys;
  std::size_t start = 0;
  for (std::size_t nul; (nul = list.find('\0', start)) != std::string::npos; start = nul + 1)
    keys.push_back(list.substr(start, nul - start));
  // Takes a last name with no NUL after it: of "a", NUL, "b" the loop takes "a" and this line "b".
  if (start < list.size()) keys.push_back(list.substr(start));
  return keys;
}

}  // namespace

TIniFile::TIniFile(const std::string& fileName) : fileName_(fileName) {}
TIniFile::~TIniFile() = default;

void TIniFile::Fail() const { throw EIniFileException(FmtStr(SIniFileWriteError(), fileName_)); }

std::string TIniFile::ReadString(const std::string& section, const std::string& ident, const std::string& def,
                                 std::size_t longest) {
  // The size includes the terminating NUL, so 255 characters ask for 256; npos stays as it is
  // because adding 1 would wrap it to 0.
  std::size_t size = longest == std::string::npos ? longest : longest + 1;
  return GetPrivateProfileString(Name(section).c_str(), Name(ident).c_str(), def, fileName_, size);
}

void TIniFile::WriteString(const std::string& section, const std::string& ident, const std::string& value) {
  if (!WritePrivateProfileString(Name(section).c_str(), Name(ident).c_str(), value.c_str(), fileName_)) Fail();
}

long TIniFile::ReadInteger(const std::string& section, const std::string& ident, long def) {
  // With an empty default, a missing key fails the conversion and so yields def, as malformed text
  // does.
  return StrToIntDef(ReadString(section, ident, ""), def);
}

void TIniFile::WriteInteger(const std::string& section, const std::string& ident, long value) {
  WriteString(section, ident, IntToStr(value));
}

bool TIniFile::ReadBool(const std::string& section, const std::string& ident, bool def) {
  // Any nonzero number is true; text such as "yes" is no number and gives def.
  return ReadInteger(section, ident, def ? 1 : 0) != 0;
}

void TIniFile::WriteBool(const std::string& section, const std::string& ident, bool value) {
  WriteString(section, ident, value ? "1" : "0");
}

void TIniFile::ReadSection(const std::string& section, TStrings& keys) {
  std::vector<std::string> names = KeysOf(section, fileName_);
  keys.BeginUpdate();
  keys.Clear();
  for (const std::string& k : names) keys.Add(k);
  keys.EndUpdate();
}

void TIniFile::ReadSectionValues(const std::string& section, TStrings& lines) {
  std::vector<std::string> names = KeysOf(section, fileName_);
  lines.BeginUpdate();
  lines.Clear();
  // Values longer than ReadString's default of 255 characters are cut.
  for (const std::string& k : names) lines.Add(k + "=" + ReadString(section, k, ""));
  lines.EndUpdate();
}

void TIniFile::EraseSection(const std::string& section) {
  // A null key name removes the whole section.
  if (!WritePrivateProfileString(Name(section).c_str(), nullptr, nullptr, fileName_)) Fail();
}

void TIniFile::DeleteKey(const std::string& section, const std::string& ident) {
  WritePrivateProfileString(Name(section).c_str(), Name(ident).c_str(), nullptr, fileName_);
}

bool TIniFile::SectionExists(const std::string& section) { return !KeysOf(section, fileName_).empty(); }

bool TIniFile::ValueExists(const std::string& section, const std::string& ident) {
  // Searching the names instead of reading the value also finds a key whose value is empty.
  for (const std::string& k : KeysOf(section, fileName_))
    if (SameText(k, ident)) return true;
  return false;
}
