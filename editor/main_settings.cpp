// The main window's settings: those of quinvel.ini applied at start, and the opener of the
// general settings dialog.
#include <functional>

#include "editor/main_form.h"
#include "editor/settings_dialog.h"
#include "platform/vcl/inifiles.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/text.h"
#include "shared/shared.h"

void TForm1::FormCreate(TObject* Sender) {
  ProgramDir = ProgramDirOfExe();
  Hilfe1->SetCaption(std::string(1, '\b') + Hilfe1->Caption());
  SavedFlag = true;
  Panel4->SetCaption(DateTimeToStr(Now()));
  TIniFile ini(ProgramDir + "quinvel.ini");
  ApplyFlag(ini.ReadInteger("Layout", "ToolBar", 1), [this](bool on) { Panel1->SetVisible(on); });
  ApplyFlag(ini.ReadInteger("Layout", "StatusBar", 1), [this](bool on) { Status->SetVisible(on); });
  ApplyFlag(ini.ReadInteger("Layout", "WordWrap", 1), [this](bool on) {
    memo1->SetWordWrap(on);
    memo1->SetScrollBars(on ? ssVertical : ssBoth);
  });
  std::string last = ini.ReadString("Main", "LastFileName", "");
  if (!last.empty()) lastfile->SetVisible(true);
  lastfile->SetCaption(Concat({"&1 ", last}));
  // Whole: a name too long for the document name is refused when it is saved, never cut.
  DefaultFileName = ini.ReadString("Main", "StandardFileName", "unbenann.bat", std::string::npos);
  SetCaption(Concat({"Kodrane v1.10 [", DefaultFileName, "]"}));
  Starten1->SetCaption(Concat({"&Starten von ", DefaultFileName}));
  com2->SetCaption(Concat({"&Erstelle aus ", DefaultFileName, " Com-Datei"}));
  SetDocName(DefaultFileName);
  memo1->Font().SetName(ini.ReadString("Main", "FontName", "Times New Roman"));
  memo1->Font().SetSize(static_cast<short>(ini.ReadInteger("Main", "FontSize", 10) & 0xFFFF));
  memo1->SetColor(StringToColor(ini.ReadString("Main", "BackGroundColor", "clSilver")));
  ApplyFlag(ini.ReadInteger("Main", "ShowTips", 1), [this](bool on) { SetTipsAtStart(on); });
}

void TForm1::Einstellungen1Click(TObject* Sender) { Form5->Show(); }
