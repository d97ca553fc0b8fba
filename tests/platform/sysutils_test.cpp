/*
 * Checks number, file name, date and regional text functions against tables and fixed values. A
 * date is a count of days with the time as its fraction, so tests build a moment by adding
 * EncodeDate and EncodeTime. Now, Date and Time read a clock that SetClock replaces, which gives
 * the formatting tests a fixed moment, while values written to the intl section change the format.
 * Expected texts with umlauts go through ansi, since the functions return 1252 bytes.
 */
#include <gtest/gtest.h>

#include "platform/vcl/sysutils.h"
#include "platform/win/intl.h"
#include "platform/win/profile.h"
#include "platform/win/text.h"

// Leading spaces are accepted, but not a tab or anything after the number. Hex may fill all 32
// bits and wraps, so "$FFFFFFFF" is -1, while decimal 2147483648 is out of range.
TEST(SysUtils, StrToIntCases) {
  struct Case {
    const char* text;
    bool ok;
    long value;
  } cases[] = {
      {"12", true, 12},         {"-3", true, -3},          {"+7", true, 7},
      {"  5", true, 5},         {"5 ", false, 0},          {"", false, 0},
      {"12abc", false, 0},      {"0x0C", true, 12},        {"0X1f", true, 31},
      {"$FF", true, 255},       {"-$10", true, -16},       {"$FFFFFFFF", true, -1},
      {"2147483647", true, 2147483647L}, {"-2147483648", true, -2147483648L},
      {"2147483648", false, 0}, {"$100000000", false, 0},  {"0x", false, 0},
      {"-", false, 0},          {"1.5", false, 0},         {"\t5", false, 0},
  };
  for (const Case& c : cases) {
    // -99 is the value of no valid case, so a default returned by mistake would show.
    EXPECT_EQ(StrToIntDef(c.text, -99), c.ok ? c.value : -99) << c.text;
    if (!c.ok) {
      EXPECT_THROW(StrToInt(c.text), EConvertError) << c.text;
    }
  }
}

TEST(SysUtils, StrToIntFailureText) {
  try {
    StrToInt("x1");
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), ansi("'x1' ist kein gültiger Integerwert"));
    EXPECT_STREQ(e.what(), e.Message().c_str());
  }
}

TEST(SysUtils, FailureTexts) {
  EXPECT_EQ(FmtStr(SFOpenError(), "C:\\A.BAT"), ansi("Kann Datei C:\\A.BAT nicht öffnen"));
  EXPECT_EQ(FmtStr(SFCreateError(), "x"), ansi("Kann Datei x nicht erstellen"));
  EXPECT_EQ(FmtStr(SIniFileWriteError(), "q.ini"), "Kann nicht nach q.ini schreiben");
  // A placeholder without an argument stays in the text.
  EXPECT_EQ(FmtStr("%s und %s", "a"), "a und %s");
}

TEST(SysUtils, NumbersAndTrimming) {
  EXPECT_EQ(IntToStr(-42), "-42");
  EXPECT_EQ(IntToHex(255, 4), "00FF");
  // The digit count is a minimum: a longer number is never cut, and a negative one shows its
  // 32-bit form.
  EXPECT_EQ(IntToHex(0x1234567, 2), "1234567");
  EXPECT_EQ(IntToHex(-1, 2), "FFFFFFFF");
  EXPECT_EQ(Trim(" \t a b \r\n"), "a b");
  EXPECT_EQ(TrimLeft("  a "), "a ");
  EXPECT_EQ(TrimRight("  a \x01"), "  a");
  EXPECT_EQ(Trim(ansi(" ä ")), ansi("ä"));  // bytes above 0x7F are no blanks
}

// The path keeps its final backslash and the folder drops it, except for a root, where "C:" would
// mean something else. A colon ends the path too, and a dot counts as an extension only behind the
// last separator, so "C:\DIR.X\file" has none.
TEST(SysUtils, DosFileNameParts) {
  struct Case {
    const char* name;
    const char* path;
    const char* dir;
    const char* file;
    const char* ext;
  } cases[] = {
      {"C:\\QUINVEL\\demo.bat", "C:\\QUINVEL\\", "C:\\QUINVEL", "demo.bat", ".bat"},
      {"C:\\demo", "C:\\", "C:\\", "demo", ""},
      {"A:x.y.txt", "A:", "A:", "x.y.txt", ".txt"},
      {"unbenann.bat", "", "", "unbenann.bat", ".bat"},
      {"C:\\DIR.X\\file", "C:\\DIR.X\\", "C:\\DIR.X", "file", ""},
      {"C:\\A\\", "C:\\A\\", "C:\\A", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ExtractFilePath(c.name), c.path) << c.name;
    EXPECT_EQ(ExtractFileDir(c.name), c.dir) << c.name;
    EXPECT_EQ(ExtractFileName(c.name), c.file) << c.name;
    EXPECT_EQ(ExtractFileExt(c.name), c.ext) << c.name;
  }
  EXPECT_EQ(ChangeFileExt("C:\\A.B\\demo.bat", ".com"), "C:\\A.B\\demo.com");
  EXPECT_EQ(ChangeFileExt("C:\\A.B\\demo", ".com"), "C:\\A.B\\demo.com");
}

