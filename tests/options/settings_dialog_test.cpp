// The general settings dialog on the real windows: loading from quinvel.ini at every activation,
// OK writing and applying the layout, Abbruch, browsing for the tools, a failed write and help.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "editor/main_form.h"
#include "editor/quinvel.h"
#include "editor/settings_dialog.h"
#include "platform/qt/qt_peer.h"
#include "platform/vcl/inifiles.h"
#include "platform/win/drives.h"
#include "platform/win/help.h"
#include "platform/win/text.h"
#include "tests/support/gui.h"

namespace {

// What the browse dialog showed when it opened.
struct Browsed {
  std::string title, fileName;
  std::vector<std::string> types;
};

// The file dialog of a browse button: notes what it shows, then types name and presses Enter, or
// Escape when name is empty.
void AnswerBrowse(const std::string& name, Browsed* seen) {
  gui::OnNextModal([name, seen](const std::string& title) {
    auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    QLineEdit* edit = dlg ? dlg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
    if (!edit) {
      ADD_FAILURE() << "no file dialog: " << title;
      return gui::CloseModal();
    }
    dlg->activateWindow();
    (void)QTest::qWaitForWindowActive(dlg);
    edit->setFocus(Qt::MouseFocusReason);
    seen->title = title;
    seen->fileName = FromQ(edit->text());
    if (auto* types = dlg->findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
      for (int i = 0; i < types->count(); ++i) seen->types.push_back(FromQ(types->itemText(i)));
    if (name.empty()) return gui::Later([] { gui::PressEscapeInModal(); });
    edit->clear();
    QTest::keyClicks(edit, ToQ(name));
    // Enter in the file-name box is the file dialog's own, not the settings dialog's OK.
    gui::Later([edit] { QTest::keyClick(edit, Qt::Key_Return); });
  });
}

class SettingsDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    gui::UseTestProgramDir();
    mkdir(gui::ProgramDirHost().c_str(), 0755);
    SetWinHelpHandler([this](HWND, const std::string&, UINT command, long data) {
      if (command == HELP_CONTEXT) helpContexts.push_back(data);
      return 1;
    });
    watchdog_ = gui::NewModalWatchdog();
  }
  void TearDown() override {
    delete watchdog_;
    SetWinHelpHandler(nullptr);
    SetFileWriteFault(nullptr);
  }

  // The editor started with this settings file (tips of the day off), the dialog not yet shown.
  void Start(const std::string& ini) {
    WriteIni(ini);
    TIniFile(ProgramDirOfExe() + "quinvel.ini").WriteString("Main", "ShowTips", "0");
    CreateQuinvelWindows();
    Form1->Show();
    gui::Focus(Form1->memo1);
  }
  void Open() {
    gui::ChooseMenuItem(Form1, Form1->Einstellungen1);
    gui::WaitUntilActive(Form5);
  }
  // Back to the editor and again to the dialog, as a user clicks between the windows.
  void Reactivate() {
    gui::Focus(Form1->memo1);
    gui::Pump(20);
    gui::Focus(Form5->tool);
    gui::WaitUntilActive(Form5);
  }
  void Press(TControl* button) {
    gui::Click(button);
    gui::Pump(20);
  }

  void WriteIni(const std::string& text) { gui::WriteFile(gui::QuinvelIniHost(), text); }
  std::string Ini() { return gui::ReadFile(gui::QuinvelIniHost()); }
  std::string Key(const std::string& section, const std::string& key) {
    return TIniFile(SettingsFileByLength()).ReadString(section, key, "<none>");
  }
  std::vector<bool> Boxes() { return {Form5->tool->Checked(), Form5->status->Checked(), Form5->zeilen->Checked()}; }
  std::vector<bool> Shown() { return {gui::NativeChecked(Form5->tool), gui::NativeChecked(Form5->status), gui::NativeChecked(Form5->zeilen)}; }
  std::vector<bool> Layout() {
    return {Form1->Panel1->Visible(), Form1->Status->Visible(), Form1->memo1->WordWrap()};
  }

