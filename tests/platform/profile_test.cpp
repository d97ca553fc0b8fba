/*
 * Checks reading and writing of INI files at two levels: the Windows profile functions, and
 * TIniFile, which adds its own number rules, name limits and exceptions. A test puts raw bytes
 * into a file through its host path, calls the code under test with the DOS path of the same file,
 * and compares the answer or the bytes left on disk. The file's age matters as well, because a
 * file changed a minute ago may be answered from what was kept of it, while one just written is
 * read anew. Several tests therefore set the modification time by hand to reach the kept path and
 * then change the file behind it.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

#include <ctime>

#include "platform/vcl/classes_strings.h"
#include "platform/vcl/inifiles.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/profile.h"
#include "platform/win/text.h"
#include "tests/platform/file_helpers.h"

using namespace std::string_literals;

namespace {

// host and dos name the same file in the two notations, so the tests can bypass the profile code
// on one side and go through it on the other. There is no TearDown: a test that changes
// permissions or writes outside dir puts that right itself.
class Profile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = files::FreshDir("ini");
    host = dir + "/test.ini";
    dos = HostToDos(dir) + "\\test.ini";
  }
  void Put(const std::string& bytes) { gui::WriteFile(host, bytes); }
  // A file last changed a minute ago: the platform keeps what it read of it for the next reads.
  void PutOld(const std::string& bytes) {
    // The write has to come first, since it sets the modification time to now and would undo the
    // backdating.
    Put(bytes);
    SetModified(std::time(nullptr) - 60);
  }
  void SetModified(std::time_t t) {
    utimbuf times{t, t};
    utime(host.c_str(), &times);
  }
  std::string File() { return gui::ReadFile(host); }
  // The default is a text no sample contains, so a missing key can be told from one that is
  // present but empty, as with Empty in kSample.
  std::string Read(const char* section, const char* key, const std::string& def = "<none>") {
    return GetPrivateProfileString(section, key, def, dos);
  }
  std::string dir, host, dos;
};

// The order of the lines is part of the test: top stands before the first header, DUP after dup,
// and the second [main] after the first. The indented [NotASection] opens no section and, having
// no equals sign, is no key of layout either.
const char kSample[] =
    "; settings\r\n"
    "top=outside any section\r\n"
    "[Main]\r\n"
    "LastFileName=C:\\A.BAT\r\n"
    "  FontName =  Times New Roman  \r\n"
    "Quoted=\"  a b  \"\r\n"
    "Single='x'\r\n"
    "Half=\"open\r\n"
    "Empty=\r\n"
    "dup=first\r\n"
    "DUP=second\r\n"
    ";Hidden=comment\r\n"
    "no equals sign here\r\n"
    "=nameless\r\n"
    "\r\n"
    "[ layout ]\r\n"
    "ToolBar=0\n"
    " [NotASection]\r\n"
    "[main]\r\n"
    "Late=in a second Main\r\n";

}  // namespace

// The parameter chooses the path: false reads a file just written, true one that is old enough to
// be kept. Both must give the same answers.
class ProfileRules : public Profile, public ::testing::WithParamInterface<bool> {};

// A file just written is read anew each time; an older one is kept from the read before.
TEST_P(ProfileRules, ReadingFollowsWindowsRules) {
  if (GetParam()) {
    PutOld(kSample);
    // The result is dropped on purpose. This read makes the platform keep the file, so the reads
    // below are answered from the kept copy.
    Read("Main", "LastFileName");
  } else {
    Put(kSample);
  }
  struct Case {
    const char* section;
    const char* key;
    const char* value;
  } cases[] = {
      {"Main", "LastFileName", "C:\\A.BAT"},
      {"MAIN", "lastfilename", "C:\\A.BAT"},       // names ignore case
      {"Main", "FontName", "Times New Roman"},      // blanks trimmed
      {"Main", "Quoted", "  a b  "},                // one pair of quotes removed
      {"Main", "Single", "x"},
      {"Main", "Half", "\"open"},
      {"Main", "Empty", ""},
      {"Main", "dup", "first"},                     // only the first key counts
      {"Main", "Hidden", "<none>"},                 // comment
      {"Main", "no equals sign here", "<none>"},
      {"Main", "top", "<none>"},                    // before any section
      {"Layout", "ToolBar", "0"},                   // "[ layout ]", LF line end
      {"Layout", "[NotASection]", "<none>"},
      {"NotASection", "x", "<none>"},
      {"Main", "Late", "<none>"},                   // only the first section of a name
      {"Tools", "Filemanager", "<none>"},
  };
  for (const Case& c : cases) EXPECT_EQ(Read(c.section, c.key), c.value) << c.section << "/" << c.key;

  // A null key lists the section's keys, each ended by a NUL; the s suffix keeps those NULs in the
  // expected string. DUP, the comment, the nameless line and Late from the second [main] do not
  // appear.
  EXPECT_EQ(Read("Main", nullptr), "LastFileName\0FontName\0Quoted\0Single\0Half\0Empty\0dup\0"s);
  EXPECT_EQ(Read(nullptr, nullptr), "Main\0layout\0"s);
  // The size counts the closing NUL, so 6 leaves room for five characters.
  EXPECT_EQ(GetPrivateProfileString("Main", "FontName", "", dos, 6), "Times");
  // A list ends in two NULs, so a size of 10 leaves 8 characters: LastFileName is cut to LastFile,
  // followed by its own NUL, and the final one is not part of the result.
  EXPECT_EQ(GetPrivateProfileString("Main", nullptr, "", dos, 10), "LastFile\0"s);
  // The length limit applies to the default too: 300 characters come back as 255.
  EXPECT_EQ(Read("Main", "x", std::string(300, 'd')).size(), 255u);
}

INSTANTIATE_TEST_SUITE_P(Profile, ProfileRules, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "KeptFile" : "FreshFile"; });

TEST_F(Profile, MissingFileGivesDefaults) {
  EXPECT_EQ(Read("Main", "Key", "def"), "def");
  EXPECT_EQ(Read(nullptr, nullptr), "");
  EXPECT_EQ(GetPrivateProfileInt("Main", "Key", 7, dos), 7);
  EXPECT_FALSE(gui::FileExists(host));
}

TEST_F(Profile, IntegersByWindowsRule) {
  Put("[s]\r\na=102abc\r\nb=B42\r\nc=-17\r\nd=\r\ne= 42 \r\n");
  EXPECT_EQ(GetPrivateProfileInt("s", "a", 5, dos), 102);
  // Text without leading digits counts as 0. The default is used only when the key is missing or
  // its value is empty, as for d below.
  EXPECT_EQ(GetPrivateProfileInt("s", "b", 5, dos), 0);
  EXPECT_EQ(GetPrivateProfileInt("s", "c", 5, dos), -17);
  EXPECT_EQ(GetPrivateProfileInt("s", "d", 5, dos), 5);
  EXPECT_EQ(GetPrivateProfileInt("s", "e", 5, dos), 42);
  EXPECT_EQ(GetPrivateProfileInt("s", "missing", 5, dos), 5);
}

TEST_F(Profile, WritingKeepsTheRestOfTheFile) {
  Put("; head\r\n[Main]\r\nA=1\r\n; note\r\nodd line\r\n\r\n[Other]\r\nb = 2\r\n");
  // The steps build on each other: expected is the whole file after this step and all before it,
  // so a step cannot be moved or dropped alone. Erasing [Other] takes everything up to the next
  // header, including the blank line before [Tools]; the blank line before [Other] belongs to
  // [Main] and stays.
  struct Step {
    const char* section;
    const char* key;
    const char* value;
    const char* expected;
  } steps[] = {
      {"main", "a", "10",  // an existing key changes in place and keeps its spelling
       "; head\r\n[Main]\r\nA=10\r\n; note\r\nodd line\r\n\r\n[Other]\r\nb = 2\r\n"},
      {"MAIN", "New", "x",  // a new key goes after the last key of its section
       "; head\r\n[Main]\r\nA=10\r\nNew=x\r\n; note\r\nodd line\r\n\r\n[Other]\r\nb = 2\r\n"},
      {"Tools", "Ms-Dos", "dosprmpt.pif",  // a new section at the end
       "; head\r\n[Main]\r\nA=10\r\nNew=x\r\n; note\r\nodd line\r\n\r\n[Other]\r\nb = 2\r\n"
       "\r\n[Tools]\r\nMs-Dos=dosprmpt.pif\r\n"},
      {"Main", "a", nullptr,  // a null value erases the key
       "; head\r\n[Main]\r\nNew=x\r\n; note\r\nodd line\r\n\r\n[Other]\r\nb = 2\r\n"
       "\r\n[Tools]\r\nMs-Dos=dosprmpt.pif\r\n"},
      {"other", nullptr, nullptr,  // a null key erases the section
       "; head\r\n[Main]\r\nNew=x\r\n; note\r\nodd line\r\n\r\n[Tools]\r\nMs-Dos=dosprmpt.pif\r\n"},
      {"Main", "gone", nullptr,  // erasing what is not there succeeds and changes nothing
       "; head\r\n[Main]\r\nNew=x\r\n; note\r\nodd line\r\n\r\n[Tools]\r\nMs-Dos=dosprmpt.pif\r\n"},
      {"Tools", "Empty", "",
       "; head\r\n[Main]\r\nNew=x\r\n; note\r\nodd line\r\n\r\n[Tools]\r\nMs-Dos=dosprmpt.pif\r\nEmpty=\r\n"},
  };
  for (const Step& s : steps) {
    EXPECT_TRUE(WritePrivateProfileString(s.section, s.key, s.value, dos));
    // Streaming a null char pointer is not allowed, hence the substitute for the step with a null
    // key.
    EXPECT_EQ(File(), s.expected) << s.section << "/" << (s.key ? s.key : "(null)");
  }
  EXPECT_EQ(files::EntryCount(dir), 1);  // no temporary file left
}

TEST_F(Profile, WritingCreatesTheFileAndFailsWithoutItsFolder) {
  EXPECT_TRUE(WritePrivateProfileString("Main", "ShowTips", "1", dos));
  EXPECT_EQ(File(), "[Main]\r\nShowTips=1\r\n");
  // The added x names a second file, test.inix, which does not exist; the one written above is
  // left alone.
  EXPECT_TRUE(WritePrivateProfileString("Gone", nullptr, nullptr, dos + "x"));
  EXPECT_FALSE(gui::FileExists(host + "x"));  // erasing in a missing file creates none
  EXPECT_FALSE(WritePrivateProfileString("Main", "a", "1", HostToDos(dir) + "\\no\\such.ini"));
  EXPECT_FALSE(WritePrivateProfileString("Main", "a", "1", "Q:\\x.ini"));  // no such drive
}

TEST_F(Profile, ReadOnlyFileIsNotWritten) {
  Put("[Main]\r\na=1\r\n");
  chmod(host.c_str(), 0444);
  EXPECT_FALSE(WritePrivateProfileString("Main", "a", "2", dos));
  EXPECT_FALSE(WritePrivateProfileString("Main", nullptr, nullptr, dos));
  EXPECT_EQ(File(), "[Main]\r\na=1\r\n");
  chmod(host.c_str(), 0644);
}

TEST_F(Profile, LineBreaksCannotStartNewLines) {
  // The value is cut at its first line break and the call still succeeds. Written whole, it would
  // have opened a [Tools] section of its own.
  EXPECT_TRUE(WritePrivateProfileString("Main", "LastFileName", "C:\\a.bat\r\n[Tools]\r\nMs-Dos=evil", dos));
  EXPECT_EQ(File(), "[Main]\r\nLastFileName=C:\\a.bat\r\n");
}

// Ctrl+Z ends the file only as trailing padding; inside a value it hides nothing after it.
TEST_F(Profile, CtrlZInAValueHidesNoOtherKey) {
  Put("[Main]\r\nLastFileName=a.bat\r\n[Layout]\r\nToolBar=0\r\n[Tools]\r\nMs-Dos=x.pif\r\n");
  // The literal is split because b is a hex digit and would otherwise be read as part of the
  // escape.
  EXPECT_TRUE(WritePrivateProfileString("Main", "LastFileName", "C:\\a\x1A" "b.bat", dos));
  // This second write has to read the file past the Ctrl+Z now inside it. If reading stopped
  // there, rewriting would lose [Layout] and [Tools].
  EXPECT_TRUE(WritePrivateProfileString("Main", "StandardFileName", "neu.bat", dos));
  EXPECT_EQ(Read("Main", "LastFileName"), "C:\\a\x1A" "b.bat");
  EXPECT_EQ(Read("Main", "StandardFileName"), "neu.bat");
  EXPECT_EQ(Read("Layout", "ToolBar"), "0");
  EXPECT_EQ(Read("Tools", "Ms-Dos"), "x.pif");
  EXPECT_EQ(GetPrivateProfileString(nullptr, nullptr, "", dos), "Main\0Layout\0Tools\0"s);

  Put("[Main]\r\nFontSize=12\r\n\x1A\x1A");  // as a DOS editor leaves it
  EXPECT_EQ(Read("Main", "FontSize"), "12");
  EXPECT_TRUE(WritePrivateProfileString("Main", "FontName", "Arial", dos));
  // The padding is gone after the write. Had it stayed in front of the new key, it would no longer
  // be trailing.
  EXPECT_EQ(File(), "[Main]\r\nFontSize=12\r\nFontName=Arial\r\n");
}

TEST_F(Profile, BareNameLiesInTheWindowsDirectory) {
  std::string winHost = DosToHost("C:\\WINDOWS\\KODTEST.INI");
  EXPECT_TRUE(WritePrivateProfileString("s", "k", "v", "KODTEST.INI"));
  EXPECT_EQ(gui::ReadFile(winHost), "[s]\r\nk=v\r\n");
  EXPECT_EQ(GetPrivateProfileString("S", "K", "", "kodtest.ini"), "v");
  // This file lies in the shared Windows directory, outside dir, so the test removes it itself.
  unlink(winHost.c_str());
}

TEST_F(Profile, WinIniFunctions) {
  // Nothing here writes the intl values; they have to be in WIN.INI already.
  EXPECT_EQ(GetProfileString("intl", "sShortDate", ""), "dd.MM.yy");
  EXPECT_EQ(GetProfileInt("intl", "iCountry", 0), 49);
  EXPECT_TRUE(WriteProfileString("extensions", "txt", "notepad.exe ^.txt"));
  EXPECT_EQ(GetProfileString("Extensions", "TXT", ""), "notepad.exe ^.txt");
  std::string winIni = gui::ReadFile(DosToHost(GetWindowsDirectory() + "\\WIN.INI"));
  // A search, since WIN.INI holds other sections too. It matches only if txt comes directly below
  // the header.
  EXPECT_NE(winIni.find("[extensions]\r\ntxt=notepad.exe ^.txt\r\n"), std::string::npos);
}

// ---- TIniFile

TEST_F(Profile, IniFileIntegers) {
  // TIniFile is stricter than GetPrivateProfileInt: the whole value must be a number, so 12abc
  // gives the default and not 12. Hex is taken with 0x or $ in front, so $10 is 16. 2147483648 is
  // one above the largest 32-bit signed value and gives the default, while 2147483647 is still
  // read.
  Put("[Main]\r\nhex=0x0C\r\nHEX2=0XfF\r\nword=12abc\r\nempty=\r\nblank= 5\r\nneg=-3\r\n"
      "big=2147483648\r\nmax=2147483647\r\ndollar=$10\r\nbool2=2\r\n");
  TIniFile ini(dos);
  struct Case {
    const char* key;
    long value;
  } cases[] = {
      {"hex", 12}, {"hex2", 255}, {"word", -1}, {"empty", -1}, {"blank", 5}, {"neg", -3},
      {"big", -1}, {"max", 2147483647L}, {"dollar", 16}, {"missing", -1},
  };
  for (const Case& c : cases) EXPECT_EQ(ini.ReadInteger("Main", c.key, -1), c.value) << c.key;
  // Any number other than 0 is true, here 2 and -3. The value of word is no number, so the default
  // decides, which is why it is asked with both.
  EXPECT_TRUE(ini.ReadBool("Main", "bool2", false));
  EXPECT_TRUE(ini.ReadBool("Main", "neg", false));
  EXPECT_TRUE(ini.ReadBool("Main", "word", true));
  EXPECT_FALSE(ini.ReadBool("Main", "word", false));
  ini.WriteInteger("Main", "neg", -40);
  ini.WriteBool("Layout", "ToolBar", false);
  EXPECT_EQ(ini.ReadString("main", "NEG", ""), "-40");
  EXPECT_EQ(ini.ReadString("Layout", "ToolBar", ""), "0");
}

TEST_F(Profile, IniFileSections) {
  Put("[OftenUsedDirs]\r\nDir1=C:\\\r\nDir2=C:\\DOS\r\n[Empty]\r\n");
  TIniFile ini(dos);
  TStringList keys;
  // Must be gone after the read: ReadSection replaces the list's contents and does not append to
  // them.
  keys.Add("stale");
  ini.ReadSection("oftenuseddirs", keys);
  ASSERT_EQ(keys.Count(), 2);
  EXPECT_EQ(keys[0], "Dir1");
  EXPECT_EQ(keys[1], "Dir2");
  ini.ReadSectionValues("OftenUsedDirs", keys);
  EXPECT_EQ(keys.Text(), "Dir1=C:\\\r\nDir2=C:\\DOS\r\n");
  EXPECT_EQ(keys.Values("dir2"), "C:\\DOS");
  EXPECT_TRUE(ini.SectionExists("OFTENUSEDDIRS"));
  // A header without keys does not count as an existing section, although the last check shows
  // [Empty] still in the file.
  EXPECT_FALSE(ini.SectionExists("Empty"));
  EXPECT_TRUE(ini.ValueExists("OftenUsedDirs", "dir1"));
  EXPECT_FALSE(ini.ValueExists("OftenUsedDirs", "Dir3"));
  ini.DeleteKey("OftenUsedDirs", "Dir1");
  EXPECT_FALSE(ini.ValueExists("OftenUsedDirs", "Dir1"));
  ini.EraseSection("OftenUsedDirs");
  EXPECT_EQ(File(), "[Empty]\r\n");
}

TEST_F(Profile, IniFileNamesAndValuesAreCut) {
  TIniFile ini(dos);
  std::string longSection(200, 's'), longKey(130, 'k');
  ini.WriteString(longSection, longKey, std::string(300, 'v'));
  // On writing only the names are cut, to 127 characters each; the value reaches the file with all
  // 300. The limit of 255 applies when it is read back.
  EXPECT_EQ(File(), "[" + std::string(127, 's') + "]\r\n" + std::string(127, 'k') + "=" + std::string(300, 'v') + "\r\n");
  EXPECT_EQ(ini.ReadString(longSection, longKey, ""), std::string(255, 'v'));
  // The key asked for is cut in the same way, so the zzz beyond the 127th character makes no
  // difference.
  EXPECT_EQ(ini.ReadString(std::string(127, 's'), std::string(127, 'k') + "zzz", ""), std::string(255, 'v'));
}

TEST_F(Profile, IniFileWriteFailureNamesTheFile) {
  std::string missing = HostToDos(dir) + "\\no folder\\quinvel.ini";
  // Creating the object does not fail on a missing folder; the first write does.
  TIniFile ini(missing);
  EXPECT_EQ(ini.FileName(), missing);
  try {
    ini.WriteString("Main", "ShowTips", "1");
    FAIL() << "no failure";
  } catch (const EIniFileException& e) {
    EXPECT_EQ(e.Message(), "Kann nicht nach " + missing + " schreiben");
  }
  EXPECT_THROW(ini.WriteInteger("Main", "FontSize", 10), EIniFileException);
  EXPECT_NO_THROW(ini.EraseSection("Main"));  // nothing to erase in a missing file
  Put("[Main]\r\nx=1\r\n");
  chmod(host.c_str(), 0444);
  TIniFile readOnly(dos);
  // Unlike the erase in the missing file above, there is a section to remove here, so the refused
  // write is reported. Reading still works.
  EXPECT_THROW(readOnly.EraseSection("Main"), EIniFileException);
  EXPECT_THROW(readOnly.WriteBool("Main", "x", false), EIniFileException);
  EXPECT_EQ(readOnly.ReadString("Main", "x", ""), "1");
  chmod(host.c_str(), 0644);
}

TEST_F(Profile, IniFileReadsEveryTimeFromDisk) {
  // Created before the file exists. The object must hold no contents of its own, or it would miss
  // the file put there next and the write made through other.
  TIniFile ini(dos);
  EXPECT_EQ(ini.ReadString("Main", "FontName", "Times New Roman"), "Times New Roman");
  Put("[Main]\r\nFontName=Arial\r\n");
  EXPECT_EQ(ini.ReadString("Main", "FontName", "Times New Roman"), "Arial");
  TIniFile other(dos);
  other.WriteString("Main", "FontName", "Courier");
  EXPECT_EQ(ini.ReadString("Main", "FontName", ""), "Courier");
}

// Another program may change the file at any time, even to the same size and date.
TEST_F(Profile, KeptFileIsReadAnewWhenChanged) {
  PutOld("[Main]\r\nFontName=Arial\r\n");
  TIniFile ini(dos);
  EXPECT_EQ(ini.ReadString("Main", "FontName", ""), "Arial");
  struct stat before;
  stat(host.c_str(), &before);
  Put("[Main]\r\nFontName=Times\r\n");
  // Arial and Times have the same length and the old date is set again, so neither size nor date
  // shows the change. A copy kept on those two alone would still answer Arial.
  SetModified(before.st_mtime);
  EXPECT_EQ(ini.ReadString("Main", "FontName", ""), "Times");
  PutOld("[Main]\r\nFontName=Arial\r\n");
  EXPECT_EQ(ini.ReadString("Main", "FontName", ""), "Arial");
  // The file was kept by the read just before, so a write has to make that copy invalid as well.
  ini.WriteString("Main", "FontName", "Symbol");
  EXPECT_EQ(ini.ReadString("Main", "FontName", ""), "Symbol");
  std::remove(host.c_str());
  EXPECT_EQ(ini.ReadString("Main", "FontName", "fort"), "fort");
}

// A name matches its file without regard to case, an exact match first: a file added to the folder
// may take the name over.
TEST_F(Profile, KeptNameFindsAFileAddedToItsFolder) {
  PutOld("[Main]\r\nFontName=Arial\r\n");
  std::string mixed = HostToDos(dir) + "\\Test.ini";
  // Only test.ini exists yet, so Test.ini is found by ignoring case, and that match may be
  // remembered.
  EXPECT_EQ(GetPrivateProfileString("Main", "FontName", "", mixed), "Arial");
  gui::WriteFile(dir + "/Test.ini", "[Main]\r\nFontName=Times\r\n");
  utimbuf old{std::time(nullptr) - 60, std::time(nullptr) - 60};
  // The new file is made old too, so that both could be kept and only the name decides. A
  // remembered match would still lead to test.ini and answer Arial.
  utime((dir + "/Test.ini").c_str(), &old);
  EXPECT_EQ(GetPrivateProfileString("Main", "FontName", "", mixed), "Times");
}

// The same DOS name is another file once the installation lies elsewhere.
TEST_F(Profile, AFullNameIsFoundAgainUnderAnotherRoot) {
  const std::string name = "C:\\WINDOWS\\ROOTS.INI";
  std::string seen;
  for (const char* which : {"A", "B"}) {
    setenv("KODRANE_ROOT", (dir + "/" + which).c_str(), 1);
    // The new root has to be set up before the write, which needs its WINDOWS folder.
    EnsureWindowsInstallation();
    gui::WriteFile(DosToHost(name), "[Main]\r\nk="s + which + "\r\n");
    seen += GetPrivateProfileString("Main", "k", "-", name);
  }
  // One letter comes from each round. If the path found under the first root were used again, the
  // result would be AA.
  EXPECT_EQ(seen, "AB");
}
