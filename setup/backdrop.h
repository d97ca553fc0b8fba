#pragma once
// The installer's backdrop: the whole screen in a blue gradient under a running title band. It is
// the installer's main window; closing it ends the program.
//
// The installer is a program of its own, but its windows share class names with the editor's
// (TForm1, TForm3, TDirDlg) and the tests link both: its classes and globals live in namespace setup.
#include "editor/controls/runlabel.h"
#include "platform/components/lmd.h"
#include "platform/vcl/forms.h"
#include "setup/gradient.h"

namespace setup {

class TForm1 : public TForm {
 public:
  explicit TForm1(TComponent* AOwner);

  TGradientFill* GradientFill1;
  TRunLabel* RunLabel1;
  TLMDApp* LMDApp1;

  void FormCreate(TObject* Sender);
  void RunLabel1End(TObject* Sender);
};

extern TForm1* Form1;

}  // namespace setup