  std::vector<long> helpContexts;

 private:
  QTimer* watchdog_ = nullptr;
};

TEST_F(SettingsDialog, OpensOnTopWithTheToolBarBoxFocusedFromTheMenuAndTheDropDown) {
  Start("");
  Open();
  EXPECT_TRUE(Form5->Visible());
  EXPECT_TRUE(Form5->Active());
  EXPECT_EQ(Form5->FormStyle(), fsStayOnTop);
  EXPECT_EQ(Form5->Caption(), ansi("Kodrane - Allgemeine Einstellungen"));
  EXPECT_EQ(Screen->ActiveControl(), Form5->tool);

  // Back in the editor, the drop-down item brings the open dialog to the front again.
  gui::Focus(Form1->memo1);
  gui::Pump(20);
  ASSERT_FALSE(Form5->Active());
  Form1->SpeedButton4->Click();
  gui::WaitUntilActive(Form5);
  EXPECT_TRUE(Form5->Active());
}

struct LoadCase {
  const char* name;
  const char* ini;
  std::vector<bool> boxes;  // tool, status, zeilen
  const char *standard, *filemanager, *msdos;
};

void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

class SettingsDialogLoad : public SettingsDialog, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(SettingsDialogLoad, ShowsTheFileInCapitals) {
  const LoadCase& c = GetParam();
  Start(c.ini);
  Open();
  EXPECT_EQ(Boxes(), c.boxes);
  EXPECT_EQ(Shown(), c.boxes);
  EXPECT_EQ(Form5->Edit1->Text(), c.standard);
  EXPECT_EQ(Form5->filem->Text(), c.filemanager);
  EXPECT_EQ(Form5->Edit2->Text(), c.msdos);
  EXPECT_EQ(gui::NativeText(Form5->Edit2), c.msdos);
  for (TEdit* field : {Form5->Edit1, Form5->filem, Form5->Edit2}) EXPECT_FALSE(field->Modified()) << field->Name();
}

