#include "tests/documents/documents_support.h"

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <memory>

#include "editor/main_form.h"
#include "editor/quinvel.h"
#include "platform/qt/qt_peer.h"
#include "platform/vcl/inifiles.h"
#include "platform/win/drives.h"
#include "tests/support/gui.h"

namespace docs {
namespace {
// Mounts made here stay inside this test process.
bool PrivateMounts() {
  // The static runs this once per process and keeps the result, failure included. unshare has to
  // come first: the recursive MS_PRIVATE would otherwise change the propagation of the namespace
  // shared with other processes.
  static const bool ok = unshare(CLONE_NEWNS) == 0 && mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
  return ok;
}

// Null both when no modal window is open and when the open one is not a file dialog.
QFileDialog* ActiveFileDialog() { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); }

}  // namespace

void EditorTest::SetUp() {
  mkdir(gui::ProgramDirHost().c_str(), 0755);
  gui::UseTestProgramDirWithoutTips();
  watchdog_ = gui::NewModalWatchdog();
  CreateQuinvelWindows();
  Form1->Show();
  gui::Focus(Form1->memo1);
}

void EditorTest::TearDown() {
  delete watchdog_;
  // MNT_DETACH takes the mount out of the tree even while files on it are still open.
  if (!mounted_.empty()) umount2(mounted_.c_str(), MNT_DETACH);
  if (!readOnly_.empty()) chmod(readOnly_.c_str(), 0755);  // so that the test folder can go
  // The fault hook is not part of the fixture, so one left set would carry over into the next
  // test.
  SetFileWriteFault(nullptr);
}

std::string EditorTest::HostDir(const std::string& name) {
  std::string dir = gui::TestDir() + "/" + name;
  mkdir(dir.c_str(), 0755);
  return dir;
}

std::string EditorTest::Cwd() const { return gui::TestDir() + "/cwd"; }

bool EditorTest::MakeReadOnly(const std::string& hostDir) {
  // Root ignores permission bits, so chmod only serves for other users; root needs a read-only
  // mount.
  if (geteuid() != 0) {
    readOnly_ = hostDir;
    return chmod(hostDir.c_str(), 0555) == 0;
  }
  // The folder is bound onto itself first because a bind mount ignores MS_RDONLY when it is made;
  // only the remount below applies it.
  if (!PrivateMounts() || mount(hostDir.c_str(), hostDir.c_str(), nullptr, MS_BIND, nullptr) != 0) return false;
  // Noted before the remount, so that TearDown also unmounts when that step fails.
  mounted_ = hostDir;
  return mount(nullptr, hostDir.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

bool EditorTest::MountSmallDisk(const std::string& hostDir, int kilobytes) {
  if (!PrivateMounts()) return false;
  std::string size = "size=" + std::to_string(kilobytes) + "k";
  // The new tmpfs hides what the folder held, so test files must be written after this call. For
  // 64 kilobytes the option reads "size=64k".
  if (mount("tmpfs", hostDir.c_str(), "tmpfs", 0, size.c_str()) != 0) return false;
  mounted_ = hostDir;
  return true;
}


void TypeText(const std::string& text) {
  gui::Focus(Form1->memo1);
  gui::Type(Form1->memo1, text);
  gui::Pump();
}

void PressCtrl(char letter) {
  gui::Focus(Form1->memo1);
  // Qt numbers its letter keys in sequence, so 'S' gives Key_A + 18, which is Key_S. The letter
  // must be a capital from A to Z.
  gui::PressKey(Form1->memo1, Qt::Key_A + (letter - 'A'), Qt::ControlModifier);
  gui::Pump(20);
}

void PressAltF4() {
  gui::Focus(Form1->memo1);
  gui::PressKey(Form1->memo1, Qt::Key_F4, Qt::AltModifier);
  gui::Pump(20);
}

void AnswerBox(const std::string& button, Seen* seen) {
  gui::OnNextModal([button, seen](const std::string& title) {
    if (seen) *seen = {title, gui::ModalText(), true};
    gui::Later([button] { gui::ClickModalButton(button); });
  });
}

namespace {
// Notes what the active file dialog shows; null when none is open.
QLineEdit* LookAtFileDialog(const std::string& title, DialogView* view) {
  QFileDialog* dlg = ActiveFileDialog();
  QLineEdit* edit = dlg ? dlg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
  if (!edit) {
    ADD_FAILURE() << "no file dialog: " << title;
    // Closing the window lets the command that opened it return, so the test fails instead of
    // hanging in the modal loop.
    gui::CloseModal();
    return nullptr;
  }
  // As a window manager would, the dialog gets the focus, in its file-name box.
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
  QApplication::setActiveWindow(dlg);
#else
  dlg->activateWindow();
  // Activation arrives asynchronously, and the edit only reports focus once its window is active.
  QTest::qWaitForWindowActive(dlg);
#endif
  edit->setFocus(Qt::MouseFocusReason);
  EXPECT_TRUE(edit->hasFocus());
  if (!view) return edit;
  *view = DialogView();
  view->used = true;
  view->title = title;
  view->fileName = FromQ(edit->text());
  // In an editable combo box the edit is a child of the combo; with any other parent the history
  // stays empty.
  if (auto* combo = qobject_cast<QComboBox*>(edit->parentWidget()))
    for (int i = 0; i < combo->count(); ++i) view->history.push_back(FromQ(combo->itemText(i)));
  if (auto* types = dlg->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))) {
    for (int i = 0; i < types->count(); ++i) view->types.push_back(FromQ(types->itemText(i)));
    view->type = types->currentIndex();
  }
  return edit;
}

void AcceptLater(QLineEdit* edit) {
  QWidget* box = edit->parentWidget();  // the combo box around the edit, else the dialog
  gui::Later([box] { QTest::keyClick(box, Qt::Key_Return); });
}
}  // namespace

void AnswerFileDialog(const std::string& name, DialogView* view) {
  gui::OnNextModal([name, view](const std::string& title) {
    QLineEdit* edit = LookAtFileDialog(title, view);
    if (!edit) return;
    // keyClicks inserts at the cursor, so a proposed name would otherwise mix with the typed one.
    edit->clear();
    QTest::keyClicks(edit, ToQ(name));
    AcceptLater(edit);
  });
}

void ChooseFromHistory(int index, DialogView* view) {
  gui::OnNextModal([index, view](const std::string& title) {
    QLineEdit* edit = LookAtFileDialog(title, view);
    if (!edit) return;
    auto* combo = qobject_cast<QComboBox*>(edit->parentWidget());
    // The index counts from 0: with three entries, 3 is already refused.
    if (!combo || index >= combo->count()) {
      ADD_FAILURE() << "no history entry " << index;
      return gui::CloseModal();
    }
    // In an editable combo box this also puts the entry's text into the edit.
    combo->setCurrentIndex(index);
    AcceptLater(edit);
  });
}

void CancelFileDialog(DialogView* view) {
  gui::OnNextModal([view](const std::string& title) {
    if (!LookAtFileDialog(title, view)) return;
    gui::Later([] { gui::PressEscapeInModal(); });
  });
}

std::string DosOf(const std::string& hostPath) { return HostToDos(hostPath); }

std::string LastFileName() {
  return TIniFile(ProgramDirOfExe() + "quinvel.ini").ReadString("Main", "LastFileName", "<none>");
}
}  // namespace docs
