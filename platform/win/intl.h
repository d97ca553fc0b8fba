#pragma once
// Regional settings from WIN.INI [intl] (German defaults), read when asked, and date-time pictures.
#include <string>

#include "platform/vcl/sysutils.h"

std::string ShortDateFormat();  // sShortDate, "dd.MM.yy"
std::string LongDateFormat();   // sLongDate
std::string ShortTimeFormat();  // hours and minutes
std::string LongTimeFormat();   // hours (two digits with iTLZero=1), ":mm:ss", " AMPM" with iTime=0
std::string TimeAMString();     // s1159
std::string TimePMString();     // s2359
char DateSeparator();           // sDate, '.'
char TimeSeparator();           // sTime, ':'
char ThousandSeparator();       // sThousand, '.'
char DecimalSeparator();        // sDecimal, ','

// Pictures, letters in either case: d dd ddd dddd ddddd dddddd, m mm mmm mmmm (minutes right after
// an hour), yy yyyy, h hh (twelve-hour when the picture has ampm, am/pm or a/p), n nn, s ss, z zzz,
// t tt, c (short date and long time, no time at midnight), "/" and ":" as the separators, quoted text.
std::string FormatDateTime(const std::string& fmt, TDateTime dt);
