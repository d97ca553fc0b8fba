// Commands of the main window that are still to be built; each moves to its own file when done.
#include "editor/main_form.h"

void TForm1::Suchen1Click(TObject* Sender) {}
void TForm1::Gehe1Click(TObject* Sender) {}
void TForm1::FindDialog1Find(TObject* Sender) {}
void TForm1::Drucken1Click(TObject* Sender) {}
void TForm1::printsetupClick(TObject* Sender) {}
void TForm1::Schrift1Click(TObject* Sender) {}
void TForm1::Farbe1Click(TObject* Sender) {}
void TForm1::Einstellungen1Click(TObject* Sender) {}
void TForm1::infoClick(TObject* Sender) {}
void TForm1::ber1Click(TObject* Sender) {}
void TForm1::Intern1Click(TObject* Sender) {}
