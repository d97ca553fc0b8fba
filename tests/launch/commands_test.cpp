// The main window's launch commands as a user meets them: F2 with its parameter box, the COM
// command, the file manager, MS-DOS and the help commands, with their exact failure texts.
#include <gtest/gtest.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QTimer>

#include "editor/main_form.h"
#include "editor/quinvel.h"
#include "platform/vcl/forms.h"
#include "platform/win/dosbox.h"
#include "platform/win/drives.h"
#include "platform/win/help.h"
#include "platform/win/profile.h"
#include "platform/win/text.h"
#include "tests/support/launch.h"
#include "tests/support/gui.h"

namespace {

// Drives the launch commands through the main window's keys, buttons and menu items and checks
// what was started and which message appeared. Three substitutes catch the starts: a recording
// script in place of the DOS box writes its folder and arguments to a file, RecordingLauncher
// keeps process requests in calls, and a handler takes the WinHelp calls. A message box holds up
// the command that opens it, so its answer is registered before the key or click.
const char kCheck[] = " nicht finden. Bitte prüfen Sie den Eintrag in Optionen|Allgemeine Einstellungen";

// Resolves links, so that two paths to the same folder compare equal, such as the one a started
// script reports with pwd. A path that does not exist gives an empty string.
std::string Real(const std::string& p) {
  char buf[PATH_MAX];
  return realpath(p.c_str(), buf) ? buf : "";
}

// Only a whole line counts: "call ~tmp.bat egal" does not match "call ~tmp.bat", which lets a test
// prove that no parameters were passed.
bool Contains(const std::vector<std::string>& lines, const std::string& line) {
  for (const std::string& l : lines)
    if (l == line) return true;
  return false;
}

struct Box {
  std::string title, text;
};

// Notes the next message box and presses its OK button.
void NoteBox(Box* box) {
  // The handler runs later, when the box opens, so the Box must still exist then. It reads the
  // text before the click, while the message is still on the screen.
  gui::OnNextModal([box](const std::string& title) {
    box->title = title;
    box->text = gui::ModalText();
    gui::ClickModalButton("&OK");
  });
}

class Commands : public ::testing::Test {
 protected:
  void SetUp() override {
    gui::UseTestProgramDir();
    prog = gui::ProgramDirHost();
    WriteIni("[Main]\r\nShowTips=0\r\n");
    CreateQuinvelWindows();
    Form1->Show();
    gui::Focus(Form1->memo1);
    record = gui::TestDir() + "/dosbox-record.txt";
    box = launch::UseRecordingDosBox(record);
  }
  void WriteIni(const std::string& text) { gui::WriteFile(gui::ProgramDirHost() + "/quinvel.ini", text); }
  // F2, answering the parameter box with text (or Cancel), then noting a message box when asked.
  void RunWith(const std::string& params, bool ok = true, std::string* title = nullptr, Box* then = nullptr) {
    // The handler holds copies of params and ok, while title stays a pointer to the caller's
    // variable. Registered before NoteBox, it answers the parameter box and leaves the message
    // that follows to NoteBox.
    gui::OnNextModal([=](const std::string& t) {
      if (title) *title = t;
      gui::TypeInModal(params);
      gui::ClickModalButton(ok ? "OK" : "Abbrechen");
    });
    if (then) NoteBox(then);
    gui::Focus(Form1->memo1);
    gui::PressVirtualKey(Form1->memo1, VK_F2);
    gui::Pump(20);
  }

