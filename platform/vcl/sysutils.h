#pragma once
// The class library's system utilities: failures, numbers, DOS file names, files, dates and times.
#include <exception>
#include <functional>
#include <string>

class Exception : public std::exception {
 public:
  explicit Exception(std::string msg) : message_(std::move(msg)) {}
  const std::string& Message() const { return message_; }  // Windows-1252 bytes
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

class EConvertError : public Exception { public: using Exception::Exception; };
class EInOutError : public Exception { public: using Exception::Exception; };
class EFOpenError : public Exception { public: using Exception::Exception; };
class EFCreateError : public Exception { public: using Exception::Exception; };
class EStringListError : public Exception { public: using Exception::Exception; };
class EIniFileException : public Exception { public: using Exception::Exception; };

// The failure texts users see, with %s for the file name or the text.
const std::string& SFOpenError();         // "Kann Datei %s nicht öffnen"
const std::string& SFCreateError();       // "Kann Datei %s nicht erstellen"
const std::string& SIniFileWriteError();  // "Kann nicht nach %s schreiben"
const std::string& SInvalidInteger();     // "'%s' ist kein gültiger Integerwert"
const std::string& SLineTooLong();        // "Zeile zu lang"
const std::string& SListIndexError();     // "Listenindex überschreitet das Maximum"

// fmt with its first "%s" replaced by arg.
std::string FmtStr(const std::string& fmt, const std::string& arg);

std::string IntToStr(long long value);
// Optional leading blanks and sign, then decimal digits or hexadecimal after "$" or "0x"; nothing
// may follow. The value must fit 32 bits (hexadecimal up to FFFFFFFF, which wraps to negative).
long StrToInt(const std::string& s);  // throws EConvertError
long StrToIntDef(const std::string& s, long def);
// Upper-case hexadecimal with at least digits digits; a negative 32-bit value as its 8 digits.
std::string IntToHex(long long value, int digits);
std::string UpperCase(const std::string& s);  // ASCII letters only
std::string LowerCase(const std::string& s);

// Trimming removes characters up to and including the blank (controls too).
std::string Trim(const std::string& s);
std::string TrimLeft(const std::string& s);
std::string TrimRight(const std::string& s);

// DOS file names, pure string work; the directory part ends at the last '\' or ':'.
std::string ExtractFilePath(const std::string& name);  // "C:\DIR\"
std::string ExtractFileDir(const std::string& name);   // "C:\DIR", but "C:\" for a root
std::string ExtractFileName(const std::string& name);
std::string ExtractFileExt(const std::string& name);  // ".bat", "" without one
std::string ChangeFileExt(const std::string& name, const std::string& ext);

// Files, named by DOS paths.
bool FileExists(const std::string& name);
bool DirectoryExists(const std::string& name);
bool DeleteFile(const std::string& name);
bool RenameFile(const std::string& oldName, const std::string& newName);  // false when newName exists
bool ForceDirectories(const std::string& dir);
// Full DOS path: a relative name against the current directory, "." and ".." resolved.
std::string ExpandFileName(const std::string& name);
std::string GetCurrentDir();
bool SetCurrentDir(const std::string& dir);
// Free and total bytes of drive (0 current, 1 = A:, 3 = C:), capped as DOS caps them; -1 for a
// drive without a link or that cannot be read.
long long DiskFree(int drive);
long long DiskSize(int drive);

// Days since 30 December 1899; the fraction is the time of day.
using TDateTime = double;

TDateTime Now();
TDateTime Date();
TDateTime Time();
// Replaces the clock behind Now(); nullptr restores the system clock.
void SetClock(std::function<TDateTime()> clock);

TDateTime EncodeDate(int year, int month, int day);          // throws EConvertError
TDateTime EncodeTime(int hour, int min, int sec, int msec);  // throws EConvertError
void DecodeDate(TDateTime dt, int& year, int& month, int& day);
void DecodeTime(TDateTime dt, int& hour, int& min, int& sec, int& msec);
void DecodeDate(TDateTime dt, unsigned short& year, unsigned short& month, unsigned short& day);
void DecodeTime(TDateTime dt, unsigned short& hour, unsigned short& min, unsigned short& sec,
                unsigned short& msec);
int DayOfWeek(TDateTime dt);  // 1 Sunday .. 7 Saturday

// Pictures, letters in either case: d dd ddd dddd ddddd dddddd, m mm mmm mmmm (minutes right after
// an hour), yy yyyy, h hh (twelve-hour when the picture has ampm, am/pm or a/p), n nn, s ss, z zzz,
// t tt, c (short date and long time, no time at midnight), "/" and ":" as the separators, quoted text.
std::string FormatDateTime(const std::string& fmt, TDateTime dt);

// In the regional formats: short date, long time, and both (without the time at midnight).
std::string DateToStr(TDateTime dt);
std::string TimeToStr(TDateTime dt);
std::string DateTimeToStr(TDateTime dt);

// Size and last change (local time) of a file; false when it does not exist.
bool GetFileInfo(const std::string& name, long long* size, TDateTime* modified);
// DOS packed date and time of a file's last change; -1 when it does not exist or its date lies
// outside the years 1980 to 2107.
int FileAge(const std::string& name);
TDateTime FileDateToDateTime(int fileDate);
