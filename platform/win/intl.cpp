/*
 * Reads each setting from the profile anew at every call, so a changed value shows at the next
 * one.
 */
#include "platform/win/intl.h"

#include <string>

#include "platform/win/profile.h"

namespace {

// Asking with "" as default makes a missing key and an empty one ("sShortDate=") both yield def.
std::string Intl(const char* key, const char* def) {
  std::string v = GetProfileString("intl", key, "");
  return v.empty() ? def : v;
}

// Only the first character counts.
char IntlChar(const char* key, char def) {
  std::string v = Intl(key, "");
  return v.empty() ? def : v[0];
}

}  // namespace

std::string ShortDateFormat() { return Intl("sShortDate", "dd.MM.yy"); }
std::string LongDateFormat() { return Intl("sLongDate", "dddd, d. MMMM yyyy"); }

// iTLZero=0 with iTime=0 gives "h:mm AMPM"; with neither key set it is "hh:mm".
std::string ShortTimeFormat() {
  std::string hours = GetProfileInt("intl", "iTLZero", 1) ? "hh" : "h";
  return hours + ":mm" + (GetProfileInt("intl", "iTime", 1) == 0 ? " AMPM" : "");
}

std::string LongTimeFormat() {
  std::string hours = GetProfileInt("intl", "iTLZero", 1) ? "hh" : "h";
  return hours + ":mm:ss" + (GetProfileInt("intl", "iTime", 1) == 0 ? " AMPM" : "");
}

std::string TimeAMString() { return Intl("s1159", ""); }
std::string TimePMString() { return Intl("s2359", ""); }
char DateSeparator() { return IntlChar("sDate", '.'); }
char TimeSeparator() { return IntlChar("sTime", ':'); }
char ThousandSeparator() { return IntlChar("sThousand", '.'); }
char DecimalSeparator() { return IntlChar("sDecimal", ','); }
