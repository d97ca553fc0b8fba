// Tips of the day at start and from the help menu, and the stored start flag.
#include "editor/controls/tips.h"
#include "editor/main_form.h"
#include "platform/vcl/inifiles.h"

void TForm1::SetTipsAtStart(bool on) { Tips->SetShowAtStart(on); }

void TForm1::FormShow(TObject* Sender) {
  ProgramDir = ProgramDirOfExe();
  TIniFile ini(ProgramDir + "quinvel.ini");
  if (Tips->ShowAtStart()) Tips->Execute();
  ini.WriteInteger("Main", "ShowTips", Tips->ShowAtStart() ? 1 : 0);
}

void TForm1::Tips1Click(TObject* Sender) {
  if (!Tips->Execute()) return;
  TIniFile ini(ProgramDir + "quinvel.ini");
  ini.WriteInteger("Main", "ShowTips", Tips->ShowAtStart() ? 1 : 0);
}
