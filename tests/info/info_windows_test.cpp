// The file information dialog and the About box, opened from the main window as a user does.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <regex>
#include <string>

#include "editor/about.h"
#include "editor/fileinfo.h"
#include "editor/main_form.h"
#include "editor/quinvel.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/drives.h"
#include "platform/win/text.h"
#include "tests/support/gui.h"

namespace {
// Opens the file information dialog and the About box through the main window's menu items and
// reads the controls of the global forms afterwards. SetUp gives each test a prepared program
// folder and newly created, shown windows; the tests then set a document name, open a dialog and
// compare captions, list entries and the state of the running labels. OK only hides a form, so its
// controls stay readable and its label goes on stepping.
class InfoWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    gui::UseTestProgramDirWithoutTips();
    CreateQuinvelWindows();
    Form1->Show();
    gui::Pump();
  }
  // The cast to 32 bits comes before the division, so the expected text follows 32-bit arithmetic:
  // 1048576 bytes give 1024, but 3221225472 bytes wrap to -1073741824 and give -1048576. Dividing
  // first would yield other numbers for large drives.
  static std::string KBytes(long long bytes) { return IntToStr(static_cast<std::int32_t>(bytes) / 1024); }
};
}  // namespace

TEST_F(InfoWindows, F4FillsAndShowsTheFileInformation) {
  std::string cwd = GetCurrentDir();
  gui::WriteFile(DosToHost(cwd + "\\demo.bat"), "@echo off\r\n");
  Form1->SetDocName(cwd + "\\demo.bat");
  EXPECT_FALSE(form11->Visible());
  gui::ChooseMenuItem(Form1, Form1->info);
  EXPECT_TRUE(form11->Visible());
  EXPECT_EQ(form11->Caption(), "Kodrane - Dateinformationen");
  EXPECT_EQ(form11->Dateiliste->Directory(), cwd);
  EXPECT_EQ(form11->Dateiliste->Mask(), cwd + "\\demo.bat");
  ASSERT_EQ(form11->Dateiliste->Items().Count(), 1);
  EXPECT_EQ(gui::ItemText(form11->Dateiliste, 0), "demo.bat");
  // Drive number 3 is C, counting A as 1. The blank at the end belongs to the caption, which is
  // compared whole.
  EXPECT_EQ(form11->Label1->Caption(), "Auf dem Laufwerk C sind noch " + KBytes(DiskFree(3)) + " KBytes ");
  EXPECT_EQ(form11->Label2->Caption(), "von " + KBytes(DiskSize(3)) + " KBytes frei");
  // The value depends on the machine, so only its form is checked: 0, 42 and 100 match, while 07
  // and 101 do not.
  EXPECT_TRUE(std::regex_match(form11->Label3->Caption(), std::regex("Freie System-Ressourcen: (100|[1-9]?[0-9]) %")))
      << form11->Label3->Caption();
  EXPECT_TRUE(std::regex_match(form11->Label4->Caption(), std::regex("Freier Speicherplatz: [1-9][0-9]* KBytes")))
      << form11->Label4->Caption();
  EXPECT_EQ(form11->Label5->Caption(), "Dos-Version: 6.22, Windows-Version: 3.10");
  EXPECT_EQ(form11->ActiveControl(), form11->OKBtn);
  EXPECT_FALSE(form11->Dateiliste->TabStop());
}

TEST_F(InfoWindows, TheDriveLinesAlwaysNameDriveCAndAMissingDriveShowsZero) {
  Form1->SetDocName("Z:\\tmp\\x.bat");
  std::string root = KodraneRoot() + "/dosdevices/c:";
  // unlink removes the drive's entry, not what it points to. The test stops if that fails, since C
  // could then still report its real sizes.
  ASSERT_EQ(unlink(root.c_str()), 0);
  gui::ChooseMenuItem(Form1, Form1->info);
  EXPECT_EQ(form11->Label1->Caption(), "Auf dem Laufwerk C sind noch 0 KBytes ");
  EXPECT_EQ(form11->Label2->Caption(), "von 0 KBytes frei");
}

TEST_F(InfoWindows, ANeverSavedDocumentListsOnlyAFileOfItsNameAndADocumentElsewhereKeepsDirectory) {
  std::string cwd = GetCurrentDir();
  Form1->SetDocName(DefaultFileName);
  gui::ChooseMenuItem(Form1, Form1->info);
  EXPECT_EQ(form11->Dateiliste->Items().Count(), 0);

  std::string other = gui::TestDir() + "/elsewhere";
  mkdir(other.c_str(), 0755);
  gui::WriteFile(other + "/far.bat", "x");
  Form1->SetDocName(HostToDos(other) + "\\far.bat");
  gui::ChooseMenuItem(Form1, Form1->info);
  // The document now lies in another folder, yet the list keeps the current directory; the file is
  // found through the path in the mask.
  EXPECT_EQ(form11->Dateiliste->Directory(), cwd);
  ASSERT_EQ(form11->Dateiliste->Items().Count(), 1);
  EXPECT_EQ(form11->Dateiliste->Items()[0], "far.bat");
}

