#pragma once
// The file list box: the names in Directory that match Mask, directories in square brackets.
#include <string>

#include "platform/vcl/graphics.h"
#include "platform/vcl/listbox.h"

enum TFileAttr : unsigned {
  ftReadOnly = 1, ftHidden = 2, ftSystem = 4, ftVolumeID = 8, ftDirectory = 16, ftArchive = 32, ftNormal = 64
};
using TFileType = unsigned;

class TFileListBox : public TListBox {
 public:
  explicit TFileListBox(TComponent* AOwner);
  ~TFileListBox() override;

  // A full DOS path without a trailing backslash (but "C:\" for a root); the current directory
  // when the list box is made.
  const std::string& Directory() const { return directory_; }
  void SetDirectory(const std::string& v);
  // A name with * and ? (no regard to case, "*.*" takes names without a dot too); a mask with a
  // directory of its own is looked for there rather than in Directory.
  const std::string& Mask() const { return mask_; }
  void SetMask(const std::string& v);
  TFileType FileType() const { return fileType_; }
  void SetFileType(TFileType v);
  bool ShowGlyphs() const { return showGlyphs_; }
  void SetShowGlyphs(bool v);
  // The type picture of an item (a folder or a page, 16 x 13), nullptr while ShowGlyphs is off.
  const TBitmap* ItemGlyph(int index);

  // Reads the names again.
  void Update();

 protected:
  // Background, type picture when ShowGlyphs is on, then the name.
  void DrawItem(int Index, const TRect& Rect, TOwnerDrawState State) override;
  virtual void ReadFileNames();

 private:
  std::string directory_;
  std::string mask_ = "*.*";
  TFileType fileType_ = ftNormal;
  bool showGlyphs_ = false;
};

// Whether a file name matches a DOS mask, without regard to case.
bool MatchesMask(const std::string& name, const std::string& mask);
