// New, open, save, save as, reopen and exit as a user meets them: menus, tool bar and keys, the
// real file dialogs and message boxes.
#include <gtest/gtest.h>

#include "editor/main_form.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/inifiles.h"
#include "platform/win/text.h"
#include "tests/documents/documents_support.h"
#include "tests/support/gui.h"

using docs::DialogView;
using docs::Seen;

namespace {
// The first entry expected in the type list of the Open dialog.
const char kBatchFiles[] = "Batch-Dateien (*.bat)";

class Documents : public docs::EditorTest {
 protected:
  // A file of the current directory with these bytes; its DOS name.
  std::string Existing(const std::string& name, const std::string& bytes) {
    gui::WriteFile(Cwd() + "/" + name, bytes);
    return docs::DosOf(Cwd() + "/" + name);
  }
  bool InCwd(const std::string& name) { return gui::FileExists(Cwd() + "/" + name); }
  // The editor's text lines, each with CR LF.
  std::string Editor() {
    TStringList lines;
    lines.SetText(Form1->memo1->GetText());
    return lines.Text();
  }

  // The state after a successful new, open, save or reopen: the document name appears in the title
  // and two menu captions, the change notice is gone and SavedFlag is set.
  void ExpectRefreshedFor(const std::string& name) {
    EXPECT_EQ(Form1->Caption(), "Kodrane v1.10 [" + name + "]");
    EXPECT_EQ(Form1->Starten1->Caption(), "&Starten von " + name);
    EXPECT_EQ(Form1->com2->Caption(), "&Erstelle aus " + name + " Com-Datei");
    EXPECT_EQ(Form1->Panel2->Caption(), "");
    EXPECT_TRUE(SavedFlag);
  }
  // The counterpart of ExpectRefreshedFor: SavedFlag is cleared and Panel2 shows the notice.
  void ExpectChanged() {
    EXPECT_FALSE(SavedFlag);
    EXPECT_EQ(Form1->Panel2->Caption(), ansi(" Geändert"));
  }
  // The text names unbenann.bat, so this fits only documents that still have the default name.
  void ExpectQuestion(const Seen& q) {
    EXPECT_TRUE(q.used);
    EXPECT_EQ(q.title, ansi("Bestätigen"));
    EXPECT_EQ(q.text, "Aktuelle Datei unbenann.bat noch speichern ?");
  }
};

TEST_F(Documents, OpenLoadsTheFileAndRemembersIt) {
  std::string name = Existing("demo.bat", "@echo off\r\necho Hallo\r\n");
  DialogView first, second;
  docs::AnswerFileDialog("demo.bat", &first);
  gui::Click(Form1->OpenBtn);

  EXPECT_EQ(first.title, ansi("Kodrane - Datei öffnen..."));
  EXPECT_EQ(first.fileName, "unbenann.bat");
  EXPECT_EQ(first.types, (std::vector<std::string>{kBatchFiles, "Text-Dateien (*.txt)", "Alle Dateien (*.*)"}));
  EXPECT_EQ(first.type, 0);
  EXPECT_TRUE(first.history.empty());
  EXPECT_EQ(Editor(), "@echo off\r\necho Hallo\r\n");
  EXPECT_EQ(Form1->DocName(), name);
  ExpectRefreshedFor(name);
  ASSERT_EQ(OpenHistory->Count(), 1);
  EXPECT_EQ(OpenHistory->Get(0), name);
  EXPECT_TRUE(Form1->lastfile->Visible());
  EXPECT_EQ(Form1->lastfile->Caption(), "&1 " + name);
  EXPECT_EQ(docs::LastFileName(), name);

  // The next Open offers this run's history in the file-name box; the name is added again.
  docs::ChooseFromHistory(0, &second);
  gui::ChooseMenuItem(Form1->ffnen2);
  EXPECT_EQ(second.history, std::vector<std::string>{name});
  EXPECT_EQ(second.fileName, "demo.bat");
  EXPECT_EQ(OpenHistory->Count(), 2);
  EXPECT_EQ(OpenHistory->Get(1), name);
}

TEST_F(Documents, OpenCancelledStillWritesTheLastFile) {
  DialogView dialog;
  docs::CancelFileDialog(&dialog);
  gui::ChooseMenuItem(Form1->ffnen2);
  EXPECT_TRUE(dialog.used);
  EXPECT_EQ(Form1->DocName(), "unbenann.bat");
  EXPECT_TRUE(Form1->lastfile->Visible());
  EXPECT_EQ(Form1->lastfile->Caption(), "&1 unbenann.bat");
  EXPECT_EQ(docs::LastFileName(), "unbenann.bat");
  EXPECT_EQ(OpenHistory->Count(), 0);
}

TEST_F(Documents, NewOnAnUnchangedDocumentAsksNothing) {
  Existing("alt.bat", "rem alt\r\n");
  docs::AnswerFileDialog("alt.bat");
  gui::ChooseMenuItem(Form1->ffnen2);
  int modals = gui::ModalsSeen();
  gui::Click(Form1->NewBtn);
  EXPECT_EQ(gui::ModalsSeen(), modals);
  EXPECT_EQ(Form1->memo1->Lines().Count(), 0);
  EXPECT_EQ(Form1->DocName(), "unbenann.bat");
  ExpectRefreshedFor("unbenann.bat");
}

// A document without a chosen name is saved under unbenann.bat straight away, with no dialog in
// between.
TEST_F(Documents, SaveWritesTheDefaultNameIntoTheCurrentDirectory) {
  docs::TypeText("echo hallo");
  ExpectChanged();
  docs::PressCtrl('S');
  EXPECT_EQ(gui::ModalsSeen(), 0);
  EXPECT_EQ(gui::ReadFile(Cwd() + "/unbenann.bat"), "echo hallo\r\n");
  ExpectRefreshedFor("unbenann.bat");
}

TEST_F(Documents, SaveAsTakesTheNameAsTypedWithoutAnExtension) {
  docs::TypeText("echo brief");
  DialogView dialog;
  docs::AnswerFileDialog("brief", &dialog);
  gui::ChooseMenuItem(Form1->Speichernunter1);

  EXPECT_EQ(dialog.title, "Kodrane - Speichern unter...");
  EXPECT_EQ(dialog.fileName, "unbenann.bat");
  EXPECT_EQ(dialog.type, 0);
  ASSERT_EQ(dialog.types.size(), 3u);
  EXPECT_EQ(gui::ReadFile(Cwd() + "/brief"), "echo brief\r\n");
  EXPECT_FALSE(InCwd("brief.bat"));
  std::string name = docs::DosOf(Cwd() + "/brief");
  EXPECT_EQ(Form1->DocName(), name);
  ExpectRefreshedFor(name);
  ASSERT_EQ(SaveHistory->Count(), 1);
  EXPECT_EQ(SaveHistory->Get(0), name);
  // Save As leaves the last file alone.
  EXPECT_FALSE(Form1->lastfile->Visible());
  EXPECT_EQ(docs::LastFileName(), "<none>");

  DialogView again;
  docs::CancelFileDialog(&again);
  gui::ChooseMenuItem(Form1->Speichernunter1);
  EXPECT_EQ(again.history, std::vector<std::string>{name});
  EXPECT_EQ(again.fileName, "brief");
}

TEST_F(Documents, SaveAsAsksBeforeReplacingAFile) {
  std::string name = Existing("alt.bat", "alt\r\n");
  docs::TypeText("neu");
  Seen replace;
  DialogView stillOpen;
  docs::AnswerFileDialog("alt.bat");
  docs::AnswerBox("&Nein", &replace);
  docs::CancelFileDialog(&stillOpen);
  gui::ChooseMenuItem(Form1->Speichernunter1);
  EXPECT_EQ(replace.title, "Kodrane - Speichern unter...");
  EXPECT_EQ(replace.text, name + ansi(" ist bereits vorhanden.\nMöchten Sie die Datei ersetzen?"));
  EXPECT_TRUE(stillOpen.used);
  EXPECT_EQ(gui::ReadFile(Cwd() + "/alt.bat"), "alt\r\n");
  EXPECT_EQ(Form1->DocName(), "unbenann.bat");
  ExpectChanged();

  docs::AnswerFileDialog("alt.bat");
  docs::AnswerBox("&Ja");
  gui::ChooseMenuItem(Form1->Speichernunter1);
  EXPECT_EQ(gui::ReadFile(Cwd() + "/alt.bat"), "neu\r\n");
  ExpectRefreshedFor(name);
}

TEST_F(Documents, ReopenLoadsWhatTheLastOpenWroteAfterASaveAs) {
  std::string a = Existing("a.bat", "rem a\r\n");
  docs::AnswerFileDialog("a.bat");
  gui::ChooseMenuItem(Form1->ffnen2);
  docs::AnswerFileDialog("b.bat");
  gui::ChooseMenuItem(Form1->Speichernunter1);
  EXPECT_TRUE(InCwd("b.bat"));
  EXPECT_EQ(docs::LastFileName(), a);
  EXPECT_EQ(Form1->lastfile->Caption(), "&1 " + a);

  docs::TypeText("x");
  docs::AnswerBox("&Nein");
  gui::ChooseMenuItem(Form1->lastfile);
  EXPECT_EQ(Form1->DocName(), a);
  EXPECT_EQ(Editor(), "rem a\r\n");
  ExpectRefreshedFor(a);
  EXPECT_EQ(OpenHistory->Count(), 1);
  EXPECT_EQ(gui::ReadFile(Cwd() + "/b.bat"), "rem a\r\n");
}

TEST_F(Documents, ExitWithAnUnchangedDocumentClosesAtOnce) {
  docs::PressCtrl('B');
  EXPECT_EQ(gui::ModalsSeen(), 0);
  EXPECT_FALSE(gui::WidgetVisible(Form1));
  EXPECT_TRUE(Application->Terminated());
}

// A name longer than the old 79-character cut is kept whole; one the document name cannot hold is
// refused instead of being cut, so the text never lands in another file.
TEST_F(Documents, LongNamesAreKeptWholeOrRefused) {
  std::string dir = HostDir("cwd/" + std::string(150, 'd'));
  std::string kept = docs::DosOf(dir) + "\\behalten.bat";
  ASSERT_GT(kept.size(), 79u);
  ASSERT_LE(kept.size(), 255u);
  docs::TypeText("1");
  docs::AnswerFileDialog(kept);
  gui::ChooseMenuItem(Form1->Speichernunter1);
  EXPECT_EQ(Form1->DocName(), kept);
  docs::TypeText("2");
  docs::PressCtrl('S');
  EXPECT_EQ(gui::ReadFile(dir + "/behalten.bat"), "12\r\n");

  std::string deep = HostDir("cwd/" + std::string(240, 'e'));
  std::string tooLong = docs::DosOf(deep) + "\\zu-lang.bat";
  ASSERT_GT(tooLong.size(), 255u);
  docs::TypeText("3");
  Seen create;
  docs::AnswerFileDialog(tooLong);
  docs::AnswerBox("&OK", &create);
  gui::ChooseMenuItem(Form1->Speichernunter1);
  EXPECT_EQ(create.title, "Fehler");
  EXPECT_EQ(create.text, "Kann Datei " + tooLong + " nicht erstellen.");
  EXPECT_FALSE(gui::FileExists(deep + "/zu-lang.bat"));
  EXPECT_EQ(Form1->DocName(), kept);
  ExpectChanged();

  gui::WriteFile(deep + "/da.bat", "rem da\r\n");
  std::string openLong = docs::DosOf(deep) + "\\da.bat";
  Seen open;
  docs::AnswerBox("&Nein");
  docs::AnswerFileDialog(openLong);
  docs::AnswerBox("&OK", &open);
  gui::ChooseMenuItem(Form1->ffnen2);
  EXPECT_EQ(open.text, ansi("Kann Datei ") + openLong + ansi(" nicht öffnen."));
  EXPECT_EQ(Form1->DocName(), kept);
  EXPECT_EQ(Editor(), "123\r\n");
  EXPECT_EQ(docs::LastFileName(), "<none>");
}

// The save question of New, Open, reopen and the close query, answered each way.
struct Answer {
  // The caption with its "&", used to find the button and, without the first character, to name
  // the test.
  const char* button;
  bool saves;   // the changed text went to unbenann.bat
  bool goesOn;  // the command did its work afterwards
};
// Found by GoogleTest when it prints a parameter; without it, a failure would show the raw bytes
// of the struct.
void PrintTo(const Answer& a, std::ostream* os) { *os << a.button; }

// Starts each command with a changed, unnamed document and one prepared answer to the save
// question. The tests then differ only in the command, and the parameter says whether a file
// appears and whether the command goes on.
class SaveQuestion : public Documents, public ::testing::WithParamInterface<Answer> {
 protected:
  void SetUp() override {
    Documents::SetUp();
    Existing("letzte.bat", "rem letzte\r\n");
    // Stores a last file directly in the ini file, so reopen has a target although nothing was
    // opened. The name has no directory, and a reopen keeps it that way.
    TIniFile(ProgramDirOfExe() + "quinvel.ini").WriteString("Main", "LastFileName", "letzte.bat");
    docs::TypeText("echo neu");
    docs::AnswerBox(GetParam().button, &question_);
  }
  void ExpectSavedAsAnswered() {
    ExpectQuestion(question_);
    // Checked in both directions: after No or Cancel the file must not exist at all.
    EXPECT_EQ(InCwd("unbenann.bat"), GetParam().saves);
    if (GetParam().saves) {
      EXPECT_EQ(gui::ReadFile(Cwd() + "/unbenann.bat"), "echo neu\r\n");
    }
  }
  // After Cancel the text, the name and the change mark must be just as they were before the
  // command.
  void ExpectUntouched() {
    EXPECT_EQ(Editor(), "echo neu\r\n");
    EXPECT_EQ(Form1->DocName(), "unbenann.bat");
    ExpectChanged();
  }
  // Filled in when the prepared answer is used, so its used field also shows whether the question
  // came at all.
  Seen question_;
};

TEST_P(SaveQuestion, New) {
  gui::ChooseMenuItem(Form1->neu);
  ExpectSavedAsAnswered();
  if (!GetParam().goesOn) return ExpectUntouched();
  EXPECT_EQ(Form1->memo1->Lines().Count(), 0);
  ExpectRefreshedFor("unbenann.bat");
}

// Open asks first, as New does; Cancel stops before the dialog opens.
TEST_P(SaveQuestion, Open) {
  DialogView dialog;
  docs::AnswerFileDialog("letzte.bat", &dialog);
  gui::ChooseMenuItem(Form1->ffnen2);
  ExpectSavedAsAnswered();
  EXPECT_EQ(dialog.used, GetParam().goesOn);
  if (!GetParam().goesOn) {
    EXPECT_EQ(docs::LastFileName(), "letzte.bat");
    return ExpectUntouched();
  }
  EXPECT_EQ(Editor(), "rem letzte\r\n");
  ExpectRefreshedFor(docs::DosOf(Cwd() + "/letzte.bat"));
}

TEST_P(SaveQuestion, Reopen) {
  gui::ChooseMenuItem(Form1->lastfile);
  ExpectSavedAsAnswered();
  if (!GetParam().goesOn) return ExpectUntouched();
  EXPECT_EQ(Editor(), "rem letzte\r\n");
  EXPECT_EQ(Form1->DocName(), "letzte.bat");
  ExpectRefreshedFor("letzte.bat");
}

// Yes and No let the window close and the application end. Cancel keeps the window visible with
// its text, so both checks use goesOn, once directly and once negated.
TEST_P(SaveQuestion, CloseQuery) {
  docs::PressAltF4();
  ExpectSavedAsAnswered();
  EXPECT_EQ(Application->Terminated(), GetParam().goesOn);
  EXPECT_EQ(gui::WidgetVisible(Form1), !GetParam().goesOn);
  if (!GetParam().goesOn) ExpectUntouched();
}

INSTANTIATE_TEST_SUITE_P(Answers, SaveQuestion,
                         ::testing::Values(Answer{"&Ja", true, true}, Answer{"&Nein", false, true},
                                           Answer{"&Abbruch", false, false}),
                         [](const ::testing::TestParamInfo<Answer>& info) {
                           // Skips the "&", because GoogleTest allows only letters, digits and
                           // underscores in test names: "&Ja" becomes "Ja".
                           return std::string(info.param.button + 1);
                         });
}  // namespace
