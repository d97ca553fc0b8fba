/*
 * Limits the requested line to those the memo has, then scrolls and selects by sending it
 * edit-control messages.
 */
#include "wizards/mymemo.h"

void TMyMemo::ScrollToLine(int Line) {
  int count = Perform(EM_GETLINECOUNT, 0, 0);
  if (Line > count - 1) Line = count - 1;
  if (Line < 0) Line = 0;
  int caretLine = Perform(EM_LINEFROMCHAR, WPARAM(-1), 0);
  Perform(EM_LINESCROLL, 0, LPARAM(Line - caretLine));
  int start = Perform(EM_LINEINDEX, WPARAM(Line), 0);
  Perform(EM_SETSEL, 0, LPARAM(MAKELONG(WORD(start), WORD(start + 1))));
}
