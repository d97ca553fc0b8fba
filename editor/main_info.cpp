// The main window's openers of the file information dialog and the About box.
#include <cstdint>
#include <string>

#include "editor/about.h"
#include "editor/fileinfo.h"
#include "editor/main_form.h"
#include "platform/vcl/sysutils.h"

namespace {
// Bytes to KBytes as the 16-bit program divides them: a signed 32-bit quotient, truncated.
std::string KBytes(long long bytes) { return IntToStr(static_cast<std::int32_t>(bytes) / 1024); }
}  // namespace

void TForm1::infoClick(TObject* Sender) {
  form11->Dateiliste->SetMask(DocName());
  form11->Label1->SetCaption("Auf dem Laufwerk C sind noch " + KBytes(DiskFree(3)) + " KBytes ");
  form11->Label2->SetCaption("von " + KBytes(DiskSize(3)) + " KBytes frei");
  form11->Label3->SetCaption("Freie System-Ressourcen: " + IntToStr(Sys->FreeSysRes()) + " %");
  form11->Label4->SetCaption("Freier Speicherplatz: " + IntToStr(Sys->MemFree() / 1024) + " KBytes");
  form11->Label5->SetCaption("Dos-Version: " + Sys->VersionDOS() + ", Windows-Version: " + Sys->VersionWIN());
  form11->Show();
  form11->BringToFront();
}

void TForm1::ber1Click(TObject* Sender) {
  AboutBox->Show();
  AboutBox->BringToFront();
}
