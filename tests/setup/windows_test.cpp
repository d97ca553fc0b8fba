// The installer's start-up and its windows: backdrop, welcome, install window, directory dialog,
// driven through their real buttons and boxes.
#include <unistd.h>

#include <tuple>

#include "platform/vcl/sysutils.h"
#include "platform/win/text.h"
#include "tests/setup/setup_fixture.h"

using setup::DirDlg;
using setup::Form1;
using setup::Form2;
using setup::Form3;

namespace {
// A negative answer from DiskFree counts as 0, and the division drops the remainder, so 2047 bytes
// read as 1 KB. The letter and the drive number are passed separately and have to match: C goes
// with 3, G with 7.
std::string FreeLine(char letter, int drive) {
  long long bytes = DiskFree(drive);
  return std::string("Auf Laufwerk ") + letter + " frei: " + IntToStr(bytes < 0 ? 0 : bytes / 1024) + " KB";
}
}  // namespace

// Checks the state SetUp leaves behind, before anything is clicked. The active control is BitBtn2,
// the button the other tests click to go on to the install window.
TEST_F(SetupTest, StartsWithTheBackdropAndTheWelcomeWindowOnly) {
  EXPECT_EQ(Application->MainForm(), Form1);
  EXPECT_TRUE(Form1->IsShown());
  EXPECT_EQ(Form1->WindowState(), wsMaximized);
  EXPECT_EQ(Form1->BorderStyle(), bsNone);
  EXPECT_EQ(Form1->Caption(), "Morvath Kodrane v1.10 - Installation");
  EXPECT_TRUE(Form1->RunLabel1->Running());
  EXPECT_EQ(Application->Title(), "Kodrane v1.10");
  EXPECT_EQ(Application->HintPause(), 0);
  EXPECT_TRUE(Form2->IsShown());
  EXPECT_EQ(Form2->FormStyle(), fsStayOnTop);
  EXPECT_FALSE(Form3->IsShown());
  EXPECT_FALSE(DirDlg->IsShown());
  EXPECT_EQ(Form2->ActiveControl(), Form2->BitBtn2);
}

// Wraps the label's own OnEnd handler to count the passes. A second end can be counted only if the
// label ran again after the first.
TEST_F(SetupTest, TheTitleRunsAgainAfterEachPass) {
  Form1->RunLabel1->SetSpeed(1);
  int ends = 0;
  // The window's own handler is copied before it is replaced. The counting handler must still call
  // it, or the test would cut out the very restart it checks.
  TNotifyEvent restart = Form1->RunLabel1->OnEnd;
  Form1->RunLabel1->OnEnd = [&](TObject* s) {
    ++ends;
    restart(s);
  };
  // Stops as soon as two ends are counted and gives up after 300 turns of 10 ms, so a label that
  // stands still fails the test instead of hanging it.
  for (int i = 0; i < 300 && ends < 2; ++i) gui::Pump(10);
  EXPECT_GE(ends, 2);
  EXPECT_TRUE(Form1->RunLabel1->Running());
}

TEST_F(SetupTest, InstallWindowOffersTheInstallersDirectoryAndDriveC) {
  // Makes sure the next check means something: with a path already in capitals, a source field
  // that was never converted would pass too.
  EXPECT_NE(HostToDos(sourceHost), AnsiUpperCase(HostToDos(sourceHost)));  // the medium's name has small letters
  EXPECT_EQ(Form3->source->Text(), AnsiUpperCase(HostToDos(sourceHost)) + "\\");
  EXPECT_EQ(Form3->dest->Text(), "C:\\QUINVEL\\");
  EXPECT_EQ(Form3->Label3->Caption(), FreeLine('C', 3));
  EXPECT_EQ(Form3->Label5->Caption(), "Hinweis: Die Datei \"ctl3dv2.dll\" wird in das");
  EXPECT_EQ(Form3->Gauge->MaxValue(), 42);
  EXPECT_EQ(Form3->Gauge->Spots(), 40);
  EXPECT_EQ(Form3->Gauge->CurrValue(), 0);
}

// Borderless, the outer size is the client size, and the windows sit in the screen's middle.
TEST_F(SetupTest, TheBorderlessWindowsHaveTheirClientSizesCentred) {
  // Form2 is up from the start, but Form3 is not, so it has to be shown before its bounds are
  // read.
  Form3->Show();
  gui::Pump();
  for (auto [form, w, h] : {std::tuple<TForm*, int, int>{Form2, 488, 179}, {Form3, 420, 379}}) {
    EXPECT_EQ(form->ClientWidth(), w) << form->Name();
    EXPECT_EQ(form->ClientHeight(), h) << form->Name();
    EXPECT_EQ(form->Width(), w) << form->Name();
    EXPECT_EQ(form->Height(), h) << form->Name();
    // The halving drops a remainder: on a screen 801 wide, a window of 488 would have to stand at
    // 156.
    EXPECT_EQ(form->Left(), (Screen->Width() - w) / 2) << form->Name();
    EXPECT_EQ(form->Top(), (Screen->Height() - h) / 2) << form->Name();
  }
}

