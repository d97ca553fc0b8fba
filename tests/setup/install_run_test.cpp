// The installation run through the install window's button: the file set copied from a medium of
// our own, the error box of a failed copy, the group question and the Program Manager commands.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QProcess>
#include <QTimer>
#include <filesystem>
#include <set>
#include <utility>

#include "platform/win/drives.h"
#include "platform/win/progman.h"

#include "platform/win/text.h"
#include "tests/setup/setup_fixture.h"
#include "tests/support/launch.h"

using setup::Form1;
using setup::Form3;

namespace {
// One box of the run, recorded while it was open.
struct Seen {
  std::string title, text;
  // Read before the box is answered, so it tells how far the copy had come when the box appeared.
  int gauge = -1;
};
}  // namespace

// A test calls WriteMedium before Install, as the run copies from that medium. Install returns one
// entry for each box that really opened, so the tests check the size before they index.
class InstallRun : public SetupTest {
 protected:
  // Presses "In&stallieren" with the given target and answers the boxes in order.
  std::vector<Seen> Install(const std::string& dest, std::vector<std::string> answers) {
    Form3->Show();
    Form3->dest->SetText(dest);
    std::vector<Seen> seen;
    // All answers are queued before the click, because the boxes open while the click is still
    // being handled. The answer is captured by value since the handler outlives its loop pass;
    // seen is captured by reference to collect across the boxes.
    for (const std::string& answer : answers)
      gui::OnNextModal([&seen, answer](const std::string& title) {
        seen.push_back({title, gui::ModalText(), Form3->Gauge->CurrValue()});
        gui::ClickModalButton(answer);
      });
    gui::Click(Form3->BitBtn2);
    gui::Pump();
    return seen;
  }
  // Takes a path relative to drive C with forward slashes. The host may tell upper from lower
  // case, so names must be spelled as the installation writes them.
  std::string Target(const std::string& relative) { return DriveC() + "/" + relative; }
};

TEST_F(InstallRun, CopiesTheSevenFilesIntoAMissingTargetAndAsksForTheGroup) {
  WriteMedium();
  std::vector<Seen> seen = Install("c:\\neu\\tief", {"&Nein"});
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].title, ansi("Bestätigen"));
  EXPECT_EQ(seen[0].text,
            "Installation erfolgreich abgeschlossen !\r\nWollen Sie jetzt eine Gruppe im Programm-Manager erstellen?");
  EXPECT_EQ(seen[0].gauge, 42);
  for (const MediumFile& f : MediumFiles()) {
    std::string name = f.name;
    if (name == "ctl3dv2.Dll") {
      EXPECT_EQ(gui::ReadFile(Target("WINDOWS/SYSTEM/ctl3dv2.dll")), f.bytes);
      continue;
    }
    if (name == "befehl.Dat") name = "Befehl.Dat";
    // The target field takes its text in capitals, so the new folders are made so.
    EXPECT_EQ(gui::ReadFile(Target("NEU/TIEF/" + name)), f.bytes) << name;
  }
  struct stat st;
  ASSERT_EQ(stat(Target("NEU/TIEF/QUINVEL.EXE").c_str(), &st), 0);
  EXPECT_TRUE(st.st_mode & S_IXUSR);
  EXPECT_TRUE(commands.empty());
  EXPECT_FALSE(Form1->IsShown());
  EXPECT_TRUE(Application->Terminated());
}

// The run lets the message loop run after moving the gauge and before each file.
TEST_F(InstallRun, MovesTheGaugeBeforeEachFile) {
  WriteMedium();
  std::vector<std::pair<int, int>> steps;  // gauge value, files in the target by then
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    int value = Form3->Gauge->CurrValue();
    if (value == 0 || (!steps.empty() && steps.back().first == value)) return;
    int files = 0;
    for (const char* name : {"QUINVEL.EXE", "QUINVEL.INI", "Befehl.Dat", "Com.Com", "morva.hlp", "demo.bat"})
      files += gui::FileExists(Target(std::string("QUINVEL/") + name));
    files += gui::FileExists(Target("WINDOWS/SYSTEM/ctl3dv2.dll"));
    steps.push_back({value, files});
  });
  watch.start(0);
  Install("C:\\QUINVEL\\", {"&Nein"});
  EXPECT_EQ(steps, (std::vector<std::pair<int, int>>{{6, 0}, {12, 1}, {18, 2}, {24, 3}, {30, 4}, {36, 5}, {42, 6}}));
}

