/*
 * Asks for one line of text and inserts it into the editor as an Echo or a Rem command.
 * EchoRemMode decides which, so it has to be set before OK is pressed; BitBtn1Click reads it at
 * that moment.
 */
#include "wizards/echorem.h"

#include "editor/main_form.h"
#include "platform/win/text.h"
#include "shared/shared.h"

Techoremdlg* echoremdlg = nullptr;

Techoremdlg::Techoremdlg(TComponent* AOwner) : TForm(AOwner) {
  SetName("echoremdlg");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetClientWidth(328);
  SetClientHeight(151);
  Font().SetName("MS Sans Serif");
  Font().SetHeight(-11);
  Font().SetStyle(fsBold);
  SetHelpContext(3);

  comment = new TEdit(this);
  comment->SetName("comment");
  comment->SetParent(this);
  comment->SetBounds(16, 40, 297, 24);

  BitBtn1 = new TBitBtn(this);
  BitBtn1->SetName("BitBtn1");
  BitBtn1->SetParent(this);
  BitBtn1->SetBounds(16, 104, 89, 33);
  BitBtn1->SetCaption("&OK");
  BitBtn1->SetDefault(true);
  BitBtn1->SetModalResult(mrOk);
  BitBtn1->SetNumGlyphs(2);
  BitBtn1->Glyph().LoadFromResourceName("BK_OK");
  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };

  BitBtn2 = new TBitBtn(this);
  BitBtn2->SetName("BitBtn2");
  BitBtn2->SetParent(this);
  BitBtn2->SetBounds(120, 104, 89, 33);
  BitBtn2->SetKind(bkCancel);
  // Set after the kind, whose standard caption it replaces.
  BitBtn2->SetCaption("&Abbruch");
  BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };

  BitBtn3 = new TBitBtn(this);
  BitBtn3->SetName("BitBtn3");
  BitBtn3->SetParent(this);
  BitBtn3->SetBounds(224, 104, 89, 33);
  BitBtn3->SetKind(bkHelp);
  // A help button needs no handler: the VCL opens the topic of its help context.
  BitBtn3->SetHelpContext(3);

  Label1 = new TLabel(this);
  Label1->SetName("Label1");
  Label1->SetParent(this);
  Label1->SetBounds(16, 16, 297, 16);
  Label1->SetFocusControl(comment);
}

// In mode "Rem" the text "Start" becomes "Rem Start" with a line end. The mode has to match
// exactly; any other value inserts nothing, and the window still closes.
void Techoremdlg::BitBtn1Click(TObject* Sender) {
  if (EchoRemMode == "Echo") InsertTextAtCaret(Concat({"Echo ", Cut(comment->Text()), "\r\n"}));
  if (EchoRemMode == "Rem") InsertTextAtCaret(Concat({"Rem ", Cut(comment->Text()), "\r\n"}));
  Close();
}

// Leaves the editor's text as it was.
void Techoremdlg::BitBtn2Click(TObject* Sender) { Close(); }
