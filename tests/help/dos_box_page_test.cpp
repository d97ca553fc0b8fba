// The help's page on the DOS box says which commands the real DOSBox does not run as MS-DOS 6.22
// does; each one is tried here in the real DOSBox, headless, so the page stays true.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "platform/winhelp/help_file.h"
#include "tests/support/gui.h"

// Passed on to DOSBox by Run, so that the SDL variables set there with setenv reach the child
// process.
extern char** environ;

namespace {

// Tries each folder of PATH in turn. For "/usr/bin:/bin" the first round cuts at the colon at 8
// and tries "/usr/bin", the second starts at 9, finds no further colon, tries "/bin" and stops. An
// unset PATH counts as empty and gives false.
bool OnPath(const std::string& program) {
  std::string path = getenv("PATH") ? getenv("PATH") : "";
  // The end itself is a valid start: an empty PATH or one ending in a colon gets a last round with
  // an empty dir, which is skipped.
  for (std::size_t start = 0; start <= path.size();) {
    std::size_t colon = path.find(':', start);
    std::string dir = path.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
    if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) return true;
    if (colon == std::string::npos) break;
    start = colon + 1;
  }
  return false;
}

// The page's lines under a heading, up to the next heading.
std::vector<std::string> Section(const HelpTopic& topic, const std::string& heading) {
  std::vector<std::string> lines;
  bool in = false;
  for (const std::string& line : topic.body) {
    // Any heading of this level switches collecting on or off, so the heading line itself is left
    // out. A heading the page lacks gives an empty list, which the callers have to check for.
    if (line.rfind("## ", 0) == 0) {
      in = line == "## " + heading;
      continue;
    }
    if (in) lines.push_back(line);
  }
  return lines;
}

class DosBoxPage : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp also keeps the test body from running, so machines without DOSBox report a
    // skip, not a failure.
    if (!OnPath("dosbox")) GTEST_SKIP() << "dosbox is not installed";
    const char* src = getenv("KODRANE_SOURCE_DIR");
    HelpFile file;
    std::string error;
    ASSERT_TRUE(LoadHelpFile(std::string(src ? src : ".") + "/data/morva.hlp", &file, &error)) << error;
    int i = file.Find("dos_fenster");
    ASSERT_GE(i, 0);
    // Copied into the fixture because file lives only as long as SetUp.
    page = file.topics[std::size_t(i)];
    // Each test gets a folder named after itself, so the output files of one cannot be taken for
    // those of another.
    drive = gui::TestDir() + "/dosbox-" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    mkdir(drive.c_str(), 0755);
    gui::WriteFile(drive + "/T.CNF", "[sdl]\r\noutput=surface\r\n[cpu]\r\ncycles=max\r\n");
  }

  // Runs the batch lines in DOSBox with the test's folder as C:; false when DOSBox had to be
  // stopped after seconds (a command waits for a key).
  bool Run(const std::vector<std::string>& lines, int seconds = 30) {
    std::string batch = "@echo off\r\n";
    for (const std::string& l : lines) batch += l + "\r\n";
    gui::WriteFile(drive + "/T.BAT", batch);
    std::string mount = "mount c \"" + drive + "\"";
    // The -c commands run in this order. The batch is started with call so that control comes back
    // to the exit behind it; without that DOSBox would stay open until the time limit.
    std::vector<std::string> args = {"dosbox", "-conf", drive + "/T.CNF", "-c", mount, "-c", "c:",
                                     "-c", "call T.BAT", "-c", "exit"};
    // These pointers lead into the strings of args, so args must stay unchanged until the process
    // is spawned. The null pointer marks the end of the list.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // SDL's dummy drivers need no screen and no sound device. The variables are set in the test
    // process itself and stay set after Run.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    EXPECT_EQ(posix_spawnp(&pid, "dosbox", &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    int status = 0;
    // waitpid gives 0 as long as DOSBox is running. The exit status is not looked at: true means
    // that DOSBox ended by itself, not that the commands worked, so the tests read the output
    // files.
    while (waitpid(pid, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > end) {
        // SIGTERM lets DOSBox close the DOS files it still holds open.
        kill(pid, SIGTERM);
        // 100 rounds of 20 ms give DOSBox about two seconds to close down before it is killed.
        for (int i = 0; i < 100; ++i) {
          if (waitpid(pid, &status, WNOHANG) != 0) return false;
          std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        kill(pid, SIGKILL);
        // Waits without WNOHANG, since a killed process is sure to end and has to be collected.
        waitpid(pid, &status, 0);
        return false;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
  }

  // The folder mounted as C: is an ordinary host folder, so what a command wrote with > can be
  // read here once Run has returned.
  std::string Out(const std::string& name) { return gui::ReadFile(drive + "/" + name); }

  HelpTopic page;
  std::string drive;
};

TEST_F(DosBoxPage, TheCommandsItListsAsMissingAreMissingAndOthersAreNot) {
  std::vector<std::string> commands;
  // Matches words of two or more capitals and digits that start with a capital; "Die" or a lone
  // "C" is not taken for a command.
  std::regex word("\\b[A-Z][A-Z0-9]+\\b");
  for (const std::string& line : Section(page, "Befehle, die es dort nicht gibt")) {
    // Keeps list items and their indented continuation lines, so capitals in the running text do
    // not count as commands.
    if (line.rfind("- ", 0) != 0 && line.rfind("  ", 0) != 0) continue;
    for (std::sregex_iterator m(line.begin(), line.end(), word), end; m != end; ++m) commands.push_back(m->str());
  }
  // Without a lower bound a renamed heading would leave nothing to check and the test would pass.
  ASSERT_GE(commands.size(), 4u);
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < commands.size(); ++i)
    lines.push_back(commands[i] + " /? > R" + std::to_string(i) + ".TXT");
  // Commands that DOSBox has, as a check that the run itself works.
  lines.push_back("ECHO /? > ECHO.TXT");
  lines.push_back("COPY /? > COPY.TXT");
  ASSERT_TRUE(Run(lines));
  for (std::size_t i = 0; i < commands.size(); ++i)
    EXPECT_NE(Out("R" + std::to_string(i) + ".TXT").find("Illegal command"), std::string::npos) << commands[i];
  EXPECT_EQ(Out("ECHO.TXT").find("Illegal command"), std::string::npos);
  // An empty file would also pass the next check, so the output has to be there first.
  EXPECT_FALSE(Out("COPY.TXT").empty());
  EXPECT_EQ(Out("COPY.TXT").find("Illegal command"), std::string::npos);
}

TEST_F(DosBoxPage, TheSwitchesItListsAsRefusedAreRefused) {
  std::vector<std::string> examples;
  for (const std::string& line : Section(page, "Schalter, die es ablehnt"))
    if (line.rfind("    ", 0) == 0) examples.push_back(line.substr(4));
  // The number is fixed: an example added to the page, or one with another indent, has to be
  // matched here.
  ASSERT_EQ(examples.size(), 4u);
  gui::WriteFile(drive + "/DEMO.BAT", "@echo off\r\n");
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < examples.size(); ++i) lines.push_back(examples[i] + " > S" + std::to_string(i) + ".TXT");
  // A switch that DOSBox accepts, as the counterpart: its listing has to name DEMO, which shows
  // that output does reach the files.
  lines.push_back("DIR /P > PLAIN.TXT");
  ASSERT_TRUE(Run(lines));
  for (std::size_t i = 0; i < examples.size(); ++i)
    EXPECT_NE(Out("S" + std::to_string(i) + ".TXT").find("Illegal switch"), std::string::npos) << examples[i];
  EXPECT_NE(Out("PLAIN.TXT").find("DEMO"), std::string::npos);
}

