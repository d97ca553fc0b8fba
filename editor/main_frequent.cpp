// The opener of the frequent-commands wizard: it takes nothing from the editor.
#include "editor/main_form.h"
#include "wizards/frequent.h"

void TForm1::Intern1Click(TObject* Sender) { Form6->Show(); }
