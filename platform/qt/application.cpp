// The message loop and the application-wide key handling of Windows: menu shortcuts first, then
// the dialog keys (Enter, Escape, F1), then the focused control; Alt+F4 closes the active window.
#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleFactory>
#include <QTimer>
#include <deque>

#include "platform/qt/accessible.h"
#include "platform/qt/menu_peer.h"
#include "platform/qt/qt_peer.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "platform/win/drives.h"

namespace {
// A copy of the application's hint pause that the style can read; TApplication::SetHintPause keeps
// both equal.
int gHintPause = 800;

// The classic look, with the tool tip delay taken from the application's hint pause.
class KodraneStyle : public QProxyStyle {
 public:
  KodraneStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* ret) const override {
    if (hint == SH_ToolTip_WakeUpDelay) return gHintPause;
    if (hint == SH_ToolTip_FallAsleepDelay) return 0;
    // What follows a separator in a menu bar stands at its right end, where Windows puts a menu
    // whose caption starts with a backspace.
    if (hint == SH_DrawMenuBarSeparator) return 1;
    return QProxyStyle::styleHint(hint, option, widget, ret);
  }
};

// Climbs from the widget's control through its parents to the first form; null when the widget
// belongs to no control or no form is above it.
TForm* FormOfWidget(QWidget* w) {
  for (TControl* c = ControlOf(w); c; c = c->Parent())
    if (auto* f = dynamic_cast<TForm*>(c)) return f;
  return nullptr;
}

// The form whose own window this is. A platform dialog (file, font, message box) is a window of
// its own whose Qt parent is a form: its Enter and Escape are its own, not that form's buttons'.
TForm* FormOfWindow(QWidget* w) {
  TForm* form = FormOfWidget(w);
  auto* peer = form ? dynamic_cast<QtControlPeer*>(form->Peer()) : nullptr;
  return peer && peer->widget()->window() == w->window() ? form : nullptr;
}

// Tells whether the focused control keeps a dialog key for itself. A memo answers here and claims
// only Enter, and only with WantReturns, so Escape and F1 still reach the form; other controls are
// asked by message.
bool FocusWantsKey(QWidget* focus, WORD key) {
  TControl* c = ControlOf(focus);
  if (auto* memo = dynamic_cast<TMemo*>(c)) return key == VK_RETURN && memo->WantReturns;
  if (!c) return true;  // a Qt widget of a platform dialog handles its own keys
  TMessage m{CM_WANTSPECIALKEY, key, 0, 0};
  c->WndProc(m);
  return m.Result != 0;
}

// The character of an accelerator key: Alt and a character, or a character alone where the focused
// control takes no characters (a button, check box or radio button); 0 for any other key.
char AcceleratorChar(QKeyEvent* e, TShiftState shift) {
  if (shift & ssCtrl) return 0;  // Ctrl+Alt is AltGr
  if (!(shift & ssAlt) && !qobject_cast<QAbstractButton*>(QApplication::focusWidget())) return 0;
  QString text = e->text();
  if (text.size() == 1 && text[0].isPrint() && !text[0].isSpace()) {
    std::string a = FromQ(text);
    return a.empty() ? 0 : a[0];
  }
  int key = e->key();
  if ((shift & ssAlt) && ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)))
    return char(key);
  return 0;
}

class KeyFilter : public QObject {
 protected:
  bool eventFilter(QObject* obj, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    if (qobject_cast<QMenu*>(obj) && obj == QApplication::activePopupWidget()) {
      auto* ke = static_cast<QKeyEvent*>(e);
      if (ke->key() != Qt::Key_F10 || (ke->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)))
        return false;
      LeaveMenus();
      return true;
    }
    auto* w = qobject_cast<QWidget*>(obj);
    if (!w || (w != QApplication::focusWidget() && w != QApplication::activeWindow())) return false;
    auto* ke = static_cast<QKeyEvent*>(e);
    QWidget* active = QApplication::activeWindow() ? QApplication::activeWindow() : QApplication::focusWidget();
    TForm* form = FormOfWindow(active);
    if (!form) return false;
    WORD key = VirtualKeyOf(ke->key(), ke->text());
    TShiftState shift = ShiftOf(ke->modifiers()) & (ssShift | ssCtrl | ssAlt);
    if (!key) return false;
    if (key == VK_F4 && shift == ssAlt) {
      form->CloseRequested();
      return true;
    }
    // A selected menu bar runs the menu loop: its keys are its own, not the window's.
    if (qobject_cast<QMenuBar*>(QApplication::focusWidget())) {
      return key == VK_F10 && shift == 0 && ToggleMenuBar(active->window());
    }
    if (form->IsShortCut(ShortCut(key, shift))) return true;
    if (form->KeyPreview && form->OnKeyDown) {
      WORD k = key;
      form->OnKeyDown(form, k, shift);
      if (k == 0) return true;
    }
    if (char ch = AcceleratorChar(ke, shift); ch && form->DialogChar(ch)) return true;
    if (key == VK_F10 && shift == 0 && ToggleMenuBar(active->window())) return true;
    if ((key == VK_RETURN || key == VK_ESCAPE || key == VK_F1) && !FocusWantsKey(QApplication::focusWidget(), key))
      return form->DialogKey(key, shift);
    return false;
  }
};