TEST_F(DosBoxPage, WhatItDoesDifferentlyIsWhatThePageSays) {
  std::string text;
  // Lines are joined with a blank so that a claim broken at a line end is still found.
  for (const std::string& line : Section(page, "Was es anders macht")) text += line + " ";
  for (const char* claim : {"DIR /S", "CHOICE kennt /T: nicht", "Y und N", "ATTRIB tut nichts"})
    ASSERT_NE(text.find(claim), std::string::npos) << claim;

  // DIR /S lists the folder itself only; ATTRIB leaves the file as it was.
  mkdir((drive + "/SUB").c_str(), 0755);
  // The listing has to name SUB but not INNER, which tells a plain DIR from one that goes into
  // subfolders.
  gui::WriteFile(drive + "/SUB/INNER.TXT", "x");
  gui::WriteFile(drive + "/PLAIN.TXT", "x");
  ASSERT_TRUE(Run({"DIR /S > DIRS.TXT", "ATTRIB +R PLAIN.TXT", "CHOICE /? > CHOICE.TXT"}));
  EXPECT_NE(Out("DIRS.TXT").find("SUB"), std::string::npos);
  EXPECT_EQ(Out("DIRS.TXT").find("INNER"), std::string::npos);
  struct stat st {};
  ASSERT_EQ(stat((drive + "/PLAIN.TXT").c_str(), &st), 0);
  // The host file can still be written by its owner, so +R had no effect on it.
  EXPECT_TRUE(st.st_mode & S_IWUSR);
  EXPECT_NE(Out("CHOICE.TXT").find("Default is: yn"), std::string::npos);

  // CHOICE with /T: shows the switch as part of its question and waits for a key.
  EXPECT_FALSE(Run({"CHOICE /C:JN /T:J,1 Frage > ASKED.TXT", "ECHO weiter > AFTER.TXT"}, 4));
  EXPECT_NE(Out("ASKED.TXT").find("/T:J,1 Frage"), std::string::npos);
  // The line after CHOICE never ran, so it was CHOICE that held the batch up until the limit of
  // four seconds.
  EXPECT_FALSE(gui::FileExists(drive + "/AFTER.TXT"));
}

}  // namespace
