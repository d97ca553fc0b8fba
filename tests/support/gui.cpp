/*
 * Drives the application's windows through the Qt widgets behind the controls and reads back what
 * those widgets show. A modal window holds its caller in an event loop of its own, so a test
 * queues its answer with OnNextModal before it opens one. A timer then runs Watch inside that
 * loop, which hands the window to the oldest queued action. Pump moves the virtual clock where
 * that is in use, while PumpUntil and PumpReal wait in real time.
 */
#include "tests/support/gui.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "platform/qt/qt_peer.h"
#include "platform/vcl/forms.h"
#include "platform/win/clock.h"
#include "platform/win/drives.h"

namespace gui {
namespace {
// Answers still to be given, oldest first; each is used for one modal window.
std::deque<std::function<void(const std::string&)>> gActions;
// A QPointer: the next dialog may be built at the address of the last one.
QPointer<QWidget> gLastModal;
QPointer<QWidget> gOpened;  // the modal window whose activation the actions wait for
// Counts the modal windows handed to an action; a window that no action was queued for is not
// counted.
int gSeen = 0;
QTimer* gWatch = nullptr;

// A window that closed may open again later and is then a new modal window, however soon.
struct ForgetOnHide : QObject {
  // Returns false so that the window still handles its own hide event.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Hide && watched == gLastModal) gLastModal = gOpened = nullptr;
    return false;
  }
};

// Keys reach a modal window once the widget set has moved the activation to it from the window
// that was active, a little after it opened; the action waits for that, as WaitUntilActive does
// (at most 2 s). Where no window is active (one closed over it) there is nothing to wait for.
bool ReadyForInput(QWidget* modal) {
  // Static, because the wait spans several ticks of the timer; it starts again whenever a
  // different modal window comes up.
  static QElapsedTimer since;
  if (gOpened != modal) {
    gOpened = modal;
    since.start();
  }
  QWidget* active = QApplication::activeWindow();
  return !active || active == modal || since.elapsed() >= 2000;
}

// Runs at each tick of the timer and gives a modal window at most one action while it stays open.
// Without a queued action it leaves the window alone.
void Watch() {
  static ForgetOnHide forget;
  QWidget* modal = QApplication::activeModalWidget();
  if (!modal || !modal->isVisible()) gLastModal = nullptr;
  if (!modal || modal == gLastModal || gActions.empty() || !modal->isVisible()) return;
  if (!ReadyForInput(modal)) return;
  // The window is marked and the action taken off the queue before the action runs. An action may
  // run an event loop in which the timer ticks again, and that inner call must not answer the same
  // window twice.
  gLastModal = modal;
  modal->installEventFilter(&forget);
  auto action = gActions.front();
  gActions.pop_front();
  ++gSeen;
  // The action may close and destroy the window, which empties the guard. If the window is still
  // the active one, it is marked again, since a second window handled in the meantime has replaced
  // the mark.
  QPointer<QWidget> guard(modal);
  action(FromQ(modal->windowTitle()));
  if (guard && guard == QApplication::activeModalWidget()) gLastModal = guard;
}

// Searches depth first and returns the first match, or null. The comparison is exact, so an
// ampersand in the caption counts.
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

QWidget* WidgetOf(TControl* c) {
  // The peer is asked for only after the handle exists; a control that was never shown may not
  // have one yet.
  c->HandleNeeded();
  auto* peer = dynamic_cast<QtControlPeer*>(c->Peer());
  return peer ? peer->widget() : nullptr;
}

std::string TestDir() {
  const char* d = getenv("KODRANE_TEST_DIR");
  return d ? d : "/tmp";
}

std::string ProgramDirHost() { return TestDir() + "/prog"; }

std::string QuinvelIniHost() { return ProgramDirHost() + "/quinvel.ini"; }

void UseTestProgramDir() { SetProgramFileName(HostToDos(ProgramDirHost() + "/QUINVEL.EXE")); }

void UseTestProgramDirWithoutTips() {
  UseTestProgramDir();
  WriteFile(QuinvelIniHost(), "[Main]\r\nShowTips=0\r\n");
}

void WriteFile(const std::string& hostPath, const std::string& bytes) {
  // Binary mode keeps CR and LF as given, and trunc replaces what the file held.
  std::ofstream f(hostPath, std::ios::binary | std::ios::trunc);
  f << bytes;
}

bool FileExists(const std::string& hostPath) { return access(hostPath.c_str(), F_OK) == 0; }

// A file that cannot be opened gives an empty string, just as an empty file does; FileExists tells
// them apart.
std::string ReadFile(const std::string& hostPath) {
  std::ifstream f(hostPath, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// In virtual time 25 ms pass as steps of 10, 10 and 5, with events handled after each. With 0 the
// loop still runs once, with a step of 0.
void Pump(int ms) {
  QApplication::processEvents();
  if (!InVirtualTime()) {
    if (ms > 0) QTest::qWait(ms);
  } else {
    // In steps, so that what a timer's tick posts is handled before the next tick.
    int left = std::max(ms, 0);
    do {
      int step = std::min(left, 10);
      AdvanceVirtualTime(DWORD(step));
      QApplication::processEvents();
      left -= step;
    } while (left > 0);
  }
  QApplication::processEvents();
}

// Checks the condition before each step of 5 ms. In virtual time this moves the clock, so it suits
// conditions that depend on the program's timers.
bool PumpClockUntil(const std::function<bool()>& cond, int ms) {
  for (int waited = 0; waited < ms && !cond(); waited += 5) Pump(5);
  return cond();
}

// Waits in real time and leaves the virtual clock alone, for what the widget set does at its own
// pace, such as moving the activation.
bool PumpUntil(const std::function<bool()>& cond, int ms) {
  QElapsedTimer since;
  since.start();
  QApplication::processEvents();
  while (!cond() && since.elapsed() < ms) QTest::qWait(5);
  return cond();
}

void PumpReal(int ms) {
  QApplication::processEvents();
  QTest::qWait(ms);
  QApplication::processEvents();
}

// The timer is created with the first action and then keeps running. It is a plain Qt timer, so it
// also ticks inside the event loop of a modal window.
void OnNextModal(std::function<void(const std::string&)> action) {
  gActions.push_back(std::move(action));
  if (!gWatch) {
    gWatch = new QTimer;
    QObject::connect(gWatch, &QTimer::timeout, [] { Watch(); });
    gWatch->start(10);
  }
}

int ModalsSeen() { return gSeen; }

// Actions left over from one test would otherwise answer the windows of the next. The timer runs
// on, but finds nothing to do while the queue is empty.
void ForgetModals() {
  gActions.clear();
  gSeen = 0;
  gLastModal = nullptr;
}

// Returns false if the form is still not active after 2 s.
bool WaitUntilActive(TForm* form) {
  return PumpUntil([form] { return Screen->ActiveForm() == form; }, 2000);
}

// Looks for a Qt button first, as message boxes have them, then for a control on a form of the
// program. The caption includes its ampersand, as in "&Nein". With no modal window nothing
// happens; a window without such a button fails the test.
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

// Gives the text of a message box; any other modal window, or none, gives an empty string.
std::string ModalText() {
  QWidget* modal = QApplication::activeModalWidget();
  if (auto* box = qobject_cast<QMessageBox*>(modal)) return FromQ(box->text());
  return "";
}

// A negative x means the middle of the widget, and y is then ignored. The mouse is moved there
// before the button goes down.
void Click(TControl* c, int x, int y) {
  QWidget* w = WidgetOf(c);
  QPoint p = x < 0 ? w->rect().center() : QPoint(x, y);
  QTest::mouseMove(w, p);
  QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, p);
}

void MouseMove(TControl* c, int x, int y) {
  QWidget* w = WidgetOf(c);
  // The event goes straight to the widget with no button held, and the real cursor stays where it
  // is.
  QMouseEvent e(QEvent::MouseMove, QPointF(x, y), w->mapToGlobal(QPointF(x, y)), Qt::NoButton, Qt::NoButton,
                Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

void PressKey(TControl* c, int qtKey, unsigned mods, const std::string& text) {
  QWidget* w = WidgetOf(c);
  // A control's widget may contain the one that takes the input, so the keys go to the inner focus
  // widget where there is one.
  QWidget* target = w->focusWidget() ? w->focusWidget() : w;
  QKeyEvent press(QEvent::KeyPress, qtKey, Qt::KeyboardModifiers(mods), ToQ(text));
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::KeyboardModifiers(mods), ToQ(text));
  QApplication::sendEvent(target, &release);
}

void Type(TControl* c, const std::string& text) {
  for (char ch : text) {
    QString s = ToQ(std::string(1, ch));
    // Qt's key codes for letters are those of the capitals: for 'a' the key is that of 'A', while
    // the text sent stays 'a'.
    int key = s[0].toUpper().unicode();
    // CR and LF each press Return, so a text with line ends should hold just one of the two per
    // line.
    if (ch == '\r' || ch == '\n') {
      PressKey(c, Qt::Key_Return, 0, "\r");
      continue;
    }
    PressKey(c, key, 0, std::string(1, ch));
  }
}

void Focus(TControl* c) {
  QWidget* w = WidgetOf(c);
  // The window is activated first, because a widget gets the keyboard focus only in the active
  // window.
  w->activateWindow();
  w->setFocus();
  Pump();
}

bool WidgetVisible(TControl* c) { return WidgetOf(c)->isVisible(); }

// Reads the accessible name, not the text drawn; NativeText reads the latter.
std::string WidgetText(TControl* c) { return FromQ(WidgetOf(c)->accessibleName()); }

std::string MenuBarCaptions(TForm* form) {
  auto* peer = dynamic_cast<QtControlPeer*>(form->Peer());
  std::string out;
  for (QMenuBar* bar : peer->widget()->findChildren<QMenuBar*>())
    for (QAction* a : bar->actions()) {
      if (a->isSeparator()) continue;
      if (!out.empty()) out += "|";
      out += FromQ(a->text());
    }
  return out;
}
}  // namespace gui

#include <QAbstractItemView>
#include <QContextMenuEvent>
#include <QMenu>

namespace gui {
namespace {
// Reports a failure but still returns null for a widget that is no item view, so callers have to
// check before they use it.
QAbstractItemView* ItemViewOf(TControl* c) {
  auto* view = qobject_cast<QAbstractItemView*>(WidgetOf(c));
  EXPECT_NE(view, nullptr) << c->Name() << " is no item view";
  return view;
}

QWidget* ClientWidgetOf(TControl* c) {
  WidgetOf(c);
  QWidget* w = dynamic_cast<QtControlPeer*>(c->Peer())->clientWidget();
  // A scroll area draws and takes the mouse in its viewport, so that is the widget whose
  // coordinates count.
  if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) w = area->viewport();
  return w;
}

// QRect's right() lies one pixel inside: for left 0 and width 10 it is 9. TRect's right edge is
// exclusive, so it is computed as 10 from the width.
TRect RectOf(const QRect& r) { return Rect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height()); }
}  // namespace

TRect ViewRect(TControl* c) { return RectOf(ClientWidgetOf(c)->rect()); }

// The rectangle is in the viewport's coordinates, the same ones ClickClient and ViewRect use for
// such a control.
TRect ItemRect(TControl* c, int index) {
  QAbstractItemView* view = ItemViewOf(c);
  if (!view) return Rect(0, 0, 0, 0);
  return RectOf(view->visualRect(view->model()->index(index, 0)));
}

std::string ItemText(TControl* c, int index) {
  QAbstractItemView* view = ItemViewOf(c);
  if (!view) return "";
  return FromQ(view->model()->index(index, 0).data(Qt::DisplayRole).toString());
}

void ClickItem(TControl* c, int index) {
  QAbstractItemView* view = ItemViewOf(c);
  if (!view) return;
  QPoint p = view->visualRect(view->model()->index(index, 0)).center();
  QTest::mouseMove(view->viewport(), p);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, p);
}

