// Find and go to line in the main window, through the real find dialog and input box.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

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

class Find : public ::testing::Test {
 protected:
  void SetUp() override {
    gui::UseTestProgramDirWithoutTips();
    CreateQuinvelWindows();
    Form1->Show();
    Form1->memo1->SetWordWrap(false);
    gui::Focus(Form1->memo1);
    watchdog_.reset(gui::NewModalWatchdog());
  }
  TSMemo* memo() { return Form1->memo1; }
  std::unique_ptr<QTimer> watchdog_;  // an unexpected box fails the test instead of hanging it

  // "Suchen..." of the Bearbeiten menu; the dialog opens with the selection as its text.
  QDialog* Open() {
    gui::ChooseMenuItem(Form1, Form1->Suchen1);
    QDialog* d = FindWindow();
    EXPECT_NE(d, nullptr);
    return d;
  }
  QString DialogText(QDialog* d) { return d->findChild<QLineEdit*>(QStringLiteral("findText"))->text(); }

  // Opens the dialog, types the text as a user does and presses Find Next.
  void Search(const std::string& text) {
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
    QAbstractButton* next = ButtonOf(d, QStringLiteral("&Weitersuchen"));
    QTest::mouseClick(next, Qt::LeftButton);
    gui::Pump(20);
  }
};

struct Case {
  const char* name;
  std::string text;
  bool wordWrap;
  int selStart, selLength;  // before the search
  std::string search;
  int found;  // the match's offset
};

// Forward from the end of the selection, once around from the top, case-sensitive, over the real
// lines: offsets count each line break as two characters and a word-wrap break not at all.
TEST_F(Find, FindsTheNextMatchAfterTheSelectionAndWrapsOnce) {
  std::string words;
  for (int i = 0; i < 40; ++i) words += "wort ";
  const Case cases[] = {
      {"from the caret", "echo a\r\nrem echo b\r\nx echo echo", false, 0, 0, "echo", 0},
      {"after the caret, on a later line", "echo a\r\nrem echo b\r\nx echo echo", false, 1, 0, "echo", 12},
      {"after the selection, within the line", "eins\r\nab ab ab", false, 6, 2, "ab", 9},
      {"caret inside a match", "eins\r\nab ab ab", false, 10, 0, "ab", 12},
      {"wraps to the top", "echo a\r\nrem echo b", false, 12, 4, "echo", 0},
      {"a single match is found again", "rem ziel", false, 4, 4, "ziel", 4},
      {"past column 255 of a long line", std::string(260, 'y') + "treffer", false, 0, 0, "treffer", 260},
      {"after a wrapped line", words + "\r\nrem ziel", true, 0, 0, "ziel", int(words.size()) + 2 + 4},
      {"case counts", "ECHO Echo\r\necho", false, 0, 0, "echo", 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    memo()->SetWordWrap(c.wordWrap);
    memo()->SetText(c.text);
    memo()->SetSelStart(c.selStart);
    memo()->SetSelLength(c.selLength);
    Search(c.search);
    EXPECT_EQ(FindWindow(), nullptr) << "the dialog closes after the search";
    EXPECT_EQ(memo()->SelStart(), c.found);
    EXPECT_EQ(memo()->SelText(), c.search);
  }
}

TEST_F(Find, RepeatedSearchesVisitEveryMatchAndComeBackToTheFirst) {
  memo()->SetText("echo a echo\r\nrem echo\r\n\r\n@echo off");
  memo()->SetSelStart(0);
  std::vector<int> visited;
  for (int i = 0; i < 5; ++i) {
    Search("echo");
    visited.push_back(memo()->SelStart());
    EXPECT_EQ(memo()->SelText(), "echo");
  }
  EXPECT_EQ(visited, (std::vector<int>{0, 7, 17, 26, 0}));
}

// A match that runs over the end of a display line into the next one.
TEST_F(Find, FindsAMatchAcrossAWordWrapBreak) {
  memo()->SetWordWrap(true);
  std::string line;
  for (int i = 0; i < 80; ++i) line += "w" + std::to_string(i) + " ";
  memo()->SetText("rem\r\n" + line);
  std::string first = memo()->Lines().Get(1), second = memo()->Lines().Get(2);
  ASSERT_GE(memo()->Lines().Count(), 3) << "the line wraps";
  ASSERT_EQ(first.back(), ' ');
  std::size_t space = first.rfind(' ', first.size() - 2);
  std::string across = first.substr(space + 1) + second.substr(0, second.find(' '));
  memo()->SetSelStart(0);
  Search(across);
  EXPECT_EQ(memo()->SelStart(), 5 + int(space) + 1);
  EXPECT_EQ(memo()->SelText(), across);
  EXPECT_EQ(memo()->Row(), 1) << "the match starts on the first display line of the long line";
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

// The search honours no option, so the dialog offers none: only the text and its two buttons.
TEST_F(Find, TheDialogOffersNoOptionTheSearchIgnores) {
  QDialog* d = Open();
  ASSERT_NE(d, nullptr);
  QStringList shown;
  for (QWidget* w : d->findChildren<QWidget*>())
    if (w->isVisibleTo(d) && (qobject_cast<QAbstractButton*>(w) || qobject_cast<QGroupBox*>(w)))
      shown << (qobject_cast<QGroupBox*>(w) ? qobject_cast<QGroupBox*>(w)->title() : qobject_cast<QAbstractButton*>(w)->text());
  shown.sort();
  EXPECT_EQ(shown, (QStringList{QStringLiteral("&Weitersuchen"), QStringLiteral("Abbrechen")}));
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
