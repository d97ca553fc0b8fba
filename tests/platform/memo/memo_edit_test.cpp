// Editing in the memo as a user and the editor's commands do it: keys, the change event, the
// single level of undo, the clipboard and the OEM conversion of typed characters.
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QKeyEvent>

#include "platform/vcl/clipbrd.h"
#include "platform/win/text.h"
#include "tests/platform/memo/memo_fixture.h"

namespace {
// Counts the change events and notes the caret at the last one. The handler is set after the
// fixture has built the memo, so both start untouched by its setup.
class MemoEdit : public MemoFixture {
 protected:
  void SetUp() override {
    MemoFixture::SetUp();
    memo->OnChange = [this](TObject*) {
      ++changes;
      // Read inside the event, to check that the caret has already moved when the program hears of
      // the change.
      caretAtChange = memo->SelStart();
    };
  }
  void Key(int qtKey, unsigned mods = 0) { gui::PressKey(memo, qtKey, mods); }
  bool CanUndo() { return Send(EM_CANUNDO) != 0; }

  int changes = 0;
  int caretAtChange = -1;
};

// The text goes from "abc" to "abcde", "abcd", "cd" after the cut, back to "abcd" by the paste and
// to "cd" by the undo. Each step adds exactly one event.
TEST_F(MemoEdit, EveryChangeOfTheTextFiresOnChangeOnce) {
  memo->SetText("abc");
  EXPECT_EQ(changes, 1);
  memo->SetText("abc");
  EXPECT_EQ(changes, 1) << "the same text is no change";
  memo->SetSelStart(3);
  gui::Type(memo, "de");
  // Typing fires per character, so "de" adds two.
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(caretAtChange, 5) << "the event sees the caret after the character";
  Key(Qt::Key_Backspace);
  EXPECT_EQ(changes, 4);
  Select(0, 2);
  Send(WM_CUT);
  EXPECT_EQ(changes, 5);
  Send(WM_PASTE);
  EXPECT_EQ(changes, 6);
  Send(EM_UNDO);
  EXPECT_EQ(changes, 7);
  memo->Lines().Add("line");
  EXPECT_EQ(changes, 8);
  Key(Qt::Key_Left);
  Send(WM_COPY);
  EXPECT_EQ(changes, 8) << "moving and copying change nothing";
  memo->Clear();
  EXPECT_EQ(changes, 9);
  EXPECT_EQ(memo->GetText(), "");
}

TEST_F(MemoEdit, TypedKeysEditAsInTheEditControl) {
  gui::Type(memo, "one\rtwo");
  EXPECT_EQ(memo->GetText(), "one\r\ntwo");
  Key(Qt::Key_Home);
  Key(Qt::Key_Backspace);  // joins the lines: both characters of the break go
  EXPECT_EQ(memo->GetText(), "onetwo");
  // The caret lands where the lines met, after "one", so the Delete that follows takes the "t".
  EXPECT_EQ(memo->SelStart(), 3);
  Key(Qt::Key_Delete);
  EXPECT_EQ(memo->GetText(), "onewo");
  Key(Qt::Key_End, Qt::ShiftModifier);
  // Without this the Tab key would move the focus instead of replacing the selected "wo".
  memo->WantTabs = true;
  Key(Qt::Key_Tab);
  gui::Type(memo, "!");
  EXPECT_EQ(memo->GetText(), "one\t!") << "typing replaces the selection; the tab stays a tab";
  EXPECT_TRUE(memo->Modified());
}

TEST_F(MemoEdit, KeyDownSeesThePositionBeforeTheKeyAndCanSwallowIt) {
  memo->SetText("ab\r\ncd");
  memo->SetSelStart(1);
  int rowSeen = -1, colSeen = -1;
  memo->OnKeyDown = [&](TObject*, WORD& key, TShiftState) {
    rowSeen = memo->Row();
    colSeen = memo->Col();
    // The handler gets the virtual key code, which is the capital letter even when a small x is
    // typed.
    if (key == 'X') key = 0;
  };
  Key(Qt::Key_Down);
  EXPECT_EQ(rowSeen, 0);
  EXPECT_EQ(colSeen, 1);
  // The handler saw row 0, and the caret moved only after it returned.
  EXPECT_EQ(memo->Row(), 1);
  EXPECT_EQ(memo->Col(), 1);
  Key(Qt::Key_Right);
  EXPECT_EQ(colSeen, 1);
  EXPECT_EQ(memo->Col(), 2);
  gui::Type(memo, "x");
  EXPECT_EQ(memo->GetText(), "ab\r\ncd") << "Key set to 0 keeps the key from the control";
  gui::Type(memo, "y");
  // The swallowed x left the caret at the end of "cd", so the y goes there.
  EXPECT_EQ(memo->GetText(), "ab\r\ncdy");
}

TEST_F(MemoEdit, UndoIsOneLevelAndUndoingAgainRedoes) {
  EXPECT_FALSE(CanUndo());
  memo->SetText("abc");
  EXPECT_FALSE(CanUndo()) << "setting the text empties the undo buffer";
  memo->SetSelStart(3);
  gui::Type(memo, "123");
  // Backspace belongs to the same run of typing, so "123", the deletion and "x" are undone
  // together, and redoing gives "abc12x".
  Key(Qt::Key_Backspace);
  gui::Type(memo, "x");
  EXPECT_TRUE(CanUndo());
  Send(EM_UNDO);
  EXPECT_EQ(memo->GetText(), "abc") << "the whole run of typing goes";
  Send(EM_UNDO);
  EXPECT_EQ(memo->GetText(), "abc12x");
  // WM_UNDO does the same as EM_UNDO: it takes back the redo, after which there is again something
  // to undo.
  Send(WM_UNDO);
  EXPECT_EQ(memo->GetText(), "abc");
  EXPECT_TRUE(CanUndo());

  memo->SetSelStart(3);
  gui::Type(memo, "1");
  // The caret now stands before the 1, so the next character makes "abc21", and undo takes only
  // the 2.
  Key(Qt::Key_Left);
  gui::Type(memo, "2");
  Send(EM_UNDO);
  EXPECT_EQ(memo->GetText(), "abc1") << "moving the caret starts a new action";

  Select(1, 3);
  Send(WM_CUT);
  Send(EM_UNDO);
  EXPECT_EQ(memo->GetText(), "abc1");
  EXPECT_EQ(memo->SelText(), "bc") << "the text undo brings back is selected";
  // Setting the text also drops an undo that was still pending.
  memo->SetText("new");
  EXPECT_FALSE(CanUndo());
}

TEST_F(MemoEdit, KeysForUndoAndTheClipboard) {
  memo->SetText("alpha beta");
  Select(0, 5);
  Key(Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(memo->GetText(), " beta");
  EXPECT_EQ(Clipboard()->AsText(), "alpha");
  // The cut left the caret at the start; End moves it so that the paste appends.
  Key(Qt::Key_End);
  Key(Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(memo->GetText(), " betaalpha");
  // Alt+Backspace undoes the paste, and Ctrl+Z after it works on the same single level, so it
  // brings the paste back.
  Key(Qt::Key_Backspace, Qt::AltModifier);
  EXPECT_EQ(memo->GetText(), " beta");
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(memo->GetText(), " betaalpha");
}

// Inserting through the line list clears the undo buffer. EM_UNDO then does nothing, so both the
// typed "d" and the inserted line stay.
TEST_F(MemoEdit, AnEditThatCannotBeUndoneEmptiesTheBuffer) {
  memo->SetText("abc");
  memo->SetSelStart(3);
  gui::Type(memo, "d");
  memo->Lines().Insert(0, "first");
  EXPECT_FALSE(CanUndo());
  Send(EM_UNDO);
  EXPECT_EQ(memo->GetText(), "first\r\nabcd");
}

TEST_F(MemoEdit, ClipboardMessagesCarryWindowsText) {
  memo->SetText(ansi("Zeile eins\r\nzwei Grüße"));
  // Offset 6 is just after "Zeile ". The nine characters up to 15 are "eins", the two of the line
  // break, and "zwe".
  Select(6, 15);
  Send(WM_COPY);
  EXPECT_EQ(Clipboard()->AsText(), "eins\r\nzwe");
  Clipboard()->SetAsText(ansi("a\nb ä"));  // a desktop text with a lone LF
  // Replaces "Zeile". The lone LF grows to CR LF on pasting, so six characters go in and the caret
  // ends at 6.
  Select(0, 5);
  Send(WM_PASTE);
  EXPECT_EQ(memo->GetText(), ansi("a\r\nb ä eins\r\nzwei Grüße"));
  EXPECT_EQ(memo->SelStart(), 6);
  Select(0, 1);
  Send(WM_CLEAR);
  EXPECT_EQ(memo->GetText().substr(0, 3), "\r\nb");

  Clipboard()->Clear();
  std::string before = memo->GetText();
  Send(WM_PASTE);
  EXPECT_EQ(memo->GetText(), before) << "no text on the clipboard, nothing pasted";
}

// Byte 0x80 is the euro sign in Windows-1252. The trip through the OEM code page changes it, while
// the umlaut comes back unchanged.
TEST_F(MemoEdit, OemConversionReplacesTypedCharactersWithoutAnOemForm) {
  std::string euro = "\x80", umlaut = ansi("ä");
  std::string converted = OemToAnsi(AnsiToOem(euro));
  ASSERT_NE(converted, euro) << "code page 850 has no euro sign";
  memo->SetOEMConvert(true);
  gui::Type(memo, umlaut + euro);
  EXPECT_EQ(memo->GetText(), umlaut + converted);
  // Switching the conversion off leaves earlier text as it is; only what is typed from now on
  // keeps its euro sign.
  memo->SetOEMConvert(false);
  gui::Type(memo, euro);
  EXPECT_EQ(memo->GetText(), umlaut + converted + euro);
  memo->SetText(euro);
  EXPECT_EQ(memo->GetText(), euro) << "only typed text is converted";
}

TEST_F(MemoEdit, CharactersOutsideWindows1252CannotEnter) {
  // Sent as a bare event with text and no key code, since the character has no Windows-1252 byte
  // that gui::Type could be given.
  QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(0x0142)));  // Polish l with stroke
  QApplication::sendEvent(Edit(), &press);
  QApplication::clipboard()->setText(QString::fromUtf16(u"\u4e2d"));
  Send(WM_PASTE);
  // The widget itself must already hold the question marks, not just the text GetText converts.
  EXPECT_EQ(Edit()->toPlainText(), "??");
  EXPECT_EQ(memo->GetText(), "??");
}

TEST_F(MemoEdit, ReadOnlyKeepsTheTextFromTheUserButNotFromTheProgram) {
  memo->SetReadOnly(true);
  memo->SetText("fixed");
  gui::Type(memo, "x");
  Key(Qt::Key_Backspace);
  Clipboard()->SetAsText("y");
  Send(WM_PASTE);
  EXPECT_EQ(memo->GetText(), "fixed");
  memo->Lines().Add("added");
  EXPECT_EQ(memo->GetText(), "fixed\r\nadded") << "a last line without a break gets one before the new line";
  Key(Qt::Key_Home);
  EXPECT_EQ(memo->Row(), 1);
  EXPECT_EQ(memo->Col(), 0) << "the caret still moves";
}

TEST_F(MemoEdit, LineListEditsTheTextInPlace) {
  memo->SetText("a\r\nb\r\nc");
  memo->Lines().Put(1, "B");
  // Index 3 equals the line count at this moment, so the insert appends.
  memo->Lines().Insert(3, "d");
  memo->Lines().Delete(0);
  EXPECT_EQ(memo->GetText(), "B\r\nc\r\nd");
  EXPECT_EQ(memo->Lines().Count(), 3);
  // Removing the last line leaves the break before it. The list still counts two lines, and the
  // next Add continues after that break without an empty line.
  memo->Lines().Delete(2);
  EXPECT_EQ(memo->GetText(), "B\r\nc\r\n");
  EXPECT_EQ(memo->Lines().Count(), 2);
  memo->Lines().Add("e");
  EXPECT_EQ(memo->Lines().Text(), "B\r\nc\r\ne\r\n");
}
}  // namespace

