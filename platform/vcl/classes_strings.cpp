#include "platform/vcl/classes_strings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/vcl/sysutils.h"
#include "platform/win/drives.h"
#include "platform/win/text.h"

namespace {

const std::size_t kBlock = 4096;

// The file's bytes, read in blocks; throws as the class library does.
std::string ReadDocument(const std::string& dosName) {
  std::string host = DosToHost(dosName);
  int fd = host.empty() ? -1 : open(host.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat st;
  if (fd >= 0 && (fstat(fd, &st) != 0 || S_ISDIR(st.st_mode))) {
    close(fd);
    fd = -1;
  }
  if (fd < 0) throw EFOpenError(FmtStr(SFOpenError(), dosName));
  std::string bytes;
  char buf[kBlock];
  while (true) {
    ssize_t n = read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      int err = errno;
      close(fd);
      throw EInOutError(ansi("E/A-Fehler ") + IntToStr(err));
    }
    if (n == 0) break;
    bytes.append(buf, std::size_t(n));
  }
  close(fd);
  return bytes;
}

}  // namespace

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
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
  if (&source == this) return;
  SetLines(source.GetLines());
}

void TStrings::AddStrings(const TStrings& source) {
  std::vector<std::string> lines = source.GetLines();
  BeginUpdate();
  for (const std::string& l : lines) Add(l);
  EndUpdate();
}

std::string TStrings::Names(int index) const {
  std::string line = Get(index);
  std::size_t eq = line.find('=');
  return eq == std::string::npos ? "" : line.substr(0, eq);
}

int TStrings::IndexOfName(const std::string& name) const {
  for (int i = 0, n = Count(); i < n; ++i) {
    std::string line = Get(i);
    std::size_t eq = line.find('=');
    if (eq != std::string::npos && SameText(line.substr(0, eq), name)) return i;
  }
  return -1;
}

std::string TStrings::Values(const std::string& name) const {
  int i = IndexOfName(name);
  if (i < 0) return "";
  std::string line = Get(i);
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

void TStrings::LoadFromFile(const std::string& dosName) {
  std::string bytes = ReadDocument(dosName);
  std::size_t end = bytes.find_first_of(std::string("\0\x1A", 2));
  if (end != std::string::npos) bytes.resize(end);
  std::vector<std::string> lines = SplitLines(bytes);
  for (const std::string& l : lines)
    if (l.size() > kBlock) throw EInOutError(SLineTooLong());
  SetLines(lines);
}

void TStrings::SaveToFile(const std::string& dosName) const { WriteDocument(dosName, Text()); }

void TStrings::WriteDocument(const std::string& dosName, const std::string& bytes) {
  if (!WriteFileReplacing(DosToHost(dosName), bytes)) throw EFCreateError(FmtStr(SFCreateError(), dosName));
}

// ---- TStringList

namespace {
const std::string& SDuplicateString() {
  static const std::string s = "Stringliste erlaubt keine Duplikate";
  return s;
}
const std::string& SSortedListError() {
  static const std::string s = ansi("Operation bei sortierten Stringlisten nicht möglich");
  return s;
}
}  // namespace

void TStringList::CheckIndex(int index, int limit) const {
  if (index < 0 || index > limit) throw EStringListError(SListIndexError());
}

void TStringList::Changed() {
  if (updating_ == 0 && OnChange) OnChange();
}

void TStringList::EndUpdate() {
  if (updating_ > 0 && --updating_ == 0) Changed();
}

std::string TStringList::Get(int index) const {
  CheckIndex(index, Count() - 1);
  return items_[std::size_t(index)];
}

void TStringList::Put(int index, const std::string& s) {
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
  if (Find(s, at)) {
    if (duplicates_ == dupIgnore) return at;
    if (duplicates_ == dupError) throw EStringListError(SDuplicateString());
  }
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
  auto it = std::lower_bound(items_.begin(), items_.end(), s,
                             [](const std::string& a, const std::string& b) { return CompareText(a, b) < 0; });
  index = int(it - items_.begin());
  return it != items_.end() && CompareText(*it, s) == 0;
}

void TStringList::Sort() {
  std::stable_sort(items_.begin(), items_.end(),
                   [](const std::string& a, const std::string& b) { return CompareText(a, b) < 0; });
  Changed();
}

void TStringList::SetSorted(bool v) {
  if (v && !sorted_) Sort();
  sorted_ = v;
}