  std::string prog, record, box;
};

// A KODRANE_ROOT that cannot be made (a file stands where a folder should be): one clear message
// naming the folder, then the editor works from its program folder, reached as Z:.
TEST(UnmakeableRoot, TheEditorSaysOnceWhichFolderAndGoesOn) {
  std::string blocker = gui::TestDir() + "/eine-datei";
  // No folder can be made below a regular file, whatever the user's rights, so creating the root
  // is certain to fail. The Commands fixture would not do here, because its SetUp creates the
  // windows before the variable could be set.
  gui::WriteFile(blocker, "x");
  setenv("KODRANE_ROOT", (blocker + "/kodrane").c_str(), 1);
  gui::UseTestProgramDirWithoutTips();
  std::string prog = gui::ProgramDirHost();
  ASSERT_TRUE(launch::CopyFromMedium("befehl.Dat", prog + "/befehl.Dat", 0644));
  EXPECT_EQ(MissingWindowsFolder(), blocker + "/kodrane");
  int before = gui::ModalsSeen();
  Box seen;
  NoteBox(&seen);
  QTimer* watchdog = gui::NewModalWatchdog();
  CreateQuinvelWindows();
  Form1->Show();
  gui::Pump(200);
  EXPECT_EQ(seen.title, "Fehler");
  // Only the start is compared: 12 characters for the words and the opening quote, then the
  // blocker path, then 9 for "/kodrane" and the closing quote. The message may go on after that.
  EXPECT_EQ(seen.text.substr(0, 12 + blocker.size() + 9), ansi("Der Ordner \"") + blocker + "/kodrane\"");
  EXPECT_EQ(ProgramDir, HostToDos(prog) + "\\");
  EXPECT_EQ(ProgramDir.substr(0, 3), "Z:\\");
  // The settings file beside the program is written as ever.
  WritePrivateProfileString("Main", "Probe", "1", (ProgramDir + "quinvel.ini").c_str());
  EXPECT_NE(gui::ReadFile(prog + "/quinvel.ini").find("Probe=1"), std::string::npos);
  EXPECT_EQ(gui::ModalsSeen() - before, 1);
  // What needs the Windows directory says so.
  Box help;
  NoteBox(&help);
  gui::ChooseMenuItem(Form1->Hilfe2);
  gui::Pump(50);
  EXPECT_EQ(help.text, ansi("Kann \"winhelp.exe\" nicht ausführen! (Enthält PATH das Windows-Verzeichnis?)\r\n\r\n"
                            "Das Verzeichnis C:\\WINDOWS gibt es nicht."));
  delete watchdog;
}

TEST_F(Commands, F2RunsTheEditorLinesWithTheTypedParametersInTheDosBox) {
  Form1->memo1->SetText("@echo off\r\necho %1 %2");
  bool saved = SavedFlag;
  std::string mark = Form1->Panel2->Caption();
  std::string title;
  // Longer than the 79 characters a launch text once had: it goes whole.
  std::string params = "eins \"zwei drei\" $(touch x) | more " + std::string(60, 'w');
  RunWith(params, true, &title);
  EXPECT_EQ(title, ansi("Wollen Sie Paramter übergeben"));
  ASSERT_TRUE(launch::WaitForFile(record));
  std::vector<std::string> seen = launch::ReadLines(record);
  // The DOS box starts in its folder of links and gets the parameters whole, as DOS will split them.
  EXPECT_EQ(seen[0], Real(DosBoxFolder()));
  EXPECT_TRUE(Contains(seen, "call ~tmp.bat " + params)) << gui::ReadFile(record);
  EXPECT_EQ(seen.back(), "exit");
  // The editor's last line has no line break, but the written batch file ends with one.
  EXPECT_EQ(gui::ReadFile(prog + "/~tmp.bat"), "@echo off\r\necho %1 %2\r\n");
  // The document stays as it was: not saved, not renamed, its mark unchanged.
  EXPECT_EQ(Form1->DocName(), "unbenann.bat");
  EXPECT_EQ(SavedFlag, saved);
  EXPECT_EQ(Form1->Panel2->Caption(), mark);
  EXPECT_FALSE(gui::FileExists(gui::TestDir() + "/cwd/unbenann.bat"));
  EXPECT_FALSE(gui::FileExists(gui::TestDir() + "/cwd/x"));
}

TEST_F(Commands, CancelInTheParameterBoxWritesAndStartsNothing) {
  Form1->memo1->SetText("echo hallo");
  RunWith("egal", false);
  // A process started by mistake would need real time to write its record, so its absence means
  // something only after this wait.
  gui::PumpReal(300);
  EXPECT_FALSE(gui::FileExists(prog + "/~tmp.bat"));
  EXPECT_FALSE(gui::FileExists(record));

  // OK with an empty field starts the batch file without parameters.
  RunWith("");
  ASSERT_TRUE(launch::WaitForFile(record));
  EXPECT_TRUE(Contains(launch::ReadLines(record), "call ~tmp.bat"));
  EXPECT_EQ(gui::ReadFile(prog + "/~tmp.bat"), "echo hallo\r\n");
}

// Without the DOS box, F2 and "MS-DOS starten" say what is missing, not that their file is.
TEST_F(Commands, WithoutTheDosBoxRunAndMsDosSayItIsMissing) {
  WriteProfileString("DOSBox", "Command", "/no/dosbox");
  std::string missing = ansi("Die DOS-Box fehlt: Das Programm \"/no/dosbox\" wurde nicht gefunden.");
  Box seen;
  RunWith("a", true, nullptr, &seen);
  gui::Pump(50);
  EXPECT_EQ(seen.title, "Information");
  std::string failed = ansi("Fehler beim Ausführen von ") + ProgramDir + "~tmp.bat\r\n\r\n";
  EXPECT_EQ(seen.text.substr(0, failed.size() + missing.size()), failed + missing);
  // The batch file is written before the missing DOS box stops the run, so it exists although the
  // start failed.
  EXPECT_TRUE(gui::FileExists(prog + "/~tmp.bat"));
  seen = Box();
  NoteBox(&seen);
  gui::ChooseMenuItem(Form1->Dos1);
  gui::Pump(50);
  EXPECT_EQ(seen.title, "Fehler");
  EXPECT_EQ(seen.text.substr(0, missing.size()), missing);
}

TEST_F(Commands, AnUnwritableTemporaryFileStopsTheRunBeforeAnyStart) {
  gui::WriteFile(prog + "/~tmp.bat", "old");
  // Takes away the write permission. This stops an ordinary user but not root, who may write
  // regardless of the mode.
  chmod((prog + "/~tmp.bat").c_str(), 0444);
  Box seen;
  RunWith("a", true, nullptr, &seen);
  gui::PumpReal(300);
  EXPECT_EQ(seen.text, "Kann Datei " + ProgramDir + "~tmp.bat nicht erstellen.");
  EXPECT_EQ(gui::ReadFile(prog + "/~tmp.bat"), "old");
  EXPECT_FALSE(gui::FileExists(record));
}

TEST_F(Commands, TheComCommandStartsComComAndNamesTmpCom) {
  std::string comRecord = gui::TestDir() + "/com-record.txt";
  // Takes the place of the converter. The record is built under another name and moved into place,
  // so the waiting test never reads half of it; ~TMP.COM is written last.
  launch::WriteScript(prog + "/Com.Com",
                      "{ pwd; printf '%s\\n' \"$@\"; } > '" + comRecord + ".part' && mv '" + comRecord + ".part' '" +
                          comRecord + "' && echo stub > ~TMP.COM\n");
  Form1->SetDocName("brief.bat");
  Form1->memo1->SetText("echo com");
  Box seen;
  NoteBox(&seen);
  gui::ChooseMenuItem(Form1->com2);
  gui::Pump(50);
  EXPECT_EQ(seen.title, "Information");
  EXPECT_EQ(seen.text, "\"" + ProgramDir + "~TMP.COM\" erstellt");
  ASSERT_TRUE(launch::WaitForFile(comRecord));
  EXPECT_EQ(launch::ReadLines(comRecord), (std::vector<std::string>{Real(prog), "~tmp.bat"}));
  EXPECT_EQ(gui::ReadFile(prog + "/~tmp.bat"), "echo com\r\n");
}

TEST_F(Commands, TheRealComComWritesTmpComBesideTheBatchFile) {
  ASSERT_TRUE(launch::CopyFromMedium("Com.Com", prog + "/Com.Com", 0755));
  Form1->memo1->SetText("@echo off\r\necho fertig");
  Box seen;
  NoteBox(&seen);
  gui::ChooseMenuItem(Form1->com2);
  ASSERT_TRUE(launch::WaitForFile(prog + "/~TMP.COM"));
  std::string com = gui::ReadFile(prog + "/~TMP.COM");
  std::string text = "@echo off\r\necho fertig\r\n";
  ASSERT_GT(com.size(), text.size() + 2);
  EXPECT_EQ(com.substr(com.size() - text.size()), text);
  // The two bytes before the text hold its length, low byte first. Here the text is 11 + 13 = 24
  // bytes, so they are 24 and 0.
  EXPECT_EQ(com.substr(com.size() - text.size() - 2, 2), (std::string{char(text.size()), '\0'}));
}

// A refusal of Com.Com is shown with its reason, and the ~TMP.COM of an earlier run is gone, so
// it cannot pass for the new one.
TEST_F(Commands, TheComCommandReportsARefusalAndLeavesNoOldTmpCom) {
  ASSERT_TRUE(launch::CopyFromMedium("Com.Com", prog + "/Com.Com", 0755));
  gui::WriteFile(prog + "/~tmp.com", "alt");
  // Each line has 5 + 90 + 2 = 97 bytes, so the loop stops at 722 lines or 70034 bytes, more than
  // the 65536 of the single segment a COM program is loaded into.
  std::string line = "echo " + std::string(90, 'x') + "\r\n";
  std::string text;
  while (text.size() < 70000) text += line;
  Form1->memo1->SetText(text);
  Box seen;
  NoteBox(&seen);
  gui::ChooseMenuItem(Form1->com2);
  gui::Pump(50);
  EXPECT_EQ(seen.title, "Information");
  EXPECT_EQ(seen.text, ansi("Fehler beim Ausführen von ") + ProgramDir + "com.com\r\n\r\n" +
                           ansi("~tmp.bat ist zu groß für eine COM-Datei."));
  EXPECT_FALSE(gui::FileExists(prog + "/~tmp.com"));
  EXPECT_FALSE(gui::FileExists(prog + "/~TMP.COM"));
}

TEST_F(Commands, WithoutComComTheComCommandFails) {
  Box seen;
  NoteBox(&seen);
  gui::ChooseMenuItem(Form1->com2);
  gui::Pump(50);
  EXPECT_EQ(seen.title, "Information");
  EXPECT_EQ(seen.text, ansi("Fehler beim Ausführen von ") + ProgramDir + "com.com");
}

// PATH holds only a folder of the test's own, with the desktop's opener or without it.
void UseDesktopPath(bool withOpener) {
  std::string bin = gui::TestDir() + (withOpener ? "/bin-opener" : "/bin-empty");
  mkdir(bin.c_str(), 0755);
  if (withOpener) launch::WriteScript(bin + "/xdg-open", "exit 0\n");
  // Replaces PATH for the whole process, so an xdg-open installed on the machine cannot be found.
  setenv("PATH", bin.c_str(), 1);
}

TEST_F(Commands, WithoutTheDesktopsOpenerTheFileManagerSaysSo) {
  UseDesktopPath(false);
  launch::RecordingLauncher rec;
  Box seen;
  NoteBox(&seen);
  gui::ChooseMenuItem(Form1->manager1);
  gui::Pump(50);
  EXPECT_TRUE(rec.calls.empty());
  EXPECT_EQ(seen.title, "Fehler");
  EXPECT_EQ(seen.text, ansi("Es kann kein Dateimanager gestartet werden: Das Programm \"xdg-open\", das den "
                            "Dateimanager des Desktops öffnet, wurde nicht gefunden."));
}

TEST_F(Commands, FileManagerAndMsDosStartTheWindowsProgramsWithoutSettings) {
  UseDesktopPath(true);
  launch::RecordingLauncher rec;
  gui::Click(Form1->filemanager);
  gui::ChooseMenuItem(Form1->Dos1);
  ASSERT_EQ(rec.calls.size(), 2u);
  // The settings file from SetUp has no [Tools] section, so both commands take their defaults.
  EXPECT_EQ(rec.calls[0].argv, std::vector<std::string>{DosToHost("C:\\WINDOWS") + "/WINFILE.EXE"});
  EXPECT_EQ(rec.calls[0].showCmd, SW_SHOW);
  EXPECT_EQ(rec.calls[1].argv[0], box);  // the prompt of DOSPRMPT.PIF
  EXPECT_EQ(rec.calls[1].argv.back(), "cls");
}

TEST_F(Commands, FileManagerAndMsDosFailuresNameTheSetting) {
  struct Case {
    std::string ini;
    TMenuItem* item;
    std::string name;
  } cases[] = {
      {"[Tools]\r\nFilemanager=C:\\NIX\\fm.exe\r\n", Form1->manager1, "C:\\NIX\\fm.exe"},
      {"[Tools]\r\nMs-Dos=C:\\NIX\\dos.pif\r\n", Form1->Dos1, "C:\\NIX\\dos.pif"},
      {"[Tools]\r\nFilemanager=\r\n", Form1->manager1, ""},
      {"[Tools]\r\nMs-Dos=\r\n", Form1->Dos1, ""},
  };
  for (const Case& c : cases) {
    // Rewritten while the window is open, so each command has to read its setting when chosen. A
    // key that is present but empty does not bring back the default: the name in the message is
    // then empty, and two blanks follow "Kann".
    WriteIni(c.ini);
    Box seen;
    NoteBox(&seen);
    gui::ChooseMenuItem(c.item);
    gui::Pump(50);
    EXPECT_EQ(seen.title, "Fehler");
    EXPECT_EQ(seen.text, "Kann " + c.name + ansi(kCheck)) << c.ini;
  }
}

TEST_F(Commands, MsDosFindsItsSettingByTheProgramFileNameLength) {
  launch::WriteScript(prog + "/fm", "exit 0\n");
  WriteIni("[Tools]\r\nFilemanager=" + HostToDos(prog) + "\\fm\r\nMs-Dos=C:\\NIX\\dos.pif\r\n");
  // EDIT.EXE has 8 characters and QUINVEL.EXE has 11, which makes the three characters named
  // below. The file manager's setting is found all the same.
  SetProgramFileName(HostToDos(prog + "/EDIT.EXE"));
  launch::RecordingLauncher rec;
  gui::ChooseMenuItem(Form1->manager1);
  gui::ChooseMenuItem(Form1->Dos1);
  ASSERT_EQ(rec.calls.size(), 2u);
  EXPECT_EQ(rec.calls[0].argv[0], prog + "/fm");
  // The settings file is looked for three characters short of the folder: the default applies.
  EXPECT_EQ(rec.calls[1].argv[0], box);
}

TEST_F(Commands, HelpIndexF1AndTheHelpButtonStartTheViewerOnMorvaHlp) {
  launch::RecordingLauncher rec;
  gui::PressVirtualKey(Form1->memo1, VK_F1);
  gui::Pump(20);
  gui::Click(Form1->help);
  ASSERT_EQ(rec.calls.size(), 2u);
  for (const ProcessRequest& r : rec.calls) {
    EXPECT_EQ(r.argv, (std::vector<std::string>{DosToHost("C:\\WINDOWS") + "/WINHELP.EXE",
                                                AnsiToUtf8(ProgramDir + "morva.hlp")}));
    EXPECT_EQ(r.workDir, DosToHost("C:\\WINDOWS"));
    EXPECT_EQ(r.showCmd, SW_SHOWMAXIMIZED);
  }
  EXPECT_EQ(Real(rec.calls[0].argv[0]), FindHelpViewer());
}

TEST_F(Commands, HelpIndexFailsWithoutAViewer) {
  std::string winhelp = DosToHost("C:\\WINDOWS") + "/WINHELP.EXE";
  // Removed first so that the new text becomes a file of its own; writing through a link would
  // change the link's target instead.
  unlink(winhelp.c_str());
  gui::WriteFile(winhelp, "kein Programm");
  Box seen;
  NoteBox(&seen);
  gui::ChooseMenuItem(Form1->Hilfe2);
  gui::Pump(50);
  EXPECT_EQ(seen.title, "Fehler");
  // The message ends here because C:\WINDOWS exists; in the UnmakeableRoot test a second paragraph
  // reports the folder as missing.
  EXPECT_EQ(seen.text, ansi("Kann \"winhelp.exe\" nicht ausführen! (Enthält PATH das Windows-Verzeichnis?)"));
}

TEST_F(Commands, HelpOnHelpAndSearchAskTheViewer) {
  struct Call {
    std::string file;
    UINT command;
    std::string key;
  };
  std::vector<Call> calls;
  SetWinHelpHandler([&](HWND, const std::string& file, UINT command, long data) {
    // data is read as a pointer to the search text for HELP_PARTIALKEY only. Other commands are
    // noted with "-", so that no other number is taken for an address.
    calls.push_back({file, command, command == HELP_PARTIALKEY ? reinterpret_cast<const char*>(data) : "-"});
    return 1;
  });
  gui::ChooseMenuItem(Form1->Helponhelp);
  gui::ChooseMenuItem(Form1->Suchen3);
  // The handler refers to the local calls, so it is taken out before that vector goes, and ahead
  // of the ASSERT that may end the test early.
  SetWinHelpHandler(nullptr);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].file, ProgramDir + "morva.HLP");
  EXPECT_EQ(calls[0].command, UINT(HELP_HELPONHELP));
  EXPECT_EQ(calls[1].command, UINT(HELP_PARTIALKEY));
  EXPECT_EQ(calls[1].key, "");
}

}  // namespace
