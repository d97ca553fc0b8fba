#pragma once
// The About box: the program's picture, its version and maker, and a running line of text.
#include "editor/controls/runlabel.h"
#include "platform/vcl/buttons.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"

class TAboutBox : public TForm {
 public:
  explicit TAboutBox(TComponent* AOwner);

  TPanel* Panel1;
  TImage* ProgramIcon;
  TLabel *Label1, *Label2, *Label3, *Label4;
  TPanel* Panel2;
  TRunLabel* Label5;
  TButton* OKButton;

  void FormActivate(TObject* Sender);
  void Label5End(TObject* Sender);
  void OKButtonClick(TObject* Sender);

 private:
  TLabel* MakeLabel(const char* name, int left, int top, const std::string& caption);
};

extern TAboutBox* AboutBox;