// Uses no fixture, because SetupTest would create the windows with the program in the medium's
// folder before drive A exists.
TEST(SetupStart, FromTheRootOfDriveATheSourceIsARoot) {
  EnsureWindowsInstallation();
  // A relative link is resolved from the folder it lies in, so this one leads from dosdevices to
  // the drive_c beside it.
  symlink("../drive_c", (KodraneRoot() + "/dosdevices/a:").c_str());
  SetProgramFileName("A:\\SETUP.EXE");
  setup::CreateSetupWindows();
  // The directory part of A:\SETUP.EXE already ends in a backslash, and no second one may be
  // added.
  EXPECT_EQ(Form3->source->Text(), "A:\\");
}

TEST_F(SetupTest, OkOnTheWelcomeWindowShowsTheInstallWindow) {
  gui::Click(Form2->BitBtn2);
  gui::Pump();
  EXPECT_FALSE(Form2->IsShown());
  EXPECT_TRUE(Form3->IsShown());
  EXPECT_TRUE(Form1->IsShown());
}

// Goes through the cancel buttons of both windows; Form3 is shown first so that its button can be
// clicked.
TEST_F(SetupTest, NeinInTheCancelConfirmationChangesNothing) {
  Form3->Show();
  for (TBitBtn* cancel : {Form2->BitBtn1, Form3->BitBtn1}) {
    std::string text;
    // The answer is queued before the click, because the confirmation keeps the click from
    // returning until it is answered.
    gui::OnNextModal([&](const std::string& title) {
      EXPECT_EQ(title, ansi("Bestätigen"));
      text = gui::ModalText();
      gui::ClickModalButton("&Nein");
    });
    gui::Click(cancel);
    gui::Pump();
    // The text is set only inside the action, so this also fails when no confirmation appeared.
    EXPECT_EQ(text, "Wollen Sie die Installation von Kodrane wirklich abbrechen?");
    EXPECT_FALSE(Application->Terminated());
    EXPECT_TRUE(Form1->IsShown() && Form2->IsShown() && Form3->IsShown());
  }
}

// The count of one shows that the program ended by way of the confirmation and not directly on the
// click.
TEST_F(SetupTest, JaInTheCancelConfirmationEndsTheProgram) {
  gui::OnNextModal([](const std::string&) { gui::ClickModalButton("&Ja"); });
  gui::Click(Form2->BitBtn1);
  gui::Pump();
  EXPECT_EQ(gui::ModalsSeen(), 1);
  EXPECT_TRUE(Application->Terminated());
}

// The second click comes while the dialog is still open, which is possible because the dialog is
// not modal and leaves Form3 usable.
TEST_F(SetupTest, TheDotsButtonShowsTheDialogWithoutWaitingAndOnlyOnce) {
  Form3->Show();
  gui::Click(Form3->BitBtn3);
  gui::Pump();
  EXPECT_TRUE(DirDlg->IsShown());
  EXPECT_FALSE(DirDlg->Modal());
  gui::Click(Form3->BitBtn3);
  gui::Pump();
  EXPECT_TRUE(DirDlg->IsShown());
  EXPECT_TRUE(Form3->IsShown());
}

// The name becomes the last part of the test's name, so it may hold only letters, digits and
// underscores.
struct DirCase {
  const char* name;
  std::string dir;   // chosen in the list
  std::string dest;  // the target field afterwards
};

class DirDialogOk : public SetupTest, public ::testing::WithParamInterface<DirCase> {};

TEST_P(DirDialogOk, PutsTheDirectoryWithOneBackslashAndItsDrivesFreeSpace) {
  ForceDirectories("C:\\QUINVEL");
  Form3->Show();
  // The label already shows drive C's line from the start. The placeholder makes sure that the
  // text found later was written by the OK button.
  Form3->Label3->SetCaption("vorher");
  gui::Click(Form3->BitBtn3);
  DirDlg->Drive->UserChose(DirDlg->Drive->Items().IndexOf("c:"));
  DirDlg->DirectoryListBox1->SetDirectory(GetParam().dir);
  gui::Click(DirDlg->OKBtn);
  gui::Pump();
  EXPECT_FALSE(DirDlg->IsShown());
  EXPECT_EQ(Form3->dest->Text(), GetParam().dest);
  EXPECT_EQ(Form3->Label3->Caption(), FreeLine('C', 3));
}

