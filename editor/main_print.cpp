// Printing the editor's lines, the printer set-up, and the editor's font and background colour.
#include "editor/main_form.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/inifiles.h"
#include "platform/vcl/printers.h"
#include "platform/vcl/sysutils.h"

namespace {
// The lines go to the printer's text file; the job ends also when a line fails, and what was sent
// before stays sent.
void PrintLines(TStrings& lines) {
  TextFile prn;
  AssignPrn(prn);
  try {
    Rewrite(prn);
    try {
      for (int i = 0; i < lines.Count(); ++i) Writeln(prn, lines.Get(i));
    } catch (const EInOutError&) {
      try {
        CloseFile(prn);
      } catch (const EInOutError&) {
      }
      throw;
    }
    CloseFile(prn);
  } catch (const EInOutError&) {
    MessageDlg("Fehler beim Drucken", mtError, mbOK, 0);
  }
}
}  // namespace

// The text's own lines, whole: not the pieces word wrap shows, and not cut at 255 characters. The
// printer continues a line wider than the page on the next printed line.
void TForm1::Drucken1Click(TObject* Sender) {
  if (!PrintDialog1->Execute()) return;
  TStringList lines;
  lines.SetText(memo1->GetText());
  PrintLines(lines);
}

void TForm1::printsetupClick(TObject* Sender) { printersetup->Execute(); }

void TForm1::Schrift1Click(TObject* Sender) {
  FontDialog1->Font().Assign(memo1->Font());
  if (!FontDialog1->Execute()) return;
  memo1->Font().Assign(FontDialog1->Font());
  TIniFile ini(ProgramDirOfExe() + "quinvel.ini");
  ini.WriteString("Main", "FontName", memo1->Font().Name());
  ini.WriteInteger("Main", "FontSize", memo1->Font().Size());
}

void TForm1::Farbe1Click(TObject* Sender) {
  if (!ColorDialog1->Execute()) return;
  memo1->SetColor(ColorDialog1->Color);
  TIniFile ini(ProgramDirOfExe() + "quinvel.ini");
  ini.WriteString("Main", "BackGroundColor", ColorToString(ColorDialog1->Color));
}
