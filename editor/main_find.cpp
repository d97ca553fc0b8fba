// Find and go to line: both move the caret in the editor's current text.
#include "editor/main_form.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/text.h"
#include "shared/shared.h"

void TForm1::Suchen1Click(TObject* Sender) {
  FindDialog1->FindText = CutTo(memo1->SelText(), kMaxTextLength);
  FindDialog1->Execute();
}

// Every line is searched, so the first match in the last line holding the text is selected. The
// match's offset is the edit control's own start of its line: with word wrap on, a display line
// ends without a line break of its own, and a line longer than 255 characters still counts whole.
void TForm1::FindDialog1Find(TObject* Sender) {
  std::string text = CutTo(FindDialog1->FindText, kMaxTextLength);
  bool found = false;
  int count = memo1->Lines().Count();
  for (int i = 0; i < count && !text.empty(); ++i) {
    std::size_t p = CutTo(memo1->Lines().Get(i), kMaxTextLength).find(text);
    if (p == std::string::npos) continue;
    int offset = static_cast<int>(memo1->Perform(EM_LINEINDEX, i, 0)) + static_cast<int>(p);
    memo1->SetFocus();
    memo1->SetSelStart(offset);
    memo1->SetSelLength(static_cast<int>(text.size()));
    found = true;
  }
  FindDialog1->CloseDialog();
  if (!found)
    MessageDlg(Concat({"Die Zeichenkette \"", text, "\" konnte nicht gefunden werden !"}), mtInformation, mbOK, 0);
}

void TForm1::Gehe1Click(TObject* Sender) {
  std::string line;
  if (!InputQuery("Kodrane - Gehe zu...", "Zeile:", line)) return;
  long long n = StrToInt(line);
  memo1->SetRow(static_cast<short>(static_cast<unsigned short>((n - 1) & 0xFFFF)));
}
