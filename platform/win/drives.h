#pragma once
// The platform's own Windows installation: DOS drives as links under KodraneRoot()/dosdevices, and
// the translation between DOS paths (Windows-1252, '\', case-insensitive) and host paths (UTF-8).
#include <cstddef>
#include <functional>
#include <map>
#include <string>

// $KODRANE_ROOT, else ${XDG_DATA_HOME:-$HOME/.local/share}/kodrane.
std::string KodraneRoot();
// Creates what is missing: the links c: and z:, drive_c\WINDOWS\SYSTEM and a minimal WIN.INI.
void EnsureWindowsInstallation();
// For a test harness that empties KodraneRoot() between tests: makes the installation again as a
// first start does, and what the platform provides there once per installation (the Windows
// programs of shell.h) and Program Manager's active group go with the old one. The programs never
// call it.
void ResetWindowsInstallation();
// How many times the installation was reset; state kept once per installation compares it.
unsigned WindowsInstallationResets();
// The first folder of the installation that could not be made ("" when all are there). Without
// dosdevices the drives are the two it would hold: C: (when drive_c is there) and Z:, the host root.
std::string MissingWindowsFolder();

// The host folder that drive letter stands for; "" when the drive has no (working) link.
std::string DriveRoot(char letter);
// Every drive with a working link, by upper-case letter, each with the root DriveRoot gives it:
// one reading of dosdevices for a caller that wants them all.
std::map<char, std::string> DriveRoots();
// A relative DOS path resolves against the current directory; each component is matched without
// regard to case against what exists (an exact match first); components that do not exist keep
// their spelling. "" for a drive without a link.
std::string DosToHost(const std::string& dosPath);
// Whether the absolute host path is root itself or lies below it, whole components compared.
bool UnderRoot(const std::string& path, const std::string& root);
// The DOS form of a host path under the drive with the longest root that contains it; "" when no
// drive does.
std::string HostToDos(const std::string& hostPath);
// The process's current directory in DOS form.
std::string DosCurrentDirectory();

// DOS names: the directory part runs up to the last backslash or colon ("C:\DIR\"), the extension
// from the last dot after it (".BAT"); each is at the name's end when there is none.
std::size_t DosDirectoryEnd(const std::string& name);
std::size_t DosExtensionStart(const std::string& name);
// The directory part without its closing backslash, but "C:\" for a root.
std::string DosDirectory(const std::string& name);

// The running program's file in DOS form; a test may name another file (an empty name restores it).
std::string ProgramFileName();
std::string ParamStr0();
void SetProgramFileName(const std::string& dosName);

std::string GetWindowsDirectory();  // "C:\WINDOWS"
std::string GetSystemDirectory();   // "C:\WINDOWS\SYSTEM"

// Replaces hostPath with bytes as a whole: written to a temporary file beside it, synced, then
// renamed over it, keeping an existing file's permission bits. On any failure the temporary file is
// removed, the target is left as it was and the result is false. A read-only target is refused.
bool WriteFileReplacing(const std::string& hostPath, const std::string& bytes);
// Takes a file's bytes in pieces; false once writing has failed, and what follows is then dropped.
using ByteSink = std::function<bool(const char* data, std::size_t size)>;
// The same with the bytes that write hands to its sink, piece by piece, so that a large text needs
// no copy of itself.
bool WriteFileReplacing(const std::string& hostPath, const std::function<void(const ByteSink&)>& write);
// Copies the regular file fromHost to toHost the same way: a temporary file beside the target,
// synced, given its mode (0644 as the umask allows, plus the source's run bits), then renamed
// over toHost (a link there is replaced, not followed). False when the source is missing or not a
// regular file (a named pipe, a device, a folder) or anything fails; the target is then as before.
bool CopyFileReplacing(const std::string& fromHost, const std::string& toHost);
// How reading a file ended. Only regular files are read: a named pipe, a device or a directory is
// refused without waiting or reading from it.
enum class FileRead { Ok, Missing, NotRegular, TooLarge, Failed };
// Reads a whole regular host file of at most limit bytes.
FileRead ReadRegularFile(const std::string& hostPath, std::string* bytes, std::size_t limit);
// The same without a limit; false for anything but Ok.
bool ReadHostFile(const std::string& hostPath, std::string* bytes);
// Makes the platform's file writes fail as a full disk would whenever fault(bytes written so far)
// returns true; nullptr removes it.
void SetFileWriteFault(std::function<bool(std::size_t bytesSoFar)> fault);
