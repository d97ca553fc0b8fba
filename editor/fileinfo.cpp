#include "editor/fileinfo.h"

#include "platform/win/text.h"

Tform11* form11 = nullptr;

Tform11::Tform11(TComponent* AOwner) : TForm(AOwner) {
  SetName("form11");
  SetCaption(ansi("Kodrane - Dateinformationen"));
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetBounds(0, 0, 380, 260);
}
