// The installation run: the file set copied with the gauge moving, then the Program Manager group.
#include "platform/vcl/dialogs.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/drives.h"
#include "platform/win/progman.h"
#include "platform/win/text.h"
#include "setup/backdrop.h"
#include "setup/install.h"
#include "shared/shared.h"

namespace setup {

namespace {
struct InstallFile {
  const char* source;
  bool toSystem;
  const char* target;
};

const InstallFile kFileSet[] = {
    {"QUINVEL.EXE", false, "QUINVEL.EXE"}, {"QUINVEL.INI", false, "QUINVEL.INI"},
    {"befehl.Dat", false, "Befehl.Dat"},   {"Com.Com", false, "Com.Com"},
    {"morva.hlp", false, "morva.hlp"},     {"ctl3dv2.Dll", true, "ctl3dv2.dll"},
    {"demo.bat", false, "demo.bat"},
};

// "[CreateGroup(%s)]" and "[AddItem(%s,%s)]" with their arguments quoted as Program Manager
// reads them, then CR LF.
std::string Command(const std::string& name, std::initializer_list<std::string> args) {
  std::string text = "[" + name + "(";
  bool first = true;
  for (const std::string& a : args) {
    text += (first ? "" : ",") + ProgManQuote(a);
    first = false;
  }
  return Cut(text + ")]\r\n");
}
}  // namespace

// Windows replaced the target in place, so a failed copy left a cut file; here the new file takes
// the old one's place only when it is whole, and only a regular file is copied.
void CopyInstallFile(const std::string& sourcePath, const std::string& targetPath) {
  std::string dir = ExtractFilePath(targetPath);
  if (!DirectoryExists(dir)) ForceDirectories(dir);
  if (!CopyFileReplacing(DosToHost(sourcePath), DosToHost(targetPath)))
    throw EFCreateError(FmtStr(SFCreateError(), targetPath));
}

// While the run lets the message loop work, a second press of the button does nothing, and a
// confirmed cancel stops the copy before the next file.
void TForm3::BitBtn2Click(TObject* Sender) {
  if (running_) return;
  running_ = true;
  bool CopyFailed = !CopyFileSet();
  running_ = false;
  if (Application->Terminated()) return;
  if (!CopyFailed &&
      MessageDlg(Concat({"Installation erfolgreich abgeschlossen !\r\n",
                         "Wollen Sie jetzt eine Gruppe im Programm-Manager erstellen?"}),
                 mtConfirmation, mbYes | mbNo, 0) == mrYes)
    CreateGroup();
  Form1->Close();
}

// True when every file was copied.
bool TForm3::CopyFileSet() {
  try {
    std::string from = AddBackslash(Cut(source->Text()));
    std::string to = AddBackslash(Cut(dest->Text()));
    std::string sys = AddBackslash(Sys->WinSysPath());
    int k = 0;
    for (const InstallFile& f : kFileSet) {
      Gauge->SetCurrValue(6 * ++k);
      Application->ProcessMessages();
      if (Application->Terminated()) return false;
      CopyInstallFile(Concat({from, f.source}), Concat({f.toSystem ? sys : to, f.target}));
    }
    // The installed editor opens its help in the platform's help viewer, which the medium carries.
    std::string viewer = Concat({from, "WINHELP.EXE"});
    if (FileExists(viewer)) CopyInstallFile(viewer, Concat({AddBackslash(Sys->WinPath()), "WINHELP.EXE"}));
    return true;
  } catch (const std::exception&) {
    MessageDlg("Fehler beim Kopieren der Dateien", mtError, mbOK, 0);
    return false;
  }
}

// The items' command lines quote each path, so that a target folder with blanks or quotes
// still names one file.
void TForm3::CreateGroup() {
  std::string win = AddBackslash(Sys->WinPath());
  SendCommand(Command("CreateGroup", {"Morvath Tools"}), "Kann Gruppe \"Morvath Tools\" nicht erstellen");
  std::string dir = AddBackslash(Cut(dest->Text()));
  SendCommand(Command("AddItem", {CommandLineQuote(Concat({dir, "QUINVEL.EXE"})), "Kodrane v1.10"}),
              "Fehler beim Erstellen des Icons \"Kodrane v1.10\"");
  std::string help = Concat({CommandLineQuote(Concat({win, "WINHELP.EXE"})), " ", CommandLineQuote(Concat({dir, "MORVA.HLP"}))});
  SendCommand(Command("AddItem", {help, "Kodrane Hilfe"}), "Fehler beim Erstellen des Icons \"Kodrane Hilfe\"");
}

void TForm3::SendCommand(const std::string& command, const std::string& failure) {
  DdeClient->OpenLink();
  if (!DdeClient->ExecuteMacro(command.c_str(), false)) {
    MessageDlg(failure, mtError, mbOK, 0);
    DdeClient->CloseLink();
  }
}

}  // namespace setup
