// The main window's opener of the general settings dialog.
#include "editor/main_form.h"
#include "editor/settings_dialog.h"

void TForm1::Einstellungen1Click(TObject* Sender) { Form5->Show(); }
