#pragma once
// The Qt side of a control: a widget bound to its control, with the common forwarding.
#include <QAbstractScrollArea>
#include <QContextMenuEvent>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/vcl/controls.h"
#include "platform/vcl/peers.h"

class QFont;

QString ToQ(const std::string& ansiText);
// The toolkit's texts in German, once per process.
void InstallGermanTranslations();
std::string FromQ(const QString& s);
QColor ToQColor(TColor c);
QFont ToQFont(const TFont& font);
// The control behind a widget made by a peer (or the nearest such parent), or null.
TControl* ControlOf(const QWidget* w);
// The control of this widget itself, or null.
TControl* OwnControlOf(const QWidget* w);
TShiftState ShiftOf(Qt::KeyboardModifiers mods, Qt::MouseButtons buttons = Qt::NoButton);
// Windows' virtual key for a Qt key (0 when there is none).
WORD VirtualKeyOf(int qtKey, const QString& text);

// Delivers a widget's input to its control: keys (Windows order: KeyDown before the key acts,
// then KeyPress), mouse, focus, hints, context menu. Widgets of the peers call these; a failure of
// the control's handler goes to the application's default handler, never into Qt.
namespace peer_events {
bool KeyPress(TControl* c, QKeyEvent* e);  // true when the control took the key
void KeyRelease(TControl* c, QKeyEvent* e);
void MousePress(TControl* c, QMouseEvent* e);
void MouseRelease(TControl* c, QMouseEvent* e, bool inside);
void MouseDouble(TControl* c, QMouseEvent* e);
void MouseMove(TControl* c, QMouseEvent* e);
void Enter(TControl* c);
void Leave(TControl* c);
void FocusIn(TControl* c);
void FocusOut(TControl* c);
bool ContextMenu(TControl* c, QContextMenuEvent* e);
}  // namespace peer_events

// A widget that hands the mouse, its coming and going and the context menu to its control; without
// a popup menu the context menu request goes on to the parent. A plain QWidget's own handlers only
// pass the event on to the parent, so they are left out; any other widget's own handling (a text
// area selecting with the mouse) comes first. A scroll area gets its mouse in its viewport's
// coordinates, the control in the widget's. The context menu is the control's alone: a widget's own
// menu would act behind the control's back.
template <class W = QWidget>
class MouseWidget : public W {
 public:
  template <class... Args>
  explicit MouseWidget(TControl* control, Args&&... args) : W(std::forward<Args>(args)...), mouseControl_(control) {}

 protected:
  // The control is going: nothing reaches it any more.
  void ReleaseControl() { mouseControl_ = nullptr; }

  void mousePressEvent(QMouseEvent* e) override {
    if constexpr (kOwnHandling) W::mousePressEvent(e);
    ToControl(e);
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if constexpr (kOwnHandling) W::mouseReleaseEvent(e);
    ToControl(e);
  }
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    if constexpr (kOwnHandling) W::mouseDoubleClickEvent(e);
    ToControl(e);
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    if constexpr (kOwnHandling) W::mouseMoveEvent(e);
    ToControl(e);
  }
  void enterEvent(QEnterEvent* e) override {
    if constexpr (kOwnHandling) W::enterEvent(e);
    if (mouseControl_) peer_events::Enter(mouseControl_);
  }
  void leaveEvent(QEvent* e) override {
    if constexpr (kOwnHandling) W::leaveEvent(e);
    if (mouseControl_) peer_events::Leave(mouseControl_);
  }
  void contextMenuEvent(QContextMenuEvent* e) override {
    if (!mouseControl_ || !peer_events::ContextMenu(mouseControl_, e)) e->ignore();
  }

  // Hands a mouse button or move to the control, without the widget's own handling.
  void ToControl(QMouseEvent* e) {
    if (!mouseControl_) return;
    if constexpr (std::is_base_of_v<QAbstractScrollArea, W>) {
      QMouseEvent m(e->type(), this->viewport()->mapTo(this, e->position()), e->scenePosition(), e->globalPosition(),
                    e->button(), e->buttons(), e->modifiers());
      Deliver(&m);
    } else {
      Deliver(e);
    }
  }

 private:
  static constexpr bool kOwnHandling = !std::is_same_v<W, QWidget>;

  void Deliver(QMouseEvent* e) {
    switch (e->type()) {
      case QEvent::MouseButtonPress: peer_events::MousePress(mouseControl_, e); break;
      case QEvent::MouseButtonRelease:
        peer_events::MouseRelease(mouseControl_, e, this->rect().contains(e->position().toPoint()));
        break;
      case QEvent::MouseButtonDblClick: peer_events::MouseDouble(mouseControl_, e); break;
      case QEvent::MouseMove: peer_events::MouseMove(mouseControl_, e); break;
      default: break;
    }
  }

  TControl* mouseControl_;
};

// Common part of every peer: the widget and its property forwarding.
class QtControlPeer : public virtual ControlPeer {
 public:
  QtControlPeer(TControl* control, QWidget* widget);
  ~QtControlPeer() override;
  QWidget* widget() const { return widget_; }
  TControl* control() const { return control_; }

  void SetBounds(int left, int top, int width, int height) override;
  void SetVisible(bool visible) override;
  void SetEnabled(bool enabled) override;
  void SetText(const std::string& text) override;
  void SetFont(const TFont& font) override;
  void SetColor(TColor color) override;
  void SetToolTip(const std::string& hint) override;
  void SetFocus() override;
  bool Focused() const override;
  void Invalidate() override;
  void Repaint() override;
  void BringToFront() override;
  void SetCursorShape(int cursor) override;
  TPoint ClientToScreen(TPoint p) const override;
  void ClientSize(int* width, int* height) const override;
  void SetParentPeer(ControlPeer* parent) override;
  // The widget that children are placed in (a form's client area).
  virtual QWidget* clientWidget() const { return widget_; }

 protected:
  // Frees the widget now, before a subclass's members go (the base destructor does it otherwise).
  void DeleteWidget();
  TControl* control_;
  QPointer<QWidget> widget_;
  bool visible_ = true;
};
