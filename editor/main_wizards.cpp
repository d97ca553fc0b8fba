// The openers of the ECHO, REM and CHOICE wizards: each hands the editor's selection to its wizard.
#include "editor/main_form.h"
#include "platform/win/text.h"
#include "shared/shared.h"
#include "wizards/choice.h"
#include "wizards/echorem.h"

namespace {
// Prepares the one dialog that serves both wizards. Mode, help context and texts are replaced on
// each call, so nothing of the previous wizard remains.
void OpenEchoRem(const std::string& mode, int helpContext, const std::string& caption, const std::string& label) {
  EchoRemMode = CutTo(mode, kMaxEchoRemMode);
  echoremdlg->SetHelpContext(helpContext);
  echoremdlg->BitBtn3->SetHelpContext(helpContext);
  echoremdlg->comment->SetText(Cut(Form1->memo1->SelText()));
  echoremdlg->SetCaption(caption);
  echoremdlg->Label1->SetCaption(label);
  // Everything must be set before ShowModal, which returns only once the dialog is closed.
  echoremdlg->SetActiveControl(echoremdlg->comment);
  echoremdlg->ShowModal();
}
}  // namespace

void TForm1::BitBtn1Click(TObject* Sender) {
  OpenEchoRem("Echo", 3, "Kodrane - Echo-Wizard", "&Text zur Ausgabe:");
}

void TForm1::remBtnClick(TObject* Sender) { OpenEchoRem("Rem", 10, "Kodrane - Rem-Wizard", "&Kommentar:"); }

void TForm1::BitBtn2Click(TObject* Sender) {
  // Each click overwrites Edit4 with the current selection before the window, which is not modal,
  // appears.
  Form3->Edit4->SetText(Cut(memo1->SelText()));
  Form3->Show();
}
