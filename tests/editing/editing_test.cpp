// Editing the document: the status bar, the clock, the clipboard commands, undo, select all and
// the fixed inserts, on the real main window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <string>

#include "editor/main_form.h"
#include "editor/quinvel.h"
#include "platform/qt/qt_peer.h"
#include "platform/vcl/clipbrd.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/profile.h"
#include "platform/win/text.h"
#include "tests/support/gui.h"

namespace {
// Drives the real main window with keys, clicks and menu choices, then compares the editor's text,
// the caret and the captions of the status panels. The fixture creates and shows the window and
// gives the editor the focus for each test. Most steps are followed by a Pump, because the panels
// are brought up to date while messages are handled. The clipboard, the clock and the regional
// settings are shared beyond a single test, so tests set the state they rely on, and the clock and
// the settings are reset at the end.
const std::string kFixedLine = ansi("Kodrane - der Editor für Ihre Batch-Dateien");

class Editing : public ::testing::Test {
 protected:
  void SetUp() override {
    // Comes before the windows are created. Without the tips no modal box opens on Show, so the
    // tests can go straight to the editor.
    gui::UseTestProgramDirWithoutTips();
    CreateQuinvelWindows();
    Form1->Show();
    gui::Focus(memo());
  }
  // WIN.INI belongs to the whole test process: the regional formats a test sets go again.
  void TearDown() override {
    // A test may install a clock that refers to its own local variable, so it must not stay in
    // place for the next test.
    SetClock(nullptr);
    // A null value deletes the key instead of storing an empty one.
    for (const char* key : {"sShortDate", "sTime", "iTLZero"}) WriteProfileString("intl", key, nullptr);
  }
  TSMemo* memo() { return Form1->memo1; }
  // "Ze" is followed by the line and "Sp" by the column, both counted from 0.
  std::string Position() { return Form1->Panel5->Caption(); }
  void Key(WORD vk, TShiftState shift = 0) {
    gui::PressVirtualKey(memo(), vk, shift);
    gui::Pump();
  }
  // The caret is an offset into the text in which a line break counts as two characters, CR and
  // LF.
  void SetTextAndCaret(const std::string& text, int caret) {
    memo()->SetText(text);
    memo()->SetSelStart(caret);
  }
};

// A TDateTime counts days, with the time of day as the fraction, so the two parts can simply be
// added.
TDateTime At(int y, int mo, int d, int h, int mi, int s) { return EncodeDate(y, mo, d) + EncodeTime(h, mi, s, 0); }
}  // namespace

TEST_F(Editing, AtStartNothingIsMarkedAndThePositionIsTheStart) {
  EXPECT_EQ(Form1->Panel2->Caption(), "");
  EXPECT_EQ(Position(), "Ze 0 Sp 0");
  EXPECT_TRUE(SavedFlag);
  EXPECT_EQ(Form1->Panel3->Caption(), kFixedLine);
}

TEST_F(Editing, TypingMarksTheDocumentAndShowsThePositionAfterTheCharacter) {
  gui::Type(memo(), "ab");
  gui::Pump();
  EXPECT_EQ(Form1->Panel2->Caption(), ansi(" Geändert"));
  EXPECT_FALSE(SavedFlag);
  EXPECT_EQ(Position(), "Ze 0 Sp 2");
  gui::Type(memo(), "\rc");
  gui::Pump();
  EXPECT_EQ(memo()->GetText(), "ab\r\nc");
  EXPECT_EQ(Position(), "Ze 1 Sp 1");
}

TEST_F(Editing, KeysShowThePositionFromBeforeTheKeyAndAClickTheCurrentOne) {
  SetTextAndCaret("abc\r\ndef", 8);
  Key(VK_LEFT);
  EXPECT_EQ(Position(), "Ze 1 Sp 3");
  Key(VK_LEFT);
  EXPECT_EQ(Position(), "Ze 1 Sp 2");
  Key(VK_UP);
  EXPECT_EQ(Position(), "Ze 1 Sp 1");
  Key(VK_END);
  EXPECT_EQ(Position(), "Ze 0 Sp 1");
  EXPECT_EQ(memo()->SelStart(), 3);
  // A click has no such lag: the panel shows the place the caret has just been put.
  gui::ClickClient(memo(), 1, 1);
  gui::Pump();
  EXPECT_EQ(memo()->SelStart(), 0);
  EXPECT_EQ(Position(), "Ze 0 Sp 0");
}

