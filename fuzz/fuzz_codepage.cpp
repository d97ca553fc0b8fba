// The code pages: Windows-1252 text survives the way to UTF-8 and UTF-16 and back, the OEM
// conversion changes a text once and then no more, and case changes keep the length.
#include <string>

#include "fuzz/support.h"
#include "platform/win/text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string s(reinterpret_cast<const char*>(data), size);
  std::string utf8 = AnsiToUtf8(s);
  if (!IsUtf8(utf8)) Broken("AnsiToUtf8 gives malformed UTF-8");
  if (Utf8ToAnsi(utf8) != s) Broken("1252 -> UTF-8 -> 1252 changes the text");
  if (Utf16ToAnsi(AnsiToUtf16(s)) != s) Broken("1252 -> UTF-16 -> 1252 changes the text");
  std::string any = Utf8ToAnsi(s);  // the bytes taken as UTF-8, well-formed or not
  if (any.size() > s.size()) Broken("Utf8ToAnsi makes a text longer");
  std::string oem = OemToAnsi(AnsiToOem(s));
  if (oem.size() != s.size()) Broken("the OEM conversion changes the length");
  if (OemToAnsi(AnsiToOem(oem)) != oem) Broken("the OEM conversion changes a converted text again");
  if (AnsiUpperCase(s).size() != s.size() || AnsiLowerCase(s).size() != s.size())
    Broken("a case change changes the length");
  if (!SameText(s, AnsiUpperCase(s)) || !SameText(s, AnsiLowerCase(s))) Broken("SameText minds the case");
  if (Cut(s).size() > kMaxText) Broken("Cut leaves more than 255 characters");
  return 0;
}
