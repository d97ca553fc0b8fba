#include "wizards/attrib_a.h"

#include "platform/win/text.h"

Tattribute* attribute = nullptr;

Tattribute::Tattribute(TComponent* AOwner) : TForm(AOwner) {
  SetName("attribute");
  SetCaption(ansi("Kodrane - Attribute für /A:"));
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetClientWidth(391);
  SetClientHeight(263);
}
