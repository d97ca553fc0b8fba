// Row, Col and the lines under word wrap: display lines, as the status bar and go-to-line see them.
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>
#include <random>

#include "platform/win/text.h"
#include "tests/platform/memo/memo_fixture.h"

namespace {
class MemoWrap : public MemoFixture {
 protected:
  // Characters per display line of a run of 'x', which a monospaced font wraps anywhere.
  int PerLine() {
    memo->SetText(std::string(1000, 'x'));
    return Send(EM_LINELENGTH, 0);
  }
};

TEST_F(MemoWrap, AWrappedLineCountsAsSeveralLines) {
  int k = PerLine();
  ASSERT_GT(k, 20);
  ASSERT_LT(k, 500);
  int lines = (1000 + k - 1) / k;
  EXPECT_EQ(Send(EM_GETLINECOUNT), lines);
  EXPECT_EQ(memo->Lines().Count(), lines);
  EXPECT_EQ(memo->Lines()[1], std::string(k, 'x'));
  EXPECT_EQ(Send(EM_LINEINDEX, lines), -1);
  memo->SetSelStart(2 * k + 3);
  EXPECT_EQ(memo->Row(), 2);
  EXPECT_EQ(memo->Col(), 3);
  memo->SetSelStart(k);  // the first character of the second piece belongs to it
  EXPECT_EQ(memo->Row(), 1);
  EXPECT_EQ(memo->Col(), 0);
  memo->SetRow(lines - 1);
  EXPECT_EQ(memo->SelStart(), (lines - 1) * k);

  NoWrap();
  EXPECT_EQ(Send(EM_GETLINECOUNT), 1);
  EXPECT_EQ(memo->Row(), 0);
  EXPECT_EQ(memo->Col(), (lines - 1) * k);
}

TEST_F(MemoWrap, RowAndColDescribeTheSelectionsStart) {
  memo->SetText("first\r\nsecond line\r\nthird");
  EXPECT_EQ(memo->Row(), 0);
  EXPECT_EQ(memo->Col(), 0);
  Select(16, 9);  // dragged backwards: the caret blinks at 9
  EXPECT_EQ(memo->Row(), 1);
  EXPECT_EQ(memo->Col(), 2);
  Select(9, 24);  // to the third line
  EXPECT_EQ(memo->Row(), 1);
  EXPECT_EQ(memo->Col(), 2);
}

struct RowCase {
  const char* text;
  int row;
  int caret;
};
const RowCase kRows[] = {
    {"", 5, 0},
    {"", -3, 0},
    {"ab\r\ncd\r\nef", -1, 0},
    {"ab\r\ncd\r\nef", 1, 4},
    {"ab\r\ncd\r\nef", 99, 8},
    {"ab\r\ncd\r\n", 99, 4},  // the empty line after the final break is not counted
};

TEST_F(MemoWrap, SetRowStaysWithinTheCountedLinesAndDropsTheSelection) {
  for (const RowCase& c : kRows) {
    SCOPED_TRACE(std::string(c.text) + " row " + std::to_string(c.row));
    memo->SetText(c.text);
    Select(0, -1);
    memo->SetRow(c.row);
    EXPECT_EQ(memo->SelStart(), c.caret);
    EXPECT_EQ(memo->SelLength(), 0);
  }
}

TEST_F(MemoWrap, SetRowScrollsTheCaretIntoView) {
  std::string text;
  for (int i = 0; i < 300; ++i) text += "line " + std::to_string(i) + "\r\n";
  memo->SetText(text);
  memo->SetRow(250);
  gui::Pump();
  EXPECT_EQ(memo->Row(), 250);
  int top = Send(EM_GETFIRSTVISIBLELINE);
  EXPECT_GT(top, 200);
  EXPECT_LE(top, 250);
}

// The display lines as the widget lays them out itself: start (a Windows offset) and length.
std::vector<std::pair<int, int>> ShownLines(QPlainTextEdit* edit) {
  QTextDocument* doc = edit->document();
  std::vector<std::pair<int, int>> lines;
  for (QTextBlock b = doc->firstBlock(); b.isValid(); b = b.next()) {
    doc->documentLayout()->blockBoundingRect(b);
    for (int i = 0; i < b.layout()->lineCount(); ++i) {
      QTextLine line = b.layout()->lineAt(i);
      lines.push_back({b.position() + b.blockNumber() + line.textStart(), line.textLength()});
    }
  }
  return lines;
}

std::string MixedText(unsigned seed) {
  std::mt19937 rng(seed);
  const std::string words[] = {"echo", "copy", "%1", "c:\\dos\\", "\t", "  ", ansi("Grüße"), "if", "errorlevel", "-",
                         "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"};
  std::string text;
  for (int i = 0; i < 400; ++i) {
    int length = i % 7 == 0 ? int(rng() % 400) : int(rng() % 60);
    std::string line;
    while (int(line.size()) < length) line += words[rng() % 11] + (rng() % 3 ? " " : "");
    text += line + "\r\n";
  }
  return text;
}

// The memo's own answers, asked before anything else lays the blocks out, against the widget's.
void ExpectShownLines(TSMemo* memo, QPlainTextEdit* edit) {
  std::mt19937 rng(7);
  int count = memo->Perform(EM_GETLINECOUNT, 0, 0);
  std::vector<int> offsets;
  for (int i = 0; i < 40; ++i) offsets.push_back(int(rng() % (memo->GetTextLen() + 1)));
  std::vector<int> lineOf;
  for (int o : offsets) lineOf.push_back(memo->Perform(EM_LINEFROMCHAR, WPARAM(o), 0));
  std::vector<std::pair<int, int>> lines;
  std::vector<std::string> texts;
  for (int line = 0; line < count; ++line) {
    int start = memo->Perform(EM_LINEINDEX, WPARAM(line), 0);
    lines.push_back({start, memo->Perform(EM_LINELENGTH, WPARAM(start), 0)});
    texts.push_back(memo->Lines()[line]);
  }

  std::vector<std::pair<int, int>> shown = ShownLines(edit);
  ASSERT_EQ(count, int(shown.size()));
  EXPECT_EQ(lines, shown);
  std::string text = memo->GetText();
  for (int line = 0; line < count; line += 7)
    EXPECT_EQ(texts[line], text.substr(shown[line].first, shown[line].second)) << "line " << line;
  std::vector<int> starts;
  for (auto [start, length] : shown) starts.push_back(start);
  for (std::size_t i = 0; i < offsets.size(); ++i) {
    int expected = int(std::upper_bound(starts.begin(), starts.end(), offsets[i]) - starts.begin()) - 1;
    EXPECT_EQ(lineOf[i], expected) << "offset " << offsets[i];
  }
}

TEST_F(MemoWrap, DisplayLinesMatchTheWidgetAfterEveryKindOfChange) {
  memo->SetText(MixedText(1));
  {
    SCOPED_TRACE("asked at once");
    ExpectShownLines(memo, Edit());
  }
  memo->SetText(MixedText(2));
  gui::Pump(50);
  {
    SCOPED_TRACE("measured while idle");
    ExpectShownLines(memo, Edit());
  }
  form->SetWidth(410);
  gui::Pump();
  {
    SCOPED_TRACE("narrower");
    ExpectShownLines(memo, Edit());
  }
  // The view lays the whole text out anew at each change, even one that ends where it began.
  memo->SetWordWrap(false);
  memo->SetWordWrap(true);
  {
    SCOPED_TRACE("wrap off and on again");
    ExpectShownLines(memo, Edit());
  }
  form->SetWidth(700);
  form->SetWidth(410);
  {
    SCOPED_TRACE("wider and back");
    ExpectShownLines(memo, Edit());
  }
  memo->Font().SetName("Times New Roman");
  memo->Font().SetSize(10);
  {
    SCOPED_TRACE("proportional font");
    ExpectShownLines(memo, Edit());
  }
  Select(30, 30);
  memo->SetSelText("new\r\nlines " + std::string(300, 'y') + "\r\nhere");
  Select(2000, 2600);
  memo->SetSelText("");
  memo->Lines().Insert(3, std::string(500, 'z'));
  memo->Lines().Delete(40);
  {
    SCOPED_TRACE("edited");
    ExpectShownLines(memo, Edit());
  }
}

// Long lines of a proportional bold font: words that kern with the space before or after them,
// pieces cut at hyphens and slashes, tabs, runs of spaces, words wider than the line.
std::string ProportionalText(unsigned seed) {
  std::mt19937 rng(seed);
  const std::string words[] = {"for", "Year", "AVL", "TAPE", "echo", "copy", "%1", "c:\\dos\\", "\t", "   ",
                               ansi("Größe"), "if", "errorlevel", "Wort-Ende", "a/b", "(x)", "y.", "rem", "LF",
                               "\t", "%%f", std::string(140, 'W')};
  std::string text;
  for (int i = 0; i < 1500; ++i) {
    int length = i % 2 ? 100 + int(rng() % 500) : int(rng() % 80);
    std::string line;
    // The word wider than the line only in one line of fifty.
    while (int(line.size()) < length) line += words[rng() % (i % 50 ? 21 : 22)] + (rng() % 4 ? " " : "");
    text += line + "\r\n";
  }
  return text;
}

TEST_F(MemoWrap, DisplayLinesMatchTheWidgetInTheEditorsFont) {
  memo->Font().SetName("Times New Roman");
  memo->Font().SetSize(10);
  memo->Font().SetStyle(fsBold);
  for (int width : {992, 637}) {
    SCOPED_TRACE(width);
    form->SetWidth(width);
    memo->SetText(ProportionalText(unsigned(width)));
    gui::Pump();
    ExpectShownLines(memo, Edit());
  }
}

// Words with break opportunities inside them, each beside a space, a tab, another word and the
// line's ends, so that what a word may break at is seen in every neighbourhood.
TEST_F(MemoWrap, WordsBreakAsTheWidgetBreaksThemInEveryNeighbourhood) {
  const std::string words[] = {"-x", "x-", "a/b", ansi("«x»"), "\"x\"", "(x)", "%1-", "5-5", "-5", "$-5",
                               "1/2", "c:\\dos\\", "x.-y", "Wort-Ende"};
  const std::string around[] = {" ", "\t", "", " \t", "\t "};
  std::mt19937 rng(3);
  std::string text;
  for (int i = 0; i < 300; ++i) {
    std::string line = i % 3 ? "" : around[rng() % 5];
    while (line.size() < 200) line += words[rng() % 14] + around[rng() % 5];
    text += line + "\r\n";
  }
  memo->Font().SetName("Times New Roman");
  memo->Font().SetSize(10);
  memo->Font().SetStyle(fsBold);
  for (int width : {992, 701, 455}) {
    SCOPED_TRACE(width);
    form->SetWidth(width);
    memo->SetText(text);
    ExpectShownLines(memo, Edit());
  }
}

TEST_F(MemoWrap, TypingIntoAWrappedLineMovesRowAndCol) {
  int k = PerLine();
  memo->SetSelStart(k - 1);
  gui::Type(memo, "ab");
  EXPECT_EQ(memo->SelStart(), k + 1);
  EXPECT_EQ(memo->Row(), 1);
  EXPECT_EQ(memo->Col(), 1);
  EXPECT_EQ(Send(EM_GETLINECOUNT), (1002 + k - 1) / k);
}
}  // namespace
