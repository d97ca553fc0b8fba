#pragma once
// The editor's memo: the caret's line and column, and events after scrolling.
#include "platform/vcl/stdctrls.h"

class TSMemo : public TMemo {
 public:
  explicit TSMemo(TComponent* AOwner) : TMemo(AOwner) {}

  TNotifyEvent OnVScroll;
  TNotifyEvent OnHScroll;

  // The edit control's line of the selection's start, counted from 0 in display lines. Writing
  // puts the caret, without a selection, at the start of that line (kept within the lines).
  int Row();
  void SetRow(int value);
  // The column of the selection's start within its line; ColOfRow when Row is known already.
  int Col();
  int ColOfRow(int row);

  void WndProc(TMessage& message) override;
};
