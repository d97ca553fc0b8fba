// The command reference window as a user meets it: the list, the help texts from befehl.dat beside
// the program file, the pop-up menu with its two list views and the sources.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "editor/main_form.h"
#include "editor/quinvel.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/drives.h"
#include "platform/win/help.h"
#include "platform/win/text.h"
#include "tests/support/gui.h"
#include "wizards/reference.h"

namespace {
const char* const kError = "Fehler in befehl.dat";

// A befehl.dat whose section i holds "Hilfe i" (CR LF lines, as the shipped file).
std::string NumberedFile(const std::string& prefix = "Hilfe ") {
  std::string bytes;
  // For i = 11 this adds "[11]", then "Message=Hilfe 11", each with CR LF, so the text shown tells
  // which entry was read.
  for (int i = 0; i < 94; ++i) bytes += "[" + std::to_string(i) + "]\r\nMessage=" + prefix + std::to_string(i) + "\r\n";
  return bytes;
}

// The memo's text lines (hard line breaks only; a wrapped line stays one).
std::vector<std::string> TextLines(TMemo* memo) { return SplitLines(memo->GetText()); }

std::string Shown() {
  std::vector<std::string> lines = TextLines(Form2->Memo1);
  // EXPECT rather than ASSERT, because ASSERT returns without a value and this function returns a
  // string; hence the guard for an empty memo below.
  EXPECT_EQ(lines.size(), 1u) << Form2->Memo1->GetText();
  return lines.empty() ? "" : lines[0];
}

class ReferenceWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    // The program directory may hold files of an earlier test of this process.
    for (const char* name : {"befehl.Dat", "Befehl.Dat", "Qbefehl.dat"}) std::remove((gui::ProgramDirHost() + "/" + name).c_str());
    gui::UseTestProgramDirWithoutTips();
    // The program directory is set first, since the help file is looked for beside the program
    // file.
    CreateQuinvelWindows();
    Form2->Show();
    gui::Focus(Form2->ListBox1);
  }
  // The handler set by the help test refers to a local vector of that test and must go before the
  // next one runs.
  void TearDown() override { SetWinHelpHandler(nullptr); }
  static void WriteBefehl(const std::string& bytes, const std::string& name = "befehl.Dat") {
    gui::WriteFile(gui::ProgramDirHost() + "/" + name, bytes);
  }
  static TListBox* List() { return Form2->ListBox1; }
  static void ClickEntry(int index) {
    gui::ClickItem(List(), index);
    // Works off pending events, so the memo already shows the new text when the caller looks at
    // it.
    gui::Pump();
  }
};

TEST_F(ReferenceWindow, OpensAsDesignedWithTheSortedEntries) {
  EXPECT_EQ(Form2->Caption(), "Kodrane - Befehle");
  EXPECT_EQ(Form2->HelpContext(), 7);
  EXPECT_EQ(Form2->BorderStyle(), bsSizeable);
  EXPECT_EQ(Form2->BorderIcons(), unsigned(biSystemMenu | biMinimize));
  EXPECT_EQ(Form2->FormStyle(), fsStayOnTop);
  EXPECT_EQ(Form2->Left(), 376);
  EXPECT_EQ(Form2->Top(), 42);
  // The scaler keeps the window's share of the screen height (designed for 480 lines).
  EXPECT_EQ(Form2->Height(), MulDiv(419, Screen->Height(), 480));
  EXPECT_TRUE(Form2->Font().Style() & fsBold);
  EXPECT_EQ(Form2->Memo1->Color(), clAppWorkSpace);
  EXPECT_TRUE(Form2->Memo1->ReadOnly());

  // The breaks and the blanks at the line ends belong to the text and are compared exactly.
  std::vector<std::string> initial = {"Klicken Sie auf den Befehl, zu ", "dem ", "Sie eine Hilfe erhalten wollen."};
  EXPECT_EQ(TextLines(Form2->Memo1), initial);

  // Plain character order, in which "for_" comes before "format*" and "mem*" before "memmaker".
  ASSERT_EQ(List()->Items().Count(), 94);
  std::vector<std::string> entries;
  for (int i = 0; i < 94; ++i) {
    entries.push_back(List()->Items()[i]);
    // Checks what the widget displays against the list's data, which could drift apart.
    EXPECT_EQ(gui::ItemText(List(), i), entries.back()) << "shown entry " << i;
  }
  // std::string compares bytes: '_' is 0x5F and '*' is 0x2A, both below 'm' at 0x6D. Since section
  // numbers equal list positions, an entry in another place would show a different help text.
  EXPECT_TRUE(std::is_sorted(entries.begin(), entries.end()));
  struct Place { int index; const char* entry; };
  for (Place p : {Place{0, "%0-%9_"}, {2, "@echo off_"}, {11, "cls"}, {37, "for_"}, {38, "format*"},
                  {51, "mem*"}, {52, "memmaker"}, {70, "ren"}, {71, "rename"}, {93, "xcopy*"}})
    EXPECT_EQ(entries[p.index], p.entry);
  // Until the first click no entry is selected, and the memo holds the opening text instead of a
  // help text.
  EXPECT_EQ(List()->ItemIndex(), -1);
}

