// The editor's text run in the real DOSBox, headless: F2 with parameters, then the COM program
// that Com.Com makes of it. Skipped where DOSBox is not installed (tools/install-deps.sh installs it).
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QLineEdit>

#include "editor/main_form.h"
#include "editor/quinvel.h"
#include "platform/vcl/forms.h"
#include "platform/win/drives.h"
#include "platform/win/profile.h"
#include "platform/win/shell.h"
#include "platform/win/text.h"
#include "tests/support/launch.h"
#include "tests/support/gui.h"

namespace {

// Waits (DOSBox may take long to start) until the file holds text; shows what it holds if not.
::testing::AssertionResult WaitForText(const std::string& hostPath, const std::string& text) {
  if (gui::PumpUntil([&] { return gui::ReadFile(hostPath) == text; }, 60000))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << hostPath << " holds \"" << gui::ReadFile(hostPath) << "\"";
}

// Makes ~TMP.COM of a batch that writes its first two parameters in turned order, runs it in the
// program folder with params, and returns what it wrote.
std::string RunComProgram(const std::string& prog, const std::string& params) {
  Form1->memo1->SetText("@echo off\r\necho %2 %1> COMOUT.TXT");
  gui::OnNextModal([](const std::string&) { gui::ClickModalButton("&OK"); });
  gui::ChooseMenuItem(Form1->com2);
  if (!launch::WaitForFile(prog + "/~TMP.COM", 60000)) return "(kein ~TMP.COM)";
  if (ShellExecute(nullptr, nullptr, "~TMP.COM", params, ProgramDir, SW_SHOW) <= 32) return "(nicht gestartet)";
  gui::PumpUntil([&] { return !gui::ReadFile(prog + "/COMOUT.TXT").empty(); }, 60000);
  gui::Pump(300);
  return gui::ReadFile(prog + "/COMOUT.TXT");
}

TEST(RealDosBox, RunsTheBatchFileAndTheComProgramMadeOfIt) {
  if (HostOnPath("dosbox").empty()) GTEST_SKIP() << "dosbox is not installed";
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  gui::UseTestProgramDir();
  std::string prog = gui::ProgramDirHost();
  gui::WriteFile(prog + "/quinvel.ini", "[Main]\r\nShowTips=0\r\n");
  ASSERT_TRUE(launch::CopyFromMedium("Com.Com", prog + "/Com.Com", 0755));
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

  EXPECT_EQ(RunComProgram(prog, "eins zwei"), "zwei eins\r\n");
  // The program removes the batch file it ran.
  EXPECT_NE(access((prog + "/~KODCOM.BAT").c_str(), F_OK), 0);
}

// The three ways into the DOS box from a program folder with an odd name, in the real DOSBox:
// F2 with parameters, the COM program, and "MS-DOS starten" in that folder. No part of the name
// may run as a command; typed parameters reach %1.. as typed (DOSBox drops the quotes around a
// quoted parameter, keeping its blanks).
class OddFolder : public ::testing::TestWithParam<const char*> {};

TEST_P(OddFolder, RunsTheTextTheComProgramAndThePromptInIt) {
  if (HostOnPath("dosbox").empty()) GTEST_SKIP() << "dosbox is not installed";
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::string prog = gui::TestDir() + "/" + GetParam();
  ASSERT_EQ(mkdir(prog.c_str(), 0755), 0);
  SetProgramFileName(HostToDos(prog + "/QUINVEL.EXE"));
  gui::WriteFile(prog + "/quinvel.ini", "[Main]\r\nShowTips=0\r\n");
  ASSERT_TRUE(launch::CopyFromMedium("Com.Com", prog + "/Com.Com", 0755));
  // The prompt leaves DOSBox open: a wrapper adds a command that shows where it stands, then ends it.
  std::string box = gui::TestDir() + "/box.sh";
  launch::WriteScript(box, "exec dosbox \"$@\" -c 'echo prompt> PROMPT.TXT' -c exit\n");
  WriteProfileString("DOSBox", "Command", box.c_str());
  CreateQuinvelWindows();
  Form1->Show();
  gui::Focus(Form1->memo1);

  // The redirection comes first: after the lone quote of %5 DOS would take it for text.
  Form1->memo1->SetText("@echo off\r\n>OUT.TXT echo [%1][%2][%3][%4][%5]");
  gui::OnNextModal([](const std::string&) {
    // Typed key by key the umlaut would need a keyboard layout; the field takes it as pasted.
    QApplication::activeModalWidget()->findChild<QLineEdit*>()->setText(
        QString::fromUtf8("50% \"a  b\" %PATH% Müller x\"y"));
    gui::ClickModalButton("OK");
  });
  gui::PressVirtualKey(Form1->memo1, VK_F2);
  EXPECT_TRUE(WaitForText(prog + "/OUT.TXT", ansi("[50%][a  b][%PATH%][Müller][x\"y]\r\n")));

  EXPECT_EQ(RunComProgram(prog, "eins 100%"), "100% eins\r\n");

  ASSERT_EQ(chdir(prog.c_str()), 0);
  gui::ChooseMenuItem(Form1->Dos1);
  EXPECT_TRUE(launch::WaitForFile(prog + "/PROMPT.TXT", 60000));
  EXPECT_EQ(system(("test -z \"$(find '" + gui::TestDir() + "' -iname 'pwned*')\"").c_str()), 0);
}

INSTANTIATE_TEST_SUITE_P(Names, OddFolder,
                         ::testing::Values("Zeile\nmd PWNED\necho \"x\" > pwned.txt",
                                           "Zwei  Blanks, M\xc3\xbcller 50% [alt] (neu)"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return info.index == 0 ? std::string("LineBreaksAndQuotes")
                                                  : std::string("BlanksUmlautsPercentCommasBrackets");
                         });

}  // namespace
