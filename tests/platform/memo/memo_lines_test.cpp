// Offsets, lines and selection as the Windows edit control reports them: a line break counts two
// characters. The same answers come from a memo on a window and from one that has none yet.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "editor/controls/smemo.h"
#include "platform/vcl/forms.h"
#include "tests/support/gui.h"

namespace {
// The two counts differ by design: the edit control has at least one line and starts another after
// a final break, while the list does neither. So "" is 1 and 0, and "abc" with a break is 2 and 1.
struct LinesCase {
  const char* text;
  int lineCount;             // EM_GETLINECOUNT
  int listCount;             // Lines.Count
  std::vector<int> starts;   // EM_LINEINDEX of every line
};

// Each start is the one before plus that line's length plus 2. For "ab", "cde" and "f" that gives
// 0, 0+2+2 = 4 and 4+3+2 = 9.
const LinesCase kCases[] = {
    {"", 1, 0, {0}},
    {"abc", 1, 1, {0}},
    {"abc\r\n", 2, 1, {0, 5}},
    {"ab\r\ncde\r\nf", 3, 3, {0, 4, 9}},
    {"\r\n\r\n", 3, 2, {0, 2, 4}},
    {"\tx\r\n\r\ny", 3, 3, {0, 4, 6}},
};

// The parameter tells whether the memo sits on a shown form; every test runs both ways and expects
// the same answers.
class MemoLines : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    memo = new TSMemo(nullptr);
    if (GetParam()) {
      form = std::make_unique<TForm>(nullptr);
      form->SetBounds(0, 0, 625, 434);
      memo->SetParent(form.get());
      memo->SetAlign(alClient);
      form->Show();
    }
    memo->SetWordWrap(false);
    memo->SetScrollBars(ssBoth);
    gui::Pump();
  }
  void TearDown() override {
    // The memo was made without an owner, so the form would not free it. It goes first, while its
    // parent still exists.
    delete memo;
    form.reset();
  }
  int Send(UINT msg, WPARAM w = 0, LPARAM l = 0) { return memo->Perform(msg, w, l); }

  std::unique_ptr<TForm> form;
  TSMemo* memo = nullptr;
};

TEST_P(MemoLines, LinesAndOffsetsCountLineBreaksAsTwoCharacters) {
  for (const LinesCase& c : kCases) {
    SCOPED_TRACE(c.text);
    std::string text = c.text;
    memo->SetText(text);
    EXPECT_EQ(memo->GetText(), text);
    EXPECT_EQ(Send(WM_GETTEXTLENGTH), int(text.size()));
    EXPECT_EQ(Send(EM_GETLINECOUNT), c.lineCount);
    EXPECT_EQ(memo->Lines().Count(), c.listCount);
    for (int i = 0; i < c.lineCount; ++i) {
      int start = c.starts[i];
      // A line ends two characters before the next one starts; the last line ends with the text.
      int end = i + 1 < c.lineCount ? c.starts[i + 1] - 2 : int(text.size());
      EXPECT_EQ(Send(EM_LINEINDEX, i), start) << "line " << i;
      EXPECT_EQ(Send(EM_LINELENGTH, start), end - start) << "line " << i;
      EXPECT_EQ(Send(EM_LINEFROMCHAR, start), i);
      EXPECT_EQ(Send(EM_LINEFROMCHAR, end), i) << "the end of line " << i;
      // This also reads the line after a final break, which Count leaves out, and expects it to be
      // empty.
      EXPECT_EQ(memo->Lines()[i], text.substr(start, end - start));
    }
    // Past the end the messages differ: a missing line has index -1, an offset too large belongs
    // to the last line, and its line length is 0.
    EXPECT_EQ(Send(EM_LINEINDEX, c.lineCount), -1);
    EXPECT_EQ(Send(EM_LINEFROMCHAR, int(text.size()) + 50), c.lineCount - 1);
    EXPECT_EQ(Send(EM_LINELENGTH, int(text.size()) + 1), 0);
  }
}

TEST_P(MemoLines, LoneCrAndLfBecomeLineBreaksAndNulEndsTheText) {
  memo->SetText("a\nb\rc\r\nd");
  EXPECT_EQ(memo->GetText(), "a\r\nb\r\nc\r\nd");
  EXPECT_EQ(memo->Lines().Count(), 4);
  // The length is given because a plain literal would already stop at the NUL, before the memo saw
  // it.
  memo->SetText(std::string("ab\0cd", 5));
  EXPECT_EQ(memo->GetText(), "ab");
}

