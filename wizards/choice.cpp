#include "wizards/choice.h"

#include "platform/win/text.h"

TForm3* Form3 = nullptr;

TForm3::TForm3(TComponent* AOwner) : TForm(AOwner) {
  SetName("Form3");
  SetCaption(ansi("Kodrane - Wizard Choice"));
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetClientWidth(511);
  SetClientHeight(222);
}
