// A form is a top-level window: its menu bar above a client area that holds the controls.
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include "platform/qt/accessible.h"
#include "platform/qt/canvas_peer.h"
#include "platform/qt/menu_peer.h"
#include "platform/qt/qt_peer.h"
#include "platform/vcl/forms.h"

namespace {
class ClientArea : public MouseWidget<> {
 public:
  explicit ClientArea(TForm* form, QWidget* parent) : MouseWidget(form, parent), form_(form) {
    setAttribute(Qt::WA_NoSystemBackground, true);
    setMouseTracking(true);
  }
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(form_->Color()));
    if (form_->OnPaint) Application->Guarded([this] { form_->OnPaint(form_); });
  }
 private:
  TForm* form_;
};

void KeepStayOnTopAbove(const QWidget* shown);

class FormWindow : public QWidget {
 public:
  explicit FormWindow(TForm* form) : QWidget(nullptr, Qt::Window), form_(form) {
    client_ = new ClientArea(form, this);
    setAttribute(Qt::WA_DeleteOnClose, false);
  }
  ClientArea* client() const { return client_; }
  int MenuHeight() const { return menuBar ? menuBar->sizeHint().height() : 0; }
  // Menu bar on top, client area below; done by hand so sizes hold before the window is shown.
  void LayoutChildren() {
    int mh = MenuHeight();
    if (menuBar) menuBar->setGeometry(0, 0, width(), mh);
    client_->setGeometry(0, mh, width(), std::max(0, height() - mh));
  }
  QMenuBar* menuBar = nullptr;
  bool syncing = false;

 protected:
  void closeEvent(QCloseEvent* e) override {
    e->ignore();
    form_->CloseRequested();
  }
  void changeEvent(QEvent* e) override {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::ActivationChange) {
      if (isActiveWindow()) form_->Activated();
      else form_->Deactivated();
      if (isActiveWindow()) KeepStayOnTopAbove(this);
    }
  }
  void resizeEvent(QResizeEvent* e) override {
    QWidget::resizeEvent(e);
    LayoutChildren();
    if (!syncing) {
      int frame = FormFrameWidth(form_->BorderStyle());
      int caption = FormCaptionHeight(form_->BorderStyle());
      form_->Resized(width() + 2 * frame, height() + caption + 2 * frame);
    } else {
      form_->AlignControls();
    }
  }
  void keyPressEvent(QKeyEvent* e) override {
    if (!peer_events::KeyPress(form_, e)) QWidget::keyPressEvent(e);
  }
 private:
  TForm* form_;
  ClientArea* client_;
};

// Windows keeps topmost windows above all others whatever happens; X does only what it is told, and
// without a window manager a window shown, raised or activated later lies above them. So after
// such a window the stay-on-top windows are raised again, and a modal window above them.
void KeepStayOnTopAbove(const QWidget* shown) {
  if (!shown || (shown->windowFlags() & Qt::WindowStaysOnTopHint) || QApplication::activeModalWidget() == shown) return;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != shown && w->isVisible() && (w->windowFlags() & Qt::WindowStaysOnTopHint)) w->raise();
  if (QWidget* modal = QApplication::activeModalWidget()) modal->raise();
}

class QtFormPeer : public QtControlPeer, public FormPeer {
 public:
  explicit QtFormPeer(TForm* form) : QtControlPeer(form, new FormWindow(form)), form_(form) {}
  FormWindow* window() const { return static_cast<FormWindow*>(widget_.data()); }
  QWidget* clientWidget() const override { return window()->client(); }

