#include "platform/vcl/sysutils.h"

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <vector>

#include "platform/win/drives.h"
#include "platform/win/intl.h"
#include "platform/win/text.h"

// The text is built at the first call and lives on, so the returned reference stays valid and
// start-up code elsewhere can call this early.
const std::string& SFOpenError() {
  static const std::string s = ansi("Kann Datei %s nicht öffnen");
  return s;
}
const std::string& SFCreateError() {
  static const std::string s = ansi("Kann Datei %s nicht erstellen");
  return s;
}
const std::string& SIniFileWriteError() {
  static const std::string s = "Kann nicht nach %s schreiben";
  return s;
}
const std::string& SInvalidInteger() {
  static const std::string s = ansi("'%s' ist kein gültiger Integerwert");
  return s;
}
const std::string& SLineTooLong() {
  static const std::string s = "Zeile zu lang";
  return s;
}
const std::string& SListIndexError() {
  static const std::string s = ansi("Listenindex überschreitet das Maximum");
  return s;
}

// Replaces the first %s only. The argument is not searched again, so a %s inside a file name stays
// as it is.
std::string FmtStr(const std::string& fmt, const std::string& arg) {
  std::size_t at = fmt.find("%s");
  return at == std::string::npos ? fmt : fmt.substr(0, at) + arg + fmt.substr(at + 2);
}

// ---- numbers and texts

std::string IntToStr(long long value) { return std::to_string(value); }

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
}

// Accepts leading spaces, one sign and a $ or 0x prefix; after that each character must be a
// digit, so "12 " with its trailing space fails. On failure *out is left unset.
bool ParseInt(const std::string& s, long* out) {
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  bool hex = false;
  if (i < s.size() && s[i] == '$') {
    hex = true;
    ++i;
  } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
    hex = true;
    i += 2;
  }
  // Catches the empty text and a bare sign or prefix such as "-" or "$".
  if (i >= s.size()) return false;
  unsigned long long v = 0;
  for (; i < s.size(); ++i) {
    int d = hex ? HexDigit(s[i]) : (s[i] >= '0' && s[i] <= '9' ? s[i] - '0' : -1);
    if (d < 0) return false;
    v = v * (hex ? 16 : 10) + unsigned(d);
    // Tested after each digit, so v stays far below the 64-bit limit however long the text is.
    if (v > 0xFFFFFFFFull) return false;
  }
  long long r;
  if (hex) {
    r = static_cast<std::int32_t>(static_cast<std::uint32_t>(v));  // $FFFFFFFF is -1
    // Negation wraps in 32 bits: -$10 gives -16 and -$FFFFFFFF gives 1.
    if (negative) r = static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(v));
  } else {
    r = negative ? -static_cast<long long>(v) : static_cast<long long>(v);
    // Decimal numbers must fit a signed 32-bit value: "-2147483648" passes, "2147483648" does not,
    // although $80000000 is read as -2147483648.
    if (r > 2147483647LL || r < -2147483648LL) return false;
  }
  *out = static_cast<long>(r);
  return true;
}

}  // namespace

long StrToInt(const std::string& s) {
  long v;
  if (!ParseInt(s, &v)) throw EConvertError(FmtStr(SInvalidInteger(), s));
  return v;
}

long StrToIntDef(const std::string& s, long def) {
  long v;
  return ParseInt(s, &v) ? v : def;
}

std::string IntToHex(long long value, int digits) {
  // A negative number that fits 32 bits is shown with 8 digits, so -1 gives FFFFFFFF; a smaller
  // one takes 16.
  unsigned long long v = value < 0 && value >= -2147483648LL ? static_cast<std::uint32_t>(value)
                                                             : static_cast<unsigned long long>(value);
  std::string out;
  // The loop runs at least once, so 0 gives "0". The digits argument is a minimum width: 255 with
  // 4 gives 00FF, with 1 it gives FF.
  do {
    out.insert(out.begin(), "0123456789ABCDEF"[v % 16]);
    v /= 16;
  } while (v);
  if (int(out.size()) < digits) out.insert(0, std::size_t(digits) - out.size(), '0');
  return out;
}

// Changes a to z only; umlauts and other bytes above 127 stay as they are.
std::string UpperCase(const std::string& s) {
  std::string out = s;
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return out;
}

std::string LowerCase(const std::string& s) {
  std::string out = s;
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return out;
}

