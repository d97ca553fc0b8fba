/*
 * Lays out a small stay-on-top dialog in which a drive box steers a directory list. Nothing is
 * returned to a caller: the OK handler writes the chosen directory and the drive's free space
 * straight into the install window, so Form3 must exist by then. Cancelling closes the dialog and
 * leaves that window as it was.
 */
#include "setup/dirdlg.h"

#include <cctype>

#include "platform/win/text.h"
#include "setup/install.h"
#include "setup/welcome.h"
#include "shared/shared.h"

namespace setup {

TDirDlg* DirDlg = nullptr;

TDirDlg::TDirDlg(TComponent* AOwner) : TForm(AOwner) {
  SetName("DirDlg");
  SetCaption(ansi("Verzeichnis wählen"));
  SetBorderStyle(bsDialog);
  SetFormStyle(fsStayOnTop);
  SetPosition(poScreenCenter);
  SetClientWidth(208);
  SetClientHeight(207);
  SetColor(clSilver);
  Font().SetName("Arial");
  Font().SetHeight(-12);
  Font().SetStyle(fsBold);

  Bevel1 = new TBevel(this);
  Bevel1->SetName("Bevel1");
  Bevel1->SetParent(this);
  Bevel1->SetBounds(20, 8, 177, 161);

  DirectoryListBox1 = new TDirectoryListBox(this);
  DirectoryListBox1->SetName("DirectoryListBox1");
  DirectoryListBox1->SetParent(this);
  DirectoryListBox1->SetBounds(36, 24, 145, 97);
  DirectoryListBox1->SetTabOrder(0);

  Drive = new TDriveComboBox(this);
  Drive->SetName("Drive");
  Drive->SetParent(this);
  Drive->SetBounds(36, 136, 145, 21);
  // Ties the two controls together, so that choosing a drive switches the directory list to it.
  Drive->SetDirList(DirectoryListBox1);
  Drive->SetTabOrder(1);

  OKBtn = new TBitBtn(this);
  OKBtn->SetName("OKBtn");
  OKBtn->SetParent(this);
  OKBtn->SetBounds(20, 180, 77, 27);
  OKBtn->SetCaption("&OK");
  OKBtn->SetDefault(true);
  SetTickGlyph(OKBtn);
  OKBtn->SetTabOrder(2);
  OKBtn->OnClick = [this](TObject* s) { OKBtnClick(s); };

  CancelBtn = new TBitBtn(this);
  CancelBtn->SetName("CancelBtn");
  CancelBtn->SetParent(this);
  CancelBtn->SetBounds(120, 180, 77, 27);
  CancelBtn->SetKind(bkCancel);
  CancelBtn->SetCaption("&Abbruch");
  CancelBtn->SetTabOrder(3);
  CancelBtn->OnClick = [this](TObject* s) { CancelBtnClick(s); };

  SetActiveControl(OKBtn);
}

// The list and the drive box are read after Close, so closing must leave the form and its controls
// alive.
void TDirDlg::OKBtnClick(TObject* Sender) {
  Close();
  Form3->dest->SetText(AddBackslash(DirectoryListBox1->Directory()));
  // The cast keeps a negative char away from toupper, whose argument must fit an unsigned char.
  char letter = char(std::toupper(static_cast<unsigned char>(Drive->Drive())));
  // FreeSpaceLine counts drives from 1, so 'C' gives 'C' - 'A' + 1 = 3.
  Form3->Label3->SetCaption(FreeSpaceLine(letter, letter - 'A' + 1));
}

void TDirDlg::CancelBtnClick(TObject* Sender) { Close(); }

}  // namespace setup
