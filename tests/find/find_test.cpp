// Find and go to line in the main window, through the real find dialog and input box.
#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "editor/main_form.h"
#include "editor/quinvel.h"
#include "platform/qt/qt_peer.h"
#include "platform/win/text.h"
#include "tests/support/gui.h"

namespace {

using Box = gui::MessageBoxSeen;

// The find dialog is modeless: it is the visible top-level window titled "Suchen".
QDialog* FindWindow() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* d = qobject_cast<QDialog*>(w))
      if (d->isVisible() && d->windowTitle() == QStringLiteral("Suchen")) return d;
  return nullptr;
}

QAbstractButton* ButtonOf(QDialog* d, const QString& text) {
  for (QAbstractButton* b : d->findChildren<QAbstractButton*>())
    if (b->text() == text) return b;
  ADD_FAILURE() << "no button " << text.toStdString();
  return nullptr;
}

struct Options {
  bool matchCase = false;
  bool wholeWord = false;
  bool up = false;
};

class Find : public ::testing::Test {
 protected:
  void SetUp() override {
    gui::UseTestProgramDirWithoutTips();
    CreateQuinvelWindows();
    Form1->Show();
    Form1->memo1->SetWordWrap(false);
    gui::Focus(Form1->memo1);
  }
  TSMemo* memo() { return Form1->memo1; }

  // "Suchen..." of the Bearbeiten menu; the dialog opens with the selection as its text.
  QDialog* Open() {
    gui::ChooseMenuItem(Form1, Form1->Suchen1);
    QDialog* d = FindWindow();
    EXPECT_NE(d, nullptr);
    return d;
  }
  QString DialogText(QDialog* d) { return d->findChild<QLineEdit*>(QStringLiteral("findText"))->text(); }

  // Opens the dialog, types the text as a user does, sets the options and presses Find Next.
  void Search(const std::string& text, Options o = {}) {
    QDialog* d = Open();
    ASSERT_NE(d, nullptr);
    auto* edit = d->findChild<QLineEdit*>(QStringLiteral("findText"));
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    // QTest types ASCII only; other characters arrive as an input method gives them.
    bool ascii = std::all_of(text.begin(), text.end(), [](char ch) { return (unsigned char)ch < 0x80; });
    if (ascii) QTest::keyClicks(edit, ToQ(text));
    else edit->insert(ToQ(text));
    ButtonOf(d, QStringLiteral("Groß-/Kleinschreibung &beachten"))->setChecked(o.matchCase);
    ButtonOf(d, QStringLiteral("Nur &ganzes Wort"))->setChecked(o.wholeWord);
    ButtonOf(d, o.up ? QStringLiteral("N&ach oben") : QStringLiteral("Nach &unten"))->setChecked(true);
    QAbstractButton* next = ButtonOf(d, QStringLiteral("&Weitersuchen"));
    QTest::mouseClick(next, Qt::LeftButton);
    gui::Pump(20);
  }
};

struct Case {
  const char* name;
  const char* text;
  const char* search;
  Options options;
  int selStart;
};

