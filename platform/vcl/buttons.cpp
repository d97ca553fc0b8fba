/*
 * Turns clicks, accelerator characters and the Enter and Escape keys into one virtual Click, which
 * hands the button's modal result to its form. State such as the default role and the glyph lives
 * in the control and is pushed to the peer when it changes and again when a peer is initialised,
 * so it may be set before any peer exists. The button with a kind fills in caption, result and
 * roles from a table, and its Click handles closing and help before the ordinary click.
 */
#include "platform/vcl/buttons.h"

#include "platform/vcl/peers.h"
#include "platform/win/text.h"

TButton::TButton(TComponent* AOwner) : TWinControl(AOwner) {
  SetBounds(0, 0, 75, 25);
  SetTabStop(true);
  SetColor(clBtnFace);
}

std::unique_ptr<ControlPeer> TButton::CreatePeer() {
  auto peer = CreateButtonPeer(this);
  // A typed pointer beside the owning one that is returned; it is valid only until DestroyPeer.
  buttonPeer_ = peer.get();
  return std::unique_ptr<ControlPeer>(std::move(peer));
}

void TButton::InitPeer() {
  TWinControl::InitPeer();
  buttonPeer_->SetDefault(default_);
}

void TButton::DestroyPeer() {
  // Cleared first, so that a setter called while the peer goes finds no peer instead of a dead
  // one.
  buttonPeer_ = nullptr;
  TWinControl::DestroyPeer();
}

void TButton::SetDefault(bool v) {
  default_ = v;
  if (buttonPeer_) buttonPeer_->SetDefault(v);
}

void TButton::Click() {
  if (TForm* form = ParentForm()) form->SetModalResult(modalResult_);
  TWinControl::Click();
}

bool TButton::AnswersEnter() const {
  TControl* focused = Screen ? Screen->ActiveControl() : nullptr;
  if (focused == this) return true;
  // With the focus on another button this one stays silent, as Enter belongs to that one; with no
  // focused control at all the default button answers.
  return default_ && !dynamic_cast<TButton*>(focused);
}

void TButton::WndProc(TMessage& message) {
  if (message.Msg == CM_DIALOGCHAR && IsAccel(char(message.WParam), Caption()) && CanFocus()) {
    Application->Guarded([this] { Click(); });
    message.Result = 1;
    return;
  }
  // With Shift, Ctrl or Alt held, Enter and Escape are left to the base class.
  if (message.Msg == CM_DIALOGKEY && (message.LParam & (ssShift | ssCtrl | ssAlt)) == 0) {
    bool pressed = (message.WParam == VK_RETURN && AnswersEnter()) || (message.WParam == VK_ESCAPE && cancel_);
    if (pressed && CanFocus()) {
      Application->Guarded([this] { Click(); });
      message.Result = 1;
      return;
    }
  }
  TWinControl::WndProc(message);
}

namespace {
struct KindFacts {
  const char* caption;  // UTF-8
  const char* glyph;
  TModalResult result;
};

KindFacts FactsOf(TBitBtnKind kind) {
  switch (kind) {
    case bkOK: return {"&OK", "BK_OK", mrOk};
    case bkCancel: return {"Abbruch", "BK_CANCEL", mrCancel};
    case bkHelp: return {"&Hilfe", "BK_HELP", mrNone};
    case bkYes: return {"&Ja", "BK_YES", mrYes};
    case bkNo: return {"&Nein", "BK_NO", mrNo};
    case bkClose: return {"&Schließen", "BK_CLOSE", mrNone};
    case bkIgnore: return {"&Ignorieren", "BK_IGNORE", mrIgnore};
    default: return {"", "", mrNone};
  }
}
}  // namespace

TBitBtn::TBitBtn(TComponent* AOwner) : TButton(AOwner) {
  // A program may draw on or load into Glyph() directly; this carries such changes to the peer.
  glyph_.OnChange = [this](TObject*) { GlyphChanged(); };
}

void TBitBtn::InitPeer() {
  TButton::InitPeer();
  GlyphChanged();
}

void TBitBtn::SetKind(TBitBtnKind v) {
  kind_ = v;
  // Only the kind is noted; caption, result, roles and glyph stay as they are.
  if (v == bkCustom) return;
  KindFacts facts = FactsOf(v);
  SetCaption(ansi(facts.caption));
  SetModalResult(facts.result);
  // Both roles are set anew, so a button turned from bkOK to bkCancel stops being the default.
  SetDefault(v == bkOK || v == bkYes);
  SetCancel(v == bkCancel || v == bkNo);
  // A program without the pictures still gets working buttons, only without glyphs.
  numGlyphs_ = 2;
  try {
    glyph_.LoadFromResourceName(facts.glyph);
  } catch (const EInvalidGraphic&) {
    glyph_.SetSize(0, 0);
  }
  GlyphChanged();
}

void TBitBtn::SetNumGlyphs(int v) {
  numGlyphs_ = v < 1 ? 1 : v;
  GlyphChanged();
}

void TBitBtn::GlyphChanged() {
  // An empty glyph goes as nullptr, which also takes away a picture shown before.
  if (buttonPeer_) buttonPeer_->SetGlyph(glyph_.Empty() ? nullptr : &glyph_, numGlyphs_);
}

void TBitBtn::Click() {
  if (kind_ == bkClose) {
    if (TForm* form = ParentForm()) {
      form->Close();
      // Returns without the ordinary click, so the modal result is not passed on; a button without
      // a form falls through to it.
      return;
    }
  }
  if (kind_ == bkHelp) {
    // The search starts at the button itself; if no control up to the top has a context, the click
    // runs as an ordinary one.
    for (TControl* c = this; c; c = c->Parent())
      if (c->HelpContext() != 0) {
        Application->HelpContext(c->HelpContext());
        return;
      }
  }
  TButton::Click();
}
