/*
 * Lists the files of a DOS directory that fit a mask and a set of file kinds. A change of
 * directory, mask or kinds leads to ReadFileNames, which settles the directory to search, collects
 * the entries through ReadEntries and replaces the items in one go. Directories are put in square
 * brackets, and ItemGlyph later picks the picture by that bracket. The two pictures are drawn at
 * first use and shared by the list boxes.
 */
#include "platform/vcl/filectrl.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/vcl/peers.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/drives.h"
#include "platform/win/text.h"

namespace {
// Walks name and mask together. At a star it tries the rest of the mask on every remaining tail of
// the name: for "readme.txt" and "*.t?t" the tail ".txt" fits.
bool Match(const char* n, const char* m) {
  for (; *m; ++m, ++n) {
    if (*m == '*') {
      while (m[1] == '*') ++m;
      if (!m[1]) return true;
      for (const char* rest = n; *rest; ++rest)
        if (Match(rest, m + 1)) return true;
      return Match("", m + 1);
    }
    if (!*n) return false;
    if (*m != '?' && AnsiLowerChar(*m) != AnsiLowerChar(*n)) return false;
  }
  return !*n;
}

// A folder and a page, 16 x 13, drawn once.
void DrawFolder(TBitmap& b) {
  b.SetSize(16, 13);
  TCanvas& c = b.Canvas();
  c.Brush().SetColor(clWhite);
  c.FillRect(Rect(0, 0, 16, 13));
  c.Brush().SetColor(clYellow);
  c.Pen().SetColor(clBlack);
  c.Rectangle(0, 2, 15, 12);
  c.Rectangle(1, 0, 7, 3);
}

void DrawPage(TBitmap& b) {
  b.SetSize(16, 13);
  TCanvas& c = b.Canvas();
  c.Brush().SetColor(clWhite);
  c.FillRect(Rect(0, 0, 16, 13));
  c.Pen().SetColor(clBlack);
  c.Rectangle(3, 0, 13, 13);
  for (int y = 3; y < 11; y += 2) {
    c.MoveTo(5, y);
    c.LineTo(11, y);
  }
}

const TBitmap& Glyph(bool folder) {
  // Kept for the rest of the program, so the returned reference stays valid.
  static TBitmap* pictures[2] = {nullptr, nullptr};
  TBitmap*& p = pictures[folder ? 1 : 0];
  if (!p) {
    p = new TBitmap;
    folder ? DrawFolder(*p) : DrawPage(*p);
  }
  return *p;
}

struct Entry {
  std::string name;
  bool directory;
};

// Which kinds an entry has: on Linux a name with a leading dot is hidden, a file without the
// owner's write permission read-only, and every other file carries the archive flag as a file
// just written on DOS does. System files and volume labels do not occur.
bool Wanted(const std::string& name, const struct stat& st, TFileType type) {
  // The parent entry ".." starts with a dot but does not count as hidden.
  bool hidden = name.size() > 1 && name[0] == '.' && name != "..";
  if (hidden && !(type & ftHidden)) return false;
  // Directories are settled before the write permission is looked at; a hidden one needs both
  // ftHidden and ftDirectory.
  if (S_ISDIR(st.st_mode)) return (type & ftDirectory) != 0;
  // ftNormal takes read-only files as well.
  if (!(st.st_mode & S_IWUSR)) return (type & (ftReadOnly | ftNormal)) != 0;
  return (type & (ftNormal | ftArchive | ftHidden)) != 0;
}

std::vector<Entry> ReadEntries(const std::string& dosDir, const std::string& mask, TFileType type) {
  std::vector<Entry> out;
  std::string host = DosToHost(dosDir);
  DIR* dir = host.empty() ? nullptr : opendir(host.c_str());
  if (!dir) return out;
  // "C:\" has three characters; a root gets no ".." entry.
  bool root = dosDir.size() <= 3;
  while (dirent* d = readdir(dir)) {
    std::string hostName = d->d_name;
    if (hostName == "." || (hostName == ".." && root)) continue;
    std::string name = Utf8ToAnsi(hostName);
    if (!MatchesMask(name, mask)) continue;
    struct stat st;
    // stat follows links, so a link to a directory is listed as a directory, and a link whose
    // target is gone is left out.
    if (stat((host + "/" + hostName).c_str(), &st) != 0 || !Wanted(name, st, type)) continue;
    out.push_back({name, S_ISDIR(st.st_mode)});
  }
  closedir(dir);
  return out;
}

std::string WithoutTrailingBackslash(std::string dir) {
  while (dir.size() > 3 && dir.back() == '\\') dir.pop_back();
  return dir;
}
}  // namespace