// The windows stay usable during the copy: a second press is ignored, a confirmed cancel stops it.
TEST_F(InstallRun, DuringTheCopyASecondPressIsIgnoredAndACancelStopsIt) {
  WriteMedium();
  std::vector<int> values;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    int value = Form3->Gauge->CurrValue();
    if (value == 0 || (!values.empty() && values.back() == value)) return;
    values.push_back(value);
    if (value == 12) gui::Click(Form3->BitBtn2);
    if (value == 24) {
      gui::OnNextModal([](const std::string&) { gui::ClickModalButton("&Ja"); });
      gui::Click(Form3->BitBtn1);
    }
  });
  watch.start(0);
  Install("C:\\QUINVEL\\", {});
  watch.stop();
  gui::Pump();
  EXPECT_EQ(values, (std::vector<int>{6, 12, 18, 24}));
  EXPECT_EQ(gui::ModalsSeen(), 1);  // the confirmation only: no error box, no group question
  EXPECT_TRUE(gui::FileExists(Target("QUINVEL/Befehl.Dat")));
  EXPECT_FALSE(gui::FileExists(Target("QUINVEL/Com.Com")));
  EXPECT_TRUE(Application->Terminated());
}

TEST_F(InstallRun, ReplacesExistingFilesWithoutAsking) {
  WriteMedium();
  ForceDirectories("C:\\QUINVEL");
  // The old content is longer than the new, so a copy that failed to shorten the file would leave
  // a tail behind.
  gui::WriteFile(Target("QUINVEL/QUINVEL.INI"), "alt und viel länger als die neue Datei\r\n");
  std::vector<Seen> seen = Install("C:\\QUINVEL\\", {"&Nein"});
  EXPECT_EQ(seen.size(), 1u);
  EXPECT_EQ(gui::ReadFile(Target("QUINVEL/QUINVEL.INI")), "[Main]\r\nShowTips=1\r\n");
}

TEST_F(InstallRun, TheMediumsHelpViewerGoesIntoTheWindowsDirectory) {
  WriteMedium();
  gui::WriteFile(sourceHost + "/WINHELP.EXE", "#!/bin/sh\necho viewer\n");
  chmod((sourceHost + "/WINHELP.EXE").c_str(), 0755);
  // Removes a viewer that may already be in the Windows directory, so the one found afterwards
  // must come from the medium.
  unlink(Target("WINDOWS/WINHELP.EXE").c_str());
  Install("C:\\QUINVEL\\", {"&Nein"});
  EXPECT_EQ(gui::ReadFile(Target("WINDOWS/WINHELP.EXE")), "#!/bin/sh\necho viewer\n");
}

struct MissingCase {
  const char* missing;
  bool pipe;                // a named pipe in the file's place
  int gauge;                // when the copy stopped
  int copied;               // files of the set in the target before it stopped
};

// InstallRun already brings the test base class, so only the parameter interface is added.
class MissingFile : public InstallRun, public ::testing::WithParamInterface<MissingCase> {};

// A named pipe without a writer is not waited for: it is not a file to copy.
TEST_P(MissingFile, StopsTheCopyShowsOnlyTheCopyErrorAndEnds) {
  const MissingCase& c = GetParam();
  WriteMedium(c.missing);
  if (c.pipe) {
    ASSERT_EQ(mkfifo((sourceHost + "/" + c.missing).c_str(), 0644), 0);
  }
  std::vector<Seen> seen = Install("C:\\QUINVEL\\", {"&OK"});
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].title, "Fehler");
  EXPECT_EQ(seen[0].text, "Fehler beim Kopieren der Dateien");
  EXPECT_EQ(seen[0].gauge, c.gauge);
  int copied = 0;
  for (const char* name : {"QUINVEL.EXE", "QUINVEL.INI", "Befehl.Dat", "Com.Com", "morva.hlp"})
    copied += gui::FileExists(Target(std::string("QUINVEL/") + name));
  copied += gui::FileExists(Target("WINDOWS/SYSTEM/ctl3dv2.dll"));
  copied += gui::FileExists(Target("QUINVEL/demo.bat"));
  EXPECT_EQ(copied, c.copied);
  EXPECT_TRUE(commands.empty());
  EXPECT_TRUE(Application->Terminated());
}