TEST_F(Editing, WithASelectionThePositionIsTheSelectionsStart) {
  SetTextAndCaret("Zeile eins\r\nZeile zwei", 13);
  for (int i = 0; i < 4; ++i) Key(VK_RIGHT, ssShift);
  EXPECT_EQ(memo()->SelText(), "eile");
  EXPECT_EQ(Position(), "Ze 1 Sp 1");
}

namespace {
// One way to trigger a fixed insert: the component name of the menu item, the text it inserts, and
// whether it is reached through the menu bar.
struct Insert {
  const char* item;
  const char* line;
  bool fromMenuBar;
};
const Insert kInserts[] = {
    {"off1", "@echo off", true}, {"pause1", "pause", true}, {"cls1", "Cls", true},
    {"offbtn", "@echo off", false}, {"pausebtn", "pause", false}, {"cls", "Cls", false},
};
// GoogleTest finds this by argument lookup, which needs it in the namespace of Insert, and then
// names the item in failure messages instead of dumping bytes.
void PrintTo(const Insert& i, std::ostream* os) { *os << i.item; }
class FixedInserts : public Editing, public ::testing::WithParamInterface<Insert> {
 protected:
  void Run() {
    // Looked up by name at run time. A missing component or one that is not a menu item gives null
    // and ends Run through the assertion.
    auto* item = dynamic_cast<TMenuItem*>(Form1->FindComponent(GetParam().item));
    ASSERT_NE(item, nullptr);
    if (GetParam().fromMenuBar) gui::ChooseMenuItem(item);
    else item->Click();  // the tool bar's drop-down menu
    gui::Pump();
  }
};
}  // namespace

TEST_P(FixedInserts, AtTheStartOfALineInsertAWholeLineElseSplitIt) {
  const std::string line = GetParam().line;
  SetTextAndCaret("AB\r\nCD", 4);
  Clipboard()->SetAsText("vorher kopiert");
  // Emptied after the text is set, so the mark found below can only come from the insert.
  Form1->Panel2->SetCaption("");
  Run();
  EXPECT_EQ(memo()->GetText(), "AB\r\n" + line + "\r\nCD");
  EXPECT_EQ(Position(), "Ze 2 Sp 0");
  EXPECT_EQ(Form1->Panel2->Caption(), ansi(" Geändert"));
  // The insert costs the user the clipboard: the text copied beforehand is gone.
  EXPECT_FALSE(Clipboard()->HasFormat(CF_TEXT));

  // Now the caret is between "A" and "B". The insert follows "A" directly, and its line break
  // pushes "B" to the start of the next line.
  SetTextAndCaret("AB\r\nCD", 1);
  Run();
  EXPECT_EQ(memo()->GetText(), "A" + line + "\r\nB\r\nCD");
  EXPECT_EQ(Position(), "Ze 1 Sp 0");
}

// The item names serve as test names, so each entry in kInserts needs a distinct name made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Editing, FixedInserts, ::testing::ValuesIn(kInserts),
                         [](const ::testing::TestParamInfo<Insert>& i) { return std::string(i.param.item); });

TEST_F(Editing, DateAndTimeInsertsTheClockPanelsTextAlsoWithTheStatusBarHidden) {
  SetClock([] { return At(2024, 3, 5, 14, 7, 9); });
  // Fires the tick by hand, so the panel takes the set time without waiting for the interval.
  Form1->Timer1->Timer();
  EXPECT_EQ(Form1->Panel4->Caption(), "05.03.24 14:07:09");
  // The insert is the clock as last shown, not the time now.
  SetClock([] { return At(2025, 1, 1, 1, 1, 1); });
  // The caption is still used while the bar that shows it is hidden.
  Form1->Status->SetVisible(false);
  SetTextAndCaret("xy\r\nz", 1);
  Clipboard()->SetAsText("vorher kopiert");
  gui::ChooseMenuItem(Form1->DatumZeit1);
  EXPECT_EQ(memo()->GetText(), "x05.03.24 14:07:09y\r\nz");
  // The inserted text has 17 characters, so the caret moves from 1 to 18.
  EXPECT_EQ(memo()->SelStart(), 18);
  EXPECT_EQ(Position(), "Ze 0 Sp 18");
  EXPECT_FALSE(Clipboard()->HasFormat(CF_TEXT));
}

