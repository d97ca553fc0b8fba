/*
 * Holds a list of tips and the texts of their window, and shows one randomly drawn tip at a time
 * in a modal dialog. Execute builds the window, copies texts and tips into it, waits until it
 * closes and reads the check box back. The window is reached through the global TipForm, which
 * Execute sets and a scope guard clears. Its tip list comes into being in the create handler, is
 * filled before the window appears and is freed on closing, so the order of the steps in Execute
 * matters.
 */
#include "editor/controls/tips.h"

#include <cmath>
#include <cstdint>

#include "platform/vcl/sysutils.h"
#include "platform/win/text.h"

TTipForm* TipForm = nullptr;

namespace {
// The run-time library's random generator: a linear congruence on a 32-bit seed.
std::uint32_t gRandSeed = 0;

// Seeds with the milliseconds since midnight: Time() is a fraction of a day, so noon, 0.5, gives
// 43200000. A whole day stays far below the 32-bit limit.
void Randomize() { gRandSeed = static_cast<std::uint32_t>(std::llround(Time() * 86400000.0)); }

// Takes the high half of seed times range, which lies in 0 to range - 1 without a division. With
// range 9 a new seed of 0x80000000 gives 4; a seed of 0 becomes 1 and gives 0.
int Random(int range) {
  // Unsigned arithmetic wraps at 2^32, which is the modulus the generator needs.
  gRandSeed = gRandSeed * 134775813u + 1;
  return static_cast<int>((std::uint64_t(gRandSeed) * std::uint32_t(range)) >> 32);
}

// The tips window lives for one Execute.
struct TipFormScope {
  // Runs on each way out of Execute, an exception included, and leaves no pointer to the deleted
  // window behind.
  ~TipFormScope() {
    delete TipForm;
    TipForm = nullptr;
  }
};
}  // namespace

TTips::TTips(TComponent* AOwner) : TComponent(AOwner), tips_(new TStringList) {}

TTips::~TTips() { delete tips_; }

void TTips::SetTitle(const std::string& v) { title_ = Cut(v); }
void TTips::SetHeader(const std::string& v) { header_ = Cut(v); }
void TTips::SetTipHelp(const std::string& v) { tipHelp_ = Cut(v); }

void TTips::SetTips(const TStrings& v) {
  // Tips() hands out this very list, so a caller may pass it back; it then already holds the right
  // texts and is left alone.
  if (&v != tips_) tips_->Assign(v);
}

bool TTips::Execute() {
  TipFormScope scope;
  TipForm = new TTipForm(Application);
  // Runs FormCreate, which makes the window's TipList; without it the Assign below would go
  // through a null pointer.
  TipForm->AfterConstruction();
  TipForm->SetCaption(title_);
  TipForm->TipHeader->SetCaption(header_);
  TipForm->TipHelp->SetCaption(tipHelp_);
  TipForm->ShowAtStart->SetChecked(showAtStart_);
  TipForm->TipList->Assign(*tips_);
  bool ok = TipForm->ShowModal() == mrOk;
  // Read while the window still exists: the scope guard deletes it when this function returns.
  showAtStart_ = TipForm->ShowAtStart->Checked();
  return ok;
}

