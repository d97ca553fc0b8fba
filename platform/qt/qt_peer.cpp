/*
 * Joins Qt widgets to the class library's controls and converts values between the two sides.
 * Input comes in through peer_events: a widget hands over its event, keys, buttons and modifiers
 * are translated, and the control's handler runs inside Application->Guarded. Property changes go
 * out through QtControlPeer, which converts text, fonts and colours and sets them on its widget.
 * The tie between the two is a pointer kept as a dynamic property of the widget, set when the peer
 * is built and cleared before the peer deletes the widget; ControlOf relies on it to get from a
 * widget to its control.
 */
#include "platform/qt/qt_peer.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolTip>

#include "platform/vcl/forms.h"
#include "platform/vcl/menus.h"
#include "platform/win/text.h"

namespace {
const char* kControlProperty = "kodraneControl";
}

QString ToQ(const std::string& ansiText) {
  std::u16string u = AnsiToUtf16(ansiText);
  return QString::fromUtf16(u.data(), qsizetype(u.size()));
}

std::string FromQ(const QString& s) {
  return Utf16ToAnsi(std::u16string(reinterpret_cast<const char16_t*>(s.utf16()), size_t(s.size())));
}

QColor ToQColor(TColor c) {
  TColor rgb = ColorToRGB(c);
  return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

namespace {
// Windows font names and the fontconfig families that stand in for them, with the width (in per
// cent of the family's own) that gives the Windows font's text widths. Liberation is metric-
// compatible with Arial, Times New Roman and Courier New. MS Sans Serif is a bitmap font about a
// fifth narrower than Arial at the designs' sizes, and its bold is made by Windows by drawing each
// character twice one pixel apart, which leaves the advances as they are: its bold stand-in is
// narrowed so that bold text is no wider than regular.
struct FontSub {
  const char* win;
  const char* host;
  int stretch, boldStretch;
};

const FontSub* SubFor(const std::string& name) {
  static const FontSub subs[] = {
      {"Arial", "Liberation Sans", 100, 100},          {"MS Sans Serif", "Liberation Sans", 82, 76},
      {"Times New Roman", "Liberation Serif", 100, 100}, {"Courier New", "Liberation Mono", 100, 100},
      {"MS LineDraw", "DejaVu Sans Mono", 100, 100},   {"System", "DejaVu Sans", 100, 100},
      {"Courier", "Liberation Mono", 100, 100},        {"Terminal", "DejaVu Sans Mono", 100, 100},
  };
  for (const FontSub& s : subs)
    if (SameText(name, s.win)) return &s;
  return nullptr;
}
}  // namespace

QFont ToQFont(const TFont& font) {
  const FontSub* sub = SubFor(font.Name());
  QFont f(sub ? QString::fromLatin1(sub->host) : ToQ(font.Name()));
  // Height below 0: the character height in pixels; above 0: the cell height in pixels.
  int h = font.Height();
  // Height 16 gives 16 * 4 / 5 = 12 pixels. Height 1 would give 0, which Qt rejects as a pixel
  // size, hence the floor of 1. Height 0 sets nothing and leaves Qt's default size.
  if (h < 0) f.setPixelSize(-h);
  else if (h > 0) f.setPixelSize(std::max(1, h * 4 / 5));
  f.setBold(font.Style() & fsBold);
  f.setItalic(font.Style() & fsItalic);
  f.setUnderline(font.Style() & fsUnderline);
  f.setStrikeOut(font.Style() & fsStrikeOut);
  f.setStyleStrategy(QFont::PreferDefault);
  int stretch = !sub ? 100 : (font.Style() & fsBold) ? sub->boldStretch : sub->stretch;
  if (stretch != 100) f.setStretch(stretch);
  return f;
}

// Null for a null widget, for one no peer has bound, and for one whose peer has begun deleting it,
// since the property is then invalid.
TControl* OwnControlOf(const QWidget* w) {
  QVariant v = w ? w->property(kControlProperty) : QVariant();
  return v.isValid() ? static_cast<TControl*>(v.value<void*>()) : nullptr;
}

TControl* ControlOf(const QWidget* w) {
  for (; w; w = w->parentWidget())
    if (TControl* c = OwnControlOf(w)) return c;
  return nullptr;
}

TShiftState ShiftOf(Qt::KeyboardModifiers mods, Qt::MouseButtons buttons) {
  TShiftState s = 0;
  if (mods & Qt::ShiftModifier) s |= ssShift;
  if (mods & Qt::ControlModifier) s |= ssCtrl;
  if (mods & Qt::AltModifier) s |= ssAlt;
  if (buttons & Qt::LeftButton) s |= ssLeft;
  if (buttons & Qt::RightButton) s |= ssRight;
  if (buttons & Qt::MiddleButton) s |= ssMiddle;
  return s;
}

// Letters ignore case because Qt's key codes do: Key_C gives 'A' + 2 = 'C' with or without Shift.
WORD VirtualKeyOf(int key, const QString& text) {
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return WORD('A' + key - Qt::Key_A);
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return WORD('0' + key - Qt::Key_0);
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return WORD(VK_F1 + key - Qt::Key_F1);
  switch (key) {
    case Qt::Key_Backspace: return VK_BACK;
    // Qt reports Shift+Tab as Backtab; the direction survives only in the shift state.
    case Qt::Key_Tab: case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return: case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    default: break;
  }
  // Other printable keys: Windows gives OEM key codes; the character matters more here.
  if (text.size() == 1 && text[0].unicode() < 0x80 && text[0].isPrint())
    return WORD(0xBA);
  // With 0 the callers skip KeyDown and KeyUp, but the character can still arrive: "ä" is above
  // 0x7F, so it ends here and reaches the control through KeyPress alone.
  return 0;
}

namespace peer_events {
bool KeyPressUnguarded(TControl* c, QKeyEvent* e);
void KeyReleaseUnguarded(TControl* c, QKeyEvent* e);

namespace {
QObject* ControlWidgetOf(TControl* c) {
  auto* peer = dynamic_cast<QtControlPeer*>(c->Peer());
  return peer ? peer->widget() : nullptr;
}

// Buttons other than right and middle count as left.
TMouseButton ButtonOf(Qt::MouseButton b) {
  if (b == Qt::RightButton) return mbRight;
  if (b == Qt::MiddleButton) return mbMiddle;
  return mbLeft;
}
}  // namespace

// If the handler fails, taken stays false and the widget goes on to handle the key itself.
bool KeyPress(TControl* c, QKeyEvent* e) {
  bool taken = false;
  Application->Guarded([&] { taken = KeyPressUnguarded(c, e); });
  return taken;
}

void KeyRelease(TControl* c, QKeyEvent* e) {
  Application->Guarded([&] { KeyReleaseUnguarded(c, e); });
}

bool KeyPressUnguarded(TControl* c, QKeyEvent* e) {
  auto* wc = dynamic_cast<TWinControl*>(c);
  if (!wc) return false;
  WORD key = VirtualKeyOf(e->key(), e->text());
  TShiftState shift = ShiftOf(e->modifiers());
  // A key refused in KeyDown ends here: its character is not sent to KeyPress, and the widget does
  // not act on it.
  if (key && !wc->KeyDown(key, shift)) return true;
  QString text = e->text();
  // Of the control characters only Enter, Backspace, Escape and Tab pass. Ctrl+C, whose text is
  // character 3, therefore gives a KeyDown but no KeyPress.
  if (text.size() == 1 && (text[0].isPrint() || text[0] == QChar('\r') || text[0] == QChar('\b') ||
                           text[0] == QChar(27) || text[0] == QChar('\t'))) {
    std::string a = FromQ(text);
    char ch = a.empty() ? 0 : a[0];
    if (!wc->KeyPress(ch)) return true;
  }
  return false;
}

void KeyReleaseUnguarded(TControl* c, QKeyEvent* e) {
  if (auto* wc = dynamic_cast<TWinControl*>(c)) {
    WORD key = VirtualKeyOf(e->key(), e->text());
    if (key) wc->KeyUp(key, ShiftOf(e->modifiers()));
  }
}

// A failure of a handler reaches the application's default handler, never Qt's event loop.
void MousePress(TControl* c, QMouseEvent* e) {
  QPoint p = e->position().toPoint();
  Application->Guarded([&] { c->MouseDown(ButtonOf(e->button()), ShiftOf(e->modifiers(), e->buttons()), p.x(), p.y()); });
}

void MouseRelease(TControl* c, QMouseEvent* e, bool inside) {
  QPoint p = e->position().toPoint();
  // Click may free the control, for instance by closing its form. The widget goes with its peer,
  // so this pointer turns null and c must not be touched again.
  QPointer<QObject> alive(ControlWidgetOf(c));
  if (inside && e->button() == Qt::LeftButton) Application->Guarded([c] { c->Click(); });
  if (!alive) return;
  Application->Guarded([&] { c->MouseUp(ButtonOf(e->button()), ShiftOf(e->modifiers(), e->buttons()), p.x(), p.y()); });
}

void MouseDouble(TControl* c, QMouseEvent* e) {
  QPoint p = e->position().toPoint();
  // Both calls share one guard, so a failing DblClick also skips the MouseDown.
  Application->Guarded([&] {
    c->DblClick();
    c->MouseDown(ButtonOf(e->button()), ShiftOf(e->modifiers(), e->buttons()) | ssDouble, p.x(), p.y());
  });
}

void MouseMove(TControl* c, QMouseEvent* e) {
  QPoint p = e->position().toPoint();
  Application->Guarded([&] { c->MouseMove(ShiftOf(e->modifiers(), e->buttons()), p.x(), p.y()); });
}

void Enter(TControl* c) { Application->Guarded([c] { c->MouseEnter(); }); }
void Leave(TControl* c) { Application->Guarded([c] { c->MouseLeave(); }); }

void FocusIn(TControl* c) {
  if (auto* wc = dynamic_cast<TWinControl*>(c)) Application->Guarded([wc] { wc->DoEnter(); });
}

void FocusOut(TControl* c) {
  if (auto* wc = dynamic_cast<TWinControl*>(c)) Application->Guarded([wc] { wc->DoExit(); });
}

bool ContextMenu(TControl* c, QContextMenuEvent* e) {
  bool shown = false;
  Application->Guarded([&] { shown = c->ContextPopup(e->globalPos().x(), e->globalPos().y()); });
  return shown;
}
}  // namespace peer_events

QtControlPeer::QtControlPeer(TControl* control, QWidget* widget) : control_(control), widget_(widget) {
  // OwnControlOf casts the void* straight back to TControl*, so it must be stored from a
  // TControl*; a derived pointer could hold a different address.
  widget_->setProperty(kControlProperty, QVariant::fromValue<void*>(control));
  widget_->setObjectName(ToQ(control->Name()));
  // Without tracking, Qt reports moves only while a button is held, and MouseMove would miss plain
  // hovering.
  widget_->setMouseTracking(true);
}

QtControlPeer::~QtControlPeer() { DeleteWidget(); }

// May run twice, from a subclass's destructor and then the base's; the QPointer is null the second
// time, as it is when a Qt parent has already deleted the widget. The property is cleared first so
// that events sent during deletion no longer lead to the control.
void QtControlPeer::DeleteWidget() {
  if (!widget_) return;
  widget_->setProperty(kControlProperty, QVariant());
  delete widget_.data();
}

void QtControlPeer::SetBounds(int left, int top, int width, int height) {
  widget_->setGeometry(left, top, std::max(0, width), std::max(0, height));
}

void QtControlPeer::SetVisible(bool visible) {
  visible_ = visible;
  // Showing a widget without a parent would open it as a window of its own, so the wish is only
  // remembered until SetParentPeer applies it.
  if (widget_->parentWidget()) widget_->setVisible(visible);
}

void QtControlPeer::SetEnabled(bool enabled) { widget_->setEnabled(enabled); }

void QtControlPeer::SetText(const std::string& text) {
  widget_->setAccessibleName(ToQ(StripHotkey(text)));
  widget_->update();
}

// setColor without a group sets the colour for the disabled state too, which is why NativePeer
// puts its grey in after calling this.
void QtControlPeer::SetFont(const TFont& font) {
  widget_->setFont(ToQFont(font));
  QPalette pal = widget_->palette();
  pal.setColor(QPalette::WindowText, ToQColor(font.Color()));
  pal.setColor(QPalette::Text, ToQColor(font.Color()));
  pal.setColor(QPalette::ButtonText, ToQColor(font.Color()));
  widget_->setPalette(pal);
}

// Widgets differ in the role they fill their background from, so all three get the colour.
void QtControlPeer::SetColor(TColor color) {
  QPalette pal = widget_->palette();
  pal.setColor(QPalette::Window, ToQColor(color));
  pal.setColor(QPalette::Base, ToQColor(color));
  pal.setColor(QPalette::Button, ToQColor(color));
  widget_->setPalette(pal);
  widget_->update();
}

void QtControlPeer::SetToolTip(const std::string& hint) {
  // Only the part before the bar is shown: "Save|Saves the file" gives the tip "Save".
  auto bar = hint.find('|');
  QString tip = ToQ(bar == std::string::npos ? hint : hint.substr(0, bar));
  widget_->setToolTip(tip);
  widget_->setAccessibleDescription(tip);
}

// FocusTracker does not treat this reason as a passing move, so the control is properly entered.
void QtControlPeer::SetFocus() { widget_->setFocus(Qt::OtherFocusReason); }

bool QtControlPeer::Focused() const { return widget_->hasFocus(); }

void QtControlPeer::Invalidate() { widget_->update(); }

// Paints before returning, whereas Invalidate leaves the painting to the event loop.
void QtControlPeer::Repaint() { widget_->repaint(); }

void QtControlPeer::BringToFront() { widget_->raise(); }

void QtControlPeer::SetCursorShape(int cursor) {
  switch (cursor) {
    case crIBeam: widget_->setCursor(Qt::IBeamCursor); break;
    case crHourGlass: widget_->setCursor(Qt::WaitCursor); break;
    case crArrow: widget_->setCursor(Qt::ArrowCursor); break;
    // Drops the widget's own cursor, so that the parent's shows through.
    default: widget_->unsetCursor(); break;
  }
}

TPoint QtControlPeer::ClientToScreen(TPoint p) const {
  QPoint g = clientWidget()->mapToGlobal(QPoint(p.x, p.y));
  return {g.x(), g.y()};
}

void QtControlPeer::ClientSize(int* width, int* height) const {
  *width = clientWidget()->width();
  *height = clientWidget()->height();
}

void QtControlPeer::SetParentPeer(ControlPeer* parent) {
  auto* p = dynamic_cast<QtControlPeer*>(parent);
  // setParent hides the widget and moves it to the new parent's origin, so bounds and visibility
  // have to be applied again afterwards. Without a Qt parent peer it stays hidden.
  widget_->setParent(p ? p->clientWidget() : nullptr);
  if (p) {
    widget_->setGeometry(control_->Left(), control_->Top(), control_->Width(), control_->Height());
    widget_->setVisible(visible_);
  }
}
