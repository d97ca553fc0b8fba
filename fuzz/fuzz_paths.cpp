// DOS and host paths: a DOS path on C: goes to the host and back to the same DOS path (names
// compare without regard to case), and any text, DOS or host, converts without harm.
#include <fuzzer/FuzzedDataProvider.h>

#include <string>

#include "fuzz/support.h"
#include "platform/win/drives.h"
#include "platform/win/text.h"

namespace {

bool IsPlainComponent(const std::string& c) {
  if (c.empty() || c == "." || c == ".." || c.back() == ' ' || c.back() == '.') return false;
  for (char ch : c) {
    unsigned char u = static_cast<unsigned char>(ch);
    if (u < 32 || ch == '\\' || ch == '/' || ch == ':' || ch == '"' || ch == '*' || ch == '?' || ch == '<' ||
        ch == '>' || ch == '|')
      return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  std::string raw = in.ConsumeRandomLengthString(200);
  DosToHost(raw);
  HostToDos(raw);
  std::string dos = "C:";
  while (in.remaining_bytes() > 0) {
    std::string c = in.ConsumeRandomLengthString(20);
    if (!IsPlainComponent(c)) return 0;
    dos += "\\" + c;
  }
  if (dos == "C:") return 0;
  std::string host = DosToHost(dos);
  if (host.empty()) Broken("a DOS path on C: has no host path");
  if (!SameText(HostToDos(host), dos)) Broken("DOS -> host -> DOS gives " + HostToDos(host) + " for " + dos);
  return 0;
}