// Translates a virtual key into Qt's key code and the text it types: 'B' becomes Key_B with "b",
// or with "B" when ssShift is set. Function keys carry no text.
void PressVirtualKey(TControl* c, WORD vk, TShiftState shift) {
  int key = 0;
  std::string text;
  if (vk >= 'A' && vk <= 'Z') {
    key = Qt::Key_A + (vk - 'A');
    text = std::string(1, char((shift & ssShift) ? vk : vk - 'A' + 'a'));
  } else if (vk >= '0' && vk <= '9') {
    key = Qt::Key_0 + (vk - '0');
    text = std::string(1, char(vk));
  } else if (vk >= VK_F1 && vk <= VK_F12) {
    key = Qt::Key_F1 + (vk - VK_F1);
  } else {
    struct Map { WORD vk; int key; const char* text; };
    static const Map keys[] = {
        {VK_UP, Qt::Key_Up, ""},       {VK_DOWN, Qt::Key_Down, ""},     {VK_LEFT, Qt::Key_Left, ""},
        {VK_RIGHT, Qt::Key_Right, ""}, {VK_HOME, Qt::Key_Home, ""},     {VK_END, Qt::Key_End, ""},
        {VK_PRIOR, Qt::Key_PageUp, ""}, {VK_NEXT, Qt::Key_PageDown, ""}, {VK_RETURN, Qt::Key_Return, "\r"},
        {VK_ESCAPE, Qt::Key_Escape, "\x1b"}, {VK_TAB, Qt::Key_Tab, "\t"}, {VK_SPACE, Qt::Key_Space, " "},
        {VK_BACK, Qt::Key_Backspace, "\b"}, {VK_DELETE, Qt::Key_Delete, ""}, {VK_INSERT, Qt::Key_Insert, ""},
    };
    for (const Map& m : keys)
      if (m.vk == vk) key = m.key, text = m.text;
  }
  // A key missing from the table fails the test here, before any event is sent.
  ASSERT_NE(key, 0) << "no key for virtual key " << vk;
  unsigned mods = 0;
  if (shift & ssShift) mods |= Qt::ShiftModifier;
  if (shift & ssCtrl) mods |= Qt::ControlModifier;
  if (shift & ssAlt) mods |= Qt::AltModifier;
  PressKey(c, key, mods, text);
}

