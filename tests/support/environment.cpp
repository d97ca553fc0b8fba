/*
 * Builds the temporary world a test process runs in and puts it back between tests.
 * PrepareTestEnvironment has to run first: it creates the folders, points the variables at them,
 * starts the platform and then records the variables. RenewTestEnvironment relies on that record
 * and on KODRANE_TEST_DIR to find its way back.
 */
#include "tests/support/environment.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

extern char** environ;

#include <filesystem>
#include <map>

#include "platform/vcl/forms.h"
#include "platform/win/clock.h"
#include "platform/win/drives.h"

namespace {
// Both functions create these folders, and IsFolder uses the list to tell what is emptied from
// what is removed.
const char* const kFolders[] = {"root", "data", "config", "cache", "home", "cwd", "prog"};

// The variables as the tests start with them.
std::map<std::string, std::string>& StartingVariables() {
  static std::map<std::string, std::string> vars;
  return vars;
}

std::map<std::string, std::string> CurrentVariables() {
  std::map<std::string, std::string> vars;
  for (char** e = environ; *e; ++e) {
    std::string entry = *e;
    // Splits at the first equals sign, so A=b=c gives A the value b=c.
    std::size_t eq = entry.find('=');
    if (eq != std::string::npos) vars[entry.substr(0, eq)] = entry.substr(eq + 1);
  }
  return vars;
}

// A test that set KODRANE_ROOT, PATH or DISPLAY and failed before it put them back leaves them
// to the next test; the variables go back to how the tests started.
void RestoreVariables() {
  // Works on a copy, since unsetenv and setenv change environ itself. Added variables go first,
  // then missing or changed ones are set again.
  std::map<std::string, std::string> now = CurrentVariables();
  for (const auto& [name, value] : now)
    if (!StartingVariables().count(name)) unsetenv(name.c_str());
  for (const auto& [name, value] : StartingVariables()) {
    auto it = now.find(name);
    if (it == now.end() || it->second != value) setenv(name.c_str(), value.c_str(), 1);
  }
}

bool IsFolder(const std::string& name) {
  for (const char* f : kFolders)
    if (name == f) return true;
  return false;
}

// A folder a test took the rights from cannot be emptied; its owner may give them back.
void AllowRemoving(const std::filesystem::path& dir) {
  // The error code keeps the filesystem calls from throwing. Rights are added before the folder is
  // listed, because listing needs them. Links are not followed, so nothing outside the test folder
  // has its rights changed.
  std::error_code ignored;
  std::filesystem::permissions(dir, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
  for (const auto& entry : std::filesystem::directory_iterator(dir, ignored))
    if (entry.is_directory(ignored) && !entry.is_symlink(ignored)) AllowRemoving(entry.path());
}
}  // namespace

std::string PrepareTestEnvironment(const char* prefix, int argc, char** argv) {
  std::string tmpl = std::string("/tmp/") + prefix + "-XXXXXX";
  // mkdtemp writes the final name into the buffer it is given, so tmpl must be a writable string.
  std::string dir = mkdtemp(tmpl.data());
  for (const char* sub : kFolders) mkdir((dir + "/" + sub).c_str(), 0755);
  setenv("KODRANE_TEST_DIR", dir.c_str(), 1);
  setenv("KODRANE_ROOT", (dir + "/root").c_str(), 1);
  setenv("XDG_DATA_HOME", (dir + "/data").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (dir + "/config").c_str(), 1);
  setenv("XDG_CACHE_HOME", (dir + "/cache").c_str(), 1);
  setenv("HOME", (dir + "/home").c_str(), 1);
  // A platform chosen by the caller stays in force, for instance to watch the tests on a real
  // screen.
  if (!getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  if (chdir((dir + "/cwd").c_str()) != 0) exit(2);
  InitPlatform(argc, argv);
  UseVirtualTime(true);
  // Recorded last, so that the variables set above and those the platform's start may set count as
  // the starting state.
  StartingVariables() = CurrentVariables();
  return dir;
}

void RenewTestEnvironment() {
  // Must come before the getenv below, since a test may have changed or removed KODRANE_TEST_DIR.
  RestoreVariables();
  std::string dir = getenv("KODRANE_TEST_DIR");
  if (chdir((dir + "/cwd").c_str()) != 0) ADD_FAILURE() << "cannot return to cwd/";
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ignored)) {
    std::string name = entry.path().filename().string();
    if (IsFolder(name) && entry.is_directory(ignored) && !entry.is_symlink(ignored)) {
      EmptyDir(entry.path().string());
      continue;
    }
    if (entry.is_directory(ignored) && !entry.is_symlink(ignored)) AllowRemoving(entry.path());
    std::filesystem::remove_all(entry.path(), ignored);
  }
  // Brings back folders that a test deleted or replaced by a link or a file; for those still there
  // mkdir just fails.
  for (const char* sub : kFolders) mkdir((dir + "/" + sub).c_str(), 0755);
  ResetWindowsInstallation();
}

void EmptyDir(const std::string& hostDir) {
  std::error_code ignored;
  AllowRemoving(hostDir);
  for (const auto& entry : std::filesystem::directory_iterator(hostDir, ignored))
    std::filesystem::remove_all(entry.path(), ignored);
}