TEST_F(Editing, TheClockTicksEverySecondInTheRegionalFormats) {
  EXPECT_EQ(Form1->Timer1->Interval(), 1000u);
  EXPECT_TRUE(Form1->Timer1->Enabled());
  TDateTime now = At(1999, 12, 31, 0, 0, 0);
  // Holds now by reference, so assigning to the variable later moves the clock without installing
  // it again.
  SetClock([&now] { return now; });
  // Slightly longer than the interval of 1000 ms, so that one tick is due.
  gui::Pump(1100);
  EXPECT_EQ(Form1->Panel4->Caption(), "31.12.99");  // no time at midnight

  WriteProfileString("intl", "sShortDate", "yyyy-MM-dd");
  WriteProfileString("intl", "sTime", ".");
  // Drops the leading zero of the hour only: 9.05.03 keeps the zeros of the minutes and seconds.
  // The new settings take effect with the next tick, without a restart.
  WriteProfileString("intl", "iTLZero", "0");
  now = At(2000, 1, 2, 9, 5, 3);
  gui::Pump(1100);
  EXPECT_EQ(Form1->Panel4->Caption(), "2000-01-02 9.05.03");
}

TEST_F(Editing, ActivationShowsTheFixedLineAndSetsTheHelpFileAgain) {
  Application->SetHint("ein Hinweis");
  EXPECT_EQ(Form1->Panel3->Caption(), "ein Hinweis");
  EXPECT_EQ(Application->HelpFile(), ProgramDirOfExe() + "morva.HLP");
  // A different value, so that the check below fails if activation does not set the file again.
  Application->SetHelpFile("C:\\ANDERS.HLP");
  // Another form has to take the activation first, otherwise focusing the editor would not
  // activate the main window again.
  auto* other = new TForm(Application);
  other->Show();
  gui::Pump(20);
  gui::Focus(memo());
  gui::Pump(20);
  EXPECT_EQ(Form1->Panel3->Caption(), kFixedLine);
  EXPECT_EQ(Application->HelpFile(), ProgramDirOfExe() + "morva.HLP");
  delete other;
}

TEST_F(Editing, MouseMovesOverTheEditorSetPasteClearAndUndoItems) {
  // Together with the untouched editor this leaves nothing to paste, clear or undo, so the first
  // mouse move has to disable all three items.
  EmptyClipboard();
  // Until the mouse first moves over the editor every item is enabled.
  EXPECT_TRUE(Form1->Einfgen1->Enabled());
  EXPECT_TRUE(Form1->leeren1->Enabled());
  EXPECT_TRUE(Form1->Rckgngig1->Enabled());
  Application->SetHint("ein Hinweis");
  gui::MouseMoveClient(memo(), 10, 10);
  EXPECT_FALSE(Form1->Einfgen1->Enabled());
  EXPECT_FALSE(Form1->leeren1->Enabled());
  EXPECT_FALSE(Form1->Rckgngig1->Enabled());
  EXPECT_EQ(Form1->Panel3->Caption(), kFixedLine);
  // The context menu's paste item and the tool bar's paste button are never disabled.
  EXPECT_TRUE(Form1->Einfgen3->Enabled());
  EXPECT_TRUE(Form1->SpeedButton2->Enabled());

  // Typing gives something to undo and the clipboard text something to paste and clear. The items
  // follow with the next mouse move.
  gui::Type(memo(), "x");
  Clipboard()->SetAsText("etwas");
  gui::MouseMoveClient(memo(), 12, 10);
  EXPECT_TRUE(Form1->Einfgen1->Enabled());
  EXPECT_TRUE(Form1->leeren1->Enabled());
  EXPECT_TRUE(Form1->Rckgngig1->Enabled());

  gui::ChooseMenuItem(Form1->leeren1);
  EXPECT_FALSE(Clipboard()->HasFormat(CF_TEXT));
  EXPECT_TRUE(Form1->Einfgen1->Enabled());  // until the mouse moves again
  gui::MouseMoveClient(memo(), 14, 10);
  EXPECT_FALSE(Form1->Einfgen1->Enabled());
}

TEST_F(Editing, TheContextMenuOffersUndoExactlyWhenTheEditorCanUndo) {
  // Opens the menu without choosing an item, which is enough to bring the state of its undo item
  // up to date.
  gui::ContextMenu(memo(), 10, 10, "");
  EXPECT_FALSE(Form1->back->Enabled());
  gui::Type(memo(), "xyz");
  // One undo takes back all three typed characters.
  gui::ContextMenu(memo(), 10, 10, "back");
  gui::Pump();
  EXPECT_EQ(memo()->GetText(), "");
  EXPECT_TRUE(Form1->back->Enabled());
}

