// The help file reader: any text is read or refused with a reason, and a file that is read
// finds each of its topics by id and by context and shows each one.
#include <string>

#include "fuzz/support.h"
#include "platform/winhelp/help_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  HelpFile file;
  std::string error;
  if (!ParseHelpFile(text, &file, &error)) {
    if (error.empty()) Broken("a refusal that says nothing");
    return 0;
  }
  for (std::size_t i = 0; i < file.topics.size(); ++i) {
    const HelpTopic& t = file.topics[i];
    if (file.Find(t.id) != int(i)) Broken("topic " + t.id + " is not found by its id");
    for (long c : t.contexts)
      if (file.FindContext(c) != int(i)) Broken("context " + std::to_string(c) + " is not found");
    TopicHtml(t);
    TopicPlainText(t);
  }
  HelpKeyword found;
  for (const HelpKeyword& k : file.Keywords())
    if (!file.FindKeyword(k.word, &found) || found.topics.empty()) Broken("keyword " + k.word + " is lost");
  if (file.Contents() < 0 && !file.topics.empty()) Broken("no contents topic");
  return 0;
}