TEST_F(ReferenceWindow, ClickingAnEntryShowsItsTextFromTheInstalledFile) {
  // The medium's file, copied under the name the installer gives it.
  const char* source = std::getenv("KODRANE_SOURCE_DIR");
  ASSERT_NE(source, nullptr);
  std::string shipped = gui::ReadFile(std::string(source) + "/data/befehl.Dat");
  ASSERT_FALSE(shipped.empty());
  WriteBefehl(shipped, "Befehl.Dat");
  // The expected text is cut from the raw file, not through the profile functions that the window
  // may use, so both ways have to agree.
  std::size_t at = shipped.find("[11]\r\nMessage=");
  ASSERT_NE(at, std::string::npos);
  // Skips the section line and the key, 14 characters with the CR LF, so that at stands on the
  // first character of the message.
  at += std::string("[11]\r\nMessage=").size();
  std::string expected = shipped.substr(at, shipped.find("\r\n", at) - at);

  ClickEntry(11);
  EXPECT_EQ(List()->ItemIndex(), 11);
  EXPECT_EQ(List()->Items()[11], "cls");
  EXPECT_EQ(TextLines(Form2->Memo1), std::vector<std::string>{expected});
}

TEST_F(ReferenceWindow, ArrowKeysMoveThroughTheEntriesAndTheTextFollows) {
  WriteBefehl(NumberedFile());
  ClickEntry(0);
  EXPECT_EQ(Shown(), "Hilfe 0");
  // An index of -1 leaves the target open: how far a page down goes depends on how many rows the
  // list shows.
  struct Step { WORD key; int index; };
  const Step steps[] = {{VK_DOWN, 1}, {VK_DOWN, 2}, {VK_DOWN, 3}, {VK_UP, 2},  {VK_END, 93},
                        {VK_DOWN, 93}, {VK_HOME, 0}, {VK_UP, 0},  {VK_NEXT, -1}};
  // The steps build on each other. Down on entry 93 and up on entry 0 stay where they are and must
  // keep the text as well.
  for (const Step& s : steps) {
    gui::PressVirtualKey(List(), s.key);
    gui::Pump();
    int index = List()->ItemIndex();
    if (s.index >= 0) {
      EXPECT_EQ(index, s.index) << "after key " << s.key;
    } else {
      // The key is pressed on entry 0, from where a single step down would reach 1.
      EXPECT_GT(index, 1) << "a page down moves by several entries";
    }
    EXPECT_EQ(Shown(), "Hilfe " + std::to_string(index)) << "after key " << s.key;
  }
}

