// The file list box and its columns: the names it reads from real folders and the columns it draws.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <time.h>
#include <utime.h>

#include <string>
#include <tuple>

#include "editor/controls/extfile.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/drives.h"
#include "platform/win/intl.h"
#include "tests/support/drawing.h"
#include "tests/support/gui.h"

namespace {
// A folder of the test (host path) and its DOS name.
struct Folder {
  // The host path is for the system calls that prepare the files, the DOS name for the list box
  // under test.
  std::string host, dos;
  explicit Folder(const std::string& name) : host(gui::TestDir() + "/" + name) {
    mkdir(host.c_str(), 0755);
    dos = HostToDos(host);
  }
  // Writes size bytes and returns the host path, ready to be handed to SetModified or chmod.
  std::string Put(const std::string& name, std::size_t size) const {
    gui::WriteFile(host + "/" + name, std::string(size, 'x'));
    return host + "/" + name;
  }
};

// Takes local time as a person writes it and shifts it to what tm expects: March 2026 becomes
// month 2 of year 126.
void SetModified(const std::string& host, int year, int month, int day, int hour, int min, int sec) {
  tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = min;
  t.tm_sec = sec;
  // Leaves it to mktime to find out whether summer time applies; a fixed value could shift the
  // stamp by an hour.
  t.tm_isdst = -1;
  utimbuf times{mktime(&t), mktime(&t)};
  ASSERT_EQ(utime(host.c_str(), &times), 0);
}

// Joins the entries with "|", which no DOS file name can contain, so one comparison checks names,
// number and order.
std::string Names(TListBox& box) {
  std::string out;
  for (int i = 0; i < box.Items().Count(); ++i) out += (i ? "|" : "") + box.Items()[i];
  return out;
}

const TFileType kEverything = ftReadOnly | ftHidden | ftSystem | ftVolumeID | ftDirectory | ftArchive | ftNormal;
}  // namespace

// Case does not count and the mask must cover the whole name, so "de" does not match demo.bat.
// "*.*" and "demo.*" also take names without a dot, "*" runs over dots as in a.b.c, and "?" stands
// for a single character, which is why "?.bat" refuses xy.bat.
TEST(MatchesMask, FollowsDosWildcards) {
  struct Case {
    const char* name;
    const char* mask;
    bool match;
  } cases[] = {
      {"demo.bat", "*.*", true},      {"README", "*.*", true},       {"DEMO.BAT", "demo.bat", true},
      {"demo.bat", "*.BAT", true},    {"demo.txt", "*.bat", false},  {"demo.bat", "d?mo.*", true},
      {"demo", "demo.*", true},       {"demo.bat", "de", false},     {"a.b.c", "*.c", true},
      {"", "*", true},                {"x.bat", "?.bat", true},      {"xy.bat", "?.bat", false},
  };
  for (const Case& c : cases) EXPECT_EQ(MatchesMask(c.name, c.mask), c.match) << c.name << " " << c.mask;
}

TEST(FileListBox, ListsWhatMatchesTheMaskInItsDirectoryWithDirectoriesInBrackets) {
  Folder f("list");
  f.Put("b.bat", 1);
  f.Put("A.BAT", 1);
  f.Put("c.txt", 1);
  f.Put(".hidden.bat", 1);
  mkdir((f.host + "/sub.bat").c_str(), 0755);
  TFileListBox box(nullptr);
  EXPECT_EQ(box.Directory(), GetCurrentDir());
  box.SetDirectory(f.dos + "\\");
  // The closing backslash is dropped when the directory is stored.
  EXPECT_EQ(box.Directory(), f.dos);
  // With the default types neither the dot file nor the folder is listed.
  EXPECT_EQ(Names(box), "A.BAT|b.bat|c.txt");
  box.SetMask("*.bat");
  EXPECT_EQ(Names(box), "A.BAT|b.bat");
  box.SetFileType(kEverything);
  // Folders stand before A.BAT here, though "[" (5B hex) comes after "A" (41 hex) in plain byte
  // order; it does come before a small "a" (61 hex).
  EXPECT_EQ(Names(box), ".hidden.bat|[sub.bat]|A.BAT|b.bat");
  box.SetMask("*.*");
  // The parent folder appears now because ".." matches "*.*" but not "*.bat".
  EXPECT_EQ(Names(box), ".hidden.bat|[..]|[sub.bat]|A.BAT|b.bat|c.txt");
}

