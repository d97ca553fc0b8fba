// The platform's parts behind the installer: the file stream's copy, the directory list and drive
// box, and the Program Manager stand-in's commands and escaping.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <tuple>

#include "platform/vcl/dirctrls.h"
#include "platform/vcl/filestream.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/drives.h"
#include "platform/win/progman.h"
#include "platform/win/text.h"
#include "tests/support/gui.h"

// The two names differ only in case and mean one host file. Creating the target must not cost the
// source the bytes it has still to deliver.
TEST(FileStream, CopyingAFileOntoItselfKeepsItWhole) {
  EnsureWindowsInstallation();
  gui::WriteFile(DosToHost("C:\\SELBST.TXT"), "Inhalt");
  {
    TFileStream from("C:\\SELBST.TXT", fmOpenRead);
    TFileStream to("c:\\selbst.txt", fmCreate);
    // "Inhalt" is 6 bytes, and all of them must arrive although the target was created after the
    // source was opened and measured.
    EXPECT_EQ(to.CopyFrom(from, from.Size()), 6);
  }
  // Read only after the inner block has closed both streams, so that nothing still open can change
  // the result.
  EXPECT_EQ(gui::ReadFile(DosToHost("C:\\SELBST.TXT")), "Inhalt");
}

// The link stands inside drive C: but points to a file outside it. Creating the stream has to put
// a new file in the link's place, so the outside file keeps its text.
TEST(FileStream, CreatingReplacesALinkInsteadOfWritingThroughIt) {
  EnsureWindowsInstallation();
  std::string outside = gui::TestDir() + "/outside.txt";
  gui::WriteFile(outside, "bleibt");
  ASSERT_EQ(symlink(outside.c_str(), DosToHost("C:\\LINK.TXT").c_str()), 0);
  {
    TFileStream to("C:\\LINK.TXT", fmCreate);
    to.WriteBuffer("neu", 3);
  }
  EXPECT_EQ(gui::ReadFile(outside), "bleibt");
  // Together with the check above this shows that the name now has a file of its own: had the link
  // survived, both reads would give the same text.
  EXPECT_EQ(gui::ReadFile(DosToHost("C:\\LINK.TXT")), "neu");
}

// Opening and creating raise different exception classes. Creation is tried once in a folder that
// does not exist and once on a drive letter that is not linked.
TEST(FileStream, MissingSourceAndUncreatableTargetRaise) {
  EnsureWindowsInstallation();
  EXPECT_THROW(TFileStream("C:\\FEHLT.TXT", fmOpenRead), EFOpenError);
  EXPECT_THROW(TFileStream("C:\\FEHLT\\NEU.TXT", fmCreate), EFCreateError);
  EXPECT_THROW(TFileStream("Q:\\NEU.TXT", fmCreate), EFCreateError);
}

TEST(DirectoryListBox, ShowsThePathThenTheSubdirectoriesAndOpensByDoubleClick) {
  EnsureWindowsInstallation();
  ForceDirectories("C:\\Eins\\zwei");
  ForceDirectories("C:\\Eins\\Alpha");
  // A plain file beside the subfolders, to see that the list leaves it out.
  gui::WriteFile(DosToHost("C:\\Eins\\datei.txt"), "");
  TDirectoryListBox list(nullptr);
  int changes = 0;
  list.OnChange = [&](TObject*) { ++changes; };
  list.SetDirectory("c:\\eins\\");
  EXPECT_EQ(list.Directory(), "C:\\Eins");
  // The rows are the root, the open folder, then its subfolders in alphabetical order: Alpha comes
  // before zwei although it was made later. The names show the case they have on disk, not the
  // case passed in.
  EXPECT_EQ(list.Items().Text(), "C:\\\r\nEins\r\nAlpha\r\nzwei\r\n");
  EXPECT_EQ(list.ItemIndex(), 1);
  EXPECT_EQ(list.GetItemPath(0), "C:\\");
  // Rows from the open folder's on hold bare names, so the full path has to be put together: row
  // 3, "zwei", lies below "C:\Eins".
  EXPECT_EQ(list.GetItemPath(3), "C:\\Eins\\zwei");
  list.SetItemIndex(3);
  list.DblClick();
  EXPECT_EQ(list.Directory(), "C:\\Eins\\zwei");
  // One change came from SetDirectory and one from the double click. Selecting a row in between
  // only moves the index and fires nothing.
  EXPECT_EQ(changes, 2);
  // A folder that does not exist is ignored without an exception, and the list stays where it was.
  list.SetDirectory("C:\\GIBTSNICHT");
  EXPECT_EQ(list.Directory(), "C:\\Eins\\zwei");
  list.SetItemIndex(0);
  list.DblClick();
  EXPECT_EQ(list.Directory(), "C:\\");
}