TEST_F(ReferenceWindow, EveryClickReadsTheFileAnew) {
  WriteBefehl(NumberedFile("Alt "));
  ClickEntry(11);
  EXPECT_EQ(Shown(), "Alt 11");
  WriteBefehl(NumberedFile("Neu "));
  // Changing the file alone must not touch the memo; only the click that follows brings in the new
  // text.
  EXPECT_EQ(Shown(), "Alt 11") << "the memo keeps its text until the next click";
  ClickEntry(11);
  EXPECT_EQ(Shown(), "Neu 11") << "a click on the selected entry reads again";
  std::remove((gui::ProgramDirHost() + "/befehl.Dat").c_str());
  ClickEntry(12);
  EXPECT_EQ(Shown(), kError);
}

TEST_F(ReferenceWindow, MissingFileSectionOrKeyShowsTheErrorLine) {
  struct Case { const char* what; std::string file; int entry; std::string shown; };
  // 300 characters, of which 255 are shown.
  const std::string longText(300, 'x');
  const Case cases[] = {
      {"no file", "", 5, kError},
      {"no such section", "[1]\r\nMessage=eins\r\n", 5, kError},
      {"no Message key", "[5]\r\nText=fuenf\r\n", 5, kError},
      {"key in any case", "[5]\r\nmessage=fuenf\r\n", 5, "fuenf"},
      {"long text cut", "[5]\r\nMessage=" + longText + "\r\n", 5, longText.substr(0, 255)},
      {"other sections ignored", "[x]\r\nMessage=y\r\n[7]\r\nMessage=sieben\r\n", 7, "sieben"},
  };
  for (const Case& c : cases) {
    std::remove((gui::ProgramDirHost() + "/befehl.Dat").c_str());
    // An empty content stands for no file at all, which is why the one from the case before is
    // removed first.
    if (!c.file.empty()) WriteBefehl(c.file);
    ClickEntry(c.entry);
    EXPECT_EQ(Shown(), c.shown) << c.what;
  }
}

TEST_F(ReferenceWindow, FileIsFoundByCuttingElevenCharactersOffTheProgramPath) {
  // A program file name one character longer than QUINVEL.EXE leaves its first letter in the path.
  SetProgramFileName(HostToDos(gui::ProgramDirHost() + "/QUINVELX.EXE"));
  // The file has its normal name and lies beside the program file, yet is not found: QUINVELX.EXE
  // has twelve characters, and taking off eleven leaves the "Q", so the name asked for is
  // "Qbefehl.dat".
  WriteBefehl(NumberedFile());
  ClickEntry(3);
  EXPECT_EQ(Shown(), kError);
  WriteBefehl("[3]\r\nMessage=daneben\r\n", "Qbefehl.dat");
  ClickEntry(3);
  EXPECT_EQ(Shown(), "daneben");
}

