/*
 * Builds the welcome window in code and supplies the helpers that give the installer's windows
 * their labels, font, tick picture and cancel question. The constructor wires two buttons: OK
 * closes this window and shows Form3, while Abbruch goes through ConfirmCancel and may end the
 * message loop. Form3 must exist before OK can be pressed, which CreateSetupWindows ensures by
 * creating the forms before the loop starts.
 */
#include "setup/welcome.h"

#include "platform/vcl/dialogs.h"
#include "platform/win/text.h"
#include "setup/install.h"

namespace setup {

TForm2* Form2 = nullptr;

void ConfirmCancel() {
  // Only mrYes ends the message loop; with another result the window simply stays as it is.
  if (MessageDlg("Wollen Sie die Installation von Kodrane wirklich abbrechen?", mtConfirmation, mbYes | mbNo, 0) == mrYes)
    Application->Terminate();
}

void SetTickGlyph(TBitBtn* button) {
  // The bitmap holds two pictures side by side, so the button has to know the count to draw just
  // one of them.
  button->SetNumGlyphs(2);
  button->Glyph().LoadFromResourceName("BK_OK");
}

void SetInstallerFont(TFont& font) {
  font.SetName("Arial");
  font.SetHeight(-12);
  font.SetStyle(fsBold);
  font.SetColor(clBlack);
}

TLabel* MakeLabel(TForm* form, const char* name, int left, int top, const std::string& caption) {
  // The form becomes owner as well as parent, so it frees the label and callers must not delete
  // it.
  auto* label = new TLabel(form);
  label->SetName(name);
  label->SetParent(form);
  label->SetLeft(left);
  label->SetTop(top);
  label->SetCaption(caption);
  return label;
}

TForm2::TForm2(TComponent* AOwner) : TForm(AOwner) {
  SetName("Form2");
  SetCaption("Kodrane - Installation");
  SetBorderStyle(bsNone);
  SetBorderIcons(0);
  SetFormStyle(fsStayOnTop);
  SetPosition(poScreenCenter);
  SetClientWidth(488);
  SetClientHeight(179);
  SetColor(clSilver);
  // Label1 sets no font of its own and shows this one; Label2 and Label3 override it below.
  SetInstallerFont(Font());

  Bevel1 = new TBevel(this);
  Bevel1->SetName("Bevel1");
  Bevel1->SetParent(this);
  Bevel1->SetAlign(alClient);
  Bevel1->SetStyle(bsRaised);

  Label1 = MakeLabel(this, "Label1", 162, 16, "Herzlich Willkommen zur ");
  Label2 = MakeLabel(this, "Label2", 34, 51, "Morvath Kodrane v1.10 Installation");
  Label2->Font().SetName("Arial");
  Label2->Font().SetHeight(-19);
  Label2->Font().SetStyle(fsBold);
  Label2->Font().SetColor(clBlack);
  Label3 = MakeLabel(this, "Label3", 28, 92,
                     ansi("Dieses Programm kopiert alle von Kodrane benötigten Dateien auf Ihre Festplatte."));
  Label3->Font().SetName("Arial");
  Label3->Font().SetHeight(-11);
  Label3->Font().SetStyle(0);
  Label3->Font().SetColor(clBlack);

  BitBtn2 = new TBitBtn(this);
  BitBtn2->SetName("BitBtn2");
  BitBtn2->SetParent(this);
  BitBtn2->SetBounds(232, 128, 89, 33);
  BitBtn2->SetCaption("&OK");
  BitBtn2->SetDefault(true);
  SetTickGlyph(BitBtn2);
  BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };

  BitBtn1 = new TBitBtn(this);
  BitBtn1->SetName("BitBtn1");
  BitBtn1->SetParent(this);
  BitBtn1->SetBounds(344, 128, 89, 33);
  BitBtn1->SetKind(bkCancel);
  // Must follow SetKind, which sets the caption to "Abbruch" without an accelerator.
  BitBtn1->SetCaption("&Abbruch");
  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };

  SetActiveControl(BitBtn2);
}

void TForm2::BitBtn2Click(TObject* Sender) {
  Close();
  Form3->Show();
}

void TForm2::BitBtn1Click(TObject* Sender) { ConfirmCancel(); }

}  // namespace setup