TEST(SysUtils, DatesEncodeAndDecode) {
  // Day 0 of the count.
  EXPECT_EQ(EncodeDate(1899, 12, 30), 0.0);
  EXPECT_EQ(EncodeDate(2026, 12, 26), 46382.0);
  EXPECT_EQ(EncodeDate(2000, 2, 29), 36585.0);
  // 1900 is divisible by 100 but not by 400 and so has no 29 February, unlike 2000 above.
  EXPECT_THROW(EncodeDate(1900, 2, 29), EConvertError);
  EXPECT_THROW(EncodeTime(24, 0, 0, 0), EConvertError);
  // The last millisecond of a day: rounding in the floating-point sum must not carry it into the
  // next one.
  TDateTime dt = EncodeDate(2026, 12, 26) + EncodeTime(23, 59, 59, 999);
  int y, m, d, h, n, s, ms;
  DecodeDate(dt, y, m, d);
  DecodeTime(dt, h, n, s, ms);
  EXPECT_EQ((std::vector<int>{y, m, d, h, n, s, ms}), (std::vector<int>{2026, 12, 26, 23, 59, 59, 999}));
  EXPECT_EQ(DayOfWeek(EncodeDate(2026, 12, 26)), 7);  // a Saturday
}

class RegionalText : public ::testing::Test {
 protected:
  // The hour, minute and second are all single digits or need padding except the hour, so missing
  // zeros show in the results.
  void SetUp() override {
    SetClock([] { return EncodeDate(2026, 12, 26) + EncodeTime(10, 5, 3, 0); });
  }
};

TEST_F(RegionalText, GermanDefaults) {
  EXPECT_EQ(DateTimeToStr(Now()), "26.12.26 10:05:03");
  EXPECT_EQ(DateToStr(Now()), "26.12.26");
  EXPECT_EQ(TimeToStr(EncodeTime(7, 8, 9, 0)), "07:08:09");
  EXPECT_EQ(DateTimeToStr(Date()), "26.12.26");  // midnight: no time
  EXPECT_EQ(DateTimeToStr(EncodeDate(2026, 1, 2) + EncodeTime(0, 0, 1, 0)), "02.01.26 00:00:01");
  EXPECT_EQ(DecimalSeparator(), ',');
  EXPECT_EQ(ThousandSeparator(), '.');
  EXPECT_EQ(FormatDateTime("dddd, d. mmmm yyyy", Now()), ansi("Samstag, 26. Dezember 2026"));
}

// iTime 0 selects the 12-hour clock with the s1159 and s2359 texts, and iTLZero 0 drops the
// leading zero of the hour only. So 15:00 becomes "3.00.00 nachm", and half past midnight is
// 12.30, not 0.30.
TEST_F(RegionalText, SettingsFromWinIni) {
  ASSERT_TRUE(WriteProfileString("intl", "sShortDate", "yyyy-MM-dd"));
  ASSERT_TRUE(WriteProfileString("intl", "iTime", "0"));
  ASSERT_TRUE(WriteProfileString("intl", "iTLZero", "0"));
  ASSERT_TRUE(WriteProfileString("intl", "sTime", "."));
  ASSERT_TRUE(WriteProfileString("intl", "s1159", "vorm"));
  ASSERT_TRUE(WriteProfileString("intl", "s2359", "nachm"));
  ASSERT_TRUE(WriteProfileString("intl", "sThousand", "'"));
  EXPECT_EQ(DateTimeToStr(Now()), "2026-12-26 10.05.03 vorm");
  EXPECT_EQ(TimeToStr(EncodeTime(15, 0, 0, 0)), "3.00.00 nachm");
  EXPECT_EQ(TimeToStr(EncodeTime(0, 30, 0, 0)), "12.30.00 vorm");
  EXPECT_EQ(ThousandSeparator(), '\'');
}

TEST(SysUtils, ClockSeam) {
  // A quarter day has an exact binary form, so the fraction can be compared for equality.
  SetClock([] { return 1000.25; });
  EXPECT_EQ(Now(), 1000.25);
  EXPECT_EQ(Date(), 1000.0);
  EXPECT_EQ(Time(), 0.25);
  // A null clock brings back the real time.
  SetClock(nullptr);
  EXPECT_GT(Now(), EncodeDate(2020, 1, 1));
}
