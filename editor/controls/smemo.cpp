/*
 * Derives row and column afresh from the selection start through edit control messages, storing
 * neither.
 */
#include "editor/controls/smemo.h"

int TSMemo::Row() { return Perform(EM_LINEFROMCHAR, WPARAM(SelStart()), 0); }

int TSMemo::Col() { return ColOfRow(Row()); }

// Counted from 0: a selection start of 25 in a row beginning at 20 gives 5.
int TSMemo::ColOfRow(int row) { return SelStart() - Perform(EM_LINEINDEX, WPARAM(row), 0); }

void TSMemo::SetRow(int value) {
  if (value < 0) value = 0;
  if (value > Lines().Count() - 1) value = Lines().Count() - 1;
  SetSelLength(0);
  // An empty text gives -1 here, and EM_LINEINDEX of -1 is the caret's own line: 0.
  SetSelStart(Perform(EM_LINEINDEX, WPARAM(value), 0));
}

void TSMemo::WndProc(TMessage& message) {
  // The base class goes first, so the scroll handlers run after it has processed the message.
  TMemo::WndProc(message);
  if (message.Msg == WM_VSCROLL && OnVScroll) OnVScroll(this);
  if (message.Msg == WM_HSCROLL && OnHScroll) OnHScroll(this);
}
