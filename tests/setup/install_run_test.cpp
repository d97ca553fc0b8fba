// The installation run through the install window's button: the file set copied from a medium of
// our own, the error box of a failed copy, the group question and the Program Manager commands.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QTimer>
#include <filesystem>
#include <set>
#include <utility>

#include "platform/win/progman.h"

#include "platform/win/text.h"
#include "tests/setup/setup_fixture.h"

using setup::Form1;
using setup::Form3;

namespace {
struct Seen {
  std::string title, text;
  int gauge = -1;
};
}  // namespace

class InstallRun : public SetupTest {
 protected:
  // Presses "In&stallieren" with the given target and answers the boxes in order.
  std::vector<Seen> Install(const std::string& dest, std::vector<std::string> answers) {
    Form3->Show();
    Form3->dest->SetText(dest);
    std::vector<Seen> seen;
    for (const std::string& answer : answers)
      gui::OnNextModal([&seen, answer](const std::string& title) {
        seen.push_back({title, gui::ModalText(), Form3->Gauge->CurrValue()});
        gui::ClickModalButton(answer);
      });
    gui::Click(Form3->BitBtn2);
    gui::Pump();
    return seen;
  }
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
    EXPECT_EQ(gui::ReadFile(Target("neu/tief/" + name)), f.bytes) << name;
  }
  struct stat st;
  ASSERT_EQ(stat(Target("neu/tief/QUINVEL.EXE").c_str(), &st), 0);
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
      files += HostExists(Target(std::string("QUINVEL/") + name));
    files += HostExists(Target("WINDOWS/SYSTEM/ctl3dv2.dll"));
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
  EXPECT_TRUE(HostExists(Target("QUINVEL/Befehl.Dat")));
  EXPECT_FALSE(HostExists(Target("QUINVEL/Com.Com")));
  EXPECT_TRUE(Application->Terminated());
}

TEST_F(InstallRun, ReplacesExistingFilesWithoutAsking) {
  WriteMedium();
  ForceDirectories("C:\\QUINVEL");
  gui::WriteFile(Target("QUINVEL/QUINVEL.INI"), "alt und viel länger als die neue Datei\r\n");
  std::vector<Seen> seen = Install("C:\\QUINVEL\\", {"&Nein"});
  EXPECT_EQ(seen.size(), 1u);
  EXPECT_EQ(gui::ReadFile(Target("QUINVEL/QUINVEL.INI")), "[Main]\r\nShowTips=1\r\n");
}

TEST_F(InstallRun, TheMediumsHelpViewerGoesIntoTheWindowsDirectory) {
  WriteMedium();
  gui::WriteFile(sourceHost + "/WINHELP.EXE", "#!/bin/sh\necho viewer\n");
  chmod((sourceHost + "/WINHELP.EXE").c_str(), 0755);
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
    copied += HostExists(Target(std::string("QUINVEL/") + name));
  copied += HostExists(Target("WINDOWS/SYSTEM/ctl3dv2.dll"));
  copied += HostExists(Target("QUINVEL/demo.bat"));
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
                          "[CreateGroup(Morvath Tools)]\r\n",
                          "[AddItem(C:\\QUINVEL\\QUINVEL.EXE,Kodrane v1.10)]\r\n",
                          "[AddItem(C:\\WINDOWS\\WINHELP.EXE C:\\QUINVEL\\MORVA.HLP,Kodrane Hilfe)]\r\n"}));
  EXPECT_TRUE(Application->Terminated());
}

TEST_F(InstallRun, WithoutProgramManagerEachCommandShowsItsMessage) {
  WriteMedium();
  SetDdeService("ProgMan", nullptr);
  std::vector<Seen> seen = Install("C:\\QUINVEL\\", {"&Ja", "&OK", "&OK", "&OK"});
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[1].text, "Kann Gruppe \"Morvath Tools\" nicht erstellen");
  EXPECT_EQ(seen[2].text, "Fehler beim Erstellen des Icons \"Kodrane v1.10\"");
  EXPECT_EQ(seen[3].text, "Fehler beim Erstellen des Icons \"Kodrane Hilfe\"");
  for (int i = 1; i < 4; ++i) EXPECT_EQ(seen[i].title, "Fehler");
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
  std::string editor = gui::ReadFile(data + "/applications/kodrane-morvath-tools-kodrane-v1-10.desktop");
  EXPECT_NE(editor.find("\nName=Kodrane v1.10\n"), std::string::npos) << editor;
  EXPECT_NE(editor.find("\nExec=" + DosToHost("C:\\QUINVEL\\QUINVEL.EXE") + "\n"), std::string::npos) << editor;
  std::string help = gui::ReadFile(data + "/applications/kodrane-morvath-tools-kodrane-hilfe.desktop");
  EXPECT_NE(help.find("\nExec=" + DosToHost("C:\\WINDOWS\\WINHELP.EXE") + " \"C:\\\\\\\\QUINVEL\\\\\\\\MORVA.HLP\"\n"),
            std::string::npos)
      << help;
  EXPECT_NE(gui::ReadFile(data + "/desktop-directories/kodrane-morvath-tools.directory").find("Name=Morvath Tools"),
            std::string::npos);
  std::string menu = gui::ReadFile(gui::TestDir() + "/config/menus/applications-merged/kodrane-morvath-tools.menu");
  EXPECT_NE(menu.find("<Name>Morvath Tools</Name>"), std::string::npos) << menu;
  EXPECT_NE(menu.find("<Category>X-kodrane-morvath-tools</Category>"), std::string::npos) << menu;
}
