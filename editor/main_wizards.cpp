// The openers of the wizards and the command reference: the ECHO, REM and CHOICE wizards are
// handed the editor's selection, the frequent-commands wizard and the reference take nothing.
#include "editor/main_form.h"
#include "platform/win/text.h"
#include "shared/shared.h"
#include "wizards/choice.h"
#include "wizards/echorem.h"
#include "wizards/frequent.h"
#include "wizards/reference.h"

namespace {
void OpenEchoRem(const std::string& mode, int helpContext, const std::string& caption, const std::string& label) {
  EchoRemMode = Cut(mode, kMaxEchoRemMode);
  echoremdlg->SetHelpContext(helpContext);
  echoremdlg->BitBtn3->SetHelpContext(helpContext);
  echoremdlg->comment->SetText(Cut(Form1->memo1->SelText()));
  echoremdlg->SetCaption(caption);
  echoremdlg->Label1->SetCaption(label);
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

void TForm1::Intern1Click(TObject* Sender) { Form6->Show(); }

void TForm1::Befehle1Click(TObject* Sender) { Form2->Show(); }
