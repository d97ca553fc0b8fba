/*
 * Turns a TDateTime into text by walking a picture string. FormatDateTime splits the value into a
 * Parts once, and Format then hands the picture to FormatToken token by token. Each call of
 * FormatToken appends to one shared output string and moves the index past what it used. Tokens
 * that stand for a whole configured format call Format again with that picture and a raised depth.
 */
#include <cctype>
#include <cstddef>
#include <string>

#include "platform/vcl/sysutils.h"
#include "platform/win/intl.h"
#include "platform/win/text.h"

namespace {

// Sunday comes first because the day tables are read at weekday - 1: a weekday of 1 gives "So", 7
// gives "Sa".
const char* const kShortDays[] = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
const char* const kLongDays[] = {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"};
// März has an umlaut, so month names go through ansi() on output; the day names are plain ASCII
// and are appended directly.
const char* const kShortMonths[] = {"Jan", "Feb", "Mär", "Apr", "Mai", "Jun",
                                    "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
const char* const kLongMonths[] = {"Januar", "Februar", "März", "April", "Mai", "Juni",
                                   "Juli", "August", "September", "Oktober", "November", "Dezember"};

// Pads with zeros but never cuts: 7 at width 2 gives "07", 123 at width 2 stays "123".
std::string Num(int v, int width) {
  std::string s = std::to_string(v);
  return s.size() < std::size_t(width) ? std::string(std::size_t(width) - s.size(), '0') + s : s;
}

// Only s is lowered, so word must be given in lower case. Reaching the end of s before the end of
// word is no match.
bool StartsWithNoCase(const std::string& s, std::size_t at, const char* word) {
  for (std::size_t k = 0; word[k]; ++k)
    if (at + k >= s.size() || std::tolower(static_cast<unsigned char>(s[at + k])) != word[k]) return false;
  return true;
}

// Asked before the first token is written, because the marker usually follows the hour whose form
// it changes.
bool HasAmPm(const std::string& fmt) {
  for (std::size_t i = 0; i < fmt.size(); ++i)
    if (StartsWithNoCase(fmt, i, "ampm") || StartsWithNoCase(fmt, i, "am/pm") || StartsWithNoCase(fmt, i, "a/p"))
      return true;
  return false;
}

// month and weekday count from 1, as the name tables expect; hour is 0 to 23 and becomes a 12-hour
// value only on output.
struct Parts {
  int year, month, day, hour, min, sec, msec, weekday;
};

// Declared ahead because FormatToken and Format call each other.
void Format(const std::string& fmt, const Parts& p, TDateTime dt, std::string& out, int depth);

// Writes the token at fmt[i], advancing i; lastHour tells whether "m" means minutes.
void FormatToken(const std::string& fmt, std::size_t& i, const Parts& p, TDateTime dt, bool twelve,
                 bool& lastHour, std::string& out, int depth) {
  char c = static_cast<char>(std::tolower(static_cast<unsigned char>(fmt[i])));
  // Counts the same letter in either case, so "Dd" is a run of 2.
  std::size_t run = 1;
  while (i + run < fmt.size() && std::tolower(static_cast<unsigned char>(fmt[i + run])) == c) ++run;
  auto take = [&](std::size_t n) { i += n; };
  switch (c) {
    case 'd':
      take(run);
      lastHour = false;
      if (run == 1) out += std::to_string(p.day);
      else if (run == 2) out += Num(p.day, 2);
      else if (run == 3) out += kShortDays[p.weekday - 1];
      else if (run == 4) out += kLongDays[p.weekday - 1];
      else if (run == 5) Format(ShortDateFormat(), p, dt, out, depth + 1);
      else Format(LongDateFormat(), p, dt, out, depth + 1);
      return;
    case 'm':
      take(run);
      // In "hh:mm dd.mm" the first mm follows an hour and gives minutes, which clears lastHour, so
      // the second gives the month. Separators and literals leave the flag alone. Three or more
      // letters mean a month name even after an hour.
      if (lastHour && run <= 2) {
        out += run == 1 ? std::to_string(p.min) : Num(p.min, 2);
      } else if (run <= 2) {
        out += run == 1 ? std::to_string(p.month) : Num(p.month, 2);
      } else {
        out += ansi(run == 3 ? kShortMonths[p.month - 1] : kLongMonths[p.month - 1]);
      }
      lastHour = false;
      return;
    case 'y':
      take(run);
      lastHour = false;
      out += run <= 2 ? Num(p.year % 100, 2) : Num(p.year, 4);
      return;
    case 'h': {
      // At most two letters are used up; a third h is read as a token of its own on the next call.
      take(run > 2 ? 2 : run);
      int h = p.hour;
      // Hours 0 and 12 both show as 12, and 13 shows as 1.
      if (twelve) h = h % 12 == 0 ? 12 : h % 12;
      out += run == 1 ? std::to_string(h) : Num(h, 2);
      lastHour = true;
      return;
    }
    case 'n':
      take(run > 2 ? 2 : run);
      out += run == 1 ? std::to_string(p.min) : Num(p.min, 2);
      return;
    case 's':
      take(run > 2 ? 2 : run);
      out += run == 1 ? std::to_string(p.sec) : Num(p.sec, 2);
      return;
    case 'z':
      take(run >= 3 ? 3 : 1);
      out += run >= 3 ? Num(p.msec, 3) : std::to_string(p.msec);
      return;
    case 't':
      take(run >= 2 ? 2 : 1);
      Format(run >= 2 ? LongTimeFormat() : ShortTimeFormat(), p, dt, out, depth + 1);
      return;
    case 'c':
      take(1);
      Format(ShortDateFormat(), p, dt, out, depth + 1);
      // At exactly midnight the time is left out and only the date appears.
      if (p.hour || p.min || p.sec || p.msec) {
        out += ' ';
        Format(LongTimeFormat(), p, dt, out, depth + 1);
      }
      return;
    case 'a':
      if (StartsWithNoCase(fmt, i, "ampm")) {
        i += 4;
        out += p.hour < 12 ? TimeAMString() : TimePMString();
      } else if (StartsWithNoCase(fmt, i, "am/pm")) {
        // The first letter's case decides for the whole marker: "Am/pm" gives "AM" or "PM".
        bool upper = std::isupper(static_cast<unsigned char>(fmt[i])) != 0;
        i += 5;
        out += p.hour < 12 ? (upper ? "AM" : "am") : (upper ? "PM" : "pm");
      } else if (StartsWithNoCase(fmt, i, "a/p")) {
        bool upper = std::isupper(static_cast<unsigned char>(fmt[i])) != 0;
        i += 3;
        out += p.hour < 12 ? (upper ? 'A' : 'a') : (upper ? 'P' : 'p');
      } else {
        out += fmt[i++];
      }
      return;
    case '/':
      ++i;
      out += DateSeparator();
      return;
    case ':':
      ++i;
      out += TimeSeparator();
      return;
    case '"':
    case '\'': {
      std::size_t end = fmt.find(fmt[i], i + 1);
      // A quote that is never closed runs to the end of the picture; i then lies past the end,
      // which stops the loop in Format.
      if (end == std::string::npos) end = fmt.size();
      out += fmt.substr(i + 1, end - i - 1);
      i = end + 1;
      return;
    }
    default:
      out += fmt[i++];
  }
}

void Format(const std::string& fmt, const Parts& p, TDateTime dt, std::string& out, int depth) {
  if (depth > 3) return;  // a picture that names itself
  // Both flags belong to one picture, so a nested time format decides for itself between 12 and 24
  // hours.
  bool twelve = HasAmPm(fmt), lastHour = false;
  for (std::size_t i = 0; i < fmt.size();) FormatToken(fmt, i, p, dt, twelve, lastHour, out, depth);
}

}  // namespace

std::string FormatDateTime(const std::string& fmt, TDateTime dt) {
  Parts p;
  DecodeDate(dt, p.year, p.month, p.day);
  DecodeTime(dt, p.hour, p.min, p.sec, p.msec);
  p.weekday = DayOfWeek(dt);
  std::string out;
  Format(fmt, p, dt, out, 0);
  return out;
}
