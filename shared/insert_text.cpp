/*
 * Inserts text by cutting it to kMaxTextLength, putting it on the clipboard and having memo1 paste
 * it.
 */
#include "editor/main_form.h"
#include "platform/vcl/clipbrd.h"
#include "platform/win/text.h"
#include "shared/shared.h"

void InsertTextAtCaret(const std::string& text) {
  Clipboard()->SetAsText(Cut(text, kMaxTextLength));
  SendMessage(Form1->memo1->Handle(), WM_PASTE, 0, 0);
  // SendMessage returns after the paste is handled, so emptying the clipboard cannot overtake it.
  OpenClipboard(Form1->Handle());
  EmptyClipboard();
  CloseClipboard();
}