TEST_P(MemoLines, SelectionMessagesUseSixteenBitWords) {
  memo->SetText("hello\r\nworld");
  Send(EM_SETSEL, 0, LPARAM(MAKELONG(0, 0xFFFF)));  // 0, -1: everything
  EXPECT_EQ(memo->SelStart(), 0);
  // 5 + 2 + 5, with the break counted as two.
  EXPECT_EQ(memo->SelLength(), 12);
  EXPECT_EQ(memo->SelText(), "hello\r\nworld");

  Send(EM_SETSEL, 0, LPARAM(MAKELONG(0xFFFF, 0)));  // start -1: no selection, caret stays
  EXPECT_EQ(memo->SelLength(), 0);
  EXPECT_EQ(memo->SelStart(), 12);

  Send(EM_SETSEL, 0, LPARAM(MAKELONG(9, 3)));  // caret before the anchor
  EXPECT_EQ(memo->SelStart(), 3);
  EXPECT_EQ(memo->SelLength(), 6);
  // EM_GETSEL reports the lower end first, although the caret is at 3 and the anchor at 9.
  EXPECT_EQ(DWORD(Send(EM_GETSEL)), MAKELONG(3, 9));
  EXPECT_EQ(Send(EM_LINEFROMCHAR, WPARAM(-1)), 0) << "-1: the line of the selection's start";
  EXPECT_EQ(Send(EM_LINEINDEX, WPARAM(-1)), 0) << "-1: the caret's line";
  // The selection runs from 3 to 9. Three characters stand before it on the first line, and the
  // second line starts at 7, so three of "world" remain after it.
  EXPECT_EQ(Send(EM_LINELENGTH, WPARAM(-1)), 3 + 3) << "unselected characters on the selected lines";

  Send(EM_SETSEL, 0, LPARAM(MAKELONG(2, 100)));  // clamped to the text
  // The end 100 becomes 12, and 12 - 2 = 10.
  EXPECT_EQ(memo->SelLength(), 10);
}

TEST_P(MemoLines, ReplaceSelAndGetTextTakeTextPointers) {
  memo->SetText("one two");
  memo->SetSelStart(4);
  memo->SetSelLength(3);
  Send(EM_REPLACESEL, 0, LPARAM("2\r\n3"));
  EXPECT_EQ(memo->GetText(), "one 2\r\n3");
  // Four characters replaced "two" at offset 4, so the caret is at 4 + 4.
  EXPECT_EQ(memo->SelStart(), 8) << "the caret follows the new text";
  char buffer[6];
  // The size includes the closing NUL, so a buffer of 6 takes five characters, and the count
  // returned leaves the NUL out.
  EXPECT_EQ(Send(WM_GETTEXT, sizeof buffer, LPARAM(buffer)), 5);
  EXPECT_STREQ(buffer, "one 2");
  Send(WM_SETTEXT, 0, LPARAM("x"));
  EXPECT_EQ(memo->GetText(), "x");
}

INSTANTIATE_TEST_SUITE_P(OnWindowAndWithout, MemoLines, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "OnWindow" : "NoWindow"; });

// The memo keeps its text, selection and modified flag while it gains a window and loses it again.
TEST(MemoPeerLifetime, TextAndSelectionSurviveTheWindow) {
  auto* memo = new TSMemo(nullptr);
  memo->SetText("kept\r\nas set");
  // "kept" and its break take 6 characters, so this selects "as".
  memo->SetSelStart(6);
  memo->SetSelLength(2);
  {
    TForm form(nullptr);
    memo->SetParent(&form);
    EXPECT_TRUE(memo->HandleAllocated());
    EXPECT_EQ(memo->GetText(), "kept\r\nas set");
    EXPECT_EQ(memo->SelStart(), 6);
    EXPECT_EQ(memo->SelText(), "as");
    memo->SetSelText("was");
    // Taken off before the form is destroyed at the end of the block, so that the memo outlives
    // it.
    memo->SetParent(nullptr);
  }
  EXPECT_FALSE(memo->HandleAllocated());
  EXPECT_EQ(memo->GetText(), "kept\r\nwas set");
  // The new text starts at 6 and has three characters.
  EXPECT_EQ(memo->SelStart(), 9);
  EXPECT_TRUE(memo->Modified());
  delete memo;
}
}  // namespace
