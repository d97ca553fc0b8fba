/*
 * Loads and saves text files as lines and implements string lists on top of that. Loading reads
 * the whole file, finds where its text ends and splits it, so a refused file throws before a list
 * is touched. The general list methods work through Count, Get, Insert and Clear, while the
 * concrete list adds storage, sorting, duplicate rules and change notification. Bulk changes run
 * between BeginUpdate and EndUpdate, so that listeners hear of them once.
 */
#include "platform/vcl/classes_strings.h"

#include <algorithm>

#include "platform/vcl/sysutils.h"
#include "platform/win/drives.h"
#include "platform/win/text.h"

namespace {

// The longest line accepted, in bytes without its break: 4096 pass, 4097 throw.
const std::size_t kBlock = 4096;
// Far more than a batch file needs, and little enough that the editor can always hold it.
const std::size_t kLargestDocument = 64u << 20;

// The reason is written in UTF-8 here and converted to join the rest of the message.
std::string Refusal(const std::string& dosName, const char* why) {
  return FmtStr(SFOpenError(), dosName) + ". " + ansi(why);
}

// The file's bytes; throws as the class library does, with the reason for a file it refuses.
std::string ReadDocument(const std::string& dosName) {
  std::string host = DosToHost(dosName);
  std::string bytes;
  // A name that gives no host path counts as a missing file, without a read being tried.
  switch (host.empty() ? FileRead::Missing : ReadRegularFile(host, &bytes, kLargestDocument)) {
    case FileRead::Ok: return bytes;
    case FileRead::NotRegular:
      throw EFOpenError(Refusal(dosName, "Es ist keine gewöhnliche Datei, sondern ein Verzeichnis, ein Gerät oder eine Pipe"));
    case FileRead::TooLarge:
      throw EFOpenError(Refusal(dosName, "Die Datei ist zu groß für den Editor, er lädt höchstens 64 MB"));
    default: throw EFOpenError(FmtStr(SFOpenError(), dosName));
  }
}

// A NUL or Ctrl+Z ends the text; what follows may only be more of them, as padding.
std::size_t TextEnd(const std::string& dosName, const std::string& bytes) {
  // The length 2 is needed because the set begins with a NUL; without it the string would be empty
  // and find nothing.
  std::size_t end = bytes.find_first_of(std::string("\0\x1A", 2));
  if (end == std::string::npos) return bytes.size();
  // "abc", Ctrl+Z and two NULs give 3; "abc", Ctrl+Z and "x" throw, as saving the shortened text
  // would lose the rest.
  if (bytes.find_first_not_of(std::string("\0\x1A", 2), end) != std::string::npos)
    throw EFOpenError(Refusal(dosName, "Der Text endet mit einem Nullzeichen oder Strg+Z, "
                                       "doch danach folgen weitere Daten, die der Editor nicht zeigen kann"));
  return end;
}

// Hands each line of the document to take, without its line break (CR LF, lone CR or lone LF); a
// last line without one counts too. A line over kBlock bytes throws, before the caller has kept any.
template <class Take>
void ForEachDocumentLine(const std::string& dosName, Take take) {
  std::string bytes = ReadDocument(dosName);
  std::size_t end = TextEnd(dosName, bytes);
  std::size_t start = 0;
  while (start < end) {
    // Without a further break, or with one only in the padding, the line runs to the end of the
    // text.
    std::size_t br = std::min(bytes.find_first_of("\r\n", start), end);
    if (br - start > kBlock) throw EInOutError(SLineTooLong());
    take(bytes.data() + start, br - start);
    // CR LF counts as one break: in "a\r\nb" br is 1 and the next line starts at 3. After a last
    // line without a break start becomes end + 1, which ends the loop.
    start = br + (br + 1 < end && bytes[br] == '\r' && bytes[br + 1] == '\n' ? 2 : 1);
  }
}

std::vector<std::string> LoadDocumentLines(const std::string& dosName) {
  std::vector<std::string> lines;
  // The lines gather in a local vector, so an exception halfway leaves the caller with nothing
  // half loaded.
  ForEachDocumentLine(dosName, [&lines](const char* line, std::size_t size) { lines.emplace_back(line, size); });
  return lines;
}

}  // namespace

