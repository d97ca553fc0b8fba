/*
 * Treats the text of an edit field as a whole number: reading parses the text and clamps it,
 * writing clamps and sets the text, and no number is stored beside it.
 */
#include "platform/vcl/spin.h"

#include <algorithm>
#include <limits>

#include "platform/vcl/peers.h"
#include "platform/vcl/sysutils.h"

TSpinEdit::TSpinEdit(TComponent* AOwner) : TEdit(AOwner) {
  SetBounds(0, 0, 57, 24);
  SetText("0");
}

std::unique_ptr<ControlPeer> TSpinEdit::CreatePeer() {
  auto peer = CreateSpinEditPeer(this);
  editPeer_ = peer.get();
  return std::unique_ptr<ControlPeer>(std::move(peer));
}

// std::clamp needs low <= high, so a MaxValue below MinValue counts as MinValue: with 10 and 5,
// each value becomes 10.
long TSpinEdit::CheckValue(long v) const {
  return Bounded() ? std::clamp(v, minValue_, std::max(minValue_, maxValue_)) : v;
}

long TSpinEdit::Value() const { return CheckValue(StrToIntDef(Text(), minValue_)); }

void TSpinEdit::SetValue(long v) { SetText(IntToStr(CheckValue(v))); }

void TSpinEdit::SetMinValue(long v) { minValue_ = v; }

void TSpinEdit::SetMaxValue(long v) { maxValue_ = v; }

void TSpinEdit::SetIncrement(long v) { increment_ = v; }

void TSpinEdit::Step(int steps) {
  if (ReadOnly()) return;
  SetValue(Value() + steps * increment_);
  SelectAll();
}

void TSpinEdit::DoExit() {
  const long none = std::numeric_limits<long>::min();  // no 32-bit number reads as this
  long typed = StrToIntDef(Text(), none);
  if (typed != none && CheckValue(typed) != typed) SetValue(typed);
  TEdit::DoExit();
}
