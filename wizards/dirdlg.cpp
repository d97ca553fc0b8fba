#include "wizards/dirdlg.h"

#include "platform/win/text.h"

TDirDlg* DirDlg = nullptr;

TDirDlg::TDirDlg(TComponent* AOwner) : TForm(AOwner) {
  SetName("DirDlg");
  SetCaption(ansi("Kodrane - Oft genutzte Verzeichnisse"));
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetClientWidth(349);
  SetClientHeight(264);
}
