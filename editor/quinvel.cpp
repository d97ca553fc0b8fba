/*
 * Start-up goes in one fixed order: the report about the Windows folder, the resources, the two
 * histories, the windows and then the message loop. RunQuinvel drives this and returns 0 once the
 * loop ends. The windows reach each other through global pointers such as Form5, so they are
 * created before the loop can deliver a click.
 */
#include "editor/quinvel.h"

#include "editor/about.h"
#include "editor/fileinfo.h"
#include "editor/main_form.h"
#include "editor/settings_dialog.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"
#include "platform/win/drives.h"
#include "platform/win/text.h"
#include "wizards/attrib_a.h"
#include "wizards/attrib_o.h"
#include "wizards/choice.h"
#include "wizards/dirdlg.h"
#include "wizards/echorem.h"
#include "wizards/frequent.h"
#include "wizards/reference.h"

void Register_quinvel_resources();

namespace {
// Without the platform's Windows folder there is no drive C: and no Windows directory; the editor
// says so once, naming the folder, and goes on with the host's files on Z:.
void ReportMissingWindowsFolder() {
  std::string folder = MissingWindowsFolder();
  if (folder.empty()) return;
  MessageDlg(ansi("Der Ordner \"") + Utf8ToAnsi(folder) +
                 ansi("\" für die Windows-Umgebung von Kodrane kann nicht angelegt werden (KODRANE_ROOT). "
                      "Kodrane arbeitet ohne Laufwerk C: und ohne Windows-Verzeichnis weiter; DOS-Box, "
                      "Dateimanager und Hilfe stehen womöglich nicht zur Verfügung."),
             mtError, mbOK, 0);
}
}  // namespace

void CreateQuinvelWindows() {
  ReportMissingWindowsFolder();
  // Before the forms, since the constructor of TForm5 loads its BK_OK glyph by resource name.
  Register_quinvel_resources();
  OpenHistory = new TStringList;
  SaveHistory = new TStringList;
  // In the VCL the first form created this way becomes the main form, so Form1 has to stay first.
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