INSTANTIATE_TEST_SUITE_P(Files, MissingFile,
                         ::testing::Values(MissingCase{"QUINVEL.EXE", false, 6, 0},
                                           MissingCase{"morva.hlp", false, 30, 4},
                                           MissingCase{"demo.bat", false, 42, 6},
                                           MissingCase{"QUINVEL.INI", true, 12, 1}),
                         [](const auto& info) {
                           std::string n = info.param.missing;
                           return n.substr(0, n.find('.')) + (info.param.pipe ? "Pipe" : "");
                         });

// The process may write no file beyond limit bytes while it lives; a longer write fails (EFBIG)
// as on a full disk instead of ending the process.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t limit) {
    getrlimit(RLIMIT_FSIZE, &old_);
    signal(SIGXFSZ, SIG_IGN);
    rlimit small = old_;
    small.rlim_cur = limit;
    setrlimit(RLIMIT_FSIZE, &small);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    signal(SIGXFSZ, SIG_DFL);
  }

 private:
  rlimit old_;
};

struct FailCase {
  const char* big;  // the medium's file that cannot be written whole
  int gauge;
};

class FailingReinstall : public InstallRun, public ::testing::WithParamInterface<FailCase> {};

// Over a working installation, a copy that fails half-way leaves the files before it new and
// whole, the failed one and those after it as they were, each with its mode, and no stray file.
TEST_P(FailingReinstall, KeepsEveryFileWholeWithItsMode) {
  const std::string big = GetParam().big;
  WriteMedium();
  gui::WriteFile(sourceHost + "/" + big, "#!/bin/sh\n" + std::string(256 * 1024, '#'));
  std::string dir = Target("QUINVEL");
  std::string sys = Target("WINDOWS/SYSTEM");
  ForceDirectories("C:\\QUINVEL");
  std::vector<std::string> installed;
  for (const MediumFile& f : MediumFiles()) {
    std::string name = f.name == std::string("befehl.Dat") ? "Befehl.Dat"
                       : f.name == std::string("ctl3dv2.Dll") ? "ctl3dv2.dll" : f.name;
    std::string path = (name == "ctl3dv2.dll" ? sys : dir) + "/" + name;
    gui::WriteFile(path, "alt: " + name);
    chmod(path.c_str(), name == "QUINVEL.EXE" ? 0755 : 0640);
    installed.push_back(path);
  }
  std::vector<Seen> seen;
  {
    FileSizeLimit limit(64 * 1024);
    seen = Install("C:\\QUINVEL\\", {"&OK"});
  }
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].text, "Fehler beim Kopieren der Dateien");
  EXPECT_EQ(seen[0].gauge, GetParam().gauge);
  std::vector<MediumFile> medium = MediumFiles();
  for (std::size_t i = 0; i < installed.size(); ++i) {
    std::string name = installed[i].substr(installed[i].find_last_of('/') + 1);
    bool replaced = int(6 * (i + 1)) < GetParam().gauge;
    struct stat st;
    ASSERT_EQ(stat(installed[i].c_str(), &st), 0) << name;
    if (replaced) {
      EXPECT_EQ(gui::ReadFile(installed[i]), medium[i].bytes) << name;
      EXPECT_EQ(st.st_mode & 0111, medium[i].bytes.rfind("#!", 0) == 0 ? 0111u : 0u) << name;
    } else {
      EXPECT_EQ(gui::ReadFile(installed[i]), "alt: " + name) << name;
      EXPECT_EQ(st.st_mode & 07777, name == "QUINVEL.EXE" ? 0755u : 0640u) << name;
    }
  }
  std::set<std::string> left;
  for (const std::string& folder : {dir, sys})
    for (const auto& entry : std::filesystem::directory_iterator(folder)) left.insert(entry.path().filename());
  EXPECT_EQ(left, (std::set<std::string>{"QUINVEL.EXE", "QUINVEL.INI", "Befehl.Dat", "Com.Com", "morva.hlp",
                                         "demo.bat", "ctl3dv2.dll"}));
}

