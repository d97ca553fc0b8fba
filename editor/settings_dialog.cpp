#include "editor/settings_dialog.h"

#include "platform/win/text.h"

TForm5* Form5 = nullptr;

TForm5::TForm5(TComponent* AOwner) : TForm(AOwner) {
  SetName("Form5");
  SetCaption(ansi("Kodrane - Allgemeine Einstellungen"));
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetBounds(0, 0, 380, 300);
}