TEST_F(InfoWindows, TheRunningLabelAlternatesMakerAndProductAndRunsOnWhileHidden) {
  TRunLabel* label = form11->RunLabel1;
  EXPECT_FALSE(label->Enabled());
  EXPECT_FALSE(label->Running());
  EXPECT_EQ(label->RText(), "Running label");
  EXPECT_EQ(label->Width(), 89);
  EXPECT_EQ(label->Height(), 49);
  EXPECT_EQ(label->Speed(), 110);
  EXPECT_EQ(label->Direction(), rdTopToBottom);
  EXPECT_EQ(label->RFont().Color(), clRed);
  gui::ChooseMenuItem(Form1, Form1->info);
  gui::WaitUntilActive(form11);
  EXPECT_TRUE(form11->RunLabel1->Enabled());
  // The idle label ends its pass at the next tick, so "Morvath" comes first.
  gui::PumpClockUntil([] { return form11->RunLabel1->RText() == "Morvath"; }, 1000);
  EXPECT_EQ(form11->RunLabel1->RText(), "Morvath");
  EXPECT_TRUE(form11->RunLabel1->Running());
  // The bound leaves room for one whole pass at 110 ms a step plus a reserve: 66 * 110 + 3000 =
  // 10260 ms.
  gui::PumpClockUntil([] { return form11->RunLabel1->RText() == "Kodrane v1.10"; }, 66 * 110 + 3000);
  EXPECT_EQ(form11->RunLabel1->RText(), "Kodrane v1.10");

  gui::Click(form11->OKBtn);
  gui::Pump(20);
  EXPECT_FALSE(form11->Visible());
  EXPECT_FALSE(form11->RunLabel1->Enabled());
  int step = form11->RunLabel1->CurrentStep();
  gui::Pump(400);
  EXPECT_TRUE(form11->RunLabel1->Running());
  // At 110 ms a step, 400 ms bring about three steps. A different step is asked for, not a greater
  // one, because a pass may end meanwhile and the count start again.
  EXPECT_NE(form11->RunLabel1->CurrentStep(), step);
}

TEST_F(InfoWindows, F4AgainWhileShownRefreshesWithoutRestartingTheText) {
  gui::ChooseMenuItem(Form1, Form1->info);
  gui::WaitUntilActive(form11);
  gui::PumpClockUntil([] { return form11->RunLabel1->CurrentStep() > 3; }, 2000);
  // A mark the form would not write itself: once it is gone, the label has been filled again.
  form11->Label3->SetCaption("alt");
  int step = form11->RunLabel1->CurrentStep();
  std::string text = form11->RunLabel1->RText();
  gui::ChooseMenuItem(Form1, Form1->info);
  EXPECT_NE(form11->Label3->Caption(), "alt");
  EXPECT_TRUE(form11->Visible());
  EXPECT_EQ(form11->RunLabel1->RText(), text);
  EXPECT_GE(form11->RunLabel1->CurrentStep(), step);
}

TEST_F(InfoWindows, TheAboutBoxShowsOnTopAndItsTextRunsOnAfterOk) {
  EXPECT_EQ(AboutBox->Caption(), ansi("Kodrane - Über Kodrane"));
  EXPECT_EQ(AboutBox->FormStyle(), fsStayOnTop);
  EXPECT_EQ(AboutBox->BorderIcons(), unsigned(biSystemMenu));
  EXPECT_EQ(AboutBox->ProgramIcon->Picture().Width(), 32);
  EXPECT_EQ(AboutBox->ActiveControl(), AboutBox->OKButton);
  EXPECT_FALSE(AboutBox->Label5->Running());
  gui::ChooseMenuItem(Form1, Form1->ber1);
  EXPECT_TRUE(AboutBox->Visible());
  gui::WaitUntilActive(AboutBox);
  EXPECT_TRUE(AboutBox->Label5->Running());
  // A whole pass of 66 steps at 30 ms, then the next one starts from the beginning.
  gui::PumpClockUntil([] { return AboutBox->Label5->CurrentStep() > 60; }, 4000);
  gui::PumpClockUntil([] { return AboutBox->Label5->CurrentStep() < 10; }, 1000);
  EXPECT_TRUE(AboutBox->Label5->Running());

  gui::Click(AboutBox->OKButton);
  gui::Pump(20);
  EXPECT_FALSE(AboutBox->Visible());
  int step = AboutBox->Label5->CurrentStep();
  // About six steps of 30 ms, far fewer than a pass of 66, so the count cannot come round to the
  // same step.
  gui::Pump(200);
  EXPECT_TRUE(AboutBox->Label5->Running());
  EXPECT_NE(AboutBox->Label5->CurrentStep(), step);
  gui::ChooseMenuItem(Form1, Form1->ber1);
  EXPECT_TRUE(AboutBox->Visible());
  EXPECT_TRUE(AboutBox->Label5->Running());
}

TEST_F(InfoWindows, EnterPressesOkInTheFileInformation) {
  gui::ChooseMenuItem(Form1, Form1->info);
  gui::WaitUntilActive(form11);
  // The key goes to the form, not to the button, so this checks that the form passes Enter on to
  // OK.
  gui::PressVirtualKey(form11, VK_RETURN);
  gui::Pump(20);
  EXPECT_FALSE(form11->Visible());
}