INSTANTIATE_TEST_SUITE_P(Files, FailingReinstall,
                         ::testing::Values(FailCase{"QUINVEL.EXE", 6}, FailCase{"morva.hlp", 30}),
                         [](const auto& info) {
                           std::string n = info.param.big;
                           return n.substr(0, n.find('.'));
                         });

TEST_F(InstallRun, JaSendsTheThreeCommandsInOrder) {
  WriteMedium();
  Install("C:\\QUINVEL", {"&Ja"});
  EXPECT_EQ(commands, (std::vector<std::string>{
                          "[CreateGroup(\"Morvath Tools\")]\r\n",
                          "[AddItem(C:\\QUINVEL\\QUINVEL.EXE,\"Kodrane v1.10\")]\r\n",
                          "[AddItem(\"C:\\WINDOWS\\WINHELP.EXE C:\\QUINVEL\\MORVA.HLP\",\"Kodrane Hilfe\")]\r\n"}));
  EXPECT_TRUE(Application->Terminated());
}

TEST_F(InstallRun, WithoutProgramManagerEachCommandShowsItsMessage) {
  WriteMedium();
  // Without a service each command fails. A failed group does not stop the two items, so three
  // messages follow the question in seen[0].
  SetDdeService("ProgMan", nullptr);
  std::vector<Seen> seen = Install("C:\\QUINVEL\\", {"&Ja", "&OK", "&OK", "&OK"});
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[1].text, "Kann Gruppe \"Morvath Tools\" nicht erstellen");
  EXPECT_EQ(seen[2].text, "Fehler beim Erstellen des Icons \"Kodrane v1.10\"");
  EXPECT_EQ(seen[3].text, "Fehler beim Erstellen des Icons \"Kodrane Hilfe\"");
  for (int i = 1; i < 4; ++i) EXPECT_EQ(seen[i].title, "Fehler");
  EXPECT_TRUE(Application->Terminated());
}

// Entries the stand-in cannot write are reported as Program Manager's failures are.
TEST_F(InstallRun, EntriesThatCannotBeWrittenShowTheirMessages) {
  WriteMedium();
  SetDdeService("ProgMan", [](const std::string&, const std::string& c) { return ProgManExecute(c); });
  gui::WriteFile(gui::TestDir() + "/data/applications", "keine Mappe");
  std::vector<Seen> seen = Install("C:\\QUINVEL\\", {"&Ja", "&OK", "&OK"});
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[1].text, "Fehler beim Erstellen des Icons \"Kodrane v1.10\"");
  EXPECT_EQ(seen[2].text, "Fehler beim Erstellen des Icons \"Kodrane Hilfe\"");
  EXPECT_TRUE(Application->Terminated());
}