INSTANTIATE_TEST_SUITE_P(
    Files, SettingsDialogLoad,
    ::testing::Values(
        // As at the editor's start, a missing layout key or a text that is no number checks its box.
        // The fields are upper-case fields: what the file holds shows in capitals.
        LoadCase{"NoKeys", "", {true, true, true}, "UNBENANN.BAT", "WINFILE.EXE", "DOSPRMPT.PIF"},
        LoadCase{"AllSet",
                 "[Layout]\r\nToolBar=1\r\nStatusBar=1\r\nWordWrap=1\r\n[main]\r\nstandardfilename=projekt.bat\r\n"
                 "[Tools]\r\nFilemanager=C:\\Windows\\Winfile.exe\r\nMs-Dos=command.com\r\n",
                 {true, true, true}, "PROJEKT.BAT", "C:\\WINDOWS\\WINFILE.EXE", "COMMAND.COM"},
        LoadCase{"ZeroAndNoNumber", "[Layout]\r\nToolBar=ja\r\nStatusBar=0\r\nWordWrap=\r\n", {true, false, true},
                 "UNBENANN.BAT", "WINFILE.EXE", "DOSPRMPT.PIF"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsDialog, AnotherNumberLeavesEachBoxAsTheDialogLastShowedIt) {
  Start("[Layout]\r\nToolBar=1\r\nStatusBar=0\r\nWordWrap=1\r\n");
  Open();
  ASSERT_EQ(Boxes(), (std::vector<bool>{true, false, true}));
  gui::Tick(Form5->status);  // checked by the user
  WriteIni("[Layout]\r\nToolBar=2\r\nStatusBar=2\r\nWordWrap=0\r\n");
  Reactivate();
  EXPECT_EQ(Boxes(), (std::vector<bool>{true, true, false}));
  EXPECT_EQ(Shown(), Boxes());
}

TEST_F(SettingsDialog, ComingBackFromTheEditorReloadsTheFieldsSoTypingIsLost) {
  Start("[Tools]\r\nFilemanager=fm.exe\r\n");
  Open();
  gui::TypeInto(Form5->filem, "anders.exe");
  gui::TypeInto(Form5->Edit1, "x.bat");
  ASSERT_TRUE(Form5->filem->Modified());
  Reactivate();
  EXPECT_EQ(Form5->filem->Text(), "FM.EXE");
  EXPECT_EQ(Form5->Edit1->Text(), "UNBENANN.BAT");
  EXPECT_FALSE(Form5->filem->Modified());
  EXPECT_FALSE(Form5->Edit1->Modified());
  Press(Form5->BitBtn1);
  // Only changed fields are written: the reload took the changes back.
  EXPECT_EQ(Key("Tools", "Filemanager"), "fm.exe");
  EXPECT_EQ(Key("Main", "StandardFileName"), "<none>");
  EXPECT_EQ(Key("Tools", "Ms-Dos"), "<none>");
}

TEST_F(SettingsDialog, TypedLettersBecomeCapitalsAndTheNameTakesTwelveAtMost) {
  Start("");
  Open();
  gui::TypeInto(Form5->Edit1, ansi("müll-datei.bat"));
  EXPECT_EQ(Form5->Edit1->Text(), ansi("MÜLL-DATEI.B"));
  gui::TypeInto(Form5->Edit2, "c:\\dos\\command.com");
  EXPECT_EQ(Form5->Edit2->Text(), "C:\\DOS\\COMMAND.COM");
  EXPECT_EQ(gui::NativeText(Form5->Edit2), "C:\\DOS\\COMMAND.COM");
  // ß has no capital in Windows-1252 and stays as typed.
  gui::TypeInto(Form5->filem, ansi("groß.exe"));
  EXPECT_EQ(Form5->filem->Text(), ansi("GROß.EXE"));
}

class SettingsDialogOk : public SettingsDialog, public ::testing::WithParamInterface<bool> {};

// From the opposite layout: all keys missing (editor and dialog show all) or all 0.
TEST_P(SettingsDialogOk, WritesTheThreeFlagsAndAppliesThemAtOnce) {
  bool on = GetParam();
  Start(on ? "[Layout]\r\nToolBar=0\r\nStatusBar=0\r\nWordWrap=0\r\n" : "");
  ASSERT_EQ(Layout(), std::vector<bool>(3, !on));
  Open();
  ASSERT_EQ(Boxes(), std::vector<bool>(3, !on));
  for (TCheckBox* box : {Form5->tool, Form5->status, Form5->zeilen}) gui::Tick(box);
  Press(Form5->BitBtn1);
  EXPECT_FALSE(Form5->Visible());
  std::string flag = on ? "1" : "0";
  EXPECT_EQ(Key("Layout", "ToolBar"), flag);
  EXPECT_EQ(Key("Layout", "StatusBar"), flag);
  EXPECT_EQ(Key("Layout", "WordWrap"), flag);
  EXPECT_EQ(Layout(), std::vector<bool>(3, on));
  EXPECT_EQ(gui::WidgetVisible(Form1->Panel1), on);
  EXPECT_EQ(Form1->memo1->ScrollBars(), on ? ssVertical : ssBoth);
  // Unchanged fields are not written.
  EXPECT_EQ(Key("Main", "StandardFileName"), "<none>");
  EXPECT_EQ(Key("Tools", "Filemanager"), "<none>");
  EXPECT_EQ(Key("Tools", "Ms-Dos"), "<none>");
}

// Missing keys show the boxes checked, so OK without a change keeps the layout the editor shows.
TEST_F(SettingsDialog, OkWithTheLayoutKeysMissingKeepsAllThreeOn) {
  Start("");
  Open();
  Press(Form5->BitBtn1);
  EXPECT_EQ(Key("Layout", "ToolBar"), "1");
  EXPECT_EQ(Key("Layout", "StatusBar"), "1");
  EXPECT_EQ(Key("Layout", "WordWrap"), "1");
  EXPECT_EQ(Layout(), std::vector<bool>(3, true));
}

INSTANTIATE_TEST_SUITE_P(Layouts, SettingsDialogOk, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "On" : "Off"); });

