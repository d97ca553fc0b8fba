// ShellExecute: program search, what is started how, the Windows return codes, and the programs
// of the Windows directory.
#include <gtest/gtest.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <map>

#include "platform/win/dosbox.h"
#include "platform/win/drives.h"
#include "platform/win/profile.h"
#include "platform/win/progman.h"
#include "platform/win/shell.h"
#include "platform/win/text.h"
#include "tests/support/environment.h"
#include "tests/support/gui.h"
#include "tests/support/launch.h"

namespace {

std::string Dir(const std::string& name) {
  std::string d = gui::TestDir() + "/" + name;
  mkdir(d.c_str(), 0755);
  return d;
}

std::string WinHost() { return DosToHost("C:\\WINDOWS"); }

std::string Real(const std::string& p) {
  char buf[PATH_MAX];
  return realpath(p.c_str(), buf) ? buf : "";
}

class Shell : public ::testing::Test {
 protected:
  void SetUp() override {
    gui::UseTestProgramDir();
    work = Dir("work");
    dosWork = HostToDos(work);
    const char* path = getenv("PATH");
    savedPath = path ? path : "";
  }
  std::string work, dosWork, savedPath;
};

TEST_F(Shell, HostProgramsStartWithTheirParametersSplitWithoutAShell) {
  // A host program is started whatever its name says, as the medium's Com.Com is.
  launch::WriteScript(work + "/Com.Com", "exit 0\n");
  launch::RecordingLauncher rec;
  HINSTANCE r = ShellExecute(nullptr, nullptr, dosWork + "\\com.com", "~tmp.bat \"a b\" $(id) ;x", dosWork, SW_SHOW);
  EXPECT_GT(r, 32u);
  ASSERT_EQ(rec.calls.size(), 1u);
  EXPECT_EQ(rec.calls[0].argv, (std::vector<std::string>{work + "/Com.Com", "~tmp.bat", "a b", "$(id)", ";x"}));
  EXPECT_EQ(rec.calls[0].workDir, work);
  EXPECT_EQ(rec.calls[0].showCmd, SW_SHOW);

  // A bare name without extension is found along PATH; an ELF file is a host program too.
  rec.calls.clear();
  EXPECT_GT(ShellExecute(nullptr, nullptr, "true", "", "", SW_SHOWMAXIMIZED), 32u);
  ASSERT_EQ(rec.calls.size(), 1u);
  EXPECT_EQ(Real(rec.calls[0].argv[0]), Real("/usr/bin/true"));
  EXPECT_EQ(rec.calls[0].workDir, "");
  EXPECT_EQ(rec.calls[0].showCmd, SW_SHOWMAXIMIZED);
}

TEST_F(Shell, SearchesWorkingProgramWindowsAndSystemDirectoriesThenPath) {
  std::string onPath = Dir("bin");
  setenv("PATH", (onPath + ":/usr/bin:/bin").c_str(), 1);
  std::vector<std::string> places = {work, gui::ProgramDirHost(), WinHost(), WinHost() + "/SYSTEM", onPath};
  for (const std::string& p : places) launch::WriteScript(p + "/TOOL.EXE", "exit 0\n");
  for (const std::string& expected : places) {
    // "tool" finds TOOL.EXE: .EXE is assumed and names compare without case.
    EXPECT_EQ(FindProgram("tool", dosWork), expected + "/TOOL.EXE");
    unlink((expected + "/TOOL.EXE").c_str());
  }
  EXPECT_EQ(FindProgram("tool", dosWork), "");
}

TEST_F(Shell, RefusesWithTheWindowsCodes) {
  gui::WriteFile(work + "/plain.exe", "not a program");
  gui::WriteFile(work + "/noexec.exe", gui::ReadFile("/usr/bin/true"));
  chmod((work + "/noexec.exe").c_str(), 0644);
  gui::WriteFile(work + "/notes.xyz", "text");
  setenv("PATH", Dir("empty").c_str(), 1);
  struct Case {
    const char* operation;
    std::string file, dir;
    HINSTANCE code;
  } cases[] = {
      {nullptr, "", "", SE_ERR_FNF},
      {nullptr, "nothere.exe", dosWork, SE_ERR_FNF},
      {nullptr, "C:\\NODIR\\x.exe", "", SE_ERR_PNF},
      {nullptr, "plain.exe", "C:\\NODIR", SE_ERR_PNF},
      {nullptr, "noexec.exe", dosWork, SE_ERR_ACCESSDENIED},
      {nullptr, "plain.exe", dosWork, SE_ERR_BADFORMAT},
      {"print", "plain.exe", dosWork, SE_ERR_NOASSOC},
      {nullptr, "notes.xyz", dosWork, SE_ERR_NOASSOC},  // no association and no xdg-open
  };
  launch::RecordingLauncher rec;
  for (const Case& c : cases) EXPECT_EQ(ShellExecute(nullptr, c.operation, c.file, "", c.dir, SW_SHOW), c.code) << c.file;
  EXPECT_TRUE(rec.calls.empty());
}

TEST_F(Shell, DosProgramsGoToTheDosBox) {
  std::string box = launch::UseRecordingDosBox(gui::TestDir() + "/unused");
  gui::WriteFile(work + "/~tmp.bat", "@echo off\r\n");
  gui::WriteFile(work + "/PROMPT.PIF", "[PIF]\r\n");
  gui::WriteFile(work + "/TOOL.COM", "\xB4\x4C\xCD\x21");
  gui::WriteFile(work + "/OLD.EXE", "MZ\x90\x00");
  launch::RecordingLauncher rec;
  struct Case {
    std::string file, params, run;
  } cases[] = {
      {"~tmp.bat", "eins zwei", "call ~tmp.bat eins zwei"},
      {"TOOL.COM", "/x", "TOOL.COM /x"},
      {"old", "", "OLD.EXE"},  // .EXE assumed
  };
  for (const Case& c : cases) {
    rec.calls.clear();
    EXPECT_GT(ShellExecute(nullptr, nullptr, c.file, c.params, dosWork, SW_SHOW), 32u) << c.file;
    ASSERT_EQ(rec.calls.size(), 1u);
    const std::vector<std::string>& argv = rec.calls[0].argv;
    EXPECT_EQ(argv[0], box);
    ASSERT_GE(argv.size(), 4u);
    EXPECT_EQ(argv[argv.size() - 3], c.run);
    EXPECT_EQ(argv.back(), "exit");  // the window closes when the program ends
  }
  // A .pif leaves the prompt open.
  rec.calls.clear();
  EXPECT_GT(ShellExecute(nullptr, nullptr, "prompt.pif", "", dosWork, SW_SHOW), 32u);
  ASSERT_EQ(rec.calls.size(), 1u);
  EXPECT_EQ(rec.calls[0].argv.back(), "cls");

  // Without a DOS box the shell answers as for a file it has no program for.
  rec.calls.clear();
  WriteProfileString("DOSBox", "Command", (gui::TestDir() + "/no-such-box").c_str());
  EXPECT_EQ(ShellExecute(nullptr, nullptr, "~tmp.bat", "", dosWork, SW_SHOW), SE_ERR_NOASSOC);
  EXPECT_TRUE(rec.calls.empty());
}

TEST_F(Shell, TheDosBoxMountsTheDrivesAndEntersTheWorkingDirectory) {
  std::string quinvel = DosToHost("C:\\QUINVEL");
  mkdir(quinvel.c_str(), 0755);
  gui::WriteFile(quinvel + "/RUN.BAT", "");
  DosBoxStart start = DosBoxArguments(DosProgram::Batch, quinvel + "/RUN.BAT", "a b", quinvel);
  const std::vector<std::string>& args = start.args;
  EXPECT_EQ(start.refusal, "");
  EXPECT_EQ(args[0], "-conf");
  EXPECT_EQ(args[1], DosToHost("C:\\WINDOWS\\DOSBOX.CONF"));
  EXPECT_EQ(access(args[1].c_str(), R_OK), 0);
  // Drives are mounted through links of the box folder, never by their host names.
  EXPECT_EQ(launch::BoxCommand(args, "mount C "), "mount C drive-c");
  // DOSBox keeps Z: for itself: the host root appears as Y:.
  EXPECT_EQ(launch::BoxCommand(args, "mount Y "), "mount Y drive-z");
  EXPECT_EQ(launch::BoxCommand(args, "mount Z"), "");
  using Link = std::pair<std::string, std::string>;
  EXPECT_NE(std::find(start.links.begin(), start.links.end(), Link("drive-c", Real(DosToHost("C:\\")))),
            start.links.end());
  EXPECT_NE(std::find(start.links.begin(), start.links.end(), Link("drive-z", "/")), start.links.end());
  EXPECT_EQ(launch::BoxCommand(args, "C:"), "C:");
  EXPECT_EQ(launch::BoxCommand(args, "cd "), "cd \\QUINVEL");
  EXPECT_EQ(launch::BoxCommand(args, "call "), "call RUN.BAT a b");

  // A folder with names DOS cannot show (the test folder's) becomes a drive of its own; the
  // program from another folder is called by its DOSBox path.
  std::string longDir = Dir("long folder name");
  start = DosBoxArguments(DosProgram::Batch, quinvel + "/RUN.BAT", "x\r\ny 50%", longDir);
  std::string mountX = launch::BoxCommand(start.args, "mount X ");
  ASSERT_EQ(mountX.compare(0, 12, "mount X dir-"), 0) << mountX;
  EXPECT_EQ(start.links.back(), Link(mountX.substr(8), Real(longDir)));
  EXPECT_EQ(launch::BoxCommand(start.args, "X:"), "X:");
  // Parameters stay on their one command line, and a typed % stays a %.
  EXPECT_EQ(launch::BoxCommand(start.args, "call "), "call C:\\QUINVEL\\RUN.BAT x  y 50%%");
}

// Whatever a folder is called, no part of its name reaches a DOS command: each folder that is not
// a path of plain DOS names is mounted through a link of a made-up name.
TEST(DosBoxPlan, NoFolderNameEverReachesACommand) {
  const char* names[] = {"zeile\necho pwned", "sag \"ja\"", "zwei  blanks", "M\xc3\xbcller", "50%PATH%", "a,b;c=d",
                         "[klammer]", "x&y|z>w", "LANGERNAME"};
  std::map<char, std::string> drives{{'C', "/c"}, {'Z', "/"}};
  for (const char* name : names) {
    std::string dir = std::string("/c/") + name;
    for (DosProgram kind : {DosProgram::Batch, DosProgram::Program, DosProgram::Prompt}) {
      std::string program = kind == DosProgram::Prompt ? "" : dir + (kind == DosProgram::Batch ? "/~tmp.bat" : "/~TMP.COM");
      DosBoxStart start = PlanDosBox(kind, drives, "/conf", program, "", dir);
      EXPECT_EQ(start.refusal, "") << name;
      for (std::size_t i = 2; i < start.args.size(); ++i) {
        EXPECT_EQ(start.args[i].find(name), std::string::npos) << start.args[i];
        EXPECT_EQ(start.args[i].find('\n'), std::string::npos) << start.args[i];
      }
      EXPECT_EQ(start.links.back().second, dir) << name;
      EXPECT_EQ(launch::BoxCommand(start.args, "X:"), "X:") << name;
    }
  }
  // A plain folder is entered by its DOS path; a program whose own name DOS cannot take is refused.
  DosBoxStart start = PlanDosBox(DosProgram::Batch, drives, "/conf", "/c/TOOLS/RUN.BAT", "", "/c/TOOLS");
  EXPECT_EQ(launch::BoxCommand(start.args, "cd "), "cd \\TOOLS");
  start = PlanDosBox(DosProgram::Batch, drives, "/conf", "/c/TOOLS/mein\nstart.bat", "", "/c/TOOLS");
  EXPECT_EQ(start.refusal, ansi("Der Name \"mein\nstart.bat\" läßt sich unter MS-DOS nicht ausdrücken."));
  EXPECT_TRUE(start.args.empty());
}

TEST_F(Shell, DocumentsOpenByTheirAssociationOrTheDesktop) {
  gui::WriteFile(work + "/notes.txt", "text");
  launch::WriteScript(work + "/viewer.exe", "exit 0\n");
  WriteProfileString("extensions", "txt", "viewer.exe ^.txt");
  launch::RecordingLauncher rec;
  EXPECT_GT(ShellExecute(nullptr, nullptr, "notes.txt", "", dosWork, SW_SHOW), 32u);
  ASSERT_EQ(rec.calls.size(), 1u);
  EXPECT_EQ(rec.calls[0].argv, (std::vector<std::string>{work + "/viewer.exe", dosWork + "\\notes.txt"}));

  std::string bin = Dir("bin");
  launch::WriteScript(bin + "/xdg-open", "exit 0\n");
  setenv("PATH", bin.c_str(), 1);
  WriteProfileString("extensions", "txt", nullptr);
  rec.calls.clear();
  EXPECT_GT(ShellExecute(nullptr, nullptr, "notes.txt", "", dosWork, SW_SHOW), 32u);
  ASSERT_EQ(rec.calls.size(), 1u);
  EXPECT_EQ(rec.calls[0].argv, (std::vector<std::string>{bin + "/xdg-open", work + "/notes.txt"}));
}

TEST_F(Shell, TheWindowsDirectoryHoldsItsProgramsOnFirstUse) {
  std::string win = WinHost();
  gui::WriteFile(win + "/DOSPRMPT.PIF", "mine");
  EnsureWindowsPrograms();
  // WINFILE.EXE: a host script that opens the desktop's file manager in the current directory.
  std::string winfile = gui::ReadFile(win + "/WINFILE.EXE");
  EXPECT_EQ(winfile.compare(0, 2, "#!"), 0);
  EXPECT_NE(winfile.find("xdg-open"), std::string::npos);
  EXPECT_EQ(access((win + "/WINFILE.EXE").c_str(), X_OK), 0);
  // What is there already stays.
  EXPECT_EQ(gui::ReadFile(win + "/DOSPRMPT.PIF"), "mine");
  // WINHELP.EXE leads to the built viewer.
  ASSERT_NE(FindHelpViewer(), "");
  EXPECT_EQ(Real(win + "/WINHELP.EXE"), FindHelpViewer());

  // The defaults of the file manager (with the desktop's opener) and MS-DOS commands therefore start.
  std::string bin = Dir("bin");
  launch::WriteScript(bin + "/xdg-open", "exit 0\n");
  setenv("PATH", (bin + ":" + savedPath).c_str(), 1);
  launch::UseRecordingDosBox(gui::TestDir() + "/unused");
  launch::RecordingLauncher rec;
  EXPECT_GT(ShellExecute(nullptr, nullptr, "C:\\WINDOWS\\winfile.exe", "", "", SW_SHOW), 32u);
  EXPECT_GT(ShellExecute(nullptr, nullptr, "C:\\WINDOWS\\dosprmpt.pif", "", "", SW_SHOW), 32u);
  ASSERT_EQ(rec.calls.size(), 2u);
  EXPECT_EQ(rec.calls[0].argv, std::vector<std::string>{win + "/WINFILE.EXE"});
  EXPECT_EQ(rec.calls[1].argv.back(), "cls");
}

TEST_F(Shell, TheRealLauncherStartsDetachedInTheWorkingDirectory) {
  std::string out = gui::TestDir() + "/started.txt";
  launch::WriteScript(work + "/tool", "printf '%s|%s|%s|%s\\n' \"$PWD\" \"$1\" \"$2\" \"$KODRANE_CMDSHOW\" > '" +
                                         out + ".part' && mv '" + out + ".part' '" + out + "'\n");
  std::string pwned = work + "/pwned";
  EXPECT_GT(ShellExecute(nullptr, nullptr, "tool", "\"a b\" $(touch${IFS}" + pwned + ")", dosWork, SW_SHOWMAXIMIZED),
            32u);
  ASSERT_TRUE(launch::WaitForFile(out));
  EXPECT_EQ(gui::ReadFile(out), Real(work) + "|a b|$(touch${IFS}" + pwned + ")|3\n");
  EXPECT_NE(access(pwned.c_str(), F_OK), 0);

  EXPECT_EQ(LaunchProcess({{work + "/tool"}, work + "/nodir", SW_SHOW, std::nullopt}), SE_ERR_PNF);
  EXPECT_EQ(LaunchProcess({{work + "/missing"}, "", SW_SHOW, std::nullopt}), SE_ERR_FNF);
}

// On an emptied root a reset makes the installation again, the Windows directory's programs come
// again on their next use, and Program Manager starts without the group it was told before.
TEST(WindowsReset, AnEmptiedRootStartsOverAsOnAFirstStart) {
  EnsureWindowsPrograms();
  ASSERT_TRUE(ProgManExecute("[CreateGroup(Werkzeuge)]"));
  ASSERT_EQ(ProgManActiveGroup(), "Werkzeuge");
  EmptyDir(KodraneRoot());
  ResetWindowsInstallation();
  EXPECT_EQ(MissingWindowsFolder(), "");
  EXPECT_EQ(DriveRoot('c'), Real(KodraneRoot() + "/drive_c"));
  EXPECT_NE(gui::ReadFile(WinHost() + "/WIN.INI").find("[intl]\r\n"), std::string::npos);
  EXPECT_FALSE(gui::FileExists(WinHost() + "/WINFILE.EXE")) << "provided on first use, not before";
  EXPECT_EQ(ProgManActiveGroup(), "");
  EXPECT_FALSE(ProgManExecute("[AddItem(C:\\X.EXE,X)]"));
  EnsureWindowsPrograms();
  EXPECT_TRUE(gui::FileExists(WinHost() + "/WINFILE.EXE"));
  EXPECT_EQ(Real(WinHost() + "/WINHELP.EXE"), FindHelpViewer());
}

}  // namespace
