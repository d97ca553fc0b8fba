/*
 * Builds a frameless black window the size of the screen, fills it with a gradient and lays a band
 * of running text along its top. The constructor only prepares the parts. The text starts when
 * OnCreate reaches FormCreate, and each OnEnd starts it again, so the band loops.
 */
#include "setup/backdrop.h"

namespace setup {

TForm1* Form1 = nullptr;

TForm1::TForm1(TComponent* AOwner) : TForm(AOwner) {
  SetName("Form1");
  SetCaption("Morvath Kodrane v1.10 - Installation");
  SetBorderStyle(bsNone);
  SetBorderIcons(0);
  // Sized to the screen too: not every window manager maximises a window without a frame.
  SetBounds(0, 0, Screen->Width(), Screen->Height());
  SetWindowState(wsMaximized);
  SetColor(clBlack);

  GradientFill1 = new TGradientFill(this);
  GradientFill1->SetName("GradientFill1");
  GradientFill1->SetParent(this);
  GradientFill1->SetAlign(alClient);
  // With the control's default colours this direction puts black at the top and blue at the
  // bottom.
  GradientFill1->SetFillDirection(fdBottomToTop);
  // 255 is the largest band count the 8-bit type holds.
  GradientFill1->SetNumberOfColors(255);

  RunLabel1 = new TRunLabel(this);
  RunLabel1->SetName("RunLabel1");
  RunLabel1->SetParent(this);
  RunLabel1->SetAlign(alTop);
  RunLabel1->SetHeight(41);
  RunLabel1->SetRText("Kodrane v1.10 Installation");
  RunLabel1->SetDirection(rdLeftToRight);
  RunLabel1->SetSpeed(110);
  RunLabel1->SetColor(393216);
  RunLabel1->RFont().SetName("Times New Roman");
  RunLabel1->RFont().SetStyle(fsBold);
  RunLabel1->RFont().SetColor(clWhite);
  RunLabel1->RFont().SetHeight(-40);
  RunLabel1->SetStepToView(33);
  RunLabel1->OnEnd = [this](TObject* s) { RunLabel1End(s); };

  LMDApp1 = new TLMDApp(this);
  LMDApp1->SetName("LMDApp1");
  LMDApp1->Title = "Kodrane v1.10";
  LMDApp1->IconResource = "MAINICON";
  LMDApp1->HintPause = 0;

  // FormCreate uses RunLabel1, so the label has to exist before this handler can run.
  OnCreate = [this](TObject* s) { FormCreate(s); };
}

void TForm1::FormCreate(TObject* Sender) { RunLabel1->Start(0); }

void TForm1::RunLabel1End(TObject* Sender) { RunLabel1->Start(0); }

}  // namespace setup