// The drive box and the list are joined by SetDirList; a choice in the box then moves the list to
// that drive.
TEST(DriveComboBox, ListsTheLinkedDrivesAndMovesItsList) {
  EnsureWindowsInstallation();
  TDirectoryListBox list(nullptr);
  TDriveComboBox drive(nullptr);
  drive.SetDirList(&list);
  EXPECT_GE(drive.Items().IndexOf("c:"), 0);
  EXPECT_GE(drive.Items().IndexOf("z:"), 0);
  EXPECT_LT(drive.Items().IndexOf("q:"), 0);
  drive.UserChose(drive.Items().IndexOf("c:"));
  EXPECT_EQ(drive.Drive(), 'c');
  // Only the drive part is compared, because the folder the list opens on that drive is not what
  // this test settles.
  EXPECT_EQ(list.Directory().substr(0, 2), "C:");
  drive.SetDrive('Q');  // no such drive: nothing changes
  EXPECT_EQ(drive.Drive(), 'c');
}

// One row of the escaping table; name becomes the last part of the test's name.
struct EscapeCase {
  const char* name;
  std::string arg, exec;  // one argument and how Exec holds it in the file
};

class ExecEscaping : public ::testing::TestWithParam<EscapeCase> {};

// The order matters, as the second step escapes the backslashes the first one adds. For $HOME,
// ExecQuote gives "\$HOME" in quotes, and DesktopEscape doubles the backslash to "\\$HOME". For
// C:\A.HLP the one backslash becomes two, then four.
TEST_P(ExecEscaping, QuotesThenEscapesAsTheDesktopEntryRulesSay) {
  EXPECT_EQ(DesktopEscape(ExecQuote(GetParam().arg)), GetParam().exec);
}

