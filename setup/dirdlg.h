#pragma once
// The target-directory dialog: a directory tree and a drive box; OK puts the directory into the
// install window with the chosen drive's free space.
#include "platform/vcl/buttons.h"
#include "platform/vcl/dirctrls.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"

namespace setup {

class TDirDlg : public TForm {
 public:
  explicit TDirDlg(TComponent* AOwner);

  TBevel* Bevel1;
  TDirectoryListBox* DirectoryListBox1;
  TDriveComboBox* Drive;
  TBitBtn *OKBtn, *CancelBtn;

  void OKBtnClick(TObject* Sender);
  void CancelBtnClick(TObject* Sender);
};

extern TDirDlg* DirDlg;

}  // namespace setup
