/*
 * Builds the whole About window in code and keeps its text running for as long as passes can
 * follow one another. Activation starts the first pass of Label5, and the end of each pass starts
 * the next through OnEnd. The controls are created parents first, since each is placed inside one
 * made before it.
 */
#include "editor/about.h"

#include "platform/win/text.h"

// Null until something assigns it; the constructor does not.
TAboutBox* AboutBox = nullptr;

TAboutBox::TAboutBox(TComponent* AOwner) : TForm(AOwner) {
  SetName("AboutBox");
  SetCaption(ansi("Kodrane - Über Kodrane"));
  SetBorderStyle(bsDialog);
  SetBorderIcons(biSystemMenu);
  SetPosition(poScreenCenter);
  SetFormStyle(fsStayOnTop);
  SetClientWidth(290);
  SetClientHeight(215);
  SetColor(clSilver);
  Font().SetName("MS Sans Serif");
  Font().SetHeight(-11);
  OnActivate = [this](TObject* s) { FormActivate(s); };

  Panel1 = new TPanel(this);
  Panel1->SetName("Panel1");
  Panel1->SetParent(this);
  // 8 + 274 leaves a margin of 8 in the client width of 290.
  Panel1->SetBounds(8, 8, 274, 155);
  Panel1->SetBevelInner(bvRaised);
  Panel1->SetBevelOuter(bvLowered);
  Panel1->SetColor(clBlack);
  Panel1->SetTabOrder(0);

  ProgramIcon = new TImage(this);
  ProgramIcon->SetName("ProgramIcon");
  ProgramIcon->SetParent(Panel1);
  ProgramIcon->SetBounds(12, 12, 32, 32);
  ProgramIcon->Picture().LoadFromResourceName("ABOUTIMAGE");

  Label1 = MakeLabel("Label1", 60, 14, "Kodrane v1.10");
  Label1->Font().SetStyle(fsBold);
  Label2 = MakeLabel("Label2", 60, 34, ansi("Editor für MS-DOS Batch-Dateien"));
  Label3 = MakeLabel("Label3", 12, 64, "Copyright Morvath Tools");
  Label4 = MakeLabel("Label4", 12, 84, ansi("Alle Rechte vorbehalten."));

  Panel2 = new TPanel(this);
  Panel2->SetName("Panel2");
  Panel2->SetParent(Panel1);
  // Fits inside the panel's two bevels of one pixel each: 274 - 2 * 2 = 270 wide, ending at 110 +
  // 43 = 153, two above the bottom.
  Panel2->SetBounds(2, 110, 270, 43);
  Panel2->SetAlign(alBottom);
  Panel2->SetBevelOuter(bvNone);
  Panel2->SetColor(clBlack);

  Label5 = new TRunLabel(this);
  Label5->SetName("Label5");
  Label5->SetParent(Panel2);
  Label5->SetAlign(alClient);
  // 30 ms a step, so a pass of the default 66 steps takes about two seconds.
  Label5->SetSpeed(30);
  Label5->SetColor(clBlack);
  Label5->RFont().SetName("Arial");
  Label5->RFont().SetHeight(-11);
  Label5->RFont().SetStyle(fsBold);
  Label5->RFont().SetColor(clRed);
  Label5->SetDirection(rdBottomToTop);
  Label5->SetRText(ansi("Kodrane für Windows 3.1 - Morvath Tools"));
  Label5->OnEnd = [this](TObject* s) { Label5End(s); };

  OKButton = new TButton(this);
  OKButton->SetName("OKButton");
  OKButton->SetParent(this);
  OKButton->SetBounds(108, 175, 75, 30);
  OKButton->SetCaption("OK");
  OKButton->SetDefault(true);
  OKButton->SetTabOrder(1);
  OKButton->OnClick = [this](TObject* s) { OKButtonClick(s); };

  SetActiveControl(OKButton);
}

// Needs Panel1 to exist already. The light font and the transparent background suit its black
// surface.
TLabel* TAboutBox::MakeLabel(const char* name, int left, int top, const std::string& caption) {
  auto* label = new TLabel(this);
  label->SetName(name);
  label->SetParent(Panel1);
  label->SetBounds(left, top, 250, 16);
  label->SetCaption(caption);
  label->Font().SetColor(clSilver);
  label->SetTransparent(true);
  return label;
}

// Step 66 is the last of a pass, so the first tick ends it and Label5End begins a full one.
// Activating the window again during a pass changes nothing, as Start ignores a running label.
void TAboutBox::FormActivate(TObject* Sender) { Label5->Start(66); }

void TAboutBox::Label5End(TObject* Sender) { Label5->Start(66); }

// Only hides the window, so the same object can be shown again.
void TAboutBox::OKButtonClick(TObject* Sender) { Hide(); }
