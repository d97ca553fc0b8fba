#include "setup/install.h"

#include "platform/vcl/sysutils.h"
#include "platform/win/drives.h"
#include "platform/win/text.h"
#include "setup/dirdlg.h"
#include "setup/welcome.h"

namespace setup {

TForm3* Form3 = nullptr;

std::string FreeSpaceLine(char letter, int drive) {
  long long bytes = DiskFree(drive);
  // A negative byte count is shown as 0, and a part of a kilobyte is dropped: 2047 bytes give 1
  // KB.
  long long kb = bytes < 0 ? 0 : bytes / 1024;
  return std::string("Auf Laufwerk ") + letter + " frei: " + IntToStr(kb) + " KB";
}

namespace {
// The caller keeps only a pointer: the form is both owner and parent of the new control.
TEdit* MakeField(TForm* form, const char* name, int top, int tabOrder) {
  auto* edit = new TEdit(form);
  edit->SetName(name);
  edit->SetParent(form);
  edit->SetBounds(16, top, 325, 22);
  // Typed paths appear in capitals, whatever the user enters.
  edit->SetCharCase(ecUpperCase);
  edit->SetTabOrder(tabOrder);
  return edit;
}

TBitBtn* MakeButton(TForm* form, const char* name, int left, int top, int width, int height, int tabOrder) {
  auto* button = new TBitBtn(form);
  button->SetName(name);
  button->SetParent(form);
  button->SetBounds(left, top, width, height);
  button->SetTabOrder(tabOrder);
  return button;
}
}  // namespace

TForm3::TForm3(TComponent* AOwner) : TForm(AOwner) {
  SetName("Form3");
  SetCaption("Kodrane - Installation");
  SetBorderStyle(bsNone);
  SetBorderIcons(0);
  // Keeps this window above the backdrop, which covers the whole screen.
  SetFormStyle(fsStayOnTop);
  SetPosition(poScreenCenter);
  SetClientWidth(420);
  SetClientHeight(379);
  SetColor(clSilver);
  SetInstallerFont(Font());

  Bevel1 = new TBevel(this);
  Bevel1->SetName("Bevel1");
  Bevel1->SetParent(this);
  Bevel1->SetAlign(alClient);
  Bevel1->SetStyle(bsRaised);

  Label1 = MakeLabel(this, "Label1", 16, 24, "&Installationsquelle:");
  source = MakeField(this, "source", 56, 0);
  // The label's access key, Alt+I, moves the focus to this field.
  Label1->SetFocusControl(source);
  Label2 = MakeLabel(this, "Label2", 16, 96, "I&nstallationsziel:");
  dest = MakeField(this, "dest", 128, 1);
  dest->SetText("C:\\QUINVEL\\");
  Label2->SetFocusControl(dest);
  BitBtn3 = MakeButton(this, "BitBtn3", 360, 128, 33, 24, 2);
  BitBtn3->SetCaption("...");
  BitBtn3->OnClick = [this](TObject* s) { BitBtn3Click(s); };

  Label3 = MakeLabel(this, "Label3", 16, 176, "Speicherplatz");
  Label4 = MakeLabel(this, "Label4", 16, 200, ansi("Benötigt: ca. 900 KB"));
  Label5 = MakeLabel(this, "Label5", 16, 224, "Hinweis: Die Datei \"ctl3dv2.dll\" wird in das");
  Label6 = MakeLabel(this, "Label6", 64, 248, "Windows\\System- Verzeichnis kopiert !");

  Gauge = new TGauge95(this);
  Gauge->SetName("Gauge");
  Gauge->SetParent(this);
  Gauge->SetLeft(15);
  Gauge->SetTop(280);
  Gauge->SetWidth(325);
  Gauge->SetHeight(20);
  Gauge->SetBevelOuter(bvLowered);
  Gauge->SetMinValue(0);
  // CopyFileSet raises the gauge by 6 before each of its 7 files, and 7 * 6 = 42 fills it. A
  // change to the file list needs a matching maximum here, since higher values are cut to it.
  Gauge->SetMaxValue(42);
  Gauge->SetCurrValue(0);
  Gauge->SetSteps(6);
  // Changing the spot count rounds the width set above once more, now to 40 spots.
  Gauge->SetSpots(40);

  BitBtn2 = MakeButton(this, "BitBtn2", 16, 320, 113, 33, 3);
  BitBtn2->SetCaption("In&stallieren");
  BitBtn2->SetDefault(true);
  SetTickGlyph(BitBtn2);
  BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };
  BitBtn1 = MakeButton(this, "BitBtn1", 229, 320, 113, 33, 4);
  BitBtn1->SetKind(bkCancel);
  BitBtn1->SetCaption("&Abbruch");
  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };

  // CreateGroup sends its Program Manager commands through this conversation, and SendCommand
  // opens the link for each one.
  DdeClient = new TDdeClientConv(this);
  DdeClient->SetName("DdeClient");
  DdeClient->SetDdeService("ProgMan");
  DdeClient->SetDdeTopic("");
  DdeClient->SetConnectMode(ddeAutomatic);
  // Supplies the Windows and system directories that the run copies into.
  Sys = new TLMDSysInfo(this);
  Sys->SetName("Sys");

  SetActiveControl(source);
  OnCreate = [this](TObject* s) { FormCreate(s); };
}

void TForm3::FormCreate(TObject* Sender) {
  Label3->SetCaption(FreeSpaceLine('C', 3));
  source->SetText(ExtractFilePath(ParamStr0()));  // the field's upper-case style shows it in capitals
}

// Show returns without a choice; the dialog's OK handler delivers it later.
void TForm3::BitBtn3Click(TObject* Sender) { DirDlg->Show(); }

void TForm3::BitBtn1Click(TObject* Sender) { ConfirmCancel(); }

}  // namespace setup
