#pragma once
// The help file of the platform's viewer: a text file of topics (docs/help-format.md). Texts here
// are UTF-8.
#include <string>
#include <vector>

struct HelpTopic {
  std::string id;
  std::string title;
  std::vector<long> contexts;
  std::vector<std::string> keywords;
  std::vector<std::string> body;
};

struct HelpKeyword {
  std::string word;
  std::vector<int> topics;
};

class HelpFile {
 public:
  std::string title;
  std::vector<HelpTopic> topics;

  // Index of the topic, -1 when there is none; ids compare without regard to case.
  int Find(const std::string& id) const;
  int FindContext(long context) const;
  int Contents() const;
  // Every keyword once, sorted without regard to case, with the topics that list it.
  std::vector<HelpKeyword> Keywords() const;
  // The exact keyword's entry (case ignored); false when no topic lists it.
  bool FindKeyword(const std::string& word, HelpKeyword* found) const;

  void SetContents(const std::string& id) { contents_ = id; }

 private:
  std::string contents_;
};

// Reads the file's text; on a fault *error says where ("Zeile 12: ..."), in German.
bool ParseHelpFile(const std::string& text, HelpFile* file, std::string* error);
// Reads a host file; bytes that are not UTF-8 are taken as Windows-1252.
bool LoadHelpFile(const std::string& hostPath, HelpFile* file, std::string* error);
// The topic's body as HTML: paragraphs, "- " lists, indented example lines, "## " headings,
// **bold** and [text](topic) jumps (links to "topic:ID").
std::string TopicHtml(const HelpTopic& topic);
// The same as plain text, for copying.
std::string TopicPlainText(const HelpTopic& topic);
// Lower case for comparing (ASCII and the Latin-1 letters).
std::string FoldCase(const std::string& utf8);
