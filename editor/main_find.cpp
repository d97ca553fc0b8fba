// Find and go to line: both move the caret in the editor's current text.
#include <algorithm>

#include "editor/main_form.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/text.h"
#include "shared/shared.h"

void TForm1::Suchen1Click(TObject* Sender) {
  FindDialog1->FindText = Cut(memo1->SelText(), kMaxTextLength);
  FindDialog1->Execute();
}

namespace {
// The first match at or after from, else the first from the top (the search wraps once); -1 when
// the text occurs nowhere. Offsets are the edit control's: a line break counts two, a word-wrap
// break nothing, and a line is searched whole however long it is.
int FindWrapping(const std::string& all, const std::string& text, std::size_t from) {
  if (text.empty()) return -1;
  std::size_t at = all.find(text, std::min(from, all.size()));
  if (at == std::string::npos) at = all.find(text);
  return at == std::string::npos ? -1 : int(at);
}
}  // namespace

// Case-sensitive and forward from the end of the selection (the caret when nothing is selected), so
// that Find Next visits every match in turn.
void TForm1::FindDialog1Find(TObject* Sender) {
  std::string text = Cut(FindDialog1->FindText, kMaxTextLength);
  int at = FindWrapping(memo1->GetText(), text, std::size_t(memo1->SelStart() + memo1->SelLength()));
  FindDialog1->CloseDialog();
  if (at < 0) {
    MessageDlg(Concat({"Die Zeichenkette \"", text, "\" konnte nicht gefunden werden !"}), mtInformation, mbOK, 0);
    return;
  }
  memo1->SetFocus();
  memo1->SetSelStart(at);
  memo1->SetSelLength(int(text.size()));
}

void TForm1::Gehe1Click(TObject* Sender) {
  std::string line;
  if (!InputQuery("Kodrane - Gehe zu...", "Zeile:", line)) return;
  long long n = StrToInt(line);
  memo1->SetRow(static_cast<short>(static_cast<unsigned short>((n - 1) & 0xFFFF)));
}
