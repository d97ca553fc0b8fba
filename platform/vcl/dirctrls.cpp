#include "platform/vcl/dirctrls.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <vector>

#include "platform/vcl/sysutils.h"
#include "platform/win/drives.h"
#include "platform/win/text.h"

namespace {
const int kIndent = 8;

// "C:\A\B" as "C:\", "A", "B".
std::vector<std::string> PathParts(const std::string& dir) {
  std::vector<std::string> parts{dir.substr(0, 3)};
  std::string rest = dir.size() > 3 ? dir.substr(3) : "";
  std::size_t start = 0;
  while (start < rest.size()) {
    std::size_t end = rest.find('\\', start);
    if (end == std::string::npos) end = rest.size();
    // Empty pieces, as from a doubled backslash, are dropped.
    if (end > start) parts.push_back(rest.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

std::string Join(const std::string& dir, const std::string& name) {
  return dir.back() == '\\' ? dir + name : dir + "\\" + name;
}
}  // namespace

TDirectoryListBox::TDirectoryListBox(TComponent* AOwner) : TListBox(AOwner) {
  SetBounds(0, 0, 145, 97);
  SetStyle(lbOwnerDrawFixed);
  SetTabStop(true);
  SetDirectory(GetCurrentDir());
}

void TDirectoryListBox::SetDirectory(const std::string& dir) {
  std::string full = ExpandFileName(dir);
  if (full.size() > 3 && full.back() == '\\') full.pop_back();
  if (full.size() < 3 || !DirectoryExists(full)) return;
  full[0] = char(toupper(static_cast<unsigned char>(full[0])));
  // The names as they are spelt on the disk.
  std::string spelt = HostToDos(DosToHost(full));
  // The disk's spelling is taken over when it differs in case alone; if another name comes back,
  // the path stays as given.
  if (SameText(spelt, full)) full = spelt;
  // Compared before directory_ is overwritten. The same directory is still read again, but without
  // OnChange.
  bool changed = !SameText(full, directory_);
  directory_ = full;
  ReadDirectory();
  if (changed && OnChange) OnChange(this);
}

char TDirectoryListBox::Drive() const {
  return directory_.empty() ? 'c' : char(tolower(static_cast<unsigned char>(directory_[0])));
}

void TDirectoryListBox::SetDrive(char letter) {
  letter = char(tolower(static_cast<unsigned char>(letter)));
  // Naming the present drive again keeps the current directory instead of jumping to the root.
  if (letter == Drive()) return;
  SetDirectory(std::string(1, letter) + ":\\");
}

std::string TDirectoryListBox::GetItemPath(int index) const {
  std::vector<std::string> parts = PathParts(directory_);
  std::string path = parts[0];
  // With "C:\A\B" current and a subdirectory "X", pathItems_ is 3: index 1 gives "C:\A", index 3
  // gives "C:\A\B\X".
  if (index < pathItems_) {
    for (int i = 1; i <= index; ++i) path = Join(path, parts[std::size_t(i)]);
    return path;
  }
  return Join(directory_, const_cast<TDirectoryListBox*>(this)->Items().Get(index));
}

void TDirectoryListBox::OpenCurrent() {
  if (ItemIndex() >= 0) SetDirectory(GetItemPath(ItemIndex()));
}

void TDirectoryListBox::DblClick() {
  TListBox::DblClick();
  OpenCurrent();
}

bool TDirectoryListBox::KeyDown(WORD& key, TShiftState shift) {
  // Enter on the current directory's own item has nothing to open and goes to the list box.
  if (key == VK_RETURN && ItemIndex() >= 0 && ItemIndex() != pathItems_ - 1) {
    OpenCurrent();
    key = 0;
    return false;
  }
  return TListBox::KeyDown(key, shift);
}

void TDirectoryListBox::ReadDirectory() {
  std::vector<std::string> parts = PathParts(directory_);
  std::vector<std::string> subdirs;
  std::error_code ec;
  std::string host = DosToHost(directory_);
  for (std::filesystem::directory_iterator it(host, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    // An entry that cannot be examined is skipped; increment then sets ec afresh, so the reading
    // goes on.
    if (name.empty() || name[0] == '.' || !it->is_directory(ec)) continue;
    subdirs.push_back(Utf8ToAnsi(name));
  }
  std::sort(subdirs.begin(), subdirs.end(),
            [](const std::string& a, const std::string& b) { return CompareText(a, b) < 0; });
  std::vector<std::string> lines = parts;
  lines.insert(lines.end(), subdirs.begin(), subdirs.end());
  pathItems_ = int(parts.size());
  Items().Clear();
  for (const std::string& l : lines) Items().Add(l);
  SetItemIndex(pathItems_ - 1);
}

// Path levels stand indented under each other, the subdirectories one level below the current one.
void TDirectoryListBox::DrawItem(int Index, const TRect& Rect, TOwnerDrawState State) {
  if (OnDrawItem) {
    TListBox::DrawItem(Index, Rect, State);
    return;
  }
  // For "C:\A\B" the levels are 0, 1 and 2 and every subdirectory has 3, so its text starts at
  // Left + 2 + 24.
  int level = Index < pathItems_ ? Index : pathItems_;
  Canvas().FillRect(Rect);
  Canvas().TextOut(Rect.Left + 2 + level * kIndent, Rect.Top, Items().Get(Index));
}

TDriveComboBox::TDriveComboBox(TComponent* AOwner) : TComboBox(AOwner) {
  SetBounds(0, 0, 145, 21);
  SetStyle(csDropDownList);
  SetTabStop(true);
  // The drives must be read first, since SetDrive looks the letter up in the items.
  ReadDrives();
  std::string cur = GetCurrentDir();
  SetDrive(cur.empty() ? 'c' : cur[0]);
}

void TDriveComboBox::ReadDrives() {
  Items().Clear();
  for (const auto& drive : DriveRoots())
    Items().Add(std::string(1, char(std::tolower(static_cast<unsigned char>(drive.first)))) + ":");
}

void TDriveComboBox::SetDrive(char letter) {
  letter = char(tolower(static_cast<unsigned char>(letter)));
  int index = Items().IndexOf(std::string(1, letter) + ":");
  if (index < 0) return;
  drive_ = letter;
  SetItemIndex(index);
  if (dirList_) dirList_->SetDrive(letter);
}

void TDriveComboBox::Change() {
  if (ItemIndex() >= 0) {
    drive_ = Items().Get(ItemIndex())[0];
    if (dirList_) dirList_->SetDrive(drive_);
  }
  // The inherited Change comes last, when drive_ already holds the new letter.
  TComboBox::Change();
}
