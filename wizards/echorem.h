#pragma once
// The ECHO/REM dialog: one text field; OK inserts "Echo " or "Rem " and the text at the caret.
#include "platform/vcl/buttons.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"

class Techoremdlg : public TForm {
 public:
  explicit Techoremdlg(TComponent* AOwner);

  TEdit* comment;
  TBitBtn *BitBtn1, *BitBtn2, *BitBtn3;
  TLabel* Label1;

  void BitBtn1Click(TObject* Sender);
  void BitBtn2Click(TObject* Sender);
};

extern Techoremdlg* echoremdlg;