TEST(FileListBox, AMaskWithAPathIsLookedForThereAndDirectoryStays) {
  Folder here("here"), there("there");
  there.Put("doc.bat", 3);
  TFileListBox box(nullptr);
  box.SetDirectory(here.dos);
  // The mask is in capitals, yet the entry shows the name as it is on disk.
  box.SetMask(there.dos + "\\DOC.BAT");
  EXPECT_EQ(Names(box), "doc.bat");
  EXPECT_EQ(box.Directory(), here.dos);
  box.SetMask(there.dos + "\\missing.bat");
  EXPECT_EQ(box.Items().Count(), 0);
  // A drive or folder that does not exist gives an empty list, not an exception.
  box.SetMask("Z:\\no\\such\\folder\\x.bat");
  EXPECT_EQ(box.Items().Count(), 0);
}

TEST(FileListBox, ReadOnlyFilesNeedNormalOrReadOnly) {
  Folder f("ro");
  std::string path = f.Put("locked.bat", 1);
  chmod(path.c_str(), 0444);
  TFileListBox box(nullptr);
  box.SetDirectory(f.dos);
  // The archive type alone leaves a write-protected file out; it takes the read-only type to bring
  // it in.
  box.SetFileType(ftArchive);
  EXPECT_EQ(box.Items().Count(), 0);
  box.SetFileType(ftReadOnly);
  EXPECT_EQ(Names(box), "locked.bat");
}

// Gives the right edge of a column. Relative adds up previous, width and pos: 80 + 60 + 0 = 140
// for the size, then 140 + 48 + 5 = 193 for the date. ScreenEdge takes pos as it is, and LeftEdge
// adds the item's left edge: 4 + 150 = 154.
TEST(ColumnRight, PlacesColumnsByTheirOffsetType) {
  // Widths: name 80, size 60, date 48, time 48; item left edge 0 unless given.
  struct Case {
    OffsetType type;
    // previous is the right edge of the column before, or the name's width for the first one.
    std::int16_t pos, previous, width;
    int left;
    std::int16_t x;
  } cases[] = {
      {Relative, 0, 80, 60, 0, 140},    // size after the name
      {Relative, 5, 140, 48, 0, 193},   // date after the size
      {Relative, 5, 193, 48, 0, 246},   // time after the date
      {Relative, 5, 80, 48, 0, 133},    // date right after the name when the size is off
      {ScreenEdge, 200, 80, 60, 0, 200},
      {ScreenEdge, 200, 80, 60, 30, 200},  // from the client edge whatever the item's left
      {Relative, 5, 200, 48, 0, 253},
      {LeftEdge, 150, 140, 48, 4, 154},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ColumnRight(c.type, c.pos, c.previous, c.width, c.left), c.x) << c.type << " " << c.pos;
}

TEST(GroupedNumber, GroupsByThreesWithTheRegionalSeparator) {
  // The expected texts below are written with a dot, so the regional setting is checked first.
  EXPECT_EQ(ThousandSeparator(), '.');
  EXPECT_EQ(GroupedNumber(1234567), "1.234.567");
  EXPECT_EQ(GroupedNumber(999), "999");
  EXPECT_EQ(GroupedNumber(1000), "1.000");
  EXPECT_EQ(GroupedNumber(123456789), "123.456.789");
  // Zero gives no text at all, so an empty file shows a blank size column while grouping is on.
  EXPECT_EQ(GroupedNumber(0), "");
}