struct Posted {
  HWND wnd;
  UINT msg;
  WPARAM w;
  LPARAM l;
};
std::deque<Posted> gPosted;
bool gQuit = false;
}  // namespace

void ForgetPostedMessages(HWND wnd) {
  // Entries are blanked, not erased, because each queued timer removes exactly one. With messages
  // for A, B and A waiting and A forgotten, three timers still fire and only the second delivers.
  for (Posted& p : gPosted)
    if (p.wnd == wnd) p.wnd = nullptr;
}

void InitPlatform(int argc, char** argv) {
  static int sArgc = argc;
  if (!QApplication::instance()) {
    QApplication::setDesktopSettingsAware(false);
    new QApplication(sArgc, argv);
  }
  InstallGermanTranslations();
  QApplication::setStyle(new KodraneStyle);
  QPalette pal = QApplication::style()->standardPalette();
  pal.setColor(QPalette::Window, QColor(192, 192, 192));
  pal.setColor(QPalette::Button, QColor(192, 192, 192));
  pal.setColor(QPalette::Highlight, QColor(0, 0, 128));
  pal.setColor(QPalette::HighlightedText, Qt::white);
  QApplication::setPalette(pal);
  QApplication::setFont(ToQFont([] {
    TFont f;
    f.SetName("MS Sans Serif");
    f.SetHeight(-11);
    return f;
  }()));
  QApplication::setQuitOnLastWindowClosed(false);
  InstallAccessibility();
  static KeyFilter filter;
  qApp->installEventFilter(&filter);
  EnsureWindowsInstallation();
  if (!Application) Application = new TApplication;
  if (!Screen) Screen = new TScreen;
  gQuit = false;
}

void QuitMessageLoop() {
  gQuit = true;
  QApplication::exit(0);
}

void TApplication::Run() {
  if (mainForm_ && !terminated_) {
    mainForm_->Show();
    // Asked again because Show can run handlers that end the application; an exit requested before
    // exec starts would not stop the loop.
    if (!terminated_) QApplication::exec();
  }
}

void TApplication::ProcessMessages() {
  QApplication::sendPostedEvents();
  QApplication::processEvents(QEventLoop::AllEvents);
}

void TApplication::HandleMessage() {
  QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
}

void TApplication::SetHintPause(int ms) {
  hintPause_ = ms;
  gHintPause = ms;
}

BOOL PostMessage(HWND wnd, UINT msg, WPARAM w, LPARAM l) {
  gPosted.push_back({wnd, msg, w, l});
  QTimer::singleShot(0, [] {
    if (gPosted.empty()) return;
    Posted p = gPosted.front();
    gPosted.pop_front();
    if (p.wnd) Application->Guarded([&] { p.wnd->WindowProc(p.msg, p.w, p.l); });
  });
  return 1;
}

int TScreen::Width() const {
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->geometry().width() : 640;
}

int TScreen::Height() const {
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->geometry().height() : 480;
}

TForm* TScreen::ActiveForm() const { return FormOfWidget(QApplication::activeWindow()); }

TWinControl* TScreen::ActiveControl() const {
  return dynamic_cast<TWinControl*>(ControlOf(QApplication::focusWidget()));
}

void TScreen::SetCursor(int c) {
  cursor_ = c;
  // Qt stacks override cursors. Taking the previous one off first keeps at most one from here, so
  // a single call with another cursor ends the hourglass even after several calls that set it.
  QApplication::restoreOverrideCursor();
  if (c == crHourGlass) QApplication::setOverrideCursor(Qt::WaitCursor);
}
