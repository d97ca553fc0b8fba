#include "wizards/frequent.h"

#include "platform/win/text.h"

TForm6* Form6 = nullptr;

TForm6::TForm6(TComponent* AOwner) : TForm(AOwner) {
  SetName("Form6");
  SetCaption(ansi("Kodrane - Wichtige Befehle "));
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetClientWidth(581);
  SetClientHeight(336);
}