TEST(ExtFileListBox, StartsWithTheDefaultsAndOnlyAChangedValueReadsTheListAgain) {
  Folder f("defaults");
  f.Put("one.bat", 1);
  TExtFileListBox box(nullptr);
  EXPECT_TRUE(box.ShowSize() && box.ShowDate() && box.ShowTime() && box.Separator());
  EXPECT_EQ(box.SizePos(), 0);
  EXPECT_EQ(box.DatePos(), 5);
  EXPECT_EQ(box.TimePos(), 5);
  EXPECT_EQ(box.SizeOffset(), Relative);
  EXPECT_EQ(box.DateOffset(), Relative);
  EXPECT_EQ(box.TimeOffset(), Relative);
  EXPECT_EQ(box.Style(), lbOwnerDrawFixed);
  box.SetDirectory(f.dos);
  EXPECT_EQ(Names(box), "one.bat");
  // Added without telling the box, so the list shows whether a setter reads the folder again.
  f.Put("two.bat", 1);
  box.SetDatePos(5);
  box.SetSeparator(true);
  box.SetSizeOffset(Relative);
  EXPECT_EQ(Names(box), "one.bat");
  // 6 differs from the default of 5, so the folder is read again and two.bat turns up.
  box.SetDatePos(6);
  EXPECT_EQ(Names(box), "one.bat|two.bat");
  f.Put("three.bat", 1);
  box.SetTimeOffset(LeftEdge);
  EXPECT_EQ(box.Items().Count(), 3);
}

namespace {
// Draws item index of box on a bitmap as the list box does, and the same picture by the rules
// the columns follow, so that the two can be compared pixel by pixel.
class ColumnDrawing : public ::testing::Test {
 protected:
  static constexpr int kWidth = 420, kHeight = 16;
  void SetUp() override {
    box.Font().SetName("Arial");
    box.Font().SetHeight(-11);
    box.SetColor(clWhite);
  }
  // The bitmap is first filled with a marker colour. A strip left of the item or a pixel the box
  // fails to paint keeps that colour and shows up in the comparison.
  void Draw(int index, int left = 0) {
    drawing::Fill(shown, kWidth, kHeight, drawing::kMarker);
    box.DrawItemOn(shown.Canvas(), index, Rect(left, 0, kWidth, kHeight), 0);
  }
  // What the rules say: background, name 2 pixels in, then each text ending at its column.
  void Expect(int left, const std::string& name, const std::string& size, const std::string& date,
              const std::string& time, int sizeX, int dateX, int timeX) {
    drawing::Fill(expected, kWidth, kHeight, drawing::kMarker);
    TCanvas& c = expected.Canvas();
    c.Font().Assign(box.Font());
    c.Brush().SetColor(clWhite);
    c.FillRect(Rect(left, 0, kWidth, kHeight));
    c.TextOut(left + 2, 0, name);
    // Right-aligns a text by starting it its own width before x.
    auto right = [&](int x, const std::string& t) { c.TextOut(x - c.TextWidth(t), 0, t); };
    // A negative position stands for a column that is not drawn.
    if (sizeX >= 0) right(sizeX, size);
    if (dateX >= 0) right(dateX, date);
    if (timeX >= 0) right(timeX, time);
  }
  // Measures on a bitmap of its own with the box's font, so the two compared pictures are left
  // alone.
  int Width(const std::string& t) {
    TBitmap b;
    b.SetSize(1, 1);
    b.Canvas().Font().Assign(box.Font());
    return b.Canvas().TextWidth(t);
  }
  TExtFileListBox box{nullptr};
  TBitmap shown, expected;
};
}  // namespace