TEST_F(ReferenceWindow, TwoColumnsScrollSidewaysAndKeepThePositions) {
  WriteBefehl(NumberedFile());
  // The call returns the captions of the whole menu, joined with '|', and also picks the item with
  // the given name.
  EXPECT_EQ(gui::ContextMenu(List(), 5, 5, "twocols"), "Quellen && Copyrigths|-|&eine Spalte|&zwei Spalten ");
  gui::Pump();
  ASSERT_EQ(List()->Columns(), 2);

  TRect view = gui::ViewRect(List());
  TRect first = gui::ItemRect(List(), 0);
  EXPECT_EQ(first.Left, 0);
  EXPECT_EQ(first.Width(), view.Width() / 2);
  // The first entry of the second column.
  int second = 1;
  while (second < 94 && gui::ItemRect(List(), second).Left == first.Left) ++second;
  // Fails when all entries stand in one column, in which case second would be no entry and the
  // positions below would mean nothing.
  ASSERT_LT(second, 94);
  EXPECT_EQ(gui::ItemRect(List(), second).Left, first.Width());
  EXPECT_EQ(gui::ItemRect(List(), second).Top, first.Top);
  EXPECT_LE(second * first.Height(), view.Height()) << "a column holds as many rows as fit";

  ClickEntry(second);
  EXPECT_EQ(List()->ItemIndex(), second);
  EXPECT_EQ(Shown(), "Hilfe " + std::to_string(second));

  // Far columns come into view by scrolling sideways.
  EXPECT_GE(gui::ItemRect(List(), 93).Left, view.Width());
  // The last entry lies outside the view, so selecting it has to scroll until its column is fully
  // visible; the first entry then lies to the left of the edge.
  gui::PressVirtualKey(List(), VK_END);
  gui::Pump();
  EXPECT_EQ(Shown(), "Hilfe 93");
  TRect last = gui::ItemRect(List(), 93);
  EXPECT_GE(last.Left, 0);
  EXPECT_LE(last.Right, view.Width());
  EXPECT_LT(gui::ItemRect(List(), 0).Left, 0);
  EXPECT_GT(List()->TopIndex(), 0);
  gui::PressVirtualKey(List(), VK_LEFT);
  gui::Pump();
  // second is also the number of rows in a column, so one column to the left means that many
  // entries back: with 20 rows, from 93 to 73.
  EXPECT_EQ(List()->ItemIndex(), 93 - second) << "left goes to the same row of the previous column";

  // The top index is the first entry of the first visible column.
  List()->SetTopIndex(2 * second + 1);
  gui::Pump();
  // Two columns scroll by whole columns, so an index inside one is taken back to its top: with 20
  // rows, 41 becomes 40.
  EXPECT_EQ(List()->TopIndex(), 2 * second);
  EXPECT_EQ(gui::ItemRect(List(), 2 * second).Left, 0);

  EXPECT_EQ(gui::ContextMenu(List(), 5, 5, "onecol").empty(), false);
  gui::Pump();
  EXPECT_EQ(List()->Columns(), 0);
  EXPECT_EQ(List()->ItemIndex(), 93 - second);
  TRect a = gui::ItemRect(List(), 10), b = gui::ItemRect(List(), 11);
  EXPECT_EQ(a.Left, b.Left);
  EXPECT_EQ(b.Top, a.Bottom);
  // The tenth left over allows for a vertical scroll bar.
  EXPECT_GE(a.Width(), view.Width() * 9 / 10) << "one column as wide as the list";
  List()->SetTopIndex(11);
  gui::Pump();
  // With one column the list scrolls by rows, so the index stays exactly as set.
  EXPECT_EQ(List()->TopIndex(), 11);
  ClickEntry(11);
  EXPECT_EQ(Shown(), "Hilfe 11");
}

TEST_F(ReferenceWindow, SourcesFillFiveLinesAndShowTheTopWithLineOneSelected) {
  // No help file exists in this test, so the click leaves the error line, which the sources must
  // replace, and a selection that the right click must not move.
  ClickEntry(4);
  ASSERT_EQ(Shown(), kError);
  EXPECT_FALSE(gui::ContextMenu(List(), 5, 5, "Quellen1").empty());
  gui::Pump();
  EXPECT_EQ(List()->ItemIndex(), 4) << "a right click does not select";
  std::vector<std::string> expected = {
      "Quellen: Ms-Dos Benutzerhandbuch, Online Hilfen",
      "Ms-Dos und Ms-Windows sind eingetragene Warenzeichen der Microsoft Corporation",
      "Wenn nicht anders vermerkt sind die Namen der Firmen und der Produkte... ",
      "eingetragene Warenzeichen der jeweiligen Firmen.",
      "Com.Com, das Programm zum Umwandeln von Batchdateien in COM-Programme, ist Teil des Kodrane-Projekts.",
  };
  TMemo* memo = Form2->Memo1;
  EXPECT_EQ(TextLines(memo), expected);
  // Lines() counts display lines, unlike TextLines, which sees only hard breaks; five text lines
  // therefore give more than five.
  EXPECT_GT(memo->Lines().Count(), 5) << "the long lines wrap";
  EXPECT_EQ(memo->Perform(EM_GETFIRSTVISIBLELINE, 0, 0), 0);
  // The first character of display line 1, which the wrapped first text line continues into.
  int line1 = memo->Perform(EM_LINEINDEX, 1, 0);
  EXPECT_GT(line1, 0);
  EXPECT_EQ(memo->SelStart(), line1);
  EXPECT_EQ(memo->SelLength(), 1);
  EXPECT_EQ(memo->SelText(), memo->GetText().substr(line1, 1));
}

