#pragma once
// The welcome window on top of the backdrop: OK leads to the install window.
#include "platform/vcl/buttons.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"

namespace setup {

class TForm2 : public TForm {
 public:
  explicit TForm2(TComponent* AOwner);

  TBevel* Bevel1;
  TLabel *Label1, *Label2, *Label3;
  TBitBtn *BitBtn2, *BitBtn1;

  void BitBtn2Click(TObject* Sender);
  void BitBtn1Click(TObject* Sender);
};

extern TForm2* Form2;

// Asks whether to give up the installation; "&Ja" ends the program.
void ConfirmCancel();
// The tick picture of the installer's OK buttons, set on button.
void SetTickGlyph(TBitBtn* button);
// The form font of the installer's windows: Arial, 12 pixels, bold, black.
void SetInstallerFont(TFont& font);
// A label of the installer's windows at (left, top), sizing itself to its caption.
TLabel* MakeLabel(TForm* form, const char* name, int left, int top, const std::string& caption);

}  // namespace setup
