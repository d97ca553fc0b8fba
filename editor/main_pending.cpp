// Commands of the main window that are still to be built; each moves to its own file when done.
#include "editor/main_form.h"

void TForm1::Einstellungen1Click(TObject* Sender) {}
void TForm1::infoClick(TObject* Sender) {}
void TForm1::ber1Click(TObject* Sender) {}
void TForm1::Intern1Click(TObject* Sender) {}