// The current document keeps the name its caption shows; the new default is for the next New.
TEST_F(SettingsDialog, ANewDefaultNameAppliesToTheNextNewOnly) {
  Start("");
  Open();
  gui::TypeInto(Form5->Edit1, "neu.bat");
  gui::TypeInto(Form5->filem, "fm.exe");
  gui::PressVirtualKey(Form5->filem, VK_RETURN);  // the default button
  gui::Pump(20);
  EXPECT_FALSE(Form5->Visible());
  EXPECT_EQ(Key("Main", "StandardFileName"), "NEU.BAT");
  EXPECT_EQ(Key("Tools", "Filemanager"), "FM.EXE");
  EXPECT_EQ(Key("Tools", "Ms-Dos"), "<none>");
  EXPECT_EQ(DefaultFileName, "NEU.BAT");
  EXPECT_EQ(Form1->DocName(), "unbenann.bat");
  EXPECT_EQ(Form1->Caption(), "Kodrane v1.10 [unbenann.bat]");

  Form1->memo1->SetText("echo hallo");
  gui::ChooseMenuItem(Form1, Form1->Speichern1);
  EXPECT_EQ(gui::ReadFile(gui::TestDir() + "/cwd/unbenann.bat"), "echo hallo\r\n");
  EXPECT_FALSE(gui::FileExists(gui::TestDir() + "/cwd/NEU.BAT"));
  Form1->memo1->SetText("neu");
  gui::OnNextModal([](const std::string&) { gui::Later([] { gui::ClickModalButton("&Nein"); }); });
  gui::ChooseMenuItem(Form1, Form1->neu);
  EXPECT_EQ(Form1->DocName(), "NEU.BAT");
  EXPECT_EQ(Form1->Caption(), "Kodrane v1.10 [NEU.BAT]");
  EXPECT_EQ(Form1->Starten1->Caption(), "&Starten von NEU.BAT");
}

TEST_F(SettingsDialog, AbbruchAndEscapeWriteAndApplyNothing) {
  Start("[Layout]\r\nToolBar=1\r\n");
  std::string before = Ini();
  std::vector<bool> layout = Layout();
  for (bool escape : {false, true}) {
    Open();
    gui::Tick(Form5->tool);
    gui::Tick(Form5->zeilen);
    gui::TypeInto(Form5->Edit1, "neu.bat");
    gui::TypeInto(Form5->Edit2, "dos.pif");
    if (escape) {
      gui::PressVirtualKey(Form5->Edit2, VK_ESCAPE);
      gui::Pump(20);
    } else {
      Press(Form5->BitBtn2);
    }
    EXPECT_FALSE(Form5->Visible()) << escape;
    EXPECT_EQ(Ini(), before) << escape;
    EXPECT_EQ(Layout(), layout) << escape;
    EXPECT_EQ(DefaultFileName, "unbenann.bat");
    gui::Focus(Form1->memo1);  // as a user goes back to the editor before opening it again
  }
}

