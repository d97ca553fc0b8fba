#pragma once
// Small file helpers for the platform tests: host paths inside the test's own folder.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/win/drives.h"

namespace core {

inline std::string TestDir() {
  const char* d = std::getenv("KODRANE_TEST_DIR");
  return d ? d : "/tmp";
}

// A fresh, empty folder under the test folder (host path).
inline std::string FreshDir(const std::string& name) {
  std::string dir = TestDir() + "/" + name;
  std::string cmd = "rm -rf '" + dir + "'";
  if (std::system(cmd.c_str()) != 0) return "";
  mkdir(dir.c_str(), 0755);
  return dir;
}

inline void WriteBytes(const std::string& hostPath, const std::string& bytes) {
  std::ofstream(hostPath, std::ios::binary) << bytes;
}

inline std::string ReadBytes(const std::string& hostPath) {
  std::ifstream in(hostPath, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline bool HostExists(const std::string& hostPath) { return access(hostPath.c_str(), F_OK) == 0; }

// Folder entries that are not "." or "..", to see that no temporary file stayed behind.
int EntryCount(const std::string& dir);

// Keeps WIN.INI as it was before the test.
class WinIniGuard {
 public:
  WinIniGuard();
  ~WinIniGuard();
  std::string path;

 private:
  std::string saved_;
};

}  // namespace core
