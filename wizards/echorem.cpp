#include "wizards/echorem.h"

#include "platform/win/text.h"

Techoremdlg* echoremdlg = nullptr;

Techoremdlg::Techoremdlg(TComponent* AOwner) : TForm(AOwner) {
  SetName("echoremdlg");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetClientWidth(328);
  SetClientHeight(151);
}