// The root keeps its single backslash, while C:\QUINVEL gains one.
INSTANTIATE_TEST_SUITE_P(Dirs, DirDialogOk,
                         ::testing::Values(DirCase{"Root", "C:\\", "C:\\"},
                                           DirCase{"Directory", "C:\\QUINVEL", "C:\\QUINVEL\\"}),
                         [](const auto& info) { return std::string(info.param.name); });

class DriveG : public SetupTest {
 protected:
  // The link has to exist before the windows are created, so it is made here and not in the test
  // body. Tools is there to give the directory list one entry below the root.
  void BeforeStart() override {
    std::string g = gui::TestDir() + "/drive_g";
    mkdir(g.c_str(), 0755);
    mkdir((g + "/Tools").c_str(), 0755);
    ASSERT_EQ(symlink(g.c_str(), (KodraneRoot() + "/dosdevices/g:").c_str()), 0);
  }
};

// G is the seventh letter, hence drive number 7 for the free space.
TEST_F(DriveG, ChoosingDriveGReportsDriveSeven) {
  Form3->Show();
  gui::Click(Form3->BitBtn3);
  gui::Pump();
  int g_index = DirDlg->Drive->Items().IndexOf("g:");
  // IndexOf gives -1 for a missing entry; the test stops here rather than choose an invalid index.
  ASSERT_GE(g_index, 0);
  DirDlg->Drive->UserChose(g_index);
  EXPECT_EQ(DirDlg->Drive->Drive(), 'g');
  EXPECT_EQ(DirDlg->DirectoryListBox1->Directory(), "G:\\");
  // The list holds the root itself and then its one folder, each line ended by CR and LF.
  EXPECT_EQ(DirDlg->DirectoryListBox1->Items().Text(), "G:\\\r\nTools\r\n");
  gui::Click(DirDlg->OKBtn);
  gui::Pump();
  EXPECT_EQ(Form3->dest->Text(), "G:\\");
  EXPECT_EQ(Form3->Label3->Caption(), FreeLine('G', 7));
}

TEST_F(SetupTest, AbbruchInTheDialogOnlyHidesIt) {
  Form3->Show();
  gui::Click(Form3->BitBtn3);
  // Another directory is chosen first, so that a cancel button which took it over would change the
  // target field.
  DirDlg->DirectoryListBox1->SetDirectory("C:\\WINDOWS");
  gui::Click(DirDlg->CancelBtn);
  gui::Pump();
  EXPECT_FALSE(DirDlg->IsShown());
  EXPECT_EQ(Form3->dest->Text(), "C:\\QUINVEL\\");
  EXPECT_EQ(Form3->Label3->Caption(), FreeLine('C', 3));
}

// Drive Q, number 17, is not set up here: DiskFree reports -1, and the line must show 0 KB, not a
// negative figure.
TEST(FreeSpaceLine, ADriveThatCannotBeReadShowsZero) {
  EnsureWindowsInstallation();
  EXPECT_EQ(DiskFree(17), -1);
  EXPECT_EQ(setup::FreeSpaceLine('Q', 17), "Auf Laufwerk Q frei: 0 KB");
}


TEST_F(SetupTest, EscapeOnTheWelcomeWindowAsksToCancel) {
  gui::WaitUntilActive(Form2);
  std::string text;
  gui::OnNextModal([&](const std::string&) {
    text = gui::ModalText();
    gui::ClickModalButton("&Nein");
  });
  // The key goes to the button, not to the form, so the form has to react to Escape while one of
  // its controls has the focus.
  gui::PressVirtualKey(Form2->BitBtn2, VK_ESCAPE);
  gui::Pump();
  EXPECT_EQ(text, "Wollen Sie die Installation von Kodrane wirklich abbrechen?");
  EXPECT_TRUE(Form2->IsShown());
}

TEST_F(SetupTest, TheLabelsAcceleratorsFocusTheirFields) {
  gui::Click(Form2->BitBtn2);
  gui::WaitUntilActive(Form3);
  EXPECT_TRUE(Form3->source->Focused());
  gui::PressAccelerator(Form3, 'N');
  EXPECT_TRUE(Form3->dest->Focused());
  gui::PressAccelerator(Form3, 'I');
  EXPECT_TRUE(Form3->source->Focused());
}
