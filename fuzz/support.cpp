#include "fuzz/support.h"

#include <stdio.h>
#include <stdlib.h>

#include "platform/win/drives.h"

void PrepareFuzzWorld() {
  char dir[] = "/tmp/kodrane-fuzz-XXXXXX";
  if (!mkdtemp(dir)) Broken("no temporary folder");
  setenv("KODRANE_ROOT", dir, 1);
  setenv("HOME", dir, 1);
  EnsureWindowsInstallation();
}

void Broken(const std::string& what) {
  fprintf(stderr, "\n*** %s\n", what.c_str());
  abort();
}

// Every harness starts in a world of its own, before libFuzzer's first input.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  PrepareFuzzWorld();
  return 0;
}
