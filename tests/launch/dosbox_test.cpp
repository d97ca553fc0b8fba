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

// Waits (DOSBox may take long to start) until the file holds text; shows what it holds if not.
::testing::AssertionResult WaitForText(const std::string& hostPath, const std::string& text) {
  if (gui::PumpUntil([&] { return gui::ReadFile(hostPath) == text; }, 60000))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << hostPath << " holds \"" << gui::ReadFile(hostPath) << "\"";
}

TEST(RealDosBox, RunsTheBatchFileAndTheComProgramMadeOfIt) {
  if (HostOnPath("dosbox").empty()) GTEST_SKIP() << "dosbox is not installed";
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

  Form1->memo1->SetText("@echo off\r\necho %1 %2> OUT.TXT");
  gui::OnNextModal([](const std::string&) {
    gui::TypeInModal("hallo welt");
    gui::ClickModalButton("OK");
  });
  gui::PressVirtualKey(Form1->memo1, VK_F2);
  EXPECT_TRUE(WaitForText(prog + "/OUT.TXT", "hallo welt\r\n"));

  Form1->memo1->SetText("@echo off\r\necho %2 %1> COMOUT.TXT");
  gui::OnNextModal([](const std::string&) { gui::ClickModalButton("&OK"); });
  launch::Choose(Form1->com2);
  ASSERT_TRUE(launch::WaitForFile(prog + "/~TMP.COM"));
  EXPECT_GT(ShellExecute(nullptr, nullptr, "~TMP.COM", "eins zwei", ProgramDir, SW_SHOW), 32u);
  EXPECT_TRUE(WaitForText(prog + "/COMOUT.TXT", "zwei eins\r\n"));
  // The program removes the batch file it ran.
  EXPECT_NE(access((prog + "/~KODCOM.BAT").c_str(), F_OK), 0);
}

}  // namespace