// Opens the context menu, triggers the item with the given object name, if any, and returns the
// captions joined by bars, with "-" for a separator. If no menu appears, the result is empty.
std::string ContextMenu(TControl* c, int x, int y, const std::string& itemName) {
  QWidget* target = ClientWidgetOf(c);
  QPoint local(x, y);
  std::string captions;
  QTimer watch;
  // Set up before the click, because a menu may run its own event loop and hold up the calls below
  // until it closes. The timer then reads and closes it from inside.
  QObject::connect(&watch, &QTimer::timeout, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    watch.stop();
    for (QAction* a : menu->actions()) {
      if (!captions.empty()) captions += "|";
      captions += a->isSeparator() ? std::string("-") : FromQ(a->text());
      if (!itemName.empty() && a->objectName() == ToQ(itemName)) a->trigger();
    }
    menu->close();
  });
  watch.start(10);
  QTest::mouseClick(target, Qt::RightButton, Qt::NoModifier, local);
  // QTest's click sends just the mouse events, so the request for a context menu is sent
  // separately.
  QContextMenuEvent event(QContextMenuEvent::Mouse, local, target->mapToGlobal(local));
  QApplication::sendEvent(target, &event);
  watch.stop();
  return captions;
}
}  // namespace gui

namespace gui {
void TypeInModal(const std::string& text) {
  QWidget* modal = QApplication::activeModalWidget();
  if (!modal) return;
  // The focus may not have reached the field yet when the window has just opened.
  QWidget* target = modal->focusWidget();
  for (QWidget* w : modal->findChildren<QWidget*>())
    if (!target && w->inherits("QLineEdit")) target = w;
  // With neither a focus widget nor a line edit in the window, nothing is typed and no failure is
  // reported.
  if (!target) return;
  target->setFocus();
  QTest::keyClicks(target, ToQ(text));
}
}  // namespace gui

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

