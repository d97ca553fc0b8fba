/*
 * Reads the folder through once; one that cannot be opened gives 0, just like an empty one.
 */
#include "tests/platform/file_helpers.h"

#include <dirent.h>

namespace files {

int EntryCount(const std::string& dir) {
  int n = 0;
  if (DIR* d = opendir(dir.c_str())) {
    while (dirent* e = readdir(d)) n += std::string(e->d_name) != "." && std::string(e->d_name) != "..";
    closedir(d);
  }
  return n;
}

}  // namespace files
