#pragma once
// The command reference's memo, which can move to a given line.
#include "platform/vcl/stdctrls.h"

class TMyMemo : public TMemo {
 public:
  explicit TMyMemo(TComponent* AOwner) : TMemo(AOwner) {}
  // Brings display line Line (from 0; wrapped pieces count) into view and selects its first
  // character.
  void ScrollToLine(int Line);
};