// The platform's stand-in takes Program Manager's place: the group becomes a menu with two entries.
TEST_F(InstallRun, TheStandInMakesAMenuWithBothEntries) {
  WriteMedium();
  SetDdeService("ProgMan", nullptr);
  // The default service, as the platform starts with it.
  SetDdeService("ProgMan", [](const std::string&, const std::string& c) { return ProgManExecute(c); });
  Install("C:\\QUINVEL\\", {"&Ja"});
  std::string data = gui::TestDir() + "/data";
  // The file name is built from the group and item names in lower case, with blanks and dots
  // turned into hyphens: "Kodrane v1.10" becomes "kodrane-v1-10".
  std::string editor = gui::ReadFile(data + "/applications/kodrane-morvath-tools-kodrane-v1-10.desktop");
  EXPECT_NE(editor.find("\nName=Kodrane v1.10\n"), std::string::npos) << editor;
  EXPECT_NE(editor.find("\nExec=" + DosToHost("C:\\QUINVEL\\QUINVEL.EXE") + "\n"), std::string::npos) << editor;
  std::string help = gui::ReadFile(data + "/applications/kodrane-morvath-tools-kodrane-hilfe.desktop");
  // The program is a host path because the desktop starts it, while its argument stays a DOS path.
  // Eight backslashes in the literal are four in the file: the desktop entry format halves them
  // once as a string and once more inside the quotes, leaving one.
  EXPECT_NE(help.find("\nExec=" + DosToHost("C:\\WINDOWS\\WINHELP.EXE") + " \"C:\\\\\\\\QUINVEL\\\\\\\\MORVA.HLP\"\n"),
            std::string::npos)
      << help;
  EXPECT_NE(gui::ReadFile(data + "/desktop-directories/kodrane-morvath-tools.directory").find("Name=Morvath Tools"),
            std::string::npos);
  std::string menu = gui::ReadFile(gui::TestDir() + "/config/menus/applications-merged/kodrane-morvath-tools.menu");
  EXPECT_NE(menu.find("<Name>Morvath Tools</Name>"), std::string::npos) << menu;
  // A desktop menu can pick its entries by category, so this name is specific to the group.
  EXPECT_NE(menu.find("<Category>X-kodrane-morvath-tools</Category>"), std::string::npos) << menu;
}

namespace {
// The value of key in a desktop entry's text.
std::string EntryValue(const std::string& entry, const std::string& key) {
  std::size_t at = entry.find("\n" + key + "=");
  if (at == std::string::npos) return "";
  at += key.size() + 2;
  return entry.substr(at, entry.find('\n', at) - at);
}

// A string value with its escapes undone.
std::string Unescaped(const std::string& value) {
  std::string s;
  for (std::size_t i = 0; i < value.size(); ++i) {
    char c = value[i];
    if (c == '\\' && i + 1 < value.size()) {
      char n = value[++i];
      c = n == 's' ? ' ' : n == 'n' ? '\n' : n == 't' ? '\t' : n == 'r' ? '\r' : n;
    }
    s += c;
  }
  return s;
}

// An Exec value read as the desktop reads it: the string escapes undone, then the words split at
// blanks, where a word in double quotes has \" \` \$ \\ undone, and %% is %.
std::vector<std::string> ExecWords(const std::string& value) {
  std::string s = Unescaped(value);
  std::vector<std::string> words;
  std::string word;
  bool quoted = false, any = false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (c == '%' && i + 1 < s.size() && s[i + 1] == '%') ++i;
    else if (quoted && c == '\\' && i + 1 < s.size() && std::string("\"`$\\").find(s[i + 1]) != std::string::npos) c = s[++i];
    else if (c == '"') {
      quoted = !quoted;
      any = true;
      continue;
    } else if (c == ' ' && !quoted) {
      if (any) words.push_back(word);
      word.clear();
      any = false;
      continue;
    }
    word += c;
    any = true;
  }
  EXPECT_FALSE(quoted) << value;
  if (any) words.push_back(word);
  return words;
}

// Runs program with args in folder (the current one when empty); its exit status and what it
// printed.
int RunTool(const QString& program, const QStringList& args, std::string* output, const std::string& folder = "") {
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  if (!folder.empty()) process.setWorkingDirectory(QString::fromStdString(folder));
  process.start(program, args);
  if (!process.waitForFinished(20000)) return -1;
  *output = process.readAll().toStdString();
  return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// What the program of an entry recorded when it was started; "" when it did not start. The
// desktop starts it and returns at once, so on a busy machine it may take a while to get there.
std::string WhatItRecorded(const std::string& program) {
  std::string file = program + ".lief";
  launch::WaitForFile(file, 60000);
  std::string recorded;
  ReadHostFile(file, &recorded);
  unlink(file.c_str());
  return recorded;
}

struct FolderCase {
  const char* name;
  std::string folder;  // below C:\, in capitals as the field shows it
};
}  // namespace

class TargetFolder : public InstallRun, public ::testing::WithParamInterface<FolderCase> {};

