// The editor's text run in the real DOSBox, headless: F2 with parameters, then the COM program
// that Com.Com makes of it. Skipped where DOSBox is not installed (tools/install-deps.sh installs it).
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include "editor/main_form.h"
#include "editor/quinvel.h"
#include "platform/vcl/forms.h"
#include "platform/win/shell.h"
#include "tests/launch/launch_support.h"
#include "tests/support/gui.h"

namespace {

// Looks for dosbox along PATH, then has the real emulator run the editor's text twice, first as a
// batch file by F2 and then as the program that Com.Com builds from it. Each stage is judged by
// the file it leaves in the program directory, and the second needs the Com.Com copied there
// earlier.
bool DosBoxInstalled() {
  std::string path = getenv("PATH") ? getenv("PATH") : "";
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t colon = path.find(':', start);
    // The last entry has no colon after it and is taken to the end of the string.
    std::string dir = path.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
    if (!dir.empty() && access((dir + "/dosbox").c_str(), X_OK) == 0) return true;
    if (colon == std::string::npos) break;
    start = colon + 1;
  }
  return false;
}

TEST(RealDosBox, RunsTheBatchFileAndTheComProgramMadeOfIt) {
  if (!DosBoxInstalled()) GTEST_SKIP() << "dosbox is not installed";
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  gui::UseTestProgramDir();
  std::string prog = gui::ProgramDirHost();
  gui::WriteFile(prog + "/quinvel.ini", "[Main]\r\nShowTips=0\r\n");
  const char* medium = getenv("KODRANE_MEDIUM_DIR");
  ASSERT_NE(medium, nullptr);
  gui::WriteFile(prog + "/Com.Com", gui::ReadFile(std::string(medium) + "/Com.Com"));
  chmod((prog + "/Com.Com").c_str(), 0755);
  CreateQuinvelWindows();
  Form1->Show();
  gui::Focus(Form1->memo1);

  // No blank stands before the redirection, so none ends up at the end of the line compared below.
  Form1->memo1->SetText("@echo off\r\necho %1 %2> OUT.TXT");
  gui::OnNextModal([](const std::string&) {
    gui::TypeInModal("hallo welt");
    gui::ClickModalButton("OK");
  });
  gui::PressVirtualKey(Form1->memo1, VK_F2);
  ASSERT_TRUE(launch::WaitForFile(prog + "/OUT.TXT", 60000));
  // The redirection creates the file before the text is in it, so its mere existence is not enough
  // to read it.
  gui::Pump(300);
  EXPECT_EQ(gui::ReadFile(prog + "/OUT.TXT"), "hallo welt\r\n");

  // The swapped parameters tell this output from the first run's.
  Form1->memo1->SetText("@echo off\r\necho %2 %1> COMOUT.TXT");
  gui::OnNextModal([](const std::string&) { gui::ClickModalButton("&OK"); });
  launch::Choose(Form1->com2);
  ASSERT_TRUE(launch::WaitForFile(prog + "/~TMP.COM"));
  gui::Pump(300);
  EXPECT_GT(ShellExecute(nullptr, nullptr, "~TMP.COM", "eins zwei", ProgramDir, SW_SHOW), 32u);
  ASSERT_TRUE(launch::WaitForFile(prog + "/COMOUT.TXT", 60000));
  gui::Pump(300);
  EXPECT_EQ(gui::ReadFile(prog + "/COMOUT.TXT"), "zwei eins\r\n");
  // The program removes the batch file it ran.
  EXPECT_NE(access((prog + "/~KODCOM.BAT").c_str(), F_OK), 0);
}

}  // namespace