// The desktop's programs see LF line ends; what they copy comes in with CR LF, whichever ends it
// had, and a round trip keeps every line break.
TEST_F(Editing, ClipboardSpeaksTheDesktopsLineEnds) {
  SetTextAndCaret("eins\r\nzwei\r\n\r\ndrei", 0);
  memo()->SetSelLength(int(memo()->GetText().size()));
  gui::ChooseMenuItem(Form1->Kopieren1);
  // Read through Qt, this is the text as other programs receive it; Clipboard() gives the
  // program's own view with CR LF.
  EXPECT_EQ(FromQ(QApplication::clipboard()->text()), "eins\nzwei\n\ndrei");
  // The whole text is still selected, so the paste replaces it and the result can be compared with
  // the original.
  gui::ChooseMenuItem(Form1->Einfgen1);
  EXPECT_EQ(memo()->GetText(), "eins\r\nzwei\r\n\r\ndrei");
  struct Case {
    const char* desktop;
    const char* pasted;
  } cases[] = {
      {"a\nb\n", "a\r\nb\r\n"}, {"a\r\nb", "a\r\nb"}, {"a\n\nb", "a\r\n\r\nb"}, {"\nmixed\r\nends", "\r\nmixed\r\nends"}};
  for (const Case& c : cases) {
    memo()->SetText("");
    QApplication::clipboard()->setText(QString::fromLatin1(c.desktop));
    EXPECT_EQ(Clipboard()->AsText(), c.pasted) << c.desktop;
    gui::Focus(memo());
    Key('V', ssCtrl);
    EXPECT_EQ(memo()->GetText(), c.pasted) << c.desktop;
  }
}

TEST_F(Editing, ClipboardCommandsFromMenusShortcutsAndToolBar) {
  SetTextAndCaret("eins zwei", 5);
  memo()->SetSelLength(4);
  gui::ChooseMenuItem(Form1->Kopieren1);
  EXPECT_EQ(Clipboard()->AsText(), "zwei");
  // Cutting leaves the caret at offset 5, so the paste that follows restores the original text.
  gui::Click(Form1->CutBtn);
  gui::Pump();
  EXPECT_EQ(memo()->GetText(), "eins ");
  EXPECT_EQ(Clipboard()->AsText(), "zwei");
  gui::Focus(memo());
  Key('V', ssCtrl);
  EXPECT_EQ(memo()->GetText(), "eins zwei");
  memo()->SetSelStart(0);
  memo()->SetSelLength(5);
  Key('X', ssCtrl);
  EXPECT_EQ(memo()->GetText(), "zwei");
  EXPECT_EQ(Clipboard()->AsText(), "eins ");
  memo()->SetSelStart(4);
  gui::Click(Form1->SpeedButton2);
  gui::Pump();
  EXPECT_EQ(memo()->GetText(), "zweieins ");
  gui::Click(Form1->CopyBtn);  // nothing selected: the clipboard keeps its text
  EXPECT_EQ(Clipboard()->AsText(), "eins ");
  gui::Focus(memo());
  // Takes back the paste from the tool bar. The menu paste afterwards shows that undo left the
  // clipboard alone.
  Key('Z', ssCtrl);
  EXPECT_EQ(memo()->GetText(), "zwei");
  gui::ChooseMenuItem(Form1->Einfgen1);
  EXPECT_EQ(memo()->GetText(), "zweieins ");
}

TEST_F(Editing, SelectAllTakesTheFocusAndSelectsEverythingWithoutScrolling) {
  std::string text;
  // Far more lines than fit the window, so a jump to the end of the selection would change the
  // first visible line.
  for (int i = 0; i < 200; ++i) text += "Zeile " + std::to_string(i) + "\r\n";
  SetTextAndCaret(text, 0);
  gui::Pump();
  // The comparison at the end means something only if the view starts at the top.
  ASSERT_EQ(memo()->Perform(EM_GETFIRSTVISIBLELINE, 0, 0), 0);
  Key('L', ssCtrl);
  EXPECT_TRUE(memo()->Focused());
  EXPECT_EQ(memo()->SelStart(), 0);
  EXPECT_EQ(memo()->SelLength(), memo()->GetTextLen());
  EXPECT_EQ(memo()->Perform(EM_GETFIRSTVISIBLELINE, 0, 0), 0);
}
