#include "fuzz/support.h"

#include <stdio.h>
#include <stdlib.h>

#include "platform/win/drives.h"

namespace {
std::string root;
}

void PrepareFuzzWorld() {
  char dir[] = "/tmp/kodrane-fuzz-XXXXXX";
  if (!mkdtemp(dir)) Broken("no temporary folder");
  root = dir;
  setenv("KODRANE_ROOT", root.c_str(), 1);
  setenv("HOME", root.c_str(), 1);
  EnsureWindowsInstallation();
}

std::string ScratchHostPath(const std::string& name) { return root + "/drive_c/" + name; }

void Broken(const std::string& what) {
  fprintf(stderr, "\n*** %s\n", what.c_str());
  abort();
}

bool IsUtf8(const std::string& s) {
  for (std::size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return false;
    for (std::size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
    i += n;
  }
  return true;
}

// Every harness starts in a world of its own, before libFuzzer's first input.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  PrepareFuzzWorld();
  return 0;
}
