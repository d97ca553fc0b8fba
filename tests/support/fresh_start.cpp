// The fresh start between the tests of one process: what a test changed of the application, the
// programs' globals, the platform's stand-ins and the test folder goes back to how a new process
// finds it.
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QTimer>

#include "editor/about.h"
#include "editor/controls/tips.h"
#include "editor/fileinfo.h"
#include "editor/main_form.h"
#include "editor/settings_dialog.h"
#include "platform/qt/printer.h"
#include "platform/vcl/ddeman.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/printers.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/clock.h"
#include "platform/win/drives.h"
#include "platform/win/gdi.h"
#include "platform/win/progman.h"
#include "platform/win/shell.h"
#include "setup/backdrop.h"
#include "setup/dirdlg.h"
#include "setup/install.h"
#include "setup/welcome.h"
#include "tests/support/environment.h"
#include "tests/support/gui.h"
#include "wizards/attrib_a.h"
#include "wizards/attrib_o.h"
#include "wizards/choice.h"
#include "wizards/dirdlg.h"
#include "wizards/echorem.h"
#include "wizards/frequent.h"
#include "wizards/reference.h"

namespace {
// The editor's and the installer's globals as their program starts with them. The windows went
// with the application; their pointers must not lead a later test to a freed window.
void ForgetProgramGlobals() {
  SavedFlag = true;
  DefaultFileName.clear();
  ProgramDir.clear();
  EchoRemMode.clear();
  delete OpenHistory;
  delete SaveHistory;
  OpenHistory = SaveHistory = nullptr;
  Form1 = nullptr;
  Form2 = nullptr;
  Form3 = nullptr;
  Form5 = nullptr;
  Form6 = nullptr;
  AboutBox = nullptr;
  TipForm = nullptr;
  attrib = nullptr;
  attribute = nullptr;
  echoremdlg = nullptr;
  form11 = nullptr;
  DirDlg = nullptr;
  setup::Form1 = nullptr;
  setup::Form2 = nullptr;
  setup::Form3 = nullptr;
  setup::DirDlg = nullptr;
}

// The platform's seams with their real parts behind them again.
void RestorePlatformSeams() {
  SetClock(nullptr);
  UseVirtualTime(true);
  SetProcessLauncher(nullptr);
  SetFileWriteFault(nullptr);
  SetPrintedLineRecorder(nullptr);
  SetProgramFileName("");
  SetDisplaySize(0, 0);
  SetDdeService("ProgMan", [](const std::string&, const std::string& c) { return ProgManExecute(c); });
  InvalidateRect(nullptr, nullptr, 1);  // what was drawn on the screen itself
  QApplication::clipboard()->clear();
  // The printer lives as long as the process; a printer dialog's choice is not the next test's.
  PrinterDevice& printer = Printer()->Device();
  printer.chosen = false;
  printer.printer.setOutputFileName(QString());
  printer.printer.setCopyCount(1);
}

// Where the mouse was when the process started: a window that opens under the mouse gets its
// enter (and shows that control's hint), so a test that left the mouse on a button would show
// that button's hint in the next test's window.
QPoint& MouseStart() {
  static QPoint start;
  return start;
}
}  // namespace

namespace gui {
void NoteStartingState() { MouseStart() = QCursor::pos(); }

void FreshApplication() {
  delete Application;  // and with it every form the test created
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // Once the application has asked to quit (a test's, or the main form's going just now), Qt ends
  // every modal loop at once until the application's own loop runs again; a turn of it forgets
  // the request.
  QTimer::singleShot(0, [] { QApplication::exit(0); });
  QApplication::exec();
  Application = new TApplication;
  QCursor::setPos(MouseStart());
  ForgetProgramGlobals();
  RestorePlatformSeams();
  RenewTestEnvironment();
}
}  // namespace gui
