// Starting other programs through the shell: the file manager, the MS-DOS prompt, the help viewer,
// the current text as a batch file, and com.com, which makes a COM program of it.
#include "editor/main_form.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/inifiles.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/shell.h"
#include "platform/win/text.h"
#include "shared/shared.h"

namespace {

// Tail of the message shared by both configurable tools, joined after the program's name. It holds
// an umlaut, so each use passes it through ansi() first.
const char kCheckSetting[] = " nicht finden. Bitte prüfen Sie den Eintrag in Optionen|Allgemeine Einstellungen";

// The texts go to the shell whole: a cut program name or path could start another program. The
// shell's instance, or 0 when it could not even try.
WORD Launch(const std::string& program, const std::string& params, const std::string& dir, WORD show) {
  try {
    return static_cast<WORD>(ShellExecute(Application->MainForm(), nullptr, program, params, dir, show));
  } catch (const std::exception&) {
    return 0;
  }
}

bool Started(const std::string& program, const std::string& params, const std::string& dir, WORD show) {
  return Launch(program, params, dir, show) > 32;
}

void ShowError(const std::string& text) { MessageDlg(text, mtError, mbOK, 0); }
void ShowInfo(const std::string& text) { MessageDlg(text, mtInformation, mbOK, 0); }

// A failed start of a program that exists: the shell's own reason (the DOS box is missing, a
// folder DOS cannot take) where it has one, rather than claiming the program is not there.
void ShowSettingError(const std::string& program) {
  std::string reason = ShellErrorReason();
  ShowError(!reason.empty() ? reason : Concat({"Kann ", program, ansi(kCheckSetting)}));
}

// A failure text, and below it the shell's reason where it has one.
void ShowWithReason(const std::string& text, TMsgDlgType kind, const std::string& reason = ShellErrorReason()) {
  MessageDlg(reason.empty() ? text : text + "\r\n\r\n" + reason, kind, mbOK, 0);
}

void ShowRunError(const std::string& file, const std::string& reason = ShellErrorReason()) {
  ShowWithReason(Concat({ansi("Fehler beim Ausführen von "), file}), mtInformation, reason);
}

}  // namespace

void TForm1::manager1Click(TObject* Sender) {
  TIniFile ini(ProgramDirOfExe() + "quinvel.ini");
  std::string program = ini.ReadString("Tools", "Filemanager", Sys->WinPath() + "\\winfile.exe");
  if (!Started(program, "", "", SW_SHOW)) ShowSettingError(program);
}

void TForm1::Dos1Click(TObject* Sender) {
  TIniFile ini(ProgramDirByLength() + "quinvel.ini");
  std::string program = ini.ReadString("Tools", "Ms-Dos", Sys->WinPath() + "\\dosprmpt.pif");
  if (!Started(program, "", "", SW_SHOW)) ShowSettingError(program);
}

void TForm1::Hilfe2Click(TObject* Sender) {
  ProgramDir = ProgramDirOfExe();
  if (!Started("winhelp.exe", ProgramDir + "morva.hlp", Sys->WinPath(), SW_SHOWMAXIMIZED))
    ShowWithReason(ansi("Kann \"winhelp.exe\" nicht ausführen! (Enthält PATH das Windows-Verzeichnis?)"), mtError);
}

void TForm1::Starten1Click(TObject* Sender) {
  std::string params;
  if (!InputQuery(ansi("Wollen Sie Paramter übergeben"), "Parameter:", params)) return;
  memo1->Lines().SaveToFile(ProgramDir + "~tmp.bat");
  if (!Started("~tmp.bat", params, ProgramDir, SW_SHOW)) ShowRunError(ProgramDir + "~tmp.bat");
}

// Windows would report success as soon as com.com started; here the editor waits for its end, so
// that it never names a ~TMP.COM that was not made (an older one is removed first).
void TForm1::com2Click(TObject* Sender) {
  memo1->Lines().SaveToFile(ProgramDir + "~tmp.bat");
  std::string com = ProgramDir + "~TMP.COM";
  if (FileExists(com) && !DeleteFile(com)) {
    ShowRunError(ProgramDir + "com.com", Concat({"Kann ", com, ansi(" nicht löschen.")}));
    return;
  }
  WORD started = Launch(ProgramDir + "com.com", "~tmp.bat", ProgramDir, SW_SHOW);
  ProgramEnd end;
  if (started > 32 && WaitForProgramEnd(started, 30000, &end) && end.exitCode == 0 && FileExists(com)) {
    ShowInfo(Concat({"\"", ProgramDir, "~TMP.COM\" erstellt"}));
    return;
  }
  ShowRunError(ProgramDir + "com.com", started > 32 ? Trim(end.errorOutput) : ShellErrorReason());
}

void TForm1::HelponhelpClick(TObject* Sender) { Application->HelpCommand(HELP_HELPONHELP, 0); }

void TForm1::Suchen3Click(TObject* Sender) {
  // The help call takes the address as a number, so the string is static to keep that address
  // valid after the handler returns.
  static const char empty[] = "";
  Application->HelpCommand(HELP_PARTIALKEY, reinterpret_cast<long>(empty));
}
