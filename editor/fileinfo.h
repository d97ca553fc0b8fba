#pragma once
// The file information dialog: the current document's directory entry, drive C:'s space, the
// system's resources, memory and versions, and a running label with the maker and the product.
#include "editor/controls/extfile.h"
#include "editor/controls/runlabel.h"
#include "platform/vcl/buttons.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"

class Tform11 : public TForm {
 public:
  explicit Tform11(TComponent* AOwner);

  TGroupBox* GroupBox1;
  TExtFileListBox* Dateiliste;
  TBevel* Bevel1;
  TLabel *Label1, *Label2, *Label3, *Label4, *Label5;
  TRunLabel* RunLabel1;
  TButton* OKBtn;

  void FormActivate(TObject* Sender);
  void RunLabel1End(TObject* Sender);
  void OKBtnClick(TObject* Sender);

 private:
  TLabel* MakeLabel(const char* name, int top, const char* caption);
};

extern Tform11* form11;
