#pragma once
// What a control asks of the widget set behind it. Implemented in platform/qt; a control keeps
// every property itself and pushes it to its peer once the peer exists.
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/graphics.h"

class TControl;
class TWinControl;
class TForm;
class TMemo;
class TMenuItem;
class TMenu;
class TPopupMenu;

class ControlPeer {
 public:
  virtual ~ControlPeer() = default;
  virtual void SetBounds(int left, int top, int width, int height) = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual void SetText(const std::string& text) = 0;
  virtual void SetFont(const TFont& font) = 0;
  virtual void SetColor(TColor color) = 0;
  virtual void SetToolTip(const std::string& hint) = 0;
  virtual void SetFocus() = 0;
  virtual bool Focused() const = 0;
  virtual void Invalidate() = 0;
  // Paints at once, before returning.
  virtual void Repaint() = 0;
  virtual void BringToFront() = 0;
  virtual void SetCursorShape(int cursor) = 0;
  // The screen position of a client point.
  virtual TPoint ClientToScreen(TPoint p) const = 0;
  // Client size the widget set gives the control (a form's client area below its menu).
  virtual void ClientSize(int* width, int* height) const = 0;
  virtual void SetParentPeer(ControlPeer* parent) = 0;
};

class FormPeer : public virtual ControlPeer {
 public:
  virtual void SetMenuBar(TMenu* menu) = 0;
  virtual void SetBorder(int borderStyle, unsigned borderIcons) = 0;
  virtual void SetStayOnTop(bool onTop) = 0;
  virtual void ShowWindow(bool activate) = 0;
  virtual void HideWindow() = 0;
  virtual bool IsActive() const = 0;
  // Runs a nested loop until EndModal; the other windows are blocked meanwhile.
  virtual void RunModal() = 0;
  virtual void EndModal() = 0;
  virtual void SetIcon(const TBitmap* icon) = 0;
  virtual void Maximize() = 0;
};

class MemoPeer : public virtual ControlPeer {
 public:
  // Text with CR LF line breaks, Windows-1252.
  virtual std::string GetText() const = 0;
  virtual void SetAllText(const std::string& text) = 0;
  virtual void SetLinesFast(const std::vector<std::string>& lines) = 0;
  virtual int GetSelStart() const = 0;
  virtual int GetSelLength() const = 0;
  virtual void SetSelection(int start, int end, bool scrollCaret) = 0;
  virtual std::string GetSelText() const = 0;
  virtual void ReplaceSel(const std::string& text) = 0;
  // Display lines: with word wrap on, a wrapped text line counts as several.
  virtual int LineCount() const = 0;
  virtual int LineFromChar(int charIndex) const = 0;
  virtual int LineIndex(int line) const = 0;
  virtual int LineLength(int charIndex) const = 0;
  virtual std::string Line(int line) const = 0;
  virtual void SetWordWrap(bool wrap) = 0;
  virtual void SetScrollBars(int scrollBars) = 0;
  virtual void SetReadOnly(bool readOnly) = 0;
  virtual void SetOemConvert(bool on) = 0;
  virtual void SetHideSelection(bool hide) = 0;
  virtual void SetMaxLength(int maxLength) = 0;
  virtual void SetAlignment(TAlignment a) = 0;
  virtual bool CanUndo() const = 0;
  virtual void Undo() = 0;
  virtual void EmptyUndo() = 0;
  virtual void Cut() = 0;
  virtual void Copy() = 0;
  virtual void Paste() = 0;
  virtual void Clear() = 0;
  virtual int FirstVisibleLine() const = 0;
  virtual void ScrollLines(int lines) = 0;
  virtual void ScrollCaret() = 0;
  virtual bool Modified() const = 0;
  virtual void SetModified(bool m) = 0;
};

class MenuPeer {
 public:
  virtual ~MenuPeer() = default;
  // The item's caption, shortcut, enabled, visible, checked, children: rebuilt from the item.
  virtual void Update(TMenuItem* item) = 0;
  // Pops the menu up at screen point (x, y) and returns when it closed.
  virtual void Popup(int x, int y) = 0;
};

// Factories, one per kind; defined by the widget set.
std::unique_ptr<ControlPeer> CreateWidgetPeer(TControl* control);      // plain painted control
std::unique_ptr<ControlPeer> CreateContainerPeer(TWinControl* control);  // panel, container
std::unique_ptr<FormPeer> CreateFormPeer(TForm* form);
std::unique_ptr<MemoPeer> CreateMemoPeer(TMemo* memo);
std::unique_ptr<MenuPeer> CreateMenuPeer(TMenu* menu);

// Ends the application's message loop.
void QuitMessageLoop();
