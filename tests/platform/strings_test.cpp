/*
 * Checks TStringList in memory and against files on disk. The file tests put bytes into a fresh
 * folder through the host path, load or save through the DOS path of the same file, then look at
 * the lines or at the bytes and modes on the host side. Most failures come from real conditions
 * such as a missing file, an unknown drive or a read-only folder; a full disk is simulated with a
 * write hook. That hook and the folder's mode reach beyond the list under test, so the fixture
 * puts both back.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <vector>

#include "platform/vcl/classes_strings.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/text.h"
#include "tests/platform/file_helpers.h"

using namespace std::string_literals;

namespace {

std::vector<std::string> Lines(const TStrings& s) {
  std::vector<std::string> out;
  for (int i = 0; i < s.Count(); ++i) out.push_back(s[i]);
  return out;
}

// host and dos name the same file, once for direct access and once for the list. SetUp only builds
// the names, so a test that needs the file writes it first.
class Document : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = files::FreshDir("doc");
    host = dir + "/demo.bat";
    dos = HostToDos(dir) + "\\demo.bat";
  }
  // Runs after a failed ASSERT too. The hook may refer to locals of the test body, so it must not
  // stay set, and the folder needs its write permission back before its contents can be removed.
  void TearDown() override {
    SetFileWriteFault(nullptr);
    chmod(dir.c_str(), 0755);
  }
  std::string dir, host, dos;
};

}  // namespace

// CR, LF and CR LF each end one line, so "a\n\r\nb" has an empty line between LF and CR LF. A
// break at the very end adds no further line: "\r\n" is one empty line, an empty file none.
TEST_F(Document, LoadSplitsLinesAndStopsAtNulOrCtrlZPadding) {
  struct Case {
    // A std::string, because the cases with embedded NULs would be cut at the first one as plain C
    // strings.
    std::string bytes;
    std::vector<std::string> lines;
  } cases[] = {
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\rb\nc", {"a", "b", "c"}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"a\n\r\nb", {"a", "", "b"}},
      {"a\r\rb", {"a", "", "b"}},
      {"", {}},
      {"\r\n", {""}},
      {"ab\0\0"s, {"ab"}},
      {"ab\r\n\x1A\x1A\0"s, {"ab"}},
      {"x\x1A", {"x"}},
      {"tab\there\x01", {"tab\there\x01"}},
  };
  TStringList list;
  // One list serves all cases, so each load must also replace the lines of the case before.
  for (const Case& c : cases) {
    gui::WriteFile(host, c.bytes);
    list.LoadFromFile(dos);
    EXPECT_EQ(Lines(list), c.lines) << testing::PrintToString(c.bytes);
  }
}

TEST_F(Document, LoadKeepsEveryByteAndLongLines) {
  std::string high;
  // The counter is an int; an eight-bit one could not pass 0xFF and the loop would not end.
  for (int c = 0x80; c <= 0xFF; ++c) high += static_cast<char>(c);
  std::string longLine(4096, 'L');
  gui::WriteFile(host, high + "\r\n" + longLine + "\r\n" + std::string(300, 's'));
  TStringList list;
  list.LoadFromFile(dos);
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list[0], high);
  EXPECT_EQ(list[1], longLine);          // exactly one block is still a line
  EXPECT_EQ(list[2].size(), 300u);       // kept whole
  list.SaveToFile(dos);
  EXPECT_EQ(gui::ReadFile(host), high + "\r\n" + longLine + "\r\n" + std::string(300, 's') + "\r\n");
}

// Each kind of failed load runs on the same list, and the single line is compared once at the end.
// The 4097 byte line is one over the limit and follows a good line, so lines already read must not
// show up in the list either.
TEST_F(Document, FailedLoadLeavesTheLines) {
  TStringList list;
  list.Add("kept");
  gui::WriteFile(host, "short\r\n" + std::string(4097, 'x') + "\r\nafter\r\n");
  try {
    list.LoadFromFile(dos);
    FAIL() << "no failure";
  } catch (const EInOutError& e) {
    EXPECT_EQ(e.Message(), "Zeile zu lang");
  }
  std::string missing = HostToDos(dir) + "\\nix.bat";
  try {
    list.LoadFromFile(missing);
    FAIL() << "no failure";
  } catch (const EFOpenError& e) {
    EXPECT_EQ(e.Message(), ansi("Kann Datei ") + missing + ansi(" nicht öffnen"));
  }
  // NUL or Ctrl-Z may be followed only by padding. "ab\0\0" loads as "ab", but "ab\0cd" would lose
  // data without notice and is refused.
  for (const std::string& early : {"ab\0cd\r\nef"s, "ab\r\n\x1A\r\nrest"s, "x\x1Ay"s}) {
    gui::WriteFile(host, early);  // the text ends early, with data behind it
    EXPECT_THROW(list.LoadFromFile(dos), EFOpenError) << testing::PrintToString(early);
  }
  EXPECT_THROW(list.LoadFromFile(HostToDos(dir)), EFOpenError);  // a folder
  EXPECT_THROW(list.LoadFromFile("Q:\\x.bat"), EFOpenError);     // no such drive
  EXPECT_EQ(Lines(list), std::vector<std::string>{"kept"});
}

TEST_F(Document, LoadFindsTheFileWhateverItsCase) {
  gui::WriteFile(dir + "/Befehl.Dat", "eins\r\n");
  TStringList list;
  list.LoadFromFile(HostToDos(dir) + "\\befehl.dat");
  EXPECT_EQ(Lines(list), std::vector<std::string>{"eins"});
}

TEST_F(Document, SaveEndsEveryLineWithCrLf) {
  TStringList list;
  list.SetText("echo off\ncls");
  list.SaveToFile(dos);
  EXPECT_EQ(gui::ReadFile(host), "echo off\r\ncls\r\n");
  list.Clear();
  list.SaveToFile(dos);
  EXPECT_EQ(gui::ReadFile(host), "");
  EXPECT_EQ(files::EntryCount(dir), 1);
}

TEST_F(Document, SaveOverAnExistingFileKeepsItsPermissions) {
  gui::WriteFile(host, "old\r\n");
  chmod(host.c_str(), 0640);
  TStringList list;
  list.Add("new");
  // The different case must lead to the existing demo.bat and not create a second file beside it.
  list.SaveToFile(HostToDos(dir) + "\\demo.BAT");
  EXPECT_EQ(gui::ReadFile(host), "new\r\n");
  struct stat st;
  ASSERT_EQ(stat(host.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST_F(Document, SaveWritesThroughALink) {
  std::string real = dir + "/real.bat";
  gui::WriteFile(real, "old\r\n");
  ASSERT_EQ(symlink(real.c_str(), host.c_str()), 0);
  TStringList list;
  list.Add("new");
  list.SaveToFile(dos);
  struct stat st;
  // lstat looks at the link itself; stat would follow it and report a regular file even if the
  // link was still there.
  ASSERT_EQ(lstat(host.c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(gui::ReadFile(real), "new\r\n");
}

TEST_F(Document, FailedSaveLeavesTheTargetUntouched) {
  gui::WriteFile(host, "original\r\n");
  TStringList list;
  list.SetText(std::string(10000, 'x'));
  std::vector<std::size_t> asked;
  // The hook gets the number of bytes written so far, and true makes the write fail. The text with
  // its CR LF is 10002 bytes, so the blocks start at 0, 4096 and 8192 and the last one is refused.
  SetFileWriteFault([&](std::size_t soFar) {
    asked.push_back(soFar);
    return soFar >= 8192;  // the disk fills up on the third block
  });
  try {
    list.SaveToFile(dos);
    FAIL() << "no failure";
  } catch (const EFCreateError& e) {
    EXPECT_EQ(e.Message(), "Kann Datei " + dos + " nicht erstellen");
  }
  EXPECT_EQ(asked, (std::vector<std::size_t>{0, 4096, 8192}));
  EXPECT_EQ(gui::ReadFile(host), "original\r\n");
  EXPECT_EQ(files::EntryCount(dir), 1);  // the temporary file is gone

  // Cleared first, so that the failures below come from their own causes.
  SetFileWriteFault(nullptr);
  std::string inMissingDir = HostToDos(dir) + "\\missing\\x.bat";
  EXPECT_THROW(list.SaveToFile(inMissingDir), EFCreateError);
  EXPECT_THROW(list.SaveToFile(HostToDos(dir)), EFCreateError);  // a folder
  EXPECT_THROW(list.SaveToFile("Q:\\x.bat"), EFCreateError);     // no such drive
  // The folder stays writable here, so the refusal has to come from the mode of the file.
  chmod(host.c_str(), 0444);
  EXPECT_THROW(list.SaveToFile(dos), EFCreateError);  // a read-only file
  EXPECT_EQ(gui::ReadFile(host), "original\r\n");
  chmod(host.c_str(), 0644);
}

// Runs f as an unprivileged user when the tests run as root, who may write into read-only folders.
int AsUnprivileged(const std::function<int()>& f) {
  // The result of f travels as an exit status, so it must lie between 0 and 255 and keep clear of
  // 100 (user not changed) and 101 (child did not exit normally).
  if (geteuid() != 0) return f();
  chmod(gui::TestDir().c_str(), 0755);  // let the user reach the test's folders
  // Only a child gives up root, since the process could not take it back for the tests that
  // follow.
  pid_t pid = fork();
  if (pid == 0) {
    // The group goes first; after setuid the process has no right left to change it.
    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(100);
    // _exit skips the exit handlers and buffered output that the child inherited from the test
    // runner.
    _exit(f());
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 101;
}

// The file itself is writable for everyone, so only the folder's mode can stop the save, for an
// existing name as well as a new one. The checks run in a child whose test failures would not
// reach the parent, hence the codes: 1 for a save that went through, 2 for a wrong message.
TEST_F(Document, SaveIntoReadOnlyFolderFails) {
  gui::WriteFile(host, "original\r\n");
  chmod(host.c_str(), 0666);
  chmod(dir.c_str(), 0555);
  std::string other = HostToDos(dir) + "\\other.bat";
  int result = AsUnprivileged([&] {
    TStringList list;
    list.Add("new");
    for (const std::string& name : {dos, other}) {
      try {
        list.SaveToFile(name);
        return 1;
      } catch (const EFCreateError& e) {
        if (e.Message() != FmtStr(SFCreateError(), name)) return 2;
      }
    }
    return 0;
  });
  chmod(dir.c_str(), 0755);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(gui::ReadFile(host), "original\r\n");
  EXPECT_EQ(files::EntryCount(dir), 1);
}

// ---- string lists

TEST(StringList, TextAndIndexing) {
  TStringList list;
  list.SetText("a\r\nb\rc\n");
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(list.Text(), "a\r\nb\r\nc\r\n");
  // From a, b, c the steps give z, a, b, c, then z, A2, b, c, and deleting index 3 removes c.
  list.Insert(0, "z");
  list.Put(1, "A2");
  list.Delete(3);
  EXPECT_EQ(Lines(list), (std::vector<std::string>{"z", "A2", "b"}));
  EXPECT_EQ(list.IndexOf("a2"), 1);
  EXPECT_EQ(list.IndexOf("q"), -1);
  for (int bad : {-1, 3}) {
    EXPECT_THROW(list.Get(bad), EStringListError);
    EXPECT_THROW(list.Put(bad, ""), EStringListError);
    EXPECT_THROW(list.Delete(bad), EStringListError);
  }
  EXPECT_THROW(list.Insert(4, ""), EStringListError);
  try {
    list.Get(7);
  } catch (const EStringListError& e) {
    EXPECT_EQ(e.Message(), ansi("Listenindex überschreitet das Maximum"));
  }
  TStringList copy;
  copy.Add("gone");
  // Assign replaces "gone" and AddStrings appends, which makes 3 + 3 lines. A line without "=" has
  // an empty name; otherwise the first "=" separates, so the value may contain more of them.
  copy.Assign(list);
  copy.AddStrings(list);
  EXPECT_EQ(copy.Count(), 6);
  EXPECT_EQ(copy.Names(0), "");
  copy.Add("Key=Val=ue");
  EXPECT_EQ(copy.Names(6), "Key");
  EXPECT_EQ(copy.Values("KEY"), "Val=ue");
  EXPECT_EQ(copy.Values("none"), "");
}

TEST(StringList, SortedWithDuplicates) {
  TStringList list;
  int changes = 0;
  list.OnChange = [&] { ++changes; };
  list.Add("b");
  list.Add("C");
  list.Add("a");
  // Sorting takes in the lines already there and ignores case. From here on Add picks the position
  // itself and returns it.
  list.SetSorted(true);
  EXPECT_EQ(Lines(list), (std::vector<std::string>{"a", "b", "C"}));
  EXPECT_EQ(list.Add("B"), 1);  // ignored duplicate: the index of the one there
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(list.Add(ansi("ä")), 3);  // 1252 letters sort after ASCII
  list.SetDuplicates(dupError);
  EXPECT_THROW(list.Add("c"), EStringListError);
  list.SetDuplicates(dupAccept);
  list.Add("c");
  EXPECT_EQ(list.Count(), 5);
  int at = -1;
  EXPECT_TRUE(list.Find("A", at));
  EXPECT_EQ(at, 0);
  // When nothing matches, Find still sets the index to where the text would go, here 2, right
  // after "b".
  EXPECT_FALSE(list.Find("bb", at));
  EXPECT_EQ(at, 2);
  EXPECT_EQ(list.IndexOf("B"), 1);
  // A sorted list refuses a given position, because it could break the order.
  EXPECT_THROW(list.Insert(0, "x"), EStringListError);
  int before = changes;
  // Clear and Add would each report a change; between BeginUpdate and EndUpdate they are held back
  // and reported once at the end.
  list.BeginUpdate();
  list.Clear();
  list.Add("q");
  EXPECT_EQ(changes, before);
  list.EndUpdate();
  EXPECT_EQ(changes, before + 1);
}
