#include "tests/support/gui.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <deque>
#include <fstream>
#include <sstream>

#include "platform/qt/qt_peer.h"
#include "platform/vcl/forms.h"
#include "platform/win/drives.h"

namespace gui {
namespace {
std::deque<std::function<void(const std::string&)>> gActions;
QWidget* gLastModal = nullptr;
int gSeen = 0;
QTimer* gWatch = nullptr;

QWidget* WidgetOf(TControl* c) {
  c->HandleNeeded();
  auto* peer = dynamic_cast<QtControlPeer*>(c->Peer());
  return peer ? peer->widget() : nullptr;
}

void Watch() {
  QWidget* modal = QApplication::activeModalWidget();
  if (!modal || modal == gLastModal || gActions.empty() || !modal->isVisible()) return;
  gLastModal = modal;
  auto action = gActions.front();
  gActions.pop_front();
  ++gSeen;
  QPointer<QWidget> guard(modal);
  action(FromQ(modal->windowTitle()));
  if (guard && guard == QApplication::activeModalWidget()) gLastModal = guard;
}

TControl* FindCaption(TWinControl* parent, const std::string& caption) {
  for (int i = 0; i < parent->ControlCount(); ++i) {
    TControl* c = parent->Controls(i);
    if (c->Caption() == caption) return c;
    if (auto* w = dynamic_cast<TWinControl*>(c))
      if (TControl* found = FindCaption(w, caption)) return found;
  }
  return nullptr;
}
}  // namespace

std::string TestDir() {
  const char* d = getenv("KODRANE_TEST_DIR");
  return d ? d : "/tmp";
}

std::string ProgramDirHost() { return TestDir() + "/prog"; }

void UseTestProgramDir() { SetProgramFileName(HostToDos(ProgramDirHost() + "/QUINVEL.EXE")); }

void WriteFile(const std::string& hostPath, const std::string& bytes) {
  std::ofstream f(hostPath, std::ios::binary | std::ios::trunc);
  f << bytes;
}

std::string ReadFile(const std::string& hostPath) {
  std::ifstream f(hostPath, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

void Pump(int ms) {
  QApplication::processEvents();
  if (ms > 0) QTest::qWait(ms);
  QApplication::processEvents();
}

void OnNextModal(std::function<void(const std::string&)> action) {
  gActions.push_back(std::move(action));
  if (!gWatch) {
    gWatch = new QTimer;
    QObject::connect(gWatch, &QTimer::timeout, [] { Watch(); });
    gWatch->start(10);
  }
}

int ModalsSeen() { return gSeen; }

void ClickModalButton(const std::string& caption) {
  QWidget* modal = QApplication::activeModalWidget();
  if (!modal) return;
  for (QAbstractButton* b : modal->findChildren<QAbstractButton*>())
    if (b->text() == ToQ(caption) && b->isVisible()) {
      b->click();
      return;
    }
  if (auto* form = dynamic_cast<TForm*>(ControlOf(modal)))
    if (TControl* c = FindCaption(form, caption)) {
      Click(c);
      return;
    }
  ADD_FAILURE_AT(__FILE__, __LINE__);
}

void PressEscapeInModal() {
  if (QWidget* modal = QApplication::activeModalWidget()) {
    QWidget* target = modal->focusWidget() ? modal->focusWidget() : modal;
    QTest::keyClick(target, Qt::Key_Escape);
  }
}

void CloseModal() {
  if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
}

std::string ModalText() {
  QWidget* modal = QApplication::activeModalWidget();
  if (auto* box = qobject_cast<QMessageBox*>(modal)) return FromQ(box->text());
  return "";
}

void Click(TControl* c, int x, int y) {
  QWidget* w = WidgetOf(c);
  QPoint p = x < 0 ? w->rect().center() : QPoint(x, y);
  QTest::mouseMove(w, p);
  QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, p);
}

void MouseMove(TControl* c, int x, int y) {
  QWidget* w = WidgetOf(c);
  QMouseEvent e(QEvent::MouseMove, QPointF(x, y), w->mapToGlobal(QPointF(x, y)), Qt::NoButton, Qt::NoButton,
                Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

void PressKey(TControl* c, int qtKey, unsigned mods, const std::string& text) {
  QWidget* w = WidgetOf(c);
  QWidget* target = w->focusWidget() ? w->focusWidget() : w;
  QKeyEvent press(QEvent::KeyPress, qtKey, Qt::KeyboardModifiers(mods), ToQ(text));
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::KeyboardModifiers(mods), ToQ(text));
  QApplication::sendEvent(target, &release);
}

void Type(TControl* c, const std::string& text) {
  for (char ch : text) {
    QString s = ToQ(std::string(1, ch));
    int key = s[0].toUpper().unicode();
    if (ch == '\r' || ch == '\n') {
      PressKey(c, Qt::Key_Return, 0, "\r");
      continue;
    }
    PressKey(c, key, 0, std::string(1, ch));
  }
}

void Focus(TControl* c) {
  QWidget* w = WidgetOf(c);
  w->activateWindow();
  w->setFocus();
  Pump();
}

bool WidgetVisible(TControl* c) { return WidgetOf(c)->isVisible(); }

std::string WidgetText(TControl* c) { return FromQ(WidgetOf(c)->accessibleName()); }

std::string MenuBarCaptions(TForm* form) {
  auto* peer = dynamic_cast<QtControlPeer*>(form->Peer());
  std::string out;
  for (QMenuBar* bar : peer->widget()->findChildren<QMenuBar*>())
    for (QAction* a : bar->actions()) {
      if (!out.empty()) out += "|";
      out += FromQ(a->text());
    }
  return out;
}
}  // namespace gui