namespace gui {
// Reads what the Qt widget itself shows, so a test can tell whether a control's property reached
// the screen. A widget of another kind is searched for a line edit inside it before the failure is
// reported.
std::string NativeText(TControl* c) {
  QWidget* w = WidgetOf(c);
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return FromQ(b->text());
  if (auto* e = qobject_cast<QLineEdit*>(w)) return FromQ(e->text());
  if (auto* box = qobject_cast<QComboBox*>(w)) return FromQ(box->currentText());
  if (auto* g = qobject_cast<QGroupBox*>(w)) return FromQ(g->title());
  if (auto* e = w->findChild<QLineEdit*>()) return FromQ(e->text());
  ADD_FAILURE() << c->Name() << " has no native text";
  return "";
}

std::string NativeItems(TControl* c) {
  auto* box = qobject_cast<QComboBox*>(WidgetOf(c));
  if (!box) {
    ADD_FAILURE() << c->Name() << " is no combo box";
    return "";
  }
  std::string out;
  // The bar goes before each item but the first: two items a and b give "a|b".
  for (int i = 0; i < box->count(); ++i) out += (i ? "|" : "") + FromQ(box->itemText(i));
  return out;
}

// Also false for a widget that is no button, without reporting a failure.
bool NativeChecked(TControl* c) {
  auto* b = qobject_cast<QAbstractButton*>(WidgetOf(c));
  return b && b->isChecked();
}

void PressAccelerator(TControl* c, char letter) {
  QWidget* w = WidgetOf(c);
  QWidget* target = w->focusWidget() ? w->focusWidget() : w;
  // The letter must be a capital from A to Z: 'N' lies 13 after 'A' and so gives Key_N.
  QTest::keyClick(target, Qt::Key(Qt::Key_A + (letter - 'A')), Qt::AltModifier);
}

// Returns false when no popup is open. Up, Down and Return are passed on as such; any other key is
// sent as Escape.
bool PressKeyInPopup(WORD vk) {
  QWidget* popup = QApplication::activePopupWidget();
  if (!popup) return false;
  QWidget* target = popup->focusWidget() ? popup->focusWidget() : popup;
  Qt::Key key = vk == VK_UP ? Qt::Key_Up : vk == VK_DOWN ? Qt::Key_Down : vk == VK_RETURN ? Qt::Key_Return : Qt::Key_Escape;
  QTest::keyClick(target, key);
  Pump();
  return true;
}
}  // namespace gui