std::string TrimLeft(const std::string& s) { return TrimWhiteLeft(s); }
std::string TrimRight(const std::string& s) { return TrimWhiteRight(s); }
std::string Trim(const std::string& s) { return TrimWhite(s); }

// ---- DOS file names

std::string ExtractFilePath(const std::string& name) { return name.substr(0, DosDirectoryEnd(name)); }
std::string ExtractFileDir(const std::string& name) { return DosDirectory(name); }
std::string ExtractFileName(const std::string& name) { return name.substr(DosDirectoryEnd(name)); }
std::string ExtractFileExt(const std::string& name) { return name.substr(DosExtensionStart(name)); }
std::string ChangeFileExt(const std::string& name, const std::string& ext) {
  return name.substr(0, DosExtensionStart(name)) + ext;
}

// ---- files

namespace {
bool HostStat(const std::string& dos, struct stat* st) {
  std::string host = DosToHost(dos);
  return !host.empty() && stat(host.c_str(), st) == 0;
}
}  // namespace

bool FileExists(const std::string& name) {
  struct stat st;
  return HostStat(name, &st) && !S_ISDIR(st.st_mode);
}

bool DirectoryExists(const std::string& name) {
  struct stat st;
  return HostStat(name, &st) && S_ISDIR(st.st_mode);
}

bool DeleteFile(const std::string& name) {
  std::string host = DosToHost(name);
  // The FileExists test keeps directories out.
  return FileExists(name) && unlink(host.c_str()) == 0;
}

bool RenameFile(const std::string& oldName, const std::string& newName) {
  std::string from = DosToHost(oldName), to = DosToHost(newName);
  struct stat st;
  // lstat looks at the name itself, so a symbolic link counts as existing even when its target is
  // gone.
  if (from.empty() || to.empty() || lstat(from.c_str(), &st) != 0) return false;
  // rename would silently replace an existing target, so that case is refused here; renaming a
  // file to its own name is let through.
  if (lstat(to.c_str(), &st) == 0 && from != to) return false;
  return rename(from.c_str(), to.c_str()) == 0;
}

bool ForceDirectories(const std::string& dir) {
  std::string full = ExpandFileName(dir);
  while (full.size() > 3 && full.back() == '\\') full.pop_back();
  if (full.empty()) return false;
  if (DirectoryExists(full)) return true;
  std::string parent = ExtractFileDir(full);
  // Creates the missing parents from the top down. For a root ExtractFileDir returns the same
  // name, which ends the recursion when the drive does not exist.
  if (parent == full || !ForceDirectories(parent)) return false;
  std::string host = DosToHost(full);
  // If mkdir fails because someone else made the directory in the meantime, the result is still
  // true.
  return !host.empty() && (mkdir(host.c_str(), 0777) == 0 || DirectoryExists(full));
}

std::string GetCurrentDir() { return DosCurrentDirectory(); }

bool SetCurrentDir(const std::string& dir) {
  std::string host = DosToHost(dir);
  return !host.empty() && chdir(host.c_str()) == 0;
}

// Works on the text alone, so the file need not exist. With C:\WORK\A current, ..\X.TXT is joined
// to \WORK\A\..\X.TXT; the two dots remove A and the result is C:\WORK\X.TXT.
std::string ExpandFileName(const std::string& name) {
  std::string path = name;
  for (char& c : path)
    if (c == '/') c = '\\';
  char drive = 0;
  if (path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]))) {
    drive = static_cast<char>(std::toupper(static_cast<unsigned char>(path[0])));
    path = path.substr(2);
  }
  std::string cur = GetCurrentDir();
  char curDrive = cur.empty() ? 0 : cur[0];
  if (drive == 0) drive = curDrive;
  if (drive == 0) return name;
  // The base stays empty for a path from the root and for another drive, so D:X becomes D:\X while
  // C is current.
  std::string base;
  if (!path.empty() && path[0] == '\\')
    base = "";
  else if (drive == curDrive)
    base = cur.substr(2);
  std::vector<std::string> parts;
  std::string part;
  // The added final backslash makes the loop store the last part as well. Going up beyond the root
  // is ignored.
  for (char c : base + '\\' + path + '\\') {
    if (c != '\\') {
      part += c;
      continue;
    }
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    part.clear();
  }
  std::string out(1, drive);
  out += ":";
  for (const std::string& p : parts) out += "\\" + p;
  if (parts.empty() || (!path.empty() && path.back() == '\\')) out += "\\";
  return out;
}