TEST_F(Find, SelectsTheFirstMatchOfTheLastLineThatHoldsTheText) {
  const Case cases[] = {
      // Line 0 "echo a" and line 1 "rem echo b" hold it too: the last line wins.
      {"later line wins", "echo a\r\nrem echo b\r\nx echo echo", "echo", {}, 6 + 2 + 10 + 2 + 2},
      {"first occurrence within a line", "eins\r\nab ab ab", "ab", {}, 4 + 2},
      {"upwards gives the same", "echo a\r\nrem echo b\r\nx echo echo", "echo", {false, false, true}, 22},
      {"whole word is never read", "xechox", "echo", {false, true, false}, 1},
      {"match case unticked or ticked alike", "Echo\r\necho", "echo", {true, false, false}, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    memo()->SetText(c.text);
    memo()->SetSelStart(0);
    Search(c.search, c.options);
    EXPECT_EQ(memo()->SelStart(), c.selStart);
    EXPECT_EQ(memo()->SelText(), c.search);
    EXPECT_EQ(FindWindow(), nullptr) << "the dialog closes after the search";
  }
}

TEST_F(Find, NotFoundShowsTheInformationBoxAndLeavesTheSelection) {
  struct Miss {
    std::string text;
    std::string search;
  };
  const Miss misses[] = {{"Echo hallo\r\nECHO", "echo"}, {"", "was"}, {"abc", ansi("ä")}};
  for (const Miss& m : misses) {
    SCOPED_TRACE(m.text);
    memo()->SetText(m.text);
    memo()->SetSelStart(1);
    memo()->SetSelLength(memo()->GetTextLen() > 1 ? 1 : 0);
    int start = memo()->SelStart(), length = memo()->SelLength();
    Box box;
    gui::NoteMessageBox(&box);
    Search(m.search);
    ASSERT_TRUE(box.seen);
    EXPECT_EQ(box.title, "Information");
    EXPECT_EQ(box.text, std::string("Die Zeichenkette \"") + m.search + "\" konnte nicht gefunden werden !");
    EXPECT_EQ(memo()->SelStart(), start);
    EXPECT_EQ(memo()->SelLength(), length);
    EXPECT_EQ(FindWindow(), nullptr);
  }
}

TEST_F(Find, TheDialogStartsWithTheSelectionWhichAfterASearchIsTheMatch) {
  memo()->SetText("rem start\r\ncall ziel.bat");
  memo()->SetSelStart(0);
  memo()->SetSelLength(3);
  QDialog* d = Open();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(DialogText(d), QStringLiteral("rem"));
  d->hide();

  Search("ziel");
  d = Open();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(DialogText(d), QStringLiteral("ziel"));
  d->hide();

  // Nothing selected: the dialog starts empty, and Find Next waits for a text.
  memo()->SetSelLength(0);
  d = Open();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(DialogText(d), QString());
  EXPECT_FALSE(ButtonOf(d, QStringLiteral("&Weitersuchen"))->isEnabled());
  d->hide();
}

TEST_F(Find, TheContextMenuOpensTheSameDialog) {
  memo()->SetText("echo eins");
  memo()->SetSelStart(5);
  memo()->SetSelLength(4);
  EXPECT_NE(gui::ContextMenu(memo(), 5, 5, "Suchen2"), "");
  gui::Pump(20);
  QDialog* d = FindWindow();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(DialogText(d), QStringLiteral("eins"));
  d->hide();
}

TEST_F(Find, TheCaretPanelKeepsItsTextAfterASearch) {
  memo()->SetText("eins\r\nzwei\r\ndrei");
  gui::ClickClient(memo(), 2, 2);
  std::string panel = Form1->Panel5->Caption();
  Search("drei");
  EXPECT_EQ(memo()->SelStart(), 12);
  EXPECT_EQ(Form1->Panel5->Caption(), panel);
}

// The match's offset follows the edit control's own lines: a wrapped line has no line break of
// its own, and a line beyond 255 characters counts whole.
TEST_F(Find, OffsetsStayOnTheMatchAfterWrappedAndLongLines) {
  std::string longLine(300, 'x');
  memo()->SetText(longLine + "\r\nziel");
  Search("ziel");
  EXPECT_EQ(memo()->SelStart(), 302);
  EXPECT_EQ(memo()->SelText(), "ziel");

  // Only the first 255 characters of a line are searched.
  memo()->SetText(std::string(260, 'y') + "treffer");
  memo()->SetSelStart(0);
  Box box;
  gui::NoteMessageBox(&box);
  Search("treffer");
  EXPECT_TRUE(box.seen);

  memo()->SetWordWrap(true);
  std::string words;
  for (int i = 0; i < 40; ++i) words += "wort ";
  memo()->SetText(words + "\r\nrem ziel");
  ASSERT_GT(memo()->Lines().Count(), 2) << "the long line wraps";
  Search("ziel");
  EXPECT_EQ(memo()->SelStart(), int(words.size()) + 2 + 4);
  EXPECT_EQ(memo()->SelText(), "ziel");
}

class GoTo : public Find {
 protected:
  // "Gehe zu Zeile..." with the text typed into the input box; OK or Abbrechen.
  std::string Go(const std::string& text, bool ok = true, Box* then = nullptr) {
    std::string title;
    gui::OnNextModal([&title, text, ok](const std::string& t) {
      title = t;
      gui::TypeInModal(text);
      gui::ClickModalButton(ok ? "OK" : "Abbrechen");
    });
    if (then) gui::NoteMessageBox(then);
    gui::ChooseMenuItem(Form1, Form1->Gehe1);
    gui::Pump(20);
    return title;
  }
};

TEST_F(GoTo, PutsTheCaretAtTheStartOfTheLineWithinTheLines) {
  memo()->SetText("null\r\neins\r\nzwei\r\ndrei");
  struct Row {
    const char* typed;
    int row;
    int selStart;
  };
  const Row rows[] = {
      {"1", 0, 0},   {"3", 2, 12},  {"  2", 1, 6}, {"0", 0, 0}, {"-5", 0, 0},
      {"99", 3, 18}, {"65537", 0, 0},  // the row goes over as a 16-bit number: 65536 is row 0
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.typed);
    memo()->SetSelStart(7);
    memo()->SetSelLength(3);
    EXPECT_EQ(Go(r.typed), "Kodrane - Gehe zu...");
    EXPECT_EQ(memo()->Row(), r.row);
    EXPECT_EQ(memo()->SelStart(), r.selStart);
    EXPECT_EQ(memo()->SelLength(), 0);
  }
}

TEST_F(GoTo, CancelAndTextsThatAreNoNumberLeaveTheCaret) {
  memo()->SetText("null\r\neins\r\nzwei");
  memo()->SetSelStart(8);
  Go("2", false);
  EXPECT_EQ(memo()->SelStart(), 8);

  for (const char* typed : {"abc", "", "2x"}) {
    SCOPED_TRACE(typed);
    Box box;
    Go(typed, true, &box);
    ASSERT_TRUE(box.seen);
    EXPECT_EQ(box.text, ansi("'") + typed + ansi("' ist kein gültiger Integerwert."));
    EXPECT_EQ(memo()->SelStart(), 8);
  }
}

}  // namespace
