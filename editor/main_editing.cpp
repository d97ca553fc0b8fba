// Editing commands, the status bar and the clock.
#include "editor/main_form.h"
#include "platform/vcl/clipbrd.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/drives.h"
#include "platform/win/text.h"
#include "shared/shared.h"

namespace {
const char kFixedHint[] = "Kodrane - der Editor für Ihre Batch-Dateien";

std::string CaretText(TSMemo* memo) {
  int row = memo->Row();
  return "Ze " + IntToStr(row) + " Sp " + IntToStr(memo->ColOfRow(row));
}
}  // namespace

// Loading or clearing the text can also end up here, which is why the document commands call
// TitleRefresh afterwards: it sets SavedFlag again and empties Panel2.
void TForm1::memo1Change(TObject* Sender) {
  SavedFlag = false;
  Panel2->SetCaption(ansi(" Geändert"));
  Panel5->SetCaption(CaretText(memo1));
}

void TForm1::memo1KeyDown(TObject* Sender, WORD& Key, TShiftState Shift) { Panel5->SetCaption(CaretText(memo1)); }

void TForm1::memo1Click(TObject* Sender) { Panel5->SetCaption(CaretText(memo1)); }

void TForm1::Timer1Timer(TObject* Sender) { Panel4->SetCaption(DateTimeToStr(Now())); }

void TForm1::FormActivate(TObject* Sender) {
  Panel3->SetCaption(ansi(kFixedHint));
  // The full path finds the help file beside the program, whatever the current directory is.
  Application->SetHelpFile(AddBackslash(ExtractFilePath(ProgramFileName())) + "morva.HLP");
}

// Uses the mouse passing over the text as the moment to bring the main menu's paste, clear and
// undo items up to date and to put the standing hint back into Panel3.
void TForm1::memo1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y) {
  bool text = IsClipboardFormatAvailable(CF_TEXT);
  Einfgen1->SetEnabled(text);
  leeren1->SetEnabled(text);
  Panel3->SetCaption(ansi(kFixedHint));
  Rckgngig1->SetEnabled(SendMessage(memo1->Handle(), EM_CANUNDO, 0, 0) != 0);
}

// The popup's undo entry is an object of its own, apart from Rckgngig1, so it is set each time the
// popup opens.
void TForm1::PopupMenu1Popup(TObject* Sender) {
  back->SetEnabled(SendMessage(memo1->Handle(), EM_CANUNDO, 0, 0) != 0);
}

void TForm1::Kopieren1Click(TObject* Sender) { SendMessage(memo1->Handle(), WM_COPY, 0, 0); }

void TForm1::Ausschneiden1Click(TObject* Sender) { SendMessage(memo1->Handle(), WM_CUT, 0, 0); }

void TForm1::Einfgen1Click(TObject* Sender) { SendMessage(memo1->Handle(), WM_PASTE, 0, 0); }

void TForm1::leeren1Click(TObject* Sender) {
  // Windows empties the clipboard only while it is open, and other programs cannot open it until
  // it is closed again.
  OpenClipboard(Handle());
  EmptyClipboard();
  CloseClipboard();
}

void TForm1::Alles1Click(TObject* Sender) {
  SetActiveControl(memo1);
  SendMessage(memo1->Handle(), EM_SETSEL, 1, MAKELONG(0, 0xFFFF));
}

void TForm1::backClick(TObject* Sender) { SendMessage(memo1->Handle(), EM_UNDO, 0, 0); }

void TForm1::off1Click(TObject* Sender) { InsertTextAtCaret("@echo off\r\n"); }

void TForm1::pause1Click(TObject* Sender) { InsertTextAtCaret("pause\r\n"); }

void TForm1::cls1Click(TObject* Sender) { InsertTextAtCaret("Cls\r\n"); }

// Inserts the clock panel's text, that is the time of the last timer tick, and adds no line break,
// unlike the commands above.
void TForm1::DatumZeit1Click(TObject* Sender) { InsertTextAtCaret(Panel4->Caption()); }
