#pragma once
// The class library's ini file object over the private-profile functions: every read goes to the
// file, every write reaches it at once; a write that fails throws EIniFileException.
#include <string>

#include "platform/vcl/classes_strings.h"

class TIniFile {
 public:
  explicit TIniFile(const std::string& fileName);
  ~TIniFile();
  TIniFile(const TIniFile&) = delete;
  TIniFile& operator=(const TIniFile&) = delete;

  const std::string& FileName() const { return fileName_; }

  // At most longest characters (std::string::npos: the whole value).
  std::string ReadString(const std::string& section, const std::string& ident, const std::string& def,
                         std::size_t longest = 255);
  void WriteString(const std::string& section, const std::string& ident, const std::string& value);
  // Decimal, or hexadecimal after "0x" (any case) or "$"; def for anything that is not a 32-bit
  // whole number.
  long ReadInteger(const std::string& section, const std::string& ident, long def);
  void WriteInteger(const std::string& section, const std::string& ident, long value);
  bool ReadBool(const std::string& section, const std::string& ident, bool def);
  void WriteBool(const std::string& section, const std::string& ident, bool value);
  void ReadSection(const std::string& section, TStrings& keys);
  void ReadSectionValues(const std::string& section, TStrings& lines);
  void EraseSection(const std::string& section);
  void DeleteKey(const std::string& section, const std::string& ident);
  bool SectionExists(const std::string& section);  // the section has a key
  bool ValueExists(const std::string& section, const std::string& ident);

 private:
  void Fail() const;
  std::string fileName_;
};
