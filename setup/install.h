#pragma once
// The install window: source and target directory, free space, progress, and the installation run.
#include <string>

#include "platform/components/lmd.h"
#include "platform/vcl/buttons.h"
#include "platform/vcl/ddeman.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "setup/gauge.h"

namespace setup {

class TForm3 : public TForm {
 public:
  explicit TForm3(TComponent* AOwner);

  TBevel* Bevel1;
  TLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6;
  TEdit *source, *dest;
  TBitBtn* BitBtn3;
  TGauge95* Gauge;
  TBitBtn *BitBtn2, *BitBtn1;
  TDdeClientConv* DdeClient;
  TLMDSysInfo* Sys;

  void FormCreate(TObject* Sender);
  void BitBtn3Click(TObject* Sender);
  void BitBtn1Click(TObject* Sender);
  // The installation run.
  void BitBtn2Click(TObject* Sender);

 private:
  bool CopyFileSet();
  void CreateGroup();
  void SendCommand(const std::string& command, const std::string& failure);
  bool running_ = false;
};

extern TForm3* Form3;

// "Auf Laufwerk " letter " frei: " free kilobytes " KB"; drive 1 = A:, a drive that cannot be read
// counts as 0.
std::string FreeSpaceLine(char letter, int drive);
// Copies one file, making the target's directory with its missing parents; failures raise.
void CopyInstallFile(const std::string& sourcePath, const std::string& targetPath);

}  // namespace setup
