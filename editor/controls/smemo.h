#pragma once
// The editor's memo: the caret's line and column, and events after scrolling.
#include "platform/vcl/stdctrls.h"

class TSMemo : public TMemo {
 public:
  explicit TSMemo(TComponent* AOwner) : TMemo(AOwner) {}
  TNotifyEvent OnVScroll;
  TNotifyEvent OnHScroll;
  short Row();
  void SetRow(short value);
  short Col();
  void WndProc(TMessage& message) override;
};
