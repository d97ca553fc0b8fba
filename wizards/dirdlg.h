#pragma once
#include "platform/vcl/forms.h"

class TDirDlg : public TForm {
 public:
  explicit TDirDlg(TComponent* AOwner);
};

extern TDirDlg* DirDlg;
