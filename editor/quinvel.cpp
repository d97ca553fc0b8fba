/*
 * Builds the program's shared objects and windows, then hands control to the message loop, whose
 * end gives exit code 0.
 */
#include "editor/quinvel.h"

#include "editor/about.h"
#include "editor/fileinfo.h"
#include "editor/main_form.h"
#include "editor/settings_dialog.h"
#include "platform/vcl/forms.h"
#include "wizards/attrib_a.h"
#include "wizards/attrib_o.h"
#include "wizards/choice.h"
#include "wizards/dirdlg.h"
#include "wizards/echorem.h"
#include "wizards/frequent.h"
#include "wizards/reference.h"

void Register_quinvel_resources();

void CreateQuinvelWindows() {
  Register_quinvel_resources();
  // The histories are allocated before any window, so code running during window creation already
  // finds them.
  OpenHistory = new TStringList;
  SaveHistory = new TStringList;
  // Must stay first, since the VCL makes the first form created this way the main form, and
  // closing that one ends Run.
  Application->CreateForm(Form1);
  Application->CreateForm(Form2);
  Application->CreateForm(Form3);
  Application->CreateForm(AboutBox);
  Application->CreateForm(Form5);
  Application->CreateForm(Form6);
  Application->CreateForm(attrib);
  Application->CreateForm(attribute);
  Application->CreateForm(echoremdlg);
  Application->CreateForm(form11);
  Application->CreateForm(DirDlg);
}

int RunQuinvel() {
  CreateQuinvelWindows();
  Application->Run();
  return 0;
}
