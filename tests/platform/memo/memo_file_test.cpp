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
  const char* text;
  const char* file;
};
const SaveCase kSaves[] = {
    {"a\r\nb", "a\r\nb\r\n"},  // a last line without a break gets one
    {"a\r\nb\r\n", "a\r\nb\r\n"},  // no empty line for the final break
    {"", ""},
    {"\r\n", "\r\n"},
};

TEST_F(MemoFile, SavingWritesEveryLineWithCrLf) {
  for (const SaveCase& c : kSaves) {
    SCOPED_TRACE(c.text);
    memo->SetText(c.text);
    memo->Lines().SaveToFile("save.bat");
    EXPECT_EQ(gui::ReadFile(Host("save.bat")), c.file);
  }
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
