#include "wizards/attrib_o.h"

#include "platform/win/text.h"

Tattrib* attrib = nullptr;

Tattrib::Tattrib(TComponent* AOwner) : TForm(AOwner) {
  SetName("attrib");
  SetCaption(ansi("Kodrane - Attribute für /O:"));
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetClientWidth(388);
  SetClientHeight(287);
}
