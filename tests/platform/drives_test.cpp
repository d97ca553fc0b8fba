/*
 * Checks the mapping between DOS names and host paths in both directions, and the file, folder,
 * disk and program name functions that use it. Drives are links in the dosdevices folder under the
 * root: c: leads to drive_c, and one test adds a d: link and removes it again. Several tests make
 * a fresh host folder, turn its path into a DOS name with HostToDos and work through that name.
 * Links, current directory and program name outlive a single test, so a test that changes one puts
 * it back before it ends.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/vcl/sysutils.h"
#include "platform/win/drives.h"
#include "platform/win/profile.h"
#include "platform/win/text.h"
#include "tests/platform/file_helpers.h"

namespace {
std::string Root() { return KodraneRoot(); }
}  // namespace

TEST(Drives, InstallationIsCreated) {
  EnsureWindowsInstallation();
  char link[256] = {};
  // readlink writes no terminating zero. The zeroed buffer and the length of one less than its
  // size keep the result a valid string.
  ASSERT_GT(readlink((Root() + "/dosdevices/c:").c_str(), link, sizeof link - 1), 0);
  EXPECT_STREQ(link, "../drive_c");
  EXPECT_TRUE(gui::FileExists(Root() + "/drive_c/WINDOWS/SYSTEM"));
  std::string winIni = gui::ReadFile(Root() + "/drive_c/WINDOWS/WIN.INI");
  EXPECT_NE(winIni.find("[intl]\r\n"), std::string::npos);
  EXPECT_NE(winIni.find("sShortDate=dd.MM.yy\r\n"), std::string::npos);
  EXPECT_EQ(DriveRoot('z'), "/");
  EXPECT_EQ(GetWindowsDirectory(), "C:\\WINDOWS");
  EXPECT_EQ(GetSystemDirectory(), "C:\\WINDOWS\\SYSTEM");
}

TEST(Drives, DosToHostMatchesCaseInsensitively) {
  std::string c = DriveRoot('C');
  ASSERT_FALSE(c.empty());
  // The result carries the spelling found on disk, not the one asked for.
  EXPECT_EQ(DosToHost("C:\\WINDOWS\\win.ini"), c + "/WINDOWS/WIN.INI");
  EXPECT_EQ(DosToHost("c:/windows/System"), c + "/WINDOWS/SYSTEM");
  EXPECT_EQ(DosToHost("C:\\"), c);
  // Missing components keep their spelling, also below a matched one.
  EXPECT_EQ(DosToHost("C:\\windows\\Neu\\Datei.TXT"), c + "/WINDOWS/Neu/Datei.TXT");
  EXPECT_EQ(DosToHost("C:\\WINDOWS\\..\\..\\x"), c + "/x");  // not above the drive root
  // An exact match wins over one that differs in case; otherwise the first in name order.
  std::string dir = files::FreshDir("case");
  gui::WriteFile(dir + "/Befehl.Dat", "1");
  gui::WriteFile(dir + "/befehl.dat", "2");
  gui::WriteFile(dir + "/Only.Dat", "3");
  std::string dos = HostToDos(dir);
  EXPECT_EQ(DosToHost(dos + "\\befehl.dat"), dir + "/befehl.dat");
  // Neither file matches exactly. Capital "B" sorts before small "b", so "Befehl.Dat" is taken.
  EXPECT_EQ(DosToHost(dos + "\\BEFEHL.DAT"), dir + "/Befehl.Dat");
  EXPECT_EQ(DosToHost(dos + "\\only.dat"), dir + "/Only.Dat");
  EXPECT_TRUE(FileExists(dos + "\\ONLY.DAT"));
  EXPECT_FALSE(FileExists(dos));
  EXPECT_TRUE(DirectoryExists(dos));
}

TEST(Drives, NonAsciiNamesCrossAsUtf8) {
  std::string dir = files::FreshDir("umlaut");
  // The literal is split after \x9C because the following "b" would otherwise be read as another
  // hex digit.
  gui::WriteFile(dir + "/\xC3\x9C" "bung.bat", "x");  // "Übung.bat" on the host
  std::string dos = HostToDos(dir + "/\xC3\x9C" "bung.bat");
  EXPECT_EQ(ExtractFileName(dos), ansi("Übung.bat"));
  EXPECT_EQ(DosToHost(ExtractFilePath(dos) + ansi("übung.BAT")), dir + "/\xC3\x9C" "bung.bat");
}

TEST(Drives, HostToDosTakesTheLongestRoot) {
  std::string c = DriveRoot('c');
  // The path also lies under Z:, whose root is "/"; the longer root of C: wins.
  EXPECT_EQ(HostToDos(c + "/WINDOWS/WIN.INI"), "C:\\WINDOWS\\WIN.INI");
  EXPECT_EQ(HostToDos(c), "C:\\");
  EXPECT_EQ(HostToDos("/etc/hostname-not-there"), "Z:\\etc\\hostname-not-there");
  // Through a link to a folder on drive C: the resolved path counts.
  std::string link = gui::TestDir() + "/link-to-windows";
  // A link left from an earlier run would make symlink fail.
  unlink(link.c_str());
  ASSERT_EQ(symlink((c + "/WINDOWS").c_str(), link.c_str()), 0);
  EXPECT_EQ(HostToDos(link + "/SYSTEM"), "C:\\WINDOWS\\SYSTEM");
  // "missing" does not exist, yet ".." cancels it, and the rest counts from the folder the link
  // leads to.
  EXPECT_EQ(HostToDos(link + "/missing/../new.txt"), "C:\\WINDOWS\\new.txt");
  // A new drive is a new link; a relative host path counts from the current directory.
  std::string d = files::FreshDir("drive_d");
  std::string dlink = Root() + "/dosdevices/d:";
  unlink(dlink.c_str());
  ASSERT_EQ(symlink(d.c_str(), dlink.c_str()), 0);
  EXPECT_EQ(HostToDos(d + "/A/b.txt"), "D:\\A\\b.txt");
  EXPECT_EQ(DosToHost("d:\\A\\b.txt"), d + "/A/b.txt");
  char cwd[4096];
  ASSERT_TRUE(getcwd(cwd, sizeof cwd));
  ASSERT_EQ(chdir(d.c_str()), 0);
  EXPECT_EQ(HostToDos("sub/x"), "D:\\sub\\x");
  // The current directory belongs to the whole process, so it is restored before the link is
  // removed.
  ASSERT_EQ(chdir(cwd), 0);
  unlink(dlink.c_str());
  EXPECT_EQ(DosToHost("D:\\A\\b.txt"), "");
  EXPECT_EQ(DriveRoot('d'), "");
}

TEST(Drives, RelativeNamesUseTheCurrentDirectory) {
  char cwd[4096];
  ASSERT_TRUE(getcwd(cwd, sizeof cwd));
  std::string host = cwd;
  std::string dos = GetCurrentDir();
  EXPECT_EQ(DosToHost(dos), host);
  EXPECT_EQ(DosToHost("unbenann.bat"), host + "/unbenann.bat");
  EXPECT_EQ(ExpandFileName("unbenann.bat"), dos + "\\unbenann.bat");
  EXPECT_EQ(ExpandFileName(".\\a\\..\\b.txt"), dos + "\\b.txt");
  EXPECT_EQ(ExpandFileName("c:\\x\\.\\y\\..\\z"), "C:\\x\\z");
  EXPECT_EQ(ExpandFileName("C:foo"), "C:\\foo");  // another drive: its root
  EXPECT_EQ(ExpandFileName("\\top"), dos.substr(0, 2) + "\\top");

  ASSERT_TRUE(SetCurrentDir("C:\\windows"));
  EXPECT_EQ(GetCurrentDir(), "C:\\WINDOWS");
  EXPECT_EQ(DosToHost("win.ini"), DriveRoot('C') + "/WINDOWS/WIN.INI");
  EXPECT_EQ(DosToHost("..\\Neu"), DriveRoot('C') + "/Neu");
  // C: is now the current drive, so the name counts from the current directory and no longer from
  // the root.
  EXPECT_EQ(ExpandFileName("C:foo"), "C:\\WINDOWS\\foo");
  ASSERT_TRUE(SetCurrentDir(dos));
  EXPECT_EQ(GetCurrentDir(), dos);
  EXPECT_FALSE(SetCurrentDir("C:\\no\\such\\dir"));
}

TEST(Drives, FileOperations) {
  std::string dos = HostToDos(files::FreshDir("ops"));
  EXPECT_TRUE(ForceDirectories(dos + "\\A\\B\\C"));
  EXPECT_TRUE(DirectoryExists(dos + "\\a\\b\\c"));
  // Folders that exist already, here in another spelling and with a closing backslash, count as
  // success.
  EXPECT_TRUE(ForceDirectories(dos + "\\a\\B\\"));
  gui::WriteFile(DosToHost(dos + "\\A\\x.txt"), "12345");
  long long size = 0;
  TDateTime when = 0;
  ASSERT_TRUE(GetFileInfo(dos + "\\a\\X.TXT", &size, &when));
  EXPECT_EQ(size, 5);
  EXPECT_NEAR(when, Now(), 1.0 / 24);
  // Times are in days, so this allows two seconds, the step of DOS file times; the check above
  // allows an hour.
  EXPECT_NEAR(FileDateToDateTime(FileAge(dos + "\\a\\x.txt")), when, 2.0 / 86400);
  EXPECT_EQ(FileAge(dos + "\\nothing"), -1);
  EXPECT_FALSE(GetFileInfo(dos + "\\nothing", &size, &when));

  gui::WriteFile(DosToHost(dos + "\\A\\y.txt"), "y");
  // "Y.TXT" finds the existing "y.txt", so a target that differs only in case blocks the rename
  // too.
  EXPECT_FALSE(RenameFile(dos + "\\a\\x.txt", dos + "\\a\\Y.TXT"));  // the target exists
  EXPECT_TRUE(RenameFile(dos + "\\a\\x.txt", dos + "\\a\\z.txt"));
  EXPECT_EQ(gui::ReadFile(DosToHost(dos + "\\A\\z.txt")), "12345");
  EXPECT_TRUE(DeleteFile(dos + "\\a\\Z.TXT"));
  EXPECT_FALSE(DeleteFile(dos + "\\a\\Z.TXT"));
  EXPECT_FALSE(DeleteFile(dos + "\\a\\B"));  // a folder is no file
}

TEST(Drives, DiskSpace) {
  // Drives count from 1 for A:, so 3 is C:, 4 is D: and 27 lies past Z:.
  EXPECT_EQ(DiskFree(4), -1);  // D: has no link
  EXPECT_EQ(DiskSize(4), -1);
  EXPECT_EQ(DiskFree(27), -1);
  long long free = DiskFree(3), size = DiskSize(3);
  EXPECT_GT(free, 0);
  EXPECT_LE(free, size);
  EXPECT_LE(size, 2147450880LL);
  // 0 stands for the current drive; for a directory on Z: the right side gives 26.
  EXPECT_EQ(DiskSize(0), DiskSize(GetCurrentDir()[0] - 'A' + 1));
}

TEST(Drives, ProgramFileName) {
  EXPECT_EQ(HostToDos("/proc/self/exe"), ProgramFileName());
  std::string prog = HostToDos(gui::TestDir() + "/prog") + "\\QUINVEL.EXE";
  SetProgramFileName(prog);
  EXPECT_EQ(ParamStr0(), prog);
  // Drops the name set above, so that it does not stay in force after this test.
  SetProgramFileName("");
  EXPECT_NE(ProgramFileName(), prog);
}