bool MatchesMask(const std::string& name, const std::string& mask) {
  // Without this shortcut, names that have no dot would fail on the dot in the mask.
  if (mask == "*.*") return true;
  // DOS: "name.*" also takes "name".
  if (mask.size() > 2 && mask.compare(mask.size() - 2, 2, ".*") == 0 && name.find('.') == std::string::npos &&
      Match(name.c_str(), mask.substr(0, mask.size() - 2).c_str()))
    return true;
  return Match(name.c_str(), mask.c_str());
}

TFileListBox::TFileListBox(TComponent* AOwner) : TListBox(AOwner) {
  SetStyle(lbOwnerDrawFixed);
  SetSorted(true);
  directory_ = WithoutTrailingBackslash(GetCurrentDir());
  // In a constructor the call reaches this class's own ReadFileNames; an override in a derived
  // class does not run for this first reading.
  ReadFileNames();
}

TFileListBox::~TFileListBox() = default;

void TFileListBox::SetDirectory(const std::string& v) {
  std::string dir = WithoutTrailingBackslash(ExpandFileName(v));
  if (dir == directory_) return;
  directory_ = dir;
  ReadFileNames();
}

void TFileListBox::SetMask(const std::string& v) {
  if (v == mask_) return;
  mask_ = v;
  ReadFileNames();
}

void TFileListBox::SetFileType(TFileType v) {
  if (v == fileType_) return;
  fileType_ = v;
  ReadFileNames();
}

void TFileListBox::SetShowGlyphs(bool v) {
  if (v == showGlyphs_) return;
  showGlyphs_ = v;
  // The items stay the same, so a repaint is enough. Without a peer there is nothing to repaint
  // yet.
  if (peer_) peer_->Invalidate();
}

// An index outside the list gives nullptr, just as switched-off pictures do.
const TBitmap* TFileListBox::ItemGlyph(int index) {
  if (!showGlyphs_ || index < 0 || index >= Items().Count()) return nullptr;
  return &Glyph(Items()[index].rfind("[", 0) == 0);
}

void TFileListBox::Update() { ReadFileNames(); }

void TFileListBox::ReadFileNames() {
  std::string dir = directory_, mask = mask_;
  std::string maskDir = ExtractFilePath(mask_);
  // The mask "C:\DOC\*.txt" searches "C:\DOC" for "*.txt"; directory_ itself is not changed.
  if (!maskDir.empty()) {
    dir = WithoutTrailingBackslash(ExpandFileName(maskDir));
    mask = ExtractFileName(mask_);
  }
  TStringList names;
  for (const Entry& e : ReadEntries(dir, mask, fileType_)) names.Add(e.directory ? "[" + e.name + "]" : e.name);
  Items().Assign(names);
}

void TFileListBox::DrawItem(int Index, const TRect& Rect, TOwnerDrawState State) {
  TCanvas& c = Canvas();
  c.FillRect(Rect);
  int x = Rect.Left + 2;
  if (const TBitmap* glyph = ItemGlyph(Index)) {
    c.Draw(Rect.Left + 2, Rect.Top + (Rect.Height() - glyph->Height()) / 2, *glyph);
    // The picture is 16 wide and starts at 2, so the text at 22 leaves a gap of 4.
    x = Rect.Left + glyph->Width() + 6;
  }
  c.TextOut(x, Rect.Top, Items()[Index]);
}
