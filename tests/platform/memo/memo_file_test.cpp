// Documents load into and save from the memo through its line list, as the editor's commands do.
#include <sys/stat.h>

#include "platform/vcl/sysutils.h"
#include "platform/win/text.h"
#include "tests/platform/memo/memo_fixture.h"

namespace {
class MemoFile : public MemoFixture {
 protected:
  std::string Host(const std::string& name) { return gui::TestDir() + "/cwd/" + name; }
};

const std::string kLong(300, 'q');

TEST_F(MemoFile, LoadingSplitsEveryKindOfBreakAndSavingKeepsTheLinesWhole) {
  gui::WriteFile(Host("doc.bat"), "@echo off\r\nrem one\rcd \\x\nset\tv=1\r\n" + kLong);
  int changes = 0;
  memo->OnChange = [&](TObject*) { ++changes; };
  memo->Lines().LoadFromFile("doc.bat");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(memo->GetText(), "@echo off\r\nrem one\r\ncd \\x\r\nset\tv=1\r\n" + kLong + "\r\n");
  EXPECT_EQ(memo->Row(), 0);
  EXPECT_FALSE(Send(EM_CANUNDO));
  EXPECT_GT(memo->Lines().Count(), 5) << "word wrap shows the long line as several";

  // The long line goes back to the file as one line, not as the pieces word wrap shows.
  memo->Lines().SaveToFile("out.bat");
  EXPECT_EQ(gui::ReadFile(Host("out.bat")), "@echo off\r\nrem one\r\ncd \\x\r\nset\tv=1\r\n" + kLong + "\r\n");

  NoWrap();
  EXPECT_EQ(memo->Lines().Count(), 5);
  EXPECT_EQ(memo->Lines()[4], kLong);
}

struct SaveCase {
  std::string text;
  std::string file;
};

// Many lines, more than one piece of the file's writing.
std::string ManyLines() {
  std::string text;
  for (int i = 0; i < 3000; ++i) text += "echo Zeile " + std::to_string(i) + " " + std::string(i % 90, 'z') + "\r\n";
  return text;
}

TEST_F(MemoFile, SavingWritesEveryLineWithCrLf) {
  const std::string huge(70000, 'h');  // longer than a piece of the writing
  const SaveCase saves[] = {
      {"a\r\nb", "a\r\nb\r\n"},  // a last line without a break gets one
      {"a\r\nb\r\n", "a\r\nb\r\n"},  // no empty line for the final break
      {"", ""},
      {"\r\n", "\r\n"},
      {"a", "a\r\n"},
      {"a\r\n\r\n", "a\r\n\r\n"},  // an empty last line stays
      {"\r\n\r\n\r\n", "\r\n\r\n\r\n"},
      {ansi("Größe\t\x80\x8A\x9F\xA0\xFF"), ansi("Größe\t\x80\x8A\x9F\xA0\xFF\r\n")},
      {kLong + "\r\n" + kLong, kLong + "\r\n" + kLong + "\r\n"},  // shown wrapped, saved whole
      {ManyLines(), ManyLines()},
      {ManyLines() + "ende", ManyLines() + "ende\r\n"},
      {"a\r\n" + huge, "a\r\n" + huge + "\r\n"},
      {huge + "\r\n", huge + "\r\n"},
  };
  for (const SaveCase& c : saves) {
    SCOPED_TRACE(c.text.substr(0, 30));
    memo->SetText(c.text);
    memo->Lines().SaveToFile("save.bat");
    EXPECT_EQ(gui::ReadFile(Host("save.bat")), c.file);
  }
}

// Characters the document took in from elsewhere (a paste, an input method) that Windows-1252 has
// no form for are saved as '?', the others as their 1252 bytes.
TEST_F(MemoFile, SavingWritesCharactersWithout1252FormAsQuestionMarks) {
  memo->SetText("x");
  QTextCursor end = Edit()->textCursor();
  end.movePosition(QTextCursor::End);
  end.insertText(QString::fromUtf16(u"\u20AC\u03A9\u2014\U0001F600"));
  memo->Lines().SaveToFile("save.bat");
  EXPECT_EQ(gui::ReadFile(Host("save.bat")), "x\x80?\x97??\r\n");
}

// The memo loads a file in one go; it must read every file exactly as a string list does.
TEST_F(MemoFile, LoadsEveryFileAsAStringListDoes) {
  const std::string files[] = {"", "\r\n", "a", "a\r\n\r\n", "a\rb\r\r", "\n\nx", std::string("a\r\nb\0\x1A", 6),
                               "a\r\n\x1A\x1A", "\x1A", std::string(4096, 'm') + "\r\nz", ansi("tab\tÄ\x80\xFF")};
  for (const std::string& bytes : files) {
    SCOPED_TRACE(bytes.substr(0, 20));
    gui::WriteFile(Host("case.bat"), bytes);
    TStringList list;
    list.LoadFromFile("case.bat");
    memo->SetText("before");
    memo->Lines().LoadFromFile("case.bat");
    EXPECT_EQ(memo->GetText(), list.Text());
  }
}

TEST_F(MemoFile, AFileThatCannotBeLoadedLeavesTheText) {
  memo->SetText("kept");
  EXPECT_THROW(memo->Lines().LoadFromFile("missing.bat"), EFOpenError);
  mkdir(Host("folder.bat").c_str(), 0755);
  EXPECT_THROW(memo->Lines().LoadFromFile("folder.bat"), EFOpenError);
  gui::WriteFile(Host("long.bat"), "ok\r\n" + std::string(4097, 'l') + "\r\n");
  try {
    memo->Lines().LoadFromFile("long.bat");
    ADD_FAILURE() << "a line longer than a read block loaded";
  } catch (const EInOutError& e) {
    EXPECT_EQ(e.Message(), SLineTooLong());
  }
  EXPECT_EQ(memo->GetText(), "kept");
}
}  // namespace
