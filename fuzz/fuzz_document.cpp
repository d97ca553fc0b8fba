// The document loader and saver: any file either loads or is refused with the class library's
// failure, and what was loaded, saved and loaded again gives the same lines.
#include <exception>
#include <string>

#include "fuzz/support.h"
#include "platform/vcl/classes_strings.h"
#include "platform/win/drives.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  WriteFileReplacing(DosToHost("C:\\IN.BAT"), std::string(reinterpret_cast<const char*>(data), size));
  TStringList first;
  try {
    first.LoadFromFile("C:\\IN.BAT");
  } catch (const std::exception&) {
    return 0;  // refused: the file is not one the editor holds
  }
  first.SaveToFile("C:\\OUT.BAT");
  TStringList second;
  second.LoadFromFile("C:\\OUT.BAT");
  if (second.Count() != first.Count()) Broken("saving and loading again changes the number of lines");
  for (int i = 0; i < first.Count(); ++i)
    if (second.Get(i) != first.Get(i)) Broken("saving and loading again changes line " + std::to_string(i));
  return 0;
}