  void SetBounds(int left, int top, int width, int height) override {
    int frame = FormFrameWidth(form_->BorderStyle());
    int caption = FormCaptionHeight(form_->BorderStyle());
    window()->syncing = true;
    // A fixed size would clamp the new geometry to the old one.
    if (fixedSize_) {
      window()->setMinimumSize(0, 0);
      window()->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    window()->setGeometry(left + frame, top + caption + frame, std::max(1, width - 2 * frame),
                          std::max(1, height - caption - 2 * frame));
    window()->syncing = false;
    window()->LayoutChildren();
    if (fixedSize_) window()->setFixedSize(window()->size());
  }
  void SetVisible(bool) override {}
  void SetText(const std::string& text) override {
    window()->setWindowTitle(ToQ(text));
    window()->setAccessibleName(ToQ(text));
  }
  void SetParentPeer(ControlPeer*) override {}
  TPoint ClientToScreen(TPoint p) const override {
    QPoint g = window()->client()->mapToGlobal(QPoint(p.x, p.y));
    return {g.x(), g.y()};
  }

  void SetMenuBar(TMenu* menu) override {
    QMenuBar*& bar = window()->menuBar;
    if (bar) {
      bar->hide();
      bar->setParent(nullptr);
    }
    bar = menu ? static_cast<QtMenuPeer*>(menu->Peer())->bar() : nullptr;
    if (bar) {
      bar->setParent(window());
      bar->show();
    }
    window()->LayoutChildren();
  }
  void SetBorder(int borderStyle, unsigned icons) override {
    Qt::WindowFlags f = Qt::Window;
    if (borderStyle == bsNone) f |= Qt::FramelessWindowHint;
    else if (borderStyle == bsDialog || borderStyle == bsSingle || borderStyle == bsToolWindow) {
      f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
      if (icons & biSystemMenu) f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
      if (borderStyle == bsSingle && (icons & biMinimize)) f |= Qt::WindowMinimizeButtonHint;
    } else {
      f |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
      if (icons & biMinimize) f |= Qt::WindowMinimizeButtonHint;
      if (icons & biMaximize) f |= Qt::WindowMaximizeButtonHint;
    }
    if (stayOnTop_) f |= Qt::WindowStaysOnTopHint;
    flags_ = f;
    fixedSize_ = borderStyle != bsSizeable && borderStyle != bsSizeToolWin;
    ApplyFlags();
    // Like Windows, a new border keeps the form's outer bounds and gives the client area what the
    // new frame leaves, so a client size set next counts the new frame, not the old one.
    SetBounds(form_->Left(), form_->Top(), form_->Width(), form_->Height());
  }
  void SetStayOnTop(bool onTop) override {
    stayOnTop_ = onTop;
    flags_.setFlag(Qt::WindowStaysOnTopHint, onTop);
    ApplyFlags();
  }
  void ShowWindow(bool activate) override {
    if (!window()->isVisible() && QApplication::activeWindow() != window()) beforeShow_ = QApplication::activeWindow();
    NameControls(window());
    window()->show();
    if (activate) {
      window()->raise();
      window()->activateWindow();
    }
    KeepStayOnTopAbove(window());
  }
  // Like Windows, the window that was active before a modal window gets the focus back.
  void HideWindow() override {
    window()->hide();
    // Only a hidden window may stop being modal, or Qt keeps the other windows blocked.
    window()->setWindowModality(Qt::NonModal);
    if (window()->windowType() != (flags_ & Qt::WindowType_Mask)) window()->setWindowFlags(flags_);
    if (previous_) {
      previous_->activateWindow();
      previous_ = nullptr;
    }
  }
  bool IsActive() const override { return window()->isActiveWindow(); }
  void RunModal() override {
    previous_ = beforeShow_;
    window()->hide();
    // X writes the owner only for windows of the dialog kind.
    window()->setWindowFlags((flags_ & ~Qt::WindowType_Mask) | Qt::Dialog);
    SetOwner(previous_ ? previous_->window() : MainWindow());
    window()->setWindowModality(Qt::ApplicationModal);
    window()->show();
    window()->raise();
    window()->activateWindow();
    QEventLoop loop;
    loop_ = &loop;
    loop.exec(QEventLoop::DialogExec);
    loop_ = nullptr;
  }
  void EndModal() override {
    if (loop_) loop_->quit();
  }
  void SetIcon(const TBitmap* icon) override {
    if (icon && icon->image()) window()->setWindowIcon(QIcon(QPixmap::fromImage(icon->image()->image)));
  }
  void Maximize() override {
    window()->showMaximized();
    KeepStayOnTopAbove(window());
  }

 private:
  // A modal window belongs to the window that opened it, as an owned window does on Windows:
  // window managers keep it above its owner and give it no minimise or maximise box.
  void SetOwner(QWidget* owner) {
    if (owner == window()) owner = nullptr;
    window()->winId();
    if (owner) owner->winId();
    if (QWindow* handle = window()->windowHandle())
      handle->setTransientParent(owner ? owner->windowHandle() : nullptr);
  }
  QWidget* MainWindow() const {
    TForm* main = Application ? Application->MainForm() : nullptr;
    auto* peer = main ? dynamic_cast<QtControlPeer*>(main->Peer()) : nullptr;
    return peer ? peer->widget() : nullptr;
  }
  void ApplyFlags() {
    bool wasVisible = window()->isVisible();
    window()->setWindowFlags(flags_);
    if (fixedSize_) window()->setFixedSize(window()->size());
    else {
      window()->setMinimumSize(0, 0);
      window()->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    if (wasVisible) window()->show();
  }
  TForm* form_;
  QEventLoop* loop_ = nullptr;
  QPointer<QWidget> previous_;
  QPointer<QWidget> beforeShow_;
  Qt::WindowFlags flags_ = Qt::Window;
  bool stayOnTop_ = false;
  bool fixedSize_ = false;
};
}  // namespace

std::unique_ptr<FormPeer> CreateFormPeer(TForm* form) { return std::make_unique<QtFormPeer>(form); }