TEST_F(ColumnDrawing, DrawsSizeDateAndTimeRightAlignedAfterTheName) {
  Folder f("draw");
  // DOS time stamps count in steps of two seconds, so the test uses an even second that comes back
  // unchanged.
  SetModified(f.Put("big.bat", 1234567), 2026, 3, 4, 5, 6, 8);
  box.SetDirectory(f.dos);
  ASSERT_EQ(Names(box), "big.bat");
  Draw(0);
  // Columns are as wide as sample texts, not as this file's texts: a full 8.3 name and nine digits
  // with separators.
  int name = Width("XXXXXXXX.XXX"), size = Width("888,888,888");
  // Date and time columns are measured with the present date and time, not with those of the file.
  int date = Width(DateToStr(Date())), time = Width(TimeToStr(Time()));
  EXPECT_EQ(box.NameWidth(), name);
  EXPECT_EQ(box.SizeWidth(), size);
  // With the widths of the ColumnRight test, 80, 60, 48 and 48, this would give 140, 193 and 246.
  int sizeX = name + size, dateX = sizeX + date + 5, timeX = dateX + time + 5;
  Expect(0, "big.bat", "1.234.567", "04.03.26", "05:06:08", sizeX, dateX, timeX);
  EXPECT_EQ(drawing::Difference(shown, expected), "");

  box.SetSeparator(false);
  box.SetShowSize(false);
  box.SetTimeOffset(ScreenEdge);
  box.SetTimePos(400);
  Draw(0, 4);
  name = Width("XXXXXXXX.XXX");
  // Without the size the date follows the name directly, counted from the item's left edge of 4.
  // The time ends at 400 all the same, since ScreenEdge ignores that edge.
  Expect(4, "big.bat", "", "04.03.26", "05:06:08", -1, 4 + name + date + 5, 400);
  EXPECT_EQ(drawing::Difference(shown, expected), "");
}

TEST_F(ColumnDrawing, PlainSizesAnEmptyZeroAndTheZeroDateForAStampBefore1980) {
  Folder f("stamps");
  SetModified(f.Put("empty.bat", 0), 1975, 6, 1, 12, 0, 0);
  f.Put("plain.bat", 1234567);
  box.SetDirectory(f.dos);
  ASSERT_EQ(Names(box), "empty.bat|plain.bat");
  int name = Width("XXXXXXXX.XXX"), date = Width(DateToStr(Date())), time = Width(TimeToStr(Time()));
  int sizeX = name + Width("888,888,888");
  Draw(0);
  // 1975 has no DOS stamp, so the zero date is drawn: 30 December 1899, midnight. The 10 is the
  // gap of 5 before the date plus the one before the time.
  Expect(0, "empty.bat", "", "30.12.99", "00:00:00", sizeX, sizeX + date + 5, sizeX + date + time + 10);
  EXPECT_EQ(drawing::Difference(shown, expected), "");

  box.SetSeparator(false);
  // Without separators the sample text is shorter, so the size column gets narrower and the later
  // columns move left.
  sizeX = name + Width("888888888");
  Draw(0);
  // Plain sizes write the zero that grouped sizes leave blank.
  Expect(0, "empty.bat", "0", "30.12.99", "00:00:00", sizeX, sizeX + date + 5, sizeX + date + time + 10);
  EXPECT_EQ(drawing::Difference(shown, expected), "");
  long long bytes = 0;
  TDateTime stamp = 0;
  // plain.bat keeps the time at which it was written, so the expected texts are read back from the
  // file.
  ASSERT_TRUE(GetFileInfo(f.dos + "\\plain.bat", &bytes, &stamp));
  Draw(1);
  Expect(0, "plain.bat", "1234567", DateToStr(stamp), TimeToStr(FileDateToDateTime(FileAge(f.dos + "\\plain.bat"))),
         sizeX, sizeX + date + 5, sizeX + date + time + 10);
  EXPECT_EQ(drawing::Difference(shown, expected), "");
}

