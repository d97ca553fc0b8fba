#pragma once
// The spin edit: a number field with up and down arrows.
#include "platform/vcl/stdctrls_edit.h"

// Value is the field's text as a whole number, MinValue when the text is none, and kept within
// MinValue..MaxValue; with MinValue = MaxValue (both 0 by default) the value is unbounded.
class TSpinEdit : public TEdit {
 public:
  explicit TSpinEdit(TComponent* AOwner);
  long Value() const;
  void SetValue(long v);
  long MinValue() const { return minValue_; }
  void SetMinValue(long v);
  long MaxValue() const { return maxValue_; }
  void SetMaxValue(long v);
  long Increment() const { return increment_; }
  void SetIncrement(long v);

  // Called by the widget set for the arrows and the Up and Down keys.
  void Step(int steps);
  // Leaving the field corrects a number out of range.
  void DoExit() override;

 protected:
  std::unique_ptr<ControlPeer> CreatePeer() override;

 private:
  bool Bounded() const { return minValue_ != maxValue_; }
  long CheckValue(long v) const;
  long minValue_ = 0, maxValue_ = 0, increment_ = 1;
};