std::string LoadDocumentText(const std::string& dosName) {
  std::string text;
  // Each break becomes CR LF and the last line gets one too: "a\nb" turns into "a\r\nb\r\n".
  ForEachDocumentLine(dosName, [&text](const char* line, std::size_t size) { text.append(line, size).append("\r\n"); });
  return text;
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // A break ends a line and does not begin another: "a\r\n" gives one line, "a\n\n" gives "a" and
  // an empty one, and empty text gives none.
  while (start < text.size()) {
    std::size_t br = text.find_first_of("\r\n", start);
    if (br == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, br - start));
    start = br + (text[br] == '\r' && br + 1 < text.size() && text[br + 1] == '\n' ? 2 : 1);
  }
  return lines;
}

// ---- TStrings

int TStrings::Add(const std::string& s) {
  int at = Count();
  Insert(at, s);
  return at;
}

std::string TStrings::Text() const {
  std::string out;
  // The last line gets a break as well, which SplitLines reads back without adding a line.
  for (const std::string& l : GetLines()) out += l + "\r\n";
  return out;
}

void TStrings::SetText(const std::string& text) { SetLines(SplitLines(text)); }

int TStrings::IndexOf(const std::string& s) const {
  for (int i = 0, n = Count(); i < n; ++i)
    if (SameText(Get(i), s)) return i;
  return -1;
}

void TStrings::Assign(const TStrings& source) {
  // Assigning a list to itself would only clear and refill it and report a change.
  if (&source == this) return;
  SetLines(source.GetLines());
}

void TStrings::AddStrings(const TStrings& source) {
  // A copy taken first, so that a list can be added to itself without the loop chasing its own new
  // lines.
  std::vector<std::string> lines = source.GetLines();
  BeginUpdate();
  for (const std::string& l : lines) Add(l);
  EndUpdate();
}

std::string TStrings::Names(int index) const {
  std::string line = Get(index);
  std::size_t eq = line.find('=');
  // A line without "=" has an empty name, just as "=x" has.
  return eq == std::string::npos ? "" : line.substr(0, eq);
}

int TStrings::IndexOfName(const std::string& name) const {
  for (int i = 0, n = Count(); i < n; ++i) {
    std::string line = Get(i);
    std::size_t eq = line.find('=');
    // Lines without "=" are skipped, so an empty name finds only a line that begins with "=".
    if (eq != std::string::npos && SameText(line.substr(0, eq), name)) return i;
  }
  return -1;
}

std::string TStrings::Values(const std::string& name) const {
  int i = IndexOfName(name);
  if (i < 0) return "";
  std::string line = Get(i);
  // Only the first "=" separates: "a=b=c" has the value "b=c". An empty result can mean a missing
  // name or an empty value.
  return line.substr(line.find('=') + 1);
}

void TStrings::SetLines(const std::vector<std::string>& lines) {
  BeginUpdate();
  Clear();
  for (const std::string& l : lines) Add(l);
  EndUpdate();
}

std::vector<std::string> TStrings::GetLines() const {
  std::vector<std::string> lines;
  for (int i = 0, n = Count(); i < n; ++i) lines.push_back(Get(i));
  return lines;
}

// The file is read completely before SetLines clears anything, so a failed load keeps the old
// lines.
void TStrings::LoadFromFile(const std::string& dosName) { SetLines(LoadDocumentLines(dosName)); }

void TStrings::SaveToFile(const std::string& dosName) const { WriteDocument(dosName, Text()); }

void TStrings::WriteDocument(const std::string& dosName, const std::string& bytes) {
  // Hands over the whole text in a single write; bytes is captured by reference and must outlive
  // the call.
  WriteDocument(dosName, [&bytes](const ByteSink& sink) { sink(bytes.data(), bytes.size()); });
}

