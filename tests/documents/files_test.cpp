// Documents on disk: how files are split into lines and written back, and what a failed load or
// save leaves behind.
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <sys/stat.h>

#include <QElapsedTimer>
#include <algorithm>
#include <functional>

#include "editor/main_form.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/inifiles.h"
#include "platform/win/drives.h"
#include "platform/win/text.h"
#include "tests/documents/documents_support.h"
#include "tests/support/gui.h"

using docs::Seen;

namespace {
// The names are sorted because readdir gives no fixed order, so tests can compare listings with
// ==. A folder that cannot be opened gives an empty list.
std::vector<std::string> Entries(const std::string& dir) {
  std::vector<std::string> names;
  if (DIR* d = opendir(dir.c_str())) {
    while (dirent* e = readdir(d))
      if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") names.push_back(e->d_name);
    closedir(d);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// All 128 bytes from 0x80 to 0xFF. The counter is an int because a char could not count past 0xFF
// and the loop would not end.
std::string AllHighBytes() {
  std::string s;
  for (int c = 0x80; c <= 0xFF; ++c) s += char(c);
  return s;
}

// Lines of "echo 12345678" up to about size bytes.
std::string Lines(std::size_t size) {
  // A line has 15 bytes and is added whole, so the result can overshoot by up to 14: Lines(8192)
  // gives 547 lines, 8205 bytes.
  std::string s;
  while (s.size() < size) s += "echo 12345678\r\n";
  return s;
}

class Files : public docs::EditorTest {
 protected:
  // Opens a file through the open dialog, typing its DOS name.
  void Open(const std::string& hostPath) {
    // The answer is queued before the command runs, because the command opens a modal dialog that
    // waits for it.
    docs::AnswerFileDialog(docs::DosOf(hostPath));
    gui::ChooseMenuItem(Form1->ffnen2);
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(Form1->DocName(), docs::DosOf(hostPath));
  }
  // Saves with Strg+S and expects the failure message for the document's file.
  void SaveFails() {
    // The box fills this in while the save runs. If no box came up, the strings would still be
    // empty and the comparisons below would fail.
    Seen failure;
    docs::AnswerBox("&OK", &failure);
    docs::PressCtrl('S');
    EXPECT_EQ(failure.title, "Fehler");
    EXPECT_EQ(failure.text, "Kann Datei " + Form1->DocName() + " nicht erstellen.");
  }
  // A document that is still unsaved shows in three places that must agree: the flag, the panel's
  // text and the window caption with the document's name.
  void ExpectStillChanged(const std::string& name) {
    EXPECT_FALSE(SavedFlag);
    EXPECT_EQ(Form1->Panel2->Caption(), ansi(" Geändert"));
    EXPECT_EQ(Form1->Caption(), "Kodrane v1.10 [" + name + "]");
  }
};

// One round trip: bytes is written to disk and loaded, lines is what the editor must then hold,
// and saved is what must be on disk after saving.
struct FileCase {
  const char* what;
  std::string bytes;
  std::vector<std::string> lines;  // in the editor; not checked for lines the editor wraps
  std::string saved;
};
// GoogleTest finds this overload by argument type and prints the case's name instead of dumping
// the struct's raw bytes.
void PrintTo(const FileCase& c, std::ostream* os) { *os << c.what; }

class LoadAndSave : public Files, public ::testing::WithParamInterface<FileCase> {};

TEST_P(LoadAndSave, SplitsLinesAndWritesCrLf) {
  const FileCase& c = GetParam();
  std::string file = Cwd() + "/datei.bat";
  gui::WriteFile(file, c.bytes);
  Open(file);
  // An empty list means "do not check", except for the empty file, where zero lines is the
  // expected result.
  if (!c.lines.empty() || c.bytes.empty()) {
    // The count is asserted first so that the loop does not ask for lines the editor does not
    // have.
    ASSERT_EQ(Form1->memo1->Lines().Count(), int(c.lines.size()));
    for (int i = 0; i < int(c.lines.size()); ++i) EXPECT_EQ(Form1->memo1->Lines().Get(i), c.lines[i]) << i;
  }
  // Nothing was edited since loading, yet the save must still write: "a\rb\r" has to come back
  // with CR LF ends.
  gui::ChooseMenuItem(Form1->Speichern1);
  EXPECT_EQ(gui::ReadFile(file), c.saved);
}

const std::string kLong(4096, 'x');  // one read block: still a line

// Each of CR, LF and CR LF ends a line, so "a\r\n\rb\n\nc" splits into a, empty, b, empty, c. A
// last line without an end gains one on saving, while an empty file stays empty. The case with NUL
// bytes passes its length, 7, because a plain literal would stop at the first NUL.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadAndSave,
    ::testing::Values(FileCase{"CrLf", "a\r\nb\r\n", {"a", "b"}, "a\r\nb\r\n"},
                      FileCase{"LoneCr", "a\rb\r", {"a", "b"}, "a\r\nb\r\n"},
                      FileCase{"LoneLf", "a\nb", {"a", "b"}, "a\r\nb\r\n"},
                      FileCase{"MixedWithEmptyLines", "a\r\n\rb\n\nc", {"a", "", "b", "", "c"},
                               "a\r\n\r\nb\r\n\r\nc\r\n"},
                      FileCase{"NulAndCtrlZPaddingEndTheText", std::string("a\r\nb\0\x1a\0", 7), {"a", "b"},
                               "a\r\nb\r\n"},
                      FileCase{"CtrlZEndsTheText", "a\r\n\x1a", {"a"}, "a\r\n"},
                      FileCase{"TabsAsTheyAre", "\tx \t\r\n", {"\tx \t"}, "\tx \t\r\n"},
                      FileCase{"Empty", "", {}, ""},
                      FileCase{"LineOfOneBlockStaysWhole", kLong + "\r\nb", {}, kLong + "\r\nb\r\n"},
                      FileCase{"HighBytesUnchanged", AllHighBytes() + "\r\n", {}, AllHighBytes() + "\r\n"}),
    [](const ::testing::TestParamInfo<FileCase>& info) { return std::string(info.param.what); });

// A long line that the editor wraps on screen goes back to the file as one line.
TEST_F(Files, WrappedLineIsSavedAsOneLine) {
  // Without word wrap the long line would stay one line on screen and the test would prove
  // nothing.
  ASSERT_TRUE(Form1->memo1->WordWrap());
  std::string line;
  // 400 characters, ending in a blank. The file must keep that blank too, since the comparison
  // uses the line as typed.
  for (int i = 0; i < 40; ++i) line += "echo wort ";
  docs::TypeText(line);
  ASSERT_GT(Form1->memo1->Lines().Count(), 1);  // wrapped on screen
  docs::PressCtrl('S');
  EXPECT_EQ(gui::ReadFile(Cwd() + "/unbenann.bat"), line + "\r\n");
}

// A failed load leaves the editor, the name and the last file as they were.
TEST_F(Files, LineLongerThanAReadBlockIsRefused) {
  // The second line is one byte over the 4096 that kLong shows to be accepted. The short line
  // before it must not reach the editor either.
  gui::WriteFile(Cwd() + "/lang.bat", "rem kurz\r\n" + std::string(4097, 'x') + "\r\n");
  docs::TypeText("bleibt");
  Seen failure;
  // The answers are queued in the order the windows come: the question about saving the typed
  // text, the file dialog, then the error box.
  docs::AnswerBox("&Nein");
  docs::AnswerFileDialog("lang.bat");
  docs::AnswerBox("&OK", &failure);
  gui::ChooseMenuItem(Form1->ffnen2);
  EXPECT_EQ(failure.title, "Fehler");
  EXPECT_EQ(failure.text, "Zeile zu lang.");
  EXPECT_EQ(Form1->memo1->GetText(), "bleibt");
  EXPECT_EQ(Form1->DocName(), "unbenann.bat");
  ExpectStillChanged("unbenann.bat");
  // A refused file must not be remembered anywhere: not in the open history, not in the reopen
  // menu item, not in the settings file.
  EXPECT_EQ(OpenHistory->Count(), 0);
  EXPECT_FALSE(Form1->lastfile->Visible());
  EXPECT_EQ(docs::LastFileName(), "<none>");
}

// What the editor cannot show is refused at once, before anything changes: the text stays, marked
// changed, so closing still asks.
struct Refused {
  const char* what;
  // A function rather than a path, because the file has to be created in the test's own folder,
  // which is there only while the test runs.
  std::function<std::string(const std::string& cwd)> make;  // the host path to load
  const char* reason;
};
void PrintTo(const Refused& c, std::ostream* os) { *os << c.what; }

class RefusedFile : public Files, public ::testing::WithParamInterface<Refused> {};

const char kNotAFile[] = "Es ist keine gewöhnliche Datei, sondern ein Verzeichnis, ein Gerät oder eine Pipe.";
const char kDataBehind[] =
    "Der Text endet mit einem Nullzeichen oder Strg+Z, doch danach folgen weitere Daten, die der Editor "
    "nicht zeigen kann.";

TEST_P(RefusedFile, ByReopenAtOnceLeavingTheTextChanged) {
  std::string host = GetParam().make(Cwd());
  std::string name = docs::DosOf(host);
  // Reopening takes its name from the settings file, so the refused file is planted there and no
  // file dialog has to be answered.
  TIniFile(ProgramDirOfExe() + "quinvel.ini").WriteString("Main", "LastFileName", name);
  docs::TypeText("bleibt");
  Seen failure;
  docs::AnswerBox("&Nein");
  docs::AnswerBox("&OK", &failure);
  // The limit catches a load that starts reading first: opening a pipe without a writer blocks,
  // and /dev/zero never ends.
  QElapsedTimer clock;
  clock.start();
  gui::ChooseMenuItem(Form1->lastfile);
  EXPECT_LT(clock.elapsed(), 1000);
  EXPECT_EQ(failure.title, "Fehler");
  EXPECT_EQ(failure.text, ansi("Kann Datei ") + name + ansi(" nicht öffnen. ") + ansi(GetParam().reason));
  EXPECT_EQ(Form1->memo1->GetText(), "bleibt");
  EXPECT_EQ(Form1->DocName(), "unbenann.bat");
  ExpectStillChanged("unbenann.bat");

  // The refusal must not have cleared the changed state, so closing asks again. Cancelling that
  // question keeps the program running.
  Seen question;
  docs::AnswerBox("&Abbruch", &question);
  docs::PressAltF4();
  EXPECT_EQ(question.text, "Aktuelle Datei unbenann.bat noch speichern ?");
  EXPECT_FALSE(Application->Terminated());
}

// Nobody opens the writing end, so a plain blocking open for reading would wait forever.
std::string Fifo(const std::string& cwd) {
  std::string path = cwd + "/rohr.bat";
  mkfifo(path.c_str(), 0644);
  return path;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedFile,
    ::testing::Values(
        Refused{"NamedPipe", Fifo, kNotAFile},
        Refused{"CharacterDevice", [](const std::string&) { return std::string("/dev/zero"); }, kNotAFile},
        Refused{"Directory",
                [](const std::string& cwd) {
                  // The folder's name ends in .bat, so only its file type can give it away.
                  mkdir((cwd + "/ordner.bat").c_str(), 0755);
                  return cwd + "/ordner.bat";
                },
                kNotAFile},
        Refused{"TooLarge",
                [](const std::string& cwd) {
                  std::string path = cwd + "/riesig.bat";
                  gui::WriteFile(path, "");
                  // One byte over the limit: 64 << 20 is 67108864. Growing the file with truncate
                  // reaches that size without writing the data.
                  EXPECT_EQ(truncate(path.c_str(), (64 << 20) + 1), 0);
                  return path;
                },
                "Die Datei ist zu groß für den Editor, er lädt höchstens 64 MB."},
        Refused{"NulWithDataBehind",
                [](const std::string& cwd) {
                  // The length is given because the text goes on after the NUL: 8 bytes, the NUL,
                  // then 8 more make 17.
                  gui::WriteFile(cwd + "/nul.bat", std::string("echo a\r\n\0echo b\r\n", 17));
                  return cwd + "/nul.bat";
                },
                kDataBehind},
        Refused{"CtrlZWithDataBehind",
                [](const std::string& cwd) {
                  // The literal is split because a hex escape takes every hex digit that follows,
                  // so the "e" of echo would become part of it.
                  gui::WriteFile(cwd + "/ctrlz.bat", "echo a\r\n\x1a\x1a" "echo b");
                  return cwd + "/ctrlz.bat";
                },
                kDataBehind}),
    [](const ::testing::TestParamInfo<Refused>& info) { return std::string(info.param.what); });

// The open dialog does not hang on a named pipe either, and the file on disk stays as it was.
TEST_F(Files, OpenOfANamedPipeIsRefusedAtOnce) {
  std::string pipe = Fifo(Cwd());
  Seen failure;
  // The editor is still empty, so no question about saving comes first, and the dialog's answer is
  // followed directly by the error box.
  docs::AnswerFileDialog(docs::DosOf(pipe));
  docs::AnswerBox("&OK", &failure);
  QElapsedTimer clock;
  clock.start();
  gui::ChooseMenuItem(Form1->ffnen2);
  EXPECT_LT(clock.elapsed(), 1000);
  EXPECT_EQ(failure.text, ansi("Kann Datei ") + docs::DosOf(pipe) + ansi(" nicht öffnen. ") + ansi(kNotAFile));
  EXPECT_EQ(Form1->DocName(), "unbenann.bat");
  EXPECT_EQ(Form1->Caption(), "Kodrane v1.10 [unbenann.bat]");
  EXPECT_EQ(OpenHistory->Count(), 0);
  EXPECT_EQ(docs::LastFileName(), "<none>");
}

TEST_F(Files, ReopenOfAMissingFileFails) {
  TIniFile(ProgramDirOfExe() + "quinvel.ini").WriteString("Main", "LastFileName", "fehlt.bat");
  Seen failure;
  docs::AnswerBox("&OK", &failure);
  gui::ChooseMenuItem(Form1->lastfile);
  // For a missing file the message ends here, without the added reason that the refused files get.
  EXPECT_EQ(failure.text, ansi("Kann Datei fehlt.bat nicht öffnen."));
  EXPECT_EQ(Form1->DocName(), "unbenann.bat");
  EXPECT_EQ(Form1->Caption(), "Kodrane v1.10 [unbenann.bat]");
}

TEST_F(Files, SaveIntoAReadOnlyFolderKeepsTheFile) {
  std::string dir = HostDir("nurlesen");
  gui::WriteFile(dir + "/a.bat", "alt\r\n");
  Open(dir + "/a.bat");
  docs::TypeText("neu");
  // This has to come after the file was written and opened, since the folder must be writable
  // until then.
  if (!MakeReadOnly(dir)) GTEST_SKIP() << "cannot make a folder read-only here";
  SaveFails();
  EXPECT_EQ(gui::ReadFile(dir + "/a.bat"), "alt\r\n");
  // A temporary file left beside the document would show up here.
  EXPECT_EQ(Entries(dir), std::vector<std::string>{"a.bat"});
  ExpectStillChanged(docs::DosOf(dir + "/a.bat"));
}

TEST_F(Files, SaveOnAFullDiskKeepsTheFile) {
  std::string dir = HostDir("voll");
  // The mount comes before the first write, because it would hide a file already in the folder.
  bool disk = MountSmallDisk(dir, 64);
  std::string before = Lines(8 * 1024);
  gui::WriteFile(dir + "/a.bat", before);
  Open(dir + "/a.bat");
  docs::TypeText("x");
  if (disk) {
    // The disk is filled after loading, block by block until write no longer succeeds, so the save
    // finds no room for new data.
    int fd = open((dir + "/filler").c_str(), O_WRONLY | O_CREAT, 0644);
    std::string block(4096, 'f');
    while (write(fd, block.data(), block.size()) > 0) {
    }
    close(fd);
  } else {
    // Where mounting is not permitted, a fault that strikes at any count of written bytes stands
    // in for the full disk.
    SetFileWriteFault([](std::size_t) { return true; });
  }
  SaveFails();
  EXPECT_EQ(gui::ReadFile(dir + "/a.bat"), before);
  std::vector<std::string> expected = {"a.bat"};
  // Appending keeps the list in the sorted order that Entries returns.
  if (disk) expected.push_back("filler");
  EXPECT_EQ(Entries(dir), expected);
  ExpectStillChanged(docs::DosOf(dir + "/a.bat"));
}

// A write that breaks off half-way leaves the old file whole.
TEST_F(Files, SaveThatFailsHalfWayKeepsTheFile) {
  std::string before = Lines(20 * 1024);
  gui::WriteFile(Cwd() + "/a.bat", before);
  Open(Cwd() + "/a.bat");
  docs::TypeText("x");
  // The document is about 20 KB, so a fault from 8192 bytes on strikes after part of the new text
  // has been written.
  SetFileWriteFault([](std::size_t written) { return written >= 8192; });
  // Taken just before the save, so other files in the folder do not disturb the comparison.
  std::vector<std::string> entries = Entries(Cwd());
  SaveFails();
  EXPECT_EQ(gui::ReadFile(Cwd() + "/a.bat"), before);
  EXPECT_EQ(Entries(Cwd()), entries);  // no temporary file left behind
  ExpectStillChanged(docs::DosOf(Cwd() + "/a.bat"));
}

// The tool bar button reaches the same failure message as the menu and Strg+S.
TEST_F(Files, SaveFromTheToolBarThatFailsShowsTheMessage) {
  docs::TypeText("echo wichtig");
  SetFileWriteFault([](std::size_t) { return true; });
  Seen failure;
  docs::AnswerBox("&OK", &failure);
  gui::Click(Form1->SaveBtn);
  EXPECT_EQ(failure.text, "Kann Datei unbenann.bat nicht erstellen.");
  ExpectStillChanged("unbenann.bat");
}

// Yes to the question, then a save that fails: the program stays, with the text unsaved.
TEST_F(Files, ExitWhoseSaveFailsKeepsTheProgram) {
  docs::TypeText("echo wichtig");
  SetFileWriteFault([](std::size_t) { return true; });
  Seen failure;
  // Two boxes follow each other: Yes to the question starts the save, and its failure brings up
  // the message. Closing must stop there, or the text would be lost.
  docs::AnswerBox("&Ja");
  docs::AnswerBox("&OK", &failure);
  docs::PressAltF4();
  EXPECT_EQ(failure.text, "Kann Datei unbenann.bat nicht erstellen.");
  EXPECT_FALSE(Application->Terminated());
  EXPECT_TRUE(gui::WidgetVisible(Form1));
  EXPECT_EQ(Form1->memo1->GetText(), "echo wichtig");
  ExpectStillChanged("unbenann.bat");
}
}  // namespace
