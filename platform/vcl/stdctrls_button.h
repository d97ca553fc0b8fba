#pragma once
// Check box, radio button and group box: the controls of Windows' button class, on native widgets.
#include <memory>

#include "platform/vcl/controls.h"

class CheckPeer;

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

// Check box and radio button share this base: a state that, whenever it changes — by the user or by
// the program — fires OnClick, as the class library does.
class TButtonControl : public TWinControl {
 public:
  explicit TButtonControl(TComponent* AOwner);
  bool Checked() const { return state_ == cbChecked; }
  virtual void SetChecked(bool v);
  // The box on the left (taRightJustify, the default) or on the right (taLeftJustify) of the text.
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment v);

  // Called by the widget set when the user clicked the box (mouse, space bar).
  virtual void UserClicked() = 0;
  // The accelerator focuses the box and clicks it.
  void WndProc(TMessage& message) override;

 protected:
  void InitPeer() override;
  void DestroyPeer() override;
  void SetStateValue(TCheckBoxState v);
  TCheckBoxState state_ = cbUnchecked;
  TAlignment alignment_ = taRightJustify;
  CheckPeer* checkPeer_ = nullptr;
};

class TCheckBox : public TButtonControl {
 public:
  explicit TCheckBox(TComponent* AOwner);
  TCheckBoxState State() const { return state_; }
  void SetState(TCheckBoxState v) { SetStateValue(v); }
  bool AllowGrayed() const { return allowGrayed_; }
  void SetAllowGrayed(bool v) { allowGrayed_ = v; }
  void UserClicked() override;
 protected:
  std::unique_ptr<ControlPeer> CreatePeer() override;
 private:
  bool allowGrayed_ = false;
};

// Checking a radio button unchecks the other radio buttons of its parent.
class TRadioButton : public TButtonControl {
 public:
  explicit TRadioButton(TComponent* AOwner);
  void SetChecked(bool v) override;
  void UserClicked() override;
 protected:
  std::unique_ptr<ControlPeer> CreatePeer() override;
};

// A frame with a caption that holds other controls.
class TGroupBox : public TWinControl {
 public:
  explicit TGroupBox(TComponent* AOwner);
 protected:
  std::unique_ptr<ControlPeer> CreatePeer() override;
};