namespace {
// Drive 0 is the current one, 1 is A, 26 is Z; -1 reports failure.
long long DiskQuery(int drive, bool free) {
  char letter;
  if (drive == 0) {
    std::string cur = GetCurrentDir();
    if (cur.empty()) return -1;
    letter = cur[0];
  } else if (drive >= 1 && drive <= 26) {
    letter = static_cast<char>('A' + drive - 1);
  } else {
    return -1;
  }
  std::string root = DriveRoot(letter);
  struct statvfs vfs;
  if (root.empty() || statvfs(root.c_str(), &vfs) != 0) return -1;
  // The DOS call reports in 16-bit fields: 64 sectors of 512 bytes times 65535 clusters at most.
  const long long kCap = 2147450880LL;
  // Both counts are in units of f_frsize; f_bavail leaves out the blocks reserved for the
  // superuser.
  long long bytes = static_cast<long long>(free ? vfs.f_bavail : vfs.f_blocks) * static_cast<long long>(vfs.f_frsize);
  return bytes > kCap ? kCap : bytes;
}
}  // namespace

long long DiskFree(int drive) { return DiskQuery(drive, true); }
long long DiskSize(int drive) { return DiskQuery(drive, false); }

// ---- dates and times

namespace {

const long long kMsPerDay = 86400000LL;
std::function<TDateTime()> g_clock;

// Days from 1 January 1970 to a civil date (proleptic Gregorian).
long long DaysFromCivil(long long y, unsigned m, unsigned d) {
  // The year is counted from March, which puts the leap day at its end. For 1 January 1970 that
  // gives year 1969, era 4, year of era 369 and day 306, together 719468 days, so the result is 0.
  y -= m <= 2;
  long long era = (y >= 0 ? y : y - 399) / 400;
  unsigned yoe = static_cast<unsigned>(y - era * 400);
  unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<long long>(doe) - 719468;
}

// The inverse of DaysFromCivil. For negative counts the era is rounded down, not towards zero, so
// the day within the era is never negative.
void CivilFromDays(long long z, int& y, int& m, int& d) {
  z += 719468;
  long long era = (z >= 0 ? z : z - 146096) / 146097;
  unsigned doe = static_cast<unsigned>(z - era * 146097);
  unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  unsigned mp = (5 * doy + 2) / 153;
  d = int(doy - (153 * mp + 2) / 5 + 1);
  m = int(mp < 10 ? mp + 3 : mp - 9);
  y = int(static_cast<long long>(yoe) + era * 400 + (m <= 2));
}

const long long kEpochOffset = 25569;  // 1 January 1970 as a TDateTime

// The value as whole days and milliseconds of the day, rounded to the millisecond.
void Split(TDateTime dt, long long& days, long long& ms) {
  // Rounding comes before the split, so a value a fraction of a millisecond short of midnight
  // becomes 0:00 of the next day in both parts.
  long long total = std::llround(dt * double(kMsPerDay));
  days = total / kMsPerDay;
  ms = total % kMsPerDay;
  // Keeps the time within 0 to 86399999 for values before day 0: -0.25 becomes day -1 at 18:00.
  if (ms < 0) {
    ms += kMsPerDay;
    --days;
  }
}

bool LeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

TDateTime SystemNow() {
  timespec ts;
  clock_gettime(CLOCK_REALTIME, &ts);
  tm local;
  localtime_r(&ts.tv_sec, &local);
  return EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
         EncodeTime(local.tm_hour, local.tm_min, local.tm_sec, int(ts.tv_nsec / 1000000));
}

TDateTime FromTimeT(time_t t) {
  tm local;
  localtime_r(&t, &local);
  return EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
         EncodeTime(local.tm_hour, local.tm_min, local.tm_sec, 0);
}

}  // namespace

TDateTime Now() { return g_clock ? g_clock() : SystemNow(); }
TDateTime Date() { return std::floor(Now()); }
TDateTime Time() {
  // The clock is read once; two reads could fall on either side of midnight.
  TDateTime n = Now();
  return n - std::floor(n);
}
void SetClock(std::function<TDateTime()> clock) { g_clock = std::move(clock); }