TEST_F(ReferenceWindow, FreeAreaOpensTheMenuAndF1OpensContextSeven) {
  // The point lies near the lower left corner of the window itself, outside the list, and the
  // empty name only reads the menu without choosing from it.
  EXPECT_EQ(gui::ContextMenu(Form2, 2, Form2->ClientHeight() - 2, ""),
            "Quellen && Copyrigths|-|&eine Spalte|&zwei Spalten ");
  std::vector<long> contexts;
  SetWinHelpHandler([&](HWND, const std::string&, UINT command, long data) {
    // Other help commands are let through unrecorded, so the final comparison counts only requests
    // for a context.
    if (command == HELP_CONTEXT) contexts.push_back(data);
    return 1;
  });
  Application->SetHelpFile("C:\\QUINVEL\\morva.hlp");
  gui::Focus(List());
  gui::PressVirtualKey(List(), VK_F1);
  gui::Focus(Form2->Memo1);
  gui::PressVirtualKey(Form2->Memo1, VK_F1);
  // The list and the memo each give one request, and both lead to the window's own context 7.
  EXPECT_EQ(contexts, (std::vector<long>{7, 7}));
}

TEST_F(ReferenceWindow, F3AndTheToolButtonOpenTheWindowWithoutWaiting) {
  Form2->Hide();
  Form1->Show();
  gui::Pump();
  ASSERT_FALSE(Form2->Showing());
  gui::Focus(Form1);
  gui::PressVirtualKey(Form1, VK_F3);
  gui::Pump();
  EXPECT_TRUE(Form2->Showing());
  EXPECT_TRUE(gui::WidgetVisible(Form2));
  EXPECT_FALSE(Form2->Modal());

  // Hidden again, so that the button has to open the window itself and does not profit from F3.
  Form2->Hide();
  gui::Click(Form1->reference);
  gui::Pump();
  EXPECT_TRUE(Form2->Showing());
  // Open already: it only comes to the front and keeps what it shows.
  WriteBefehl(NumberedFile());
  ClickEntry(20);
  gui::Click(Form1->reference);
  gui::Pump();
  EXPECT_TRUE(Form2->Showing());
  EXPECT_EQ(List()->ItemIndex(), 20);
  // Opening the window again must neither clear the memo nor move the selection.
  EXPECT_EQ(Shown(), "Hilfe 20");
}

// TMyMemo on its own: the view moves to a display line, and the line's first character is selected.
class MyMemo : public ::testing::Test {
 protected:
  void SetUp() override {
    Application->CreateForm(form);
    form->SetBounds(0, 0, 300, 200);
    memo = new TMyMemo(form);
    memo->SetParent(form);
    // The memo is small on purpose: a few dozen lines overflow it, and a longer line has to wrap.
    memo->SetBounds(0, 0, 200, 100);
    form->Show();
    gui::Pump();
  }
  int FirstVisible() { return memo->Perform(EM_GETFIRSTVISIBLELINE, 0, 0); }
  // Gives the position of the line's first character in the whole text, which can be compared
  // directly with SelStart.
  int LineStart(int line) { return memo->Perform(EM_LINEINDEX, line, 0); }
  TForm* form = nullptr;
  TMyMemo* memo = nullptr;
};

