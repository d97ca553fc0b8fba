/*
 * Registers the resources, creates the four setup windows, shows two of them and hands control to
 * the message loop.
 */
#include "setup/installer.h"

#include "platform/vcl/forms.h"
#include "setup/backdrop.h"
#include "setup/dirdlg.h"
#include "setup/install.h"
#include "setup/welcome.h"

void Register_quinvel_resources();

namespace setup {

void CreateSetupWindows() {
  // Comes before the forms, because TForm2's constructor loads its tick picture by resource name.
  Register_quinvel_resources();
  Application->CreateForm(Form1);
  Application->CreateForm(Form2);
  Application->CreateForm(Form3);
  Application->CreateForm(DirDlg);
  Form1->Show();
  Form2->Show();
}

int RunSetup() {
  CreateSetupWindows();
  Application->Run();
  return 0;
}

}  // namespace setup