void TStrings::WriteDocument(const std::string& dosName, const std::function<void(const ByteSink&)>& write) {
  if (!WriteFileReplacing(DosToHost(dosName), write)) throw EFCreateError(FmtStr(SFCreateError(), dosName));
}

// ---- TStringList

namespace {
const std::string& SDuplicateString() {
  static const std::string s = "Stringliste erlaubt keine Duplikate";
  return s;
}
const std::string& SSortedListError() {
  // Converted because of the umlaut; the text above is plain ASCII and needs none.
  static const std::string s = ansi("Operation bei sortierten Stringlisten nicht möglich");
  return s;
}
}  // namespace

void TStringList::CheckIndex(int index, int limit) const {
  // The limit itself is allowed: Insert passes Count() so that it can append, the others Count() -
  // 1, which in an empty list is -1 and refuses every index.
  if (index < 0 || index > limit) throw EStringListError(SListIndexError());
}

void TStringList::Changed() {
  // Silent during an update; EndUpdate makes up for it with one call.
  if (updating_ == 0 && OnChange) OnChange();
}

void TStringList::EndUpdate() {
  // Only the outermost EndUpdate reports, even if nothing changed in between, and one without a
  // matching BeginUpdate does nothing.
  if (updating_ > 0 && --updating_ == 0) Changed();
}

std::string TStringList::Get(int index) const {
  CheckIndex(index, Count() - 1);
  return items_[std::size_t(index)];
}

void TStringList::Put(int index, const std::string& s) {
  // Writing to a chosen place could break the order that Find relies on.
  if (sorted_) throw EStringListError(SSortedListError());
  CheckIndex(index, Count() - 1);
  items_[std::size_t(index)] = s;
  Changed();
}

void TStringList::Insert(int index, const std::string& s) {
  if (sorted_) throw EStringListError(SSortedListError());
  CheckIndex(index, Count());
  items_.insert(items_.begin() + index, s);
  Changed();
}

void TStringList::Delete(int index) {
  CheckIndex(index, Count() - 1);
  items_.erase(items_.begin() + index);
  Changed();
}

void TStringList::Clear() {
  if (items_.empty()) return;
  items_.clear();
  Changed();
}

int TStringList::Add(const std::string& s) {
  if (!sorted_) return TStrings::Add(s);
  int at;
  // Find sets at even when it fails, to the place where s belongs: for "b" in {"a", "c"} that is
  // 1. An accepted duplicate goes before its equals.
  if (Find(s, at)) {
    if (duplicates_ == dupIgnore) return at;
    if (duplicates_ == dupError) throw EStringListError(SDuplicateString());
  }
  // Goes straight into items_, because Insert refuses a sorted list.
  items_.insert(items_.begin() + at, s);
  Changed();
  return at;
}

int TStringList::IndexOf(const std::string& s) const {
  if (!sorted_) return TStrings::IndexOf(s);
  int at;
  return Find(s, at) ? at : -1;
}

bool TStringList::Find(const std::string& s, int& index) const {
  // A binary search, valid only while the items are ordered by this same comparison; Add and
  // IndexOf therefore use it only when sorted_ is set.
  auto it = std::lower_bound(items_.begin(), items_.end(), s,
                             [](const std::string& a, const std::string& b) { return CompareText(a, b) < 0; });
  index = int(it - items_.begin());
  return it != items_.end() && CompareText(*it, s) == 0;
}

void TStringList::Sort() {
  // Stable, so strings that compare equal keep their order.
  std::stable_sort(items_.begin(), items_.end(),
                   [](const std::string& a, const std::string& b) { return CompareText(a, b) < 0; });
  Changed();
}

void TStringList::SetSorted(bool v) {
  // Existing items are put in order before the flag lets Find search them; switching it off leaves
  // the order as it is.
  if (v && !sorted_) Sort();
  sorted_ = v;
}