// DOS dates run from 1980 to 2107; a file dated outside them has no DOS time stamp and shows the
// zero date, never a year wrapped into the range.
TEST_F(ColumnDrawing, StampsOutsideTheDosDatesShowTheZeroDate) {
  struct Case {
    // The cases sit on both sides of each limit: the last moment of 1979 and the first of 1980,
    // then the same for 2107 and 2108. "31.12.07" is the year 2107 in two digits.
    int year, month, day, hour, minute, second;
    const char* date;
    const char* time;
  } cases[] = {
      {1979, 12, 31, 23, 59, 58, "30.12.99", "00:00:00"}, {1980, 1, 1, 0, 0, 0, "01.01.80", "00:00:00"},
      {2107, 12, 31, 23, 59, 58, "31.12.07", "23:59:58"}, {2108, 1, 1, 0, 0, 0, "30.12.99", "00:00:00"},
      {2150, 6, 1, 12, 0, 0, "30.12.99", "00:00:00"},
  };
  Folder f("late");
  std::string host = f.Put("late.bat", 1);
  box.SetDirectory(f.dos);
  box.SetShowSize(false);
  int name = Width("XXXXXXXX.XXX"), date = Width(DateToStr(Date())), time = Width(TimeToStr(Time()));
  for (const Case& c : cases) {
    // The stamp changes after the list was read, and Draw still has to show the new one, so the
    // box must look at the file when it draws.
    SetModified(host, c.year, c.month, c.day, c.hour, c.minute, c.second);
    Draw(0);
    Expect(0, "late.bat", "", c.date, c.time, -1, name + date + 5, name + date + time + 10);
    EXPECT_EQ(drawing::Difference(shown, expected), "") << c.year;
  }
}

TEST_F(ColumnDrawing, DirectoriesAndNamesNotFoundUnderDirectoryShowOnlyTheirText) {
  Folder f("dirs"), other("other");
  mkdir((f.host + "/temp").c_str(), 0755);
  other.Put("elsewhere.bat", 10);
  box.SetFileType(ftDirectory);
  box.SetDirectory(f.dos);
  ASSERT_EQ(Names(box), "[..]|[temp]");
  // Item 1 is the folder; item 0 is the entry for the parent.
  Draw(1);
  Expect(0, "[temp]", "", "", "", -1, -1, -1);
  EXPECT_EQ(drawing::Difference(shown, expected), "");

  box.SetFileType(ftNormal);
  // The name is listed from the mask's folder, but the details are looked up under Directory(),
  // where no such file exists. Only the name is drawn.
  box.SetMask(other.dos + "\\elsewhere.bat");
  ASSERT_EQ(Names(box), "elsewhere.bat");
  Draw(0);
  Expect(0, "elsewhere.bat", "", "", "", -1, -1, -1);
  EXPECT_EQ(drawing::Difference(shown, expected), "");
}

TEST_F(ColumnDrawing, WithGlyphsTheColumnsMoveByThePicturesWidthAndSix) {
  Folder f("glyphs");
  f.Put("g.bat", 5);
  box.SetDirectory(f.dos);
  box.SetShowGlyphs(true);
  const TBitmap* glyph = box.ItemGlyph(0);
  ASSERT_NE(glyph, nullptr);
  EXPECT_EQ(glyph->Width(), 16);
  Draw(0);
  // 22 is the picture's width of 16 plus 6, and it moves every column to the right of the name.
  int sizeX = box.NameWidth() + 22 + box.SizeWidth();
  // The size "5" lies left of sizeX and nothing is drawn from there to the date.
  auto inkIn = [&](int x0, int x1) {
    for (int x = x0; x < x1; ++x)
      for (int y = 0; y < kHeight; ++y)
        if (shown.Pixel(x, y) != ColorToRGB(clWhite)) return true;
    return false;
  };
  // The single digit fills only the end of the size column; the checks after it want the gap of 5
  // and the rest of the column blank.
  EXPECT_TRUE(inkIn(sizeX - Width("5"), sizeX));
  EXPECT_FALSE(inkIn(sizeX, sizeX + 5));
  EXPECT_FALSE(inkIn(box.NameWidth() + 22, sizeX - Width("5")));
  // The name starts after the picture.
  TBitmap pic;
  // The picture is drawn on white as in the list, so its see-through pixels compare equal too.
  drawing::Fill(pic, 16, glyph->Height(), clWhite);
  pic.Canvas().Draw(0, 0, *glyph);
  // Compares one row of pixels, the picture's row 5. The picture starts 2 pixels in and is centred
  // in the item's height.
  for (int x = 0; x < 16; ++x)
    EXPECT_EQ(shown.Pixel(2 + x, (kHeight - glyph->Height()) / 2 + 5), pic.Pixel(x, 5)) << x;
}
