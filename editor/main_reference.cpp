// The main window's opener of the command reference.
#include "editor/main_form.h"
#include "wizards/reference.h"

void TForm1::Befehle1Click(TObject* Sender) { Form2->Show(); }
