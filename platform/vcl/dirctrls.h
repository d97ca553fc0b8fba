#pragma once
// The directory tree list and the drive box, named by DOS paths.
#include <string>

#include "platform/vcl/listbox.h"
#include "platform/vcl/stdctrls_edit.h"

// The path of the current directory from its drive's root down, each level indented, then the
// current directory's subdirectories (sorted without regard to case). Selecting an item only
// marks it; a double click on it (or Enter) makes it the current directory.
class TDirectoryListBox : public TListBox {
 public:
  explicit TDirectoryListBox(TComponent* AOwner);

  // "C:\" for a root, else without a trailing backslash.
  const std::string& Directory() const { return directory_; }
  // A directory that does not exist is refused (the list stays as it was).
  void SetDirectory(const std::string& dir);
  // The lower-case drive letter of Directory; a new drive shows its root.
  char Drive() const;
  void SetDrive(char letter);
  // The full path of item index.
  std::string GetItemPath(int index) const;
  // Opens the selected item as the current directory.
  void OpenCurrent();

  TNotifyEvent OnChange;

  void DblClick() override;
  bool KeyDown(WORD& key, TShiftState shift) override;

 protected:
  void DrawItem(int Index, const TRect& Rect, TOwnerDrawState State) override;

 private:
  void ReadDirectory();
  std::string directory_;
  int pathItems_ = 0;  // items 0 .. pathItems_-1 are the path, the last of them the current one
};

// The drives that have a link, as "c:"; Drive is the chosen one as a lower-case letter. A linked
// directory list shows the chosen drive.
class TDriveComboBox : public TComboBox {
 public:
  explicit TDriveComboBox(TComponent* AOwner);

  char Drive() const { return drive_; }
  void SetDrive(char letter);
  TDirectoryListBox* DirList() const { return dirList_; }
  void SetDirList(TDirectoryListBox* list) { dirList_ = list; }

  void Change() override;

 private:
  void ReadDrives();
  char drive_ = 'c';
  TDirectoryListBox* dirList_ = nullptr;
};
