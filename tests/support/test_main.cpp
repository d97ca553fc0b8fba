// Every test process gets its own Windows installation, XDG folders, program directory and
// current directory in a fresh temporary folder, and the platform on the offscreen widget set.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/vcl/forms.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  char tmpl[] = "/tmp/kodrane-test-XXXXXX";
  std::string dir = mkdtemp(tmpl);
  for (const char* sub : {"root", "data", "config", "cache", "home", "cwd", "prog"})
    mkdir((dir + "/" + sub).c_str(), 0755);
  setenv("KODRANE_TEST_DIR", dir.c_str(), 1);
  setenv("KODRANE_ROOT", (dir + "/root").c_str(), 1);
  setenv("XDG_DATA_HOME", (dir + "/data").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (dir + "/config").c_str(), 1);
  setenv("XDG_CACHE_HOME", (dir + "/cache").c_str(), 1);
  setenv("HOME", (dir + "/home").c_str(), 1);
  setenv("KODRANE_SOURCE_DIR", KODRANE_SOURCE_DIR_DEFAULT, 0);
  setenv("KODRANE_MEDIUM_DIR", KODRANE_MEDIUM_DIR_DEFAULT, 0);
  if (!getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  if (chdir((dir + "/cwd").c_str()) != 0) return 2;
  InitPlatform(argc, argv);
  int result = RUN_ALL_TESTS();
  if (!getenv("KODRANE_KEEP_TEST_DIR")) {
    std::string cmd = "rm -rf '" + dir + "'";
    if (system(cmd.c_str()) != 0) return result ? result : 3;
  }
  return result;
}