namespace {
// Pixels of the selection colour in the memo's text area.
int SelectionPixels(QPlainTextEdit* edit) {
  QImage image = edit->viewport()->grab().toImage();
  // The colour of the active state is used whether or not the memo has the focus, so the counts
  // before and after the focus moves look for the same thing.
  QColor highlight = edit->palette().color(QPalette::Active, QPalette::Highlight);
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) == highlight) ++n;
  return n;
}

TEST_F(MemoEdit, HideSelectionDecidesWhetherTheSelectionShowsWithoutTheFocus) {
  // A second control on the form, to take the focus away from the memo.
  auto* other = new TMemo(form);
  other->SetParent(form);
  other->SetAlign(alBottom);
  memo->SetText("selected text");
  Select(0, 8);
  gui::Focus(memo);
  ASSERT_GT(SelectionPixels(Edit()), 0);
  gui::Focus(other);
  ASSERT_FALSE(Edit()->hasFocus());
  memo->SetHideSelection(false);
  // Lets the pending repaint happen before the pixels are grabbed.
  gui::Pump();
  EXPECT_GT(SelectionPixels(Edit()), 0) << "HideSelection False: the selection stays visible";
  memo->SetHideSelection(true);
  gui::Pump();
  EXPECT_EQ(SelectionPixels(Edit()), 0);
}

