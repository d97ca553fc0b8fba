/*
 * Keeps a check state in the control and mirrors it to a native widget while one exists. A click,
 * whether it comes from the widget or from an accelerator, goes through UserClicked, which picks
 * the next state; SetStateValue then stores it, hands it to the peer and fires Click. CreatePeer
 * keeps a raw checkPeer_ beside the owning pointer it returns, so DestroyPeer has to null it.
 */
#include "platform/vcl/stdctrls_button.h"

#include <memory>
#include <utility>

#include "platform/vcl/forms.h"
#include "platform/vcl/peers.h"

TButtonControl::TButtonControl(TComponent* AOwner) : TWinControl(AOwner) {
  SetTabStop(true);
  SetParentColor(true);
}

void TButtonControl::InitPeer() {
  TWinControl::InitPeer();
  checkPeer_->SetState(state_);
  checkPeer_->SetAlignment(alignment_);
}

void TButtonControl::DestroyPeer() {
  checkPeer_ = nullptr;
  TWinControl::DestroyPeer();
}

void TButtonControl::WndProc(TMessage& message) {
  if (message.Msg == CM_DIALOGCHAR && IsAccel(char(message.WParam), Caption()) && CanFocus()) {
    SetFocus();
    Application->Guarded([this] { UserClicked(); });
    message.Result = 1;
    return;
  }
  TWinControl::WndProc(message);
}

void TButtonControl::SetChecked(bool v) { SetStateValue(v ? cbChecked : cbUnchecked); }

void TButtonControl::SetAlignment(TAlignment v) {
  alignment_ = v;
  if (checkPeer_) checkPeer_->SetAlignment(v);
}

void TButtonControl::SetStateValue(TCheckBoxState v) {
  // Setting the state it already has fires no Click. Otherwise the state is stored first, so a
  // click handler reads the new one.
  if (v == state_) return;
  state_ = v;
  if (checkPeer_) checkPeer_->SetState(v);
  Click();
}

TCheckBox::TCheckBox(TComponent* AOwner) : TButtonControl(AOwner) { SetBounds(0, 0, 97, 17); }

std::unique_ptr<ControlPeer> TCheckBox::CreatePeer() {
  auto peer = CreateCheckBoxPeer(this);
  checkPeer_ = peer.get();
  return std::unique_ptr<ControlPeer>(std::move(peer));
}

void TCheckBox::UserClicked() {
  // With AllowGrayed the cycle is unchecked, grayed, checked, unchecked; without it a gray state
  // set by the program still leads to checked.
  switch (state_) {
    case cbUnchecked: SetStateValue(allowGrayed_ ? cbGrayed : cbChecked); break;
    case cbChecked: SetStateValue(cbUnchecked); break;
    case cbGrayed: SetStateValue(cbChecked); break;
  }
}

TRadioButton::TRadioButton(TComponent* AOwner) : TButtonControl(AOwner) { SetBounds(0, 0, 113, 17); }

std::unique_ptr<ControlPeer> TRadioButton::CreatePeer() {
  auto peer = CreateRadioButtonPeer(this);
  checkPeer_ = peer.get();
  return std::unique_ptr<ControlPeer>(std::move(peer));
}

void TRadioButton::SetChecked(bool v) {
  if (v == Checked()) return;
  // A button that loses its check bypasses SetStateValue, so no Click fires for it.
  if (!v) {
    state_ = cbUnchecked;
    if (checkPeer_) checkPeer_->SetState(state_);
    return;
  }
  // The siblings go first, so they are already unchecked when this button's Click runs. The
  // recursion ends at once, as SetChecked(false) returns before this loop.
  if (TWinControl* parent = Parent())
    for (int i = 0; i < parent->ControlCount(); ++i)
      if (auto* other = dynamic_cast<TRadioButton*>(parent->Controls(i)); other && other != this)
        other->SetChecked(false);
  SetStateValue(cbChecked);
}

void TRadioButton::UserClicked() { SetChecked(true); }

TGroupBox::TGroupBox(TComponent* AOwner) : TWinControl(AOwner) {
  SetBounds(0, 0, 185, 105);
  SetParentColor(true);
}

std::unique_ptr<ControlPeer> TGroupBox::CreatePeer() { return CreateGroupBoxPeer(this); }
