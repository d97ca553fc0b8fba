/*
 * Completes a directory path: "C:" becomes "C:\", while "C:\" comes back unchanged.
 */
#include "platform/win/text.h"
#include "shared/shared.h"

std::string AddBackslash(const std::string& directory) {
  if (directory.empty()) return "\\";
  if (directory.back() == '\\') return directory;
  return Concat({directory, "\\"});
}
