/*
 * Builds a fixed-size dialog with a one-row file list, five lines of text and a running label, and
 * keeps that label going. Activating the dialog enables and starts the label; whenever a run ends,
 * the end handler changes the text and starts the next run. OK hides the dialog and disables the
 * label.
 */
#include "editor/fileinfo.h"

#include "platform/win/text.h"

Tform11* form11 = nullptr;

Tform11::Tform11(TComponent* AOwner) : TForm(AOwner) {
  SetName("form11");
  SetCaption(ansi("Kodrane - Dateinformationen"));
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetClientWidth(372);
  SetClientHeight(226);
  SetColor(clSilver);
  Font().SetName("MS Sans Serif");
  Font().SetHeight(-11);
  OnActivate = [this](TObject* s) { FormActivate(s); };

  GroupBox1 = new TGroupBox(this);
  GroupBox1->SetName("GroupBox1");
  GroupBox1->SetParent(this);
  GroupBox1->SetBounds(8, 4, 356, 156);
  GroupBox1->SetTabOrder(1);

  Dateiliste = new TExtFileListBox(this);
  Dateiliste->SetName("Dateiliste");
  Dateiliste->SetParent(GroupBox1);
  Dateiliste->SetItemHeight(16);
  Dateiliste->SetBounds(8, 16, 340, 20);
  Dateiliste->SetTabStop(false);
  // Names each attribute, so that a hidden, system or read-only file is listed as well.
  Dateiliste->SetFileType(ftReadOnly | ftHidden | ftSystem | ftVolumeID | ftDirectory | ftArchive | ftNormal);

  Bevel1 = new TBevel(this);
  Bevel1->SetName("Bevel1");
  Bevel1->SetParent(GroupBox1);
  Bevel1->SetBounds(8, 42, 340, 2);
  Bevel1->SetShape(bsTopLine);

  Label1 = MakeLabel("Label1", 52, "Auf dem Laufwerk C sind noch 0 KBytes ");
  Label2 = MakeLabel("Label2", 70, "von 0 KBytes frei");
  Label3 = MakeLabel("Label3", 92, "Freie System-Ressourcen:");
  Label4 = MakeLabel("Label4", 112, "Freier Speicherplatz:");
  Label5 = MakeLabel("Label5", 132, "Dos-Version:");

  RunLabel1 = new TRunLabel(this);
  RunLabel1->SetName("RunLabel1");
  RunLabel1->SetParent(this);
  RunLabel1->SetBounds(272, 170, 89, 49);
  RunLabel1->SetSpeed(110);
  RunLabel1->SetColor(clSilver);
  RunLabel1->RFont().SetName("Arial");
  RunLabel1->RFont().SetHeight(-9);
  RunLabel1->RFont().SetColor(clRed);
  RunLabel1->SetDirection(rdTopToBottom);
  RunLabel1->SetRText("Running label");
  // Stays off until FormActivate enables and starts it.
  RunLabel1->SetEnabled(false);
  RunLabel1->OnEnd = [this](TObject* s) { RunLabel1End(s); };

  OKBtn = new TButton(this);
  OKBtn->SetName("OKBtn");
  OKBtn->SetParent(this);
  OKBtn->SetBounds(8, 178, 89, 33);
  OKBtn->SetCaption("OK");
  OKBtn->SetDefault(true);
  OKBtn->SetTabOrder(0);
  OKBtn->OnClick = [this](TObject* s) { OKBtnClick(s); };

  SetActiveControl(OKBtn);
}

// The form owns the label, so the caller does not free it. Its parent is GroupBox1, which must
// exist by now, and top counts from that box's upper edge.
TLabel* Tform11::MakeLabel(const char* name, int top, const char* caption) {
  auto* label = new TLabel(this);
  label->SetName(name);
  label->SetParent(GroupBox1);
  label->SetBounds(8, top, 340, 16);
  label->SetCaption(caption);
  return label;
}

void Tform11::FormActivate(TObject* Sender) {
  RunLabel1->SetEnabled(true);
  RunLabel1->Start(66);
}

void Tform11::RunLabel1End(TObject* Sender) {
  // The first run ends with "Running label", which is not "Morvath", so "Morvath" follows; after
  // that the two texts take turns.
  RunLabel1->SetRText(RunLabel1->RText() == "Morvath" ? "Kodrane v1.10" : "Morvath");
  RunLabel1->Start(66);
}

void Tform11::OKBtnClick(TObject* Sender) {
  // Hiding keeps the form and its controls, so the next activation can start the label again.
  Hide();
  RunLabel1->SetEnabled(false);
}