#include <QAction>

#include "platform/vcl/menus.h"
#include "platform/vcl/stdctrls_edit.h"

namespace gui {
void ChooseMenuItem(TForm* form, TMenuItem* item) {
  auto* peer = dynamic_cast<QtControlPeer*>(form->Peer());
  // The action is found by its object name, which has to equal the item's Name. A form without a
  // Qt peer ends in the same failure as a missing action.
  QAction* action = peer ? peer->widget()->findChild<QAction*>(ToQ(item->Name())) : nullptr;
  ASSERT_NE(action, nullptr) << item->Name();
  action->trigger();
  Pump(20);
}

void ChooseMenuItem(TMenuItem* item) {
  // Gets the form from the menu's owner, so it works only for items whose menu belongs to a form.
  TForm* form = item->Menu() ? dynamic_cast<TForm*>(item->Menu()->Owner()) : nullptr;
  ASSERT_NE(form, nullptr) << item->Name() << " is on no form's menu";
  ChooseMenuItem(form, item);
}

void Tick(TControl* box) {
  // Clicks near the left edge, at the mark. In a wide box the centre can lie beyond the label,
  // where Qt's check box does not react.
  Click(box, 6, box->Height() / 2);
  Pump();
}

void TypeInto(TWinControl* field, const std::string& text) {
  Focus(field);
  // With everything selected, the first character typed replaces the old text. An empty text types
  // nothing, so Delete has to remove the selection instead. Fields other than TEdit keep what they
  // held.
  if (auto* edit = dynamic_cast<TEdit*>(field)) edit->SelectAll();
  if (text.empty()) PressVirtualKey(field, VK_DELETE);
  Type(field, text);
  Pump();
}

// Unlike Click, it takes coordinates in the client widget, for a scrolling control those of its
// viewport.
void ClickClient(TControl* c, int x, int y) {
  QWidget* w = ClientWidgetOf(c);
  QTest::mouseMove(w, QPoint(x, y));
  QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
}

void MouseMoveClient(TControl* c, int x, int y) {
  QWidget* w = ClientWidgetOf(c);
  QMouseEvent e(QEvent::MouseMove, QPointF(x, y), w->mapToGlobal(QPointF(x, y)), Qt::NoButton, Qt::NoButton,
                Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}
}  // namespace gui

#include <QTabBar>
#include <QTabWidget>

namespace gui {
void ClickTab(TControl* notebook, int index) {
  auto* tabs = qobject_cast<QTabWidget*>(WidgetOf(notebook));
  ASSERT_NE(tabs, nullptr);
  QTabBar* bar = tabs->tabBar();
  // The tab's rectangle is in the tab bar's coordinates, so the click must go to the bar and not
  // to the notebook's widget.
  QPoint p = bar->tabRect(index).center();
  QTest::mouseMove(bar, p);
  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, p);
  Pump();
}

std::string TabCaptions(TControl* notebook) {
  auto* tabs = qobject_cast<QTabWidget*>(WidgetOf(notebook));
  std::string out;
  for (int i = 0; tabs && i < tabs->count(); ++i) out += (i ? "|" : "") + FromQ(tabs->tabText(i));
  return out;
}
}  // namespace gui