TDateTime EncodeDate(int year, int month, int day) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The year test comes before the table lookup by month, and February gets its 29th day from
  // LeapYear: 29 February 2000 passes, 29 February 1900 is refused. 1 January 1900 gives 2.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
      day > kDays[month - 1] + (month == 2 && LeapYear(year)))
    throw EConvertError(ansi("Ungültiges Datum"));
  return double(DaysFromCivil(year, unsigned(month), unsigned(day)) + kEpochOffset);
}

TDateTime EncodeTime(int hour, int min, int sec, int msec) {
  if (hour < 0 || hour > 23 || min < 0 || min > 59 || sec < 0 || sec > 59 || msec < 0 || msec > 999)
    throw EConvertError(ansi("Ungültige Zeit"));
  // Milliseconds of the day over those of a whole day: 18:00 is 64800000 / 86400000 = 0.75.
  return double(((hour * 60LL + min) * 60 + sec) * 1000 + msec) / double(kMsPerDay);
}

void DecodeDate(TDateTime dt, int& year, int& month, int& day) {
  long long days, ms;
  Split(dt, days, ms);
  CivilFromDays(days - kEpochOffset, year, month, day);
}

void DecodeTime(TDateTime dt, int& hour, int& min, int& sec, int& msec) {
  long long days, ms;
  Split(dt, days, ms);
  msec = int(ms % 1000);
  sec = int(ms / 1000 % 60);
  min = int(ms / 60000 % 60);
  hour = int(ms / 3600000);
}

void DecodeDate(TDateTime dt, unsigned short& year, unsigned short& month, unsigned short& day) {
  int y, m, d;
  DecodeDate(dt, y, m, d);
  year = static_cast<unsigned short>(y);
  month = static_cast<unsigned short>(m);
  day = static_cast<unsigned short>(d);
}

void DecodeTime(TDateTime dt, unsigned short& hour, unsigned short& min, unsigned short& sec,
                unsigned short& msec) {
  int h, n, s, z;
  DecodeTime(dt, h, n, s, z);
  hour = static_cast<unsigned short>(h);
  min = static_cast<unsigned short>(n);
  sec = static_cast<unsigned short>(s);
  msec = static_cast<unsigned short>(z);
}

// Returns 1 for Sunday to 7 for Saturday. Day 0 gives (0 + 13) % 7 + 1 = 7; the added 7 keeps days
// before it from going negative, so day -1 gives 6.
int DayOfWeek(TDateTime dt) {
  long long days, ms;
  Split(dt, days, ms);
  // 30 December 1899 was a Saturday.
  return int(((days % 7) + 7 + 6) % 7) + 1;
}

std::string DateToStr(TDateTime dt) { return FormatDateTime(ShortDateFormat(), dt); }
std::string TimeToStr(TDateTime dt) { return FormatDateTime(LongTimeFormat(), dt); }
std::string DateTimeToStr(TDateTime dt) { return FormatDateTime("c", dt); }

bool GetFileInfo(const std::string& name, long long* size, TDateTime* modified) {
  struct stat st;
  if (!HostStat(name, &st)) return false;
  // Either pointer may be null when the caller does not need that value.
  if (size) *size = static_cast<long long>(st.st_size);
  if (modified) *modified = FromTimeT(st.st_mtime);
  return true;
}

int FileAge(const std::string& name) {
  struct stat st;
  if (!HostStat(name, &st)) return -1;
  tm t;
  localtime_r(&st.st_mtime, &t);
  // The packed date holds the years 1980 to 2107; Windows has no DOS time for a file outside them.
  if (t.tm_year < 80 || t.tm_year > 207) return -1;
  unsigned date = unsigned((t.tm_year - 80) << 9 | (t.tm_mon + 1) << 5 | t.tm_mday);
  unsigned time = unsigned(t.tm_hour << 11 | t.tm_min << 5 | t.tm_sec / 2);
  return int(date << 16 | time);
}

TDateTime FileDateToDateTime(int fileDate) {
  // Unsigned, so the shifts bring in no sign bits: dates from 2044 on arrive as negative numbers.
  // A value of 0 has month 0 and raises EConvertError.
  unsigned v = static_cast<unsigned>(fileDate);
  unsigned date = v >> 16, time = v & 0xFFFF;
  return EncodeDate(int(date >> 9) + 1980, int(date >> 5 & 15), int(date & 31)) +
         EncodeTime(int(time >> 11), int(time >> 5 & 63), int(time & 31) * 2, 0);
}
