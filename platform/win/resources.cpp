/*
 * Keeps one map from upper-cased names to data compiled into the program. It stores the pointer
 * and not a copy, so registered bytes must outlive their lookups.
 */
#include "platform/win/resources.h"

#include <map>

#include "platform/win/text.h"

namespace {
struct Blob {
  const unsigned char* data;
  std::size_t size;
};
std::map<std::string, Blob>& Table() {
  // Built on first use, so registrations made during static initialisation find it ready.
  static std::map<std::string, Blob> table;
  return table;
}
}  // namespace

void RegisterResource(const char* name, const unsigned char* data, std::size_t size) {
  Table()[AnsiUpperCase(name)] = {data, size};
}

const unsigned char* FindResourceData(const std::string& name, std::size_t* size) {
  auto it = Table().find(AnsiUpperCase(name));
  if (it == Table().end()) {
    *size = 0;
    return nullptr;
  }
  *size = it->second.size;
  return it->second.data;
}