TEST_F(SettingsDialog, BrowseFillsTheFieldWithTheChosenFilesFullName) {
  std::string tools = gui::TestDir() + "/tools";
  mkdir(tools.c_str(), 0755);
  gui::WriteFile(tools + "/FM.EXE", "MZ");
  Start("");
  Open();
  Browsed seen;
  std::string chosen = HostToDos(tools + "/FM.EXE");
  AnswerBrowse(chosen, &seen);
  Press(Form5->BitBtn4);
  EXPECT_EQ(seen.title, "Kodrane - Durchsuchen");
  EXPECT_EQ(seen.fileName, "WINFILE.EXE");
  EXPECT_EQ(seen.types, std::vector<std::string>{ansi("Ausführbare Dateien (*.exe;*.pif;*.bat;*.com)")});
  EXPECT_EQ(AnsiUpperCase(Form5->filem->Text()), AnsiUpperCase(chosen));
  EXPECT_TRUE(Form5->Visible());
  EXPECT_EQ(Key("Tools", "Filemanager"), "<none>");
  Press(Form5->BitBtn1);
  EXPECT_EQ(Key("Tools", "Filemanager"), Form5->filem->Text());
}

// Cancelled, the browse still marks the field, so OK writes the launch default it showed.
TEST_F(SettingsDialog, ACancelledBrowseStillWritesTheField) {
  Start("");
  Open();
  Browsed seen;
  AnswerBrowse("", &seen);
  Press(Form5->BitBtn5);
  EXPECT_EQ(seen.title, "Kodrane - Durchsuchen");
  EXPECT_EQ(Form5->Edit2->Text(), "DOSPRMPT.PIF");
  Press(Form5->BitBtn1);
  EXPECT_EQ(Key("Tools", "Ms-Dos"), "DOSPRMPT.PIF");
  EXPECT_EQ(Key("Tools", "Filemanager"), "<none>");
}

TEST_F(SettingsDialog, AFailedWriteStopsOkThereAndNamesTheFile) {
  Start("");
  Open();
  gui::Tick(Form5->tool);
  gui::TypeInto(Form5->Edit1, "neu.bat");
  int writes = 0;
  SetFileWriteFault([&writes](std::size_t done) { return done == 0 && ++writes > 1; });
  std::string title, text;
  gui::OnNextModal([&](const std::string& t) {
    title = t;
    text = gui::ModalText();
    gui::Later([] { gui::ClickModalButton("&OK"); });
  });
  Press(Form5->BitBtn1);
  gui::Pump(20);
  SetFileWriteFault(nullptr);
  EXPECT_EQ(title, "Fehler");
  EXPECT_EQ(text, "Fehler beim Schreiben in " + ProgramDirByLength() + "quinvel.ini");
  EXPECT_FALSE(Form5->Visible());
  // The tool bar was written and hidden; the status bar's write failed, so the rest never ran.
  EXPECT_EQ(Key("Layout", "ToolBar"), "0");
  EXPECT_EQ(Key("Layout", "StatusBar"), "<none>");
  EXPECT_EQ(Layout(), (std::vector<bool>{false, true, true}));
  EXPECT_EQ(DefaultFileName, "unbenann.bat");
}

TEST_F(SettingsDialog, HelpButtonAndF1OpenContextEight) {
  Start("");
  Open();
  Press(Form5->BitBtn3);
  gui::Focus(Form5->tool);
  gui::PressVirtualKey(Form5->tool, VK_F1);
  gui::Pump(20);
  EXPECT_EQ(helpContexts, (std::vector<long>{8, 8}));
}

// The file is the one beside the program file as found by the length of "QUINVEL.EXE".
TEST_F(SettingsDialog, FindsTheSettingsFileByTheProgramFilesLength) {
  Start("[Main]\r\nStandardFileName=eigen.bat\r\n");
  gui::WriteFile(gui::TestDir() + "/prquinvel.ini", "[Main]\r\nStandardFileName=lang.bat\r\n");
  SetProgramFileName(HostToDos(gui::ProgramDirHost() + "/EDIT.EXE"));
  Open();
  EXPECT_EQ(Form5->Edit1->Text(), "LANG.BAT");
  gui::UseTestProgramDir();
  Reactivate();
  EXPECT_EQ(Form5->Edit1->Text(), "EIGEN.BAT");
}
}  // namespace