TTipForm::TTipForm(TComponent* AOwner) : TForm(AOwner) {
  SetName("TipForm");
  SetCaption("TipForm");
  SetBorderStyle(bsDialog);
  SetBorderIcons(biSystemMenu);
  SetPosition(poScreenCenter);
  SetClientWidth(443);
  SetClientHeight(251);
  Font().SetName("MS Sans Serif");
  Font().SetHeight(-11);
  Font().SetColor(clBlack);

  TipHeader = new TLabel(this);
  TipHeader->SetName("TipHeader");
  TipHeader->SetParent(this);
  TipHeader->SetAutoSize(false);
  TipHeader->SetBounds(12, 8, 321, 28);
  TipHeader->Font().SetName("Times New Roman");
  TipHeader->Font().SetHeight(-24);
  TipHeader->Font().SetStyle(fsBold | fsItalic);
  TipHeader->Font().SetColor(clBlack);

  Panel1 = new TPanel(this);
  Panel1->SetName("Panel1");
  Panel1->SetParent(this);
  Panel1->SetBounds(12, 44, 321, 161);
  Panel1->SetBevelOuter(bvLowered);
  Panel1->SetColor(RGB(255, 255, 222));
  Panel1->SetTabOrder(0);

  Image1 = new TImage(this);
  Image1->SetName("Image1");
  Image1->SetParent(Panel1);
  Image1->SetBounds(16, 20, 36, 36);
  Image1->SetAutoSize(true);
  Image1->SetCenter(true);
  Image1->Picture().LoadFromResourceName("TIPSIMAGE");

  TipHelp = new TLabel(this);
  TipHelp->SetName("TipHelp");
  TipHelp->SetParent(Panel1);
  TipHelp->SetAutoSize(false);
  TipHelp->SetWordWrap(true);
  TipHelp->SetBounds(68, 28, 237, 29);
  TipHelp->Font().SetStyle(fsBold);

  TipText = new TLabel(this);
  TipText->SetName("TipText");
  TipText->SetParent(Panel1);
  TipText->SetAutoSize(false);
  TipText->SetWordWrap(true);
  TipText->SetBounds(68, 68, 237, 81);

  // Created in their tab order.
  ShowAtStart = new TCheckBox(this);
  ShowAtStart->SetName("ShowAtStart");
  ShowAtStart->SetParent(this);
  ShowAtStart->SetBounds(12, 220, 161, 17);
  ShowAtStart->SetCaption(ansi("Beim nächsten Start zeigen"));
  ShowAtStart->SetState(cbChecked);
  ShowAtStart->SetTabOrder(1);

  Ok = new TButton(this);
  Ok->SetName("Ok");
  Ok->SetParent(this);
  Ok->SetBounds(344, 44, 89, 26);
  Ok->SetCaption(ansi("Schließen"));
  Ok->SetDefault(true);
  Ok->SetModalResult(mrOk);
  Ok->SetTabOrder(2);

  Bevel1 = new TBevel(this);
  Bevel1->SetName("Bevel1");
  Bevel1->SetParent(this);
  Bevel1->SetBounds(344, 76, 89, 9);
  Bevel1->SetShape(bsBottomLine);

  Next = new TButton(this);
  Next->SetName("Next");
  Next->SetParent(this);
  Next->SetBounds(344, 100, 89, 26);
  Next->SetCaption(ansi("&Nächster"));
  Next->SetTabOrder(3);
  Next->OnClick = [this](TObject* s) { NextClick(s); };

  SetActiveControl(Ok);
  OnCreate = [this](TObject* s) { FormCreate(s); };
  OnShow = [this](TObject* s) { FormShow(s); };
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
}

// After a normal close the pointer is null and the delete does nothing; it frees the list of a
// window that was never closed.
TTipForm::~TTipForm() { delete TipList; }

void TTipForm::FormCreate(TObject* Sender) { TipList = new TStringList; }

void TTipForm::FormShow(TObject* Sender) {
  // The placeholder keeps the count at 1 or more, so the random index is valid. It also counts as
  // the single tip that disables the button in the next step.
  if (TipList->Count() == 0) TipList->Add("Keine Tips vorhanden!");
  if (TipList->Count() == 1) Next->SetEnabled(false);
  Randomize();
  ShowRandomTip();
}

void TTipForm::NextClick(TObject* Sender) { ShowRandomTip(); }

void TTipForm::FormClose(TObject* Sender, TCloseAction& Action) {
  delete TipList;
  TipList = nullptr;
}

// Each draw is independent, so the same tip can come up twice in a row.
void TTipForm::ShowRandomTip() { TipText->SetCaption(TipList->Get(Random(TipList->Count()))); }