// The entries start the installed programs whatever the folder is called: each is accepted by the
// desktop's checker, its command line names exactly the installed files, and the desktop starts
// them through it.
TEST_P(TargetFolder, TheMenuEntriesStartTheInstalledPrograms) {
  WriteMedium();
  // Each writes its record aside and then renames it, so that the record is whole once it is there.
  gui::WriteFile(sourceHost + "/QUINVEL.EXE", "#!/bin/sh\npwd > \"$0.neu\" && mv \"$0.neu\" \"$0.lief\"\n");
  gui::WriteFile(sourceHost + "/WINHELP.EXE",
                 "#!/bin/sh\nprintf %s \"$1\" > \"$0.neu\" && mv \"$0.neu\" \"$0.lief\"\n");
  chmod((sourceHost + "/WINHELP.EXE").c_str(), 0755);
  SetDdeService("ProgMan", [](const std::string&, const std::string& c) { return ProgManExecute(c); });
  std::string dos = "C:\\" + GetParam().folder + "\\";
  std::vector<Seen> seen = Install(dos, {"&Ja"});
  ASSERT_EQ(seen.size(), 1u) << (seen.empty() ? "" : seen.back().text);  // no error box after the group question
  std::string folder = DosToHost(dos);
  ASSERT_EQ(folder, Target(AnsiToUtf8(GetParam().folder)));
  std::string data = gui::TestDir() + "/data";
  struct Expected {
    const char* file;
    std::vector<std::string> words;
    std::string ran;  // what the program records when it starts
  } expected[] = {
      {"kodrane-morvath-tools-kodrane-v1-10.desktop", {folder + "/QUINVEL.EXE"}, folder + "\n"},
      {"kodrane-morvath-tools-kodrane-hilfe.desktop", {Target("WINDOWS/WINHELP.EXE"), AnsiToUtf8(dos) + "MORVA.HLP"},
       AnsiToUtf8(dos) + "MORVA.HLP"}};
  std::vector<std::string> checked = {data + "/desktop-directories/kodrane-morvath-tools.directory"};
  for (const Expected& e : expected) {
    std::string path = data + "/applications/" + e.file;
    checked.push_back(path);
    std::string entry = gui::ReadFile(path);
    std::vector<std::string> words = ExecWords(EntryValue(entry, "Exec"));
    ASSERT_EQ(words, e.words) << entry;
    std::string output;
    QStringList args;
    for (std::size_t i = 1; i < words.size(); ++i) args << QString::fromStdString(words[i]);
    EXPECT_EQ(RunTool(QString::fromStdString(words[0]), args, &output, Unescaped(EntryValue(entry, "Path"))), 0);
    EXPECT_EQ(WhatItRecorded(words[0]), e.ran) << entry;
    // GLib looks for the program before it turns %% into %, so it cannot load such an entry.
    if (words[0].find('%') != std::string::npos) continue;
    ASSERT_EQ(RunTool("gio", {"launch", QString::fromStdString(path)}, &output), 0) << output;
    EXPECT_EQ(WhatItRecorded(words[0]), e.ran) << entry;
  }
  for (const std::string& path : checked) {
    std::string output;
    EXPECT_EQ(RunTool("desktop-file-validate", {QString::fromStdString(path)}, &output), 0) << output;
    EXPECT_EQ(output.find("error"), std::string::npos) << output;
    EXPECT_EQ(output.find("warning"), std::string::npos) << output;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Folders, TargetFolder,
    ::testing::Values(FolderCase{"Blank", "MIT BLANK"}, FolderCase{"TwoBlanks", "ZWEI  BLANKS"},
                      FolderCase{"Comma", "EINS,ZWEI"}, FolderCase{"Brackets", "X)]Y [(Z)"},
                      FolderCase{"Quote", "SAG \"JA\""}, FolderCase{"QuoteFirst", "\"ZITAT"},
                      FolderCase{"Percent", "100% %U"}, FolderCase{"Dollar", "$HOME `ID`"},
                      FolderCase{"Umlauts", ansi("GRÜNE ÄPFEL")}),
    [](const auto& info) { return std::string(info.param.name); });
