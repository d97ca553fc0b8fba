#include "tests/support/environment.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/vcl/forms.h"
#include "platform/win/clock.h"

std::string PrepareTestEnvironment(const char* prefix, int argc, char** argv) {
  std::string tmpl = std::string("/tmp/") + prefix + "-XXXXXX";
  std::string dir = mkdtemp(tmpl.data());
  for (const char* sub : {"root", "data", "config", "cache", "home", "cwd", "prog"})
    mkdir((dir + "/" + sub).c_str(), 0755);
  setenv("KODRANE_TEST_DIR", dir.c_str(), 1);
  setenv("KODRANE_ROOT", (dir + "/root").c_str(), 1);
  setenv("XDG_DATA_HOME", (dir + "/data").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (dir + "/config").c_str(), 1);
  setenv("XDG_CACHE_HOME", (dir + "/cache").c_str(), 1);
  setenv("HOME", (dir + "/home").c_str(), 1);
  if (!getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  if (chdir((dir + "/cwd").c_str()) != 0) exit(2);
  InitPlatform(argc, argv);
  UseVirtualTime(true);
  return dir;
}