#include <QDialog>
#include <QElapsedTimer>
#include <memory>

namespace gui {
// The box is filled in later, when the window appears, so it must live until then. Title and text
// are noted before the click on OK closes the window.
void NoteMessageBox(MessageBoxSeen* box) {
  OnNextModal([box](const std::string& title) {
    box->seen = true;
    box->title = title;
    box->text = ModalText();
    ClickModalButton("&OK");
  });
}

QTimer* NewModalWatchdog() {
  auto* timer = new QTimer;
  // Shared pointers, because the timer's function needs both values long after this call has
  // returned.
  auto since = std::make_shared<QElapsedTimer>();
  auto seen = std::make_shared<QPointer<QWidget>>();
  QObject::connect(timer, &QTimer::timeout, [since, seen] {
    QWidget* modal = QApplication::activeModalWidget();
    // A change of modal window, also to none, starts the time anew, so each window gets its own 5
    // s.
    if (modal != *seen) {
      *seen = modal;
      since->start();
      return;
    }
    if (!modal || since->elapsed() < 5000) return;
    ADD_FAILURE() << "nothing answered the window \"" << FromQ(modal->windowTitle()) << "\"";
    // Rejecting the dialog ends its event loop, so the waiting test goes on and fails instead of
    // hanging.
    if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->done(QDialog::Rejected);
  });
  // Checked every 250 ms in real time. The timer has no parent, so the caller has to delete it.
  timer->start(250);
  return timer;
}

// Runs the function at the next turn of the event loop, which may be that of a modal window opened
// in the meantime.
void Later(std::function<void()> f) { QTimer::singleShot(0, qApp, std::move(f)); }
}  // namespace gui
