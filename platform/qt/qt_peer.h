#pragma once
// The Qt side of a control: a widget bound to its control, with the common forwarding.
#include <QContextMenuEvent>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <string>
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
// The control behind a widget made by a peer, or null.
TControl* ControlOf(const QWidget* w);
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

// A widget that draws itself and hands the mouse, its coming and going and the context menu to its
// control; without a popup menu the context menu request goes on to the parent.
template <class W = QWidget>
class MouseWidget : public W {
 public:
  template <class... Args>
  explicit MouseWidget(TControl* control, Args&&... args) : W(std::forward<Args>(args)...), mouseControl_(control) {}

 protected:
  void mousePressEvent(QMouseEvent* e) override { peer_events::MousePress(mouseControl_, e); }
  void mouseReleaseEvent(QMouseEvent* e) override {
    peer_events::MouseRelease(mouseControl_, e, this->rect().contains(e->position().toPoint()));
  }
  void mouseDoubleClickEvent(QMouseEvent* e) override { peer_events::MouseDouble(mouseControl_, e); }
  void mouseMoveEvent(QMouseEvent* e) override { peer_events::MouseMove(mouseControl_, e); }
  void enterEvent(QEnterEvent*) override { peer_events::Enter(mouseControl_); }
  void leaveEvent(QEvent*) override { peer_events::Leave(mouseControl_); }
  void contextMenuEvent(QContextMenuEvent* e) override {
    if (!peer_events::ContextMenu(mouseControl_, e)) e->ignore();
  }

 private:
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