// A percent sign is doubled without quotes, while an empty argument needs the quotes or it would
// vanish from the line. googletest accepts only letters, digits and underscores in the names the
// lambda returns, and they must be unique.
INSTANTIATE_TEST_SUITE_P(
    Args, ExecEscaping,
    ::testing::Values(EscapeCase{"Plain", "/usr/bin/plain", "/usr/bin/plain"},
                      EscapeCase{"Blank", "mit blank", "\"mit blank\""},
                      EscapeCase{"Backslash", "C:\\A.HLP", "\"C:\\\\\\\\A.HLP\""},
                      EscapeCase{"Percent", "100%", "100%%"},
                      EscapeCase{"Dollar", "$HOME", "\"\\\\$HOME\""},
                      EscapeCase{"Quote", "a\"b", "\"a\\\\\"b\""},
                      EscapeCase{"Semicolon", "x;rm", "\"x;rm\""},
                      EscapeCase{"Backquote", "`id`", "\"\\\\`id\\\\`\""},
                      EscapeCase{"Empty", "", "\"\""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DesktopEscape, EscapesControlCharactersAndOuterBlanks) {
  // Only the first and last blank become \s; the one between a and b stays.
  EXPECT_EQ(DesktopEscape(" a b "), "\\sa b\\s");
  EXPECT_EQ(DesktopEscape("a\nb\tc\rd\\e"), "a\\nb\\tc\\rd\\\\e");
}

TEST(ProgMan, AddItemNeedsAGroupAndUnknownCommandsFail) {
  EnsureWindowsInstallation();
  // AddItem puts its item into the active group, and no group has been created yet.
  EXPECT_FALSE(ProgManExecute("[AddItem(C:\\X.EXE,X)]"));
  EXPECT_FALSE(ProgManExecute("[Quatsch(1)]"));
  EXPECT_FALSE(ProgManExecute("kein Befehl"));
  // Two commands in one text, with a line break between them. The quotes keep the comma and the
  // brackets inside the group's name, and showing the other name "A" does not change which group
  // is active.
  EXPECT_TRUE(ProgManExecute("[CreateGroup(\"A, (B)\")]\r\n[ShowGroup(A,1)]"));
  EXPECT_EQ(ProgManActiveGroup(), "A, (B)");
}

// The names hold path steps and a line break. File names keep only a reduced form:
// "../../Böse\nName=x" becomes "b-se-name-x", and the item "../x" adds "-x". The shown name keeps
// its characters inside the file.
TEST(ProgMan, ANameCannotLeaveTheMenuFolders) {
  EnsureWindowsInstallation();
  ASSERT_TRUE(ProgManExecute(ansi("[CreateGroup(../../Böse\nName=x)][AddItem(C:\\A.EXE,../x)]")));
  std::string dir = gui::TestDir() + "/data/desktop-directories/kodrane-b-se-name-x.directory";
  std::string text = gui::ReadFile(dir);
  EXPECT_NE(text.find("Name=../../B"), std::string::npos) << text;
  // The line break is written as a backslash and an n, so the rest stays in the same value and
  // does not start a second Name line.
  EXPECT_NE(text.find("\\nName=x\n"), std::string::npos) << text;
  EXPECT_NE(gui::ReadFile(gui::TestDir() + "/data/applications/kodrane-b-se-name-x-x.desktop").find("Name=../x"),
            std::string::npos);
}

struct ParseCase {
  const char* name;
  std::string text;
  std::vector<ProgManCommand> commands;  // none: the text is refused
};

class ProgManSyntax : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ProgManSyntax, ReadsQuotedArgumentsAndRefusesWhatIsMalformed) {
  // Starts with a leftover entry, so the parser has to empty the vector itself, also when it
  // refuses the text.
  std::vector<ProgManCommand> commands{{"alt", {}}};
  EXPECT_EQ(ParseProgManCommands(GetParam().text, &commands), !GetParam().commands.empty());
  // Must be an ASSERT, because the loop below indexes both vectors by the same count.
  ASSERT_EQ(commands.size(), GetParam().commands.size());
  for (std::size_t i = 0; i < commands.size(); ++i) {
    EXPECT_EQ(commands[i].name, GetParam().commands[i].name);
    EXPECT_EQ(commands[i].args, GetParam().commands[i].args);
  }
}

// In "Quoted", brackets, commas and a backslash within quotes are plain text, a doubled quote
// stands for one, and blanks around an argument are dropped. "(,"")" gives two empty arguments,
// while a command without parentheses gives none.
INSTANTIATE_TEST_SUITE_P(
    Texts, ProgManSyntax,
    ::testing::Values(
        ParseCase{"Plain", "[CreateGroup(Morvath Tools)]\r\n", {{"CreateGroup", {"Morvath Tools"}}}},
        ParseCase{"Quoted",
                  "[AddItem(\"C:\\A,B\\)] [(X).EXE\" , \"sag \"\"ja\"\"\" ,  frei  )][ShowGroup(G,1)]",
                  {{"AddItem", {"C:\\A,B\\)] [(X).EXE", "sag \"ja\"", "frei"}}, {"ShowGroup", {"G", "1"}}}},
        ParseCase{"NoArguments", " [ExitProgman] ", {{"ExitProgman", {}}}},
        ParseCase{"EmptyArguments", "[AddItem(,\"\")]", {{"AddItem", {"", ""}}}},
        ParseCase{"Empty", " \r\n", {}}, ParseCase{"NoBracket", "CreateGroup(A)", {}},
        ParseCase{"OpenQuote", "[CreateGroup(\"A)]", {}}, ParseCase{"QuoteInside", "[CreateGroup(A\"B)]", {}},
        ParseCase{"BracketInside", "[CreateGroup(A]B)]", {}}, ParseCase{"NoEnd", "[CreateGroup(A)", {}},
        ParseCase{"TextAfter", "[CreateGroup(A)]x", {}}, ParseCase{"NoName", "[(A)]", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// What the installer quotes comes back as it was: a command line word through both syntaxes.
TEST(ProgManSyntax, QuotedWordsComeBackWhole) {
  for (std::string word : {"C:\\QUINVEL\\QUINVEL.EXE", "C:\\MIT BLANK\\A.EXE", "C:\\\"ZITAT\\A.EXE",
                           "SAG \"JA\"", "ENDE\\", "ZWEI\\\\\"", "", "A,B)]", "\t"}) {
    // The second word has a blank and so needs quotes of its own. A first word ending in a
    // backslash or a quote would spoil the split if its quoting were wrong.
    std::string line = CommandLineQuote(word) + " " + CommandLineQuote("C:\\X Y\\MORVA.HLP");
    std::vector<ProgManCommand> commands;
    ASSERT_TRUE(ParseProgManCommands("[AddItem(" + ProgManQuote(line) + "," + ProgManQuote(word) + ")]", &commands))
        << word;
    ASSERT_EQ(commands[0].args.size(), 2u);
    EXPECT_EQ(commands[0].args[1], word);
    EXPECT_EQ(SplitCommandLine(commands[0].args[0]), (std::vector<std::string>{word, "C:\\X Y\\MORVA.HLP"})) << line;
  }
  // Two backslashes before a quote give one backslash, and the quote then opens a quoted part; a
  // backslash before x stays as it is, and an empty pair of quotes is an empty word.
  EXPECT_EQ(SplitCommandLine("a\\\\\"b c\" \\x \"\""), (std::vector<std::string>{"a\\b c", "\\x", ""}));
  // Backslashes at the very end are literal.
  EXPECT_EQ(SplitCommandLine("C:\\DIR\\ x\\\\"), (std::vector<std::string>{"C:\\DIR\\", "x\\\\"}));
}

// A client size set right after the border style changed counts the new frame.
TEST(FormBorder, AClientSizeSetAfterTheBorderChangeCountsTheNewFrame) {
  // The first entry names the tuple type, which the plain braces after it take over. The numbers
  // are what the frame adds: for bsDialog a client area of 300 by 200 needs a form of 308 by 228.
  for (auto [style, frameWidth, frameHeight] :
       {std::tuple<TFormBorderStyle, int, int>{bsNone, 0, 0}, {bsSingle, 2, 22}, {bsDialog, 8, 28}}) {
    TForm form(nullptr);
    form.SetBorderStyle(style);
    form.SetClientWidth(300);
    form.SetClientHeight(200);
    EXPECT_EQ(form.ClientWidth(), 300) << style;
    EXPECT_EQ(form.ClientHeight(), 200) << style;
    EXPECT_EQ(form.Width(), 300 + frameWidth) << style;
    EXPECT_EQ(form.Height(), 200 + frameHeight) << style;
  }
}
