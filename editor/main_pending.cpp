// Commands of the main window that are still to be built; each moves to its own file when done.
#include "editor/main_form.h"

void TForm1::FormShow(TObject* Sender) {}
void TForm1::SetTipsAtStart(bool on) {}
void TForm1::FormCloseQuery(TObject* Sender, bool& CanClose) {}
void TForm1::neu1(TObject* Sender) {}
void TForm1::ffnen2Click(TObject* Sender) {}
void TForm1::SaveBtnClick(TObject* Sender) {}
void TForm1::Speichernunter1Click(TObject* Sender) {}
void TForm1::Beenden1Click(TObject* Sender) { Close(); }
void TForm1::lastfileClick(TObject* Sender) {}
void TForm1::Suchen1Click(TObject* Sender) {}
void TForm1::Gehe1Click(TObject* Sender) {}
void TForm1::FindDialog1Find(TObject* Sender) {}
void TForm1::manager1Click(TObject* Sender) {}
void TForm1::Dos1Click(TObject* Sender) {}
void TForm1::Starten1Click(TObject* Sender) {}
void TForm1::com2Click(TObject* Sender) {}
void TForm1::Hilfe2Click(TObject* Sender) {}
void TForm1::Drucken1Click(TObject* Sender) {}
void TForm1::printsetupClick(TObject* Sender) {}
void TForm1::Schrift1Click(TObject* Sender) {}
void TForm1::Farbe1Click(TObject* Sender) {}
void TForm1::HelponhelpClick(TObject* Sender) {}
void TForm1::Suchen3Click(TObject* Sender) {}
void TForm1::Einstellungen1Click(TObject* Sender) {}
void TForm1::infoClick(TObject* Sender) {}
void TForm1::ber1Click(TObject* Sender) {}
void TForm1::Tips1Click(TObject* Sender) {}
void TForm1::Befehle1Click(TObject* Sender) {}
void TForm1::BitBtn1Click(TObject* Sender) {}
void TForm1::remBtnClick(TObject* Sender) {}
void TForm1::BitBtn2Click(TObject* Sender) {}
void TForm1::Intern1Click(TObject* Sender) {}
