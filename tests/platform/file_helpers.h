#pragma once
// Small file helpers for the platform tests: host paths inside the test's own folder.
#include <sys/stat.h>

#include <string>

#include "platform/win/drives.h"
#include "tests/support/environment.h"
#include "tests/support/gui.h"

namespace files {

// A fresh, empty folder under the test folder (host path).
inline std::string FreshDir(const std::string& name) {
  std::string dir = gui::TestDir() + "/" + name;
  mkdir(dir.c_str(), 0755);
  EmptyDir(dir);
  return dir;
}

// Folder entries that are not "." or "..", to see that no temporary file stayed behind.
int EntryCount(const std::string& dir);

}  // namespace files