TEST_F(MyMemo, ScrollsToTheLineAndSelectsItsFirstCharacter) {
  std::string text;
  for (int i = 0; i < 60; ++i) text += "Zeile " + std::to_string(i) + "\r\n";
  memo->SetText(text);
  int count = memo->Perform(EM_GETLINECOUNT, 0, 0);
  // Sixty lines that each end in CR LF leave an empty line after the last one, which makes 61.
  ASSERT_EQ(count, 61);
  memo->SetSelStart(int(text.size()));
  // Moves the view to the end first; otherwise the check after ScrollToLine(1) would hold even if
  // nothing had scrolled.
  memo->Perform(EM_SCROLLCARET, 0, 0);
  gui::Pump();
  ASSERT_GT(FirstVisible(), 30);

  memo->ScrollToLine(1);
  EXPECT_EQ(FirstVisible(), 0);
  EXPECT_EQ(memo->SelStart(), LineStart(1));
  EXPECT_EQ(memo->SelText(), "Z");

  memo->ScrollToLine(40);
  EXPECT_LE(FirstVisible(), 40);
  EXPECT_GT(FirstVisible(), 20);
  EXPECT_EQ(memo->SelStart(), LineStart(40));

  struct Clamp { int asked, line; };
  // A line outside the text is taken to the nearest one: -5 becomes 0 and 500 becomes 60, the
  // empty last line.
  for (Clamp c : {Clamp{-5, 0}, {500, count - 1}}) {
    memo->ScrollToLine(c.asked);
    EXPECT_EQ(memo->SelStart(), LineStart(c.line)) << c.asked;
  }
}

TEST_F(MyMemo, CountsWrappedDisplayLines) {
  std::string text;
  // There is no line break in this text, so any line after the first comes from wrapping.
  for (int i = 0; i < 30; ++i) text += "Wort" + std::to_string(i) + " ";
  memo->SetText(text);
  int count = memo->Perform(EM_GETLINECOUNT, 0, 0);
  ASSERT_GT(count, 2) << "one text line wraps into several display lines";
  memo->ScrollToLine(count - 1);
  EXPECT_GT(memo->SelStart(), 0);
  EXPECT_EQ(memo->SelStart(), LineStart(count - 1));
  EXPECT_EQ(memo->SelLength(), 1);
  memo->Clear();
  memo->ScrollToLine(3);
  EXPECT_EQ(memo->SelStart(), 0);
  // An empty memo has no character to select, so the selection stays empty at 0 rather than one
  // long.
  EXPECT_EQ(memo->SelLength(), 0);
}

// The list box itself: sorting, positions and the selection while items come and go.
TEST(ListBox, SortsAddedItemsAndKeepsTheSelectionOnItsItem) {
  TForm* form = nullptr;
  Application->CreateForm(form);
  auto* list = new TListBox(form);
  list->SetParent(form);
  list->SetSorted(true);
  // The items are compared without regard to case and with small letters: '_' at 0x5F comes before
  // 'm' at 0x6D, but would come after 'M' at 0x4D.
  for (const char* s : {"format", "for_", "Beta", "alpha", "GAMMA"}) list->Items().Add(s);
  std::vector<std::string> shown;
  for (int i = 0; i < list->Items().Count(); ++i) shown.push_back(gui::ItemText(list, i));
  EXPECT_EQ(shown, (std::vector<std::string>{"alpha", "Beta", "for_", "format", "GAMMA"}));

  int clicks = 0;
  list->OnClick = [&](TObject*) { ++clicks; };
  list->SetItemIndex(2);
  EXPECT_EQ(clicks, 0) << "selecting in code is no click";
  list->Items().Insert(0, "zeta");  // Insert puts the item where asked
  EXPECT_EQ(list->Items()[0], "zeta");
  // The selection belongs to the item, not to the number: an item put in front moves "for_" from 2
  // to 3, and deleting "alpha" brings it back to 2.
  EXPECT_EQ(list->ItemIndex(), 3);
  list->Items().Delete(1);
  EXPECT_EQ(list->ItemIndex(), 2);
  EXPECT_EQ(list->Items()[list->ItemIndex()], "for_");
  list->Items().Delete(2);
  // Deleting the selected item itself leaves nothing selected; the item that moves up into its
  // place does not inherit the selection.
  EXPECT_EQ(list->ItemIndex(), -1);
  EXPECT_THROW(list->Items().Delete(10), EStringListError);
}
}  // namespace
