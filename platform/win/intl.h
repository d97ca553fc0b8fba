#pragma once
// Regional settings from WIN.INI [intl] (German defaults), read when asked.
#include <string>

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