TEST_F(MemoEdit, TabMovesOnUnlessTheMemoWantsTabs) {
  auto* other = new TMemo(form);
  other->SetParent(form);
  other->SetAlign(alBottom);
  gui::Focus(memo);
  WORD seen = 0;
  memo->OnKeyDown = [&](TObject*, WORD& key, TShiftState) { seen = key; };
  Key(Qt::Key_Tab);
  EXPECT_EQ(seen, VK_TAB) << "the memo sees the key before the focus moves";
  EXPECT_EQ(memo->GetText(), "");
  EXPECT_TRUE(other->Focused());
  gui::Focus(memo);
  // Ctrl+Tab types a tab even though the memo does not want tabs.
  Key(Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(memo->GetText(), "\t");
}
}  // namespace

namespace {
TEST_F(MemoEdit, OnClickSeesTheCaretWhereTheClickPutIt) {
  memo->SetText("first\r\nsecond line");
  int rowSeen = -1;
  memo->OnClick = [&](TObject*) { rowSeen = memo->Row(); };
  QTextCursor c(Edit()->document());
  // Qt counts a line break as one position, so "second" starts at 6 and 10 is four characters into
  // it. In the memo's own offsets this would be 11.
  c.setPosition(10);  // in "second"
  // cursorRect gives a point in the text area, while the click is given in the control's
  // coordinates.
  QPoint p = Edit()->viewport()->mapTo(Edit(), Edit()->cursorRect(c).center());
  gui::Click(memo, p.x(), p.y());
  EXPECT_EQ(rowSeen, 1);
  EXPECT_EQ(memo->Row(), 1);
  EXPECT_GT(memo->Col(), 0);
}
}  // namespace
