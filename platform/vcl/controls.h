#pragma once
// Controls: the visual components, windowed or painted on their parent.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/classes.h"
#include "platform/vcl/graphics.h"
#include "platform/win/windows.h"

// Messages of the class library's own, sent to its controls.
enum : UINT {
  CM_BASE = 0xB000,
  CM_DIALOGKEY = CM_BASE + 5,
  CM_WANTSPECIALKEY = CM_BASE + 6,
  CM_DIALOGCHAR = CM_BASE + 7,  // WParam: the accelerator's character
};

// The caption's accelerator (the character after a single '&') is key, ignoring case.
bool IsAccel(char key, const std::string& caption);

class ControlPeer;
class TWinControl;
class TPopupMenu;
class TForm;

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum TCursor : int { crDefault = 0, crArrow = -2, crIBeam = -4, crHourGlass = -11 };

using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
using TKeyEvent = std::function<void(TObject* Sender, WORD& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TObject* Sender, char& Key)>;

class TControl : public TComponent {
 public:
  explicit TControl(TComponent* AOwner);
  ~TControl() override;

  TWinControl* Parent() const { return parent_; }
  virtual void SetParent(TWinControl* parent);
  // The form this control lies on (itself for a form).
  TForm* ParentForm() const;

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int v) { SetBounds(v, top_, width_, height_); }
  void SetTop(int v) { SetBounds(left_, v, width_, height_); }
  void SetWidth(int v) { SetBounds(left_, top_, v, height_); }
  void SetHeight(int v) { SetBounds(left_, top_, width_, v); }
  virtual void SetBounds(int left, int top, int width, int height);
  virtual int ClientWidth() const { return width_; }
  virtual int ClientHeight() const { return height_; }
  TRect ClientRect() const { return Rect(0, 0, ClientWidth(), ClientHeight()); }
  TRect BoundsRect() const { return Rect(left_, top_, left_ + width_, top_ + height_); }
  TPoint ClientToScreen(TPoint p) const;

  TAlign Align() const { return align_; }
  void SetAlign(TAlign a);
  bool Visible() const { return visible_; }
  virtual void SetVisible(bool v);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // Visible itself and every parent up to a shown form.
  bool Showing() const;
  bool Enabled() const { return enabled_; }
  virtual void SetEnabled(bool v);

  const std::string& Caption() const { return text_; }
  void SetCaption(const std::string& v) { SetText(v); }
  const std::string& Text() const { return text_; }
  virtual void SetText(const std::string& v);

  TColor Color() const { return color_; }
  void SetColor(TColor v);
  bool ParentColor() const { return parentColor_; }
  void SetParentColor(bool v);
  TFont& Font() { return font_; }
  const TFont& Font() const { return font_; }
  bool ParentFont() const { return parentFont_; }
  void SetParentFont(bool v);

  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& v);
  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool v);
  bool ParentShowHint() const { return parentShowHint_; }
  void SetParentShowHint(bool v);
  bool EffectiveShowHint() const;

  // Whether a click does something (a screen reader offers such a control as a button).
  virtual bool ActsOnClick() const { return bool(OnClick); }
  // What a screen reader calls a control that shows neither a caption nor a hint of its own.
  const std::string& AccessibleName() const { return accessibleName_; }
  void SetAccessibleName(const std::string& v) { accessibleName_ = v; }

  TPopupMenu* PopupMenu() const { return popupMenu_; }
  void SetPopupMenu(TPopupMenu* m) { popupMenu_ = m; }
  int HelpContext() const { return helpContext_; }
  void SetHelpContext(int v) { helpContext_ = v; }
  int Cursor() const { return cursor_; }
  void SetCursor(int c);

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;
  TMouseMoveEvent OnMouseMove;

  virtual void Invalidate();
  // Paints at once.
  virtual void Repaint();
  void Refresh() { Repaint(); }
  void Update();
  void BringToFront();

  // Windows messages sent to this control.
  LRESULT Perform(UINT msg, WPARAM w, LPARAM l);
  virtual void WndProc(TMessage& message);

  // Called by the widget set.
  virtual void Click();
  virtual void DblClick();
  virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseMove(TShiftState shift, int x, int y);
  virtual void MouseEnter();
  virtual void MouseLeave();
  // Paints the control on canvas (the peer's surface during a paint).
  virtual void PaintTo(TCanvas& canvas);
  // The context menu opens at a screen point; returns whether the control had one.
  virtual bool ContextPopup(int screenX, int screenY);
  // The hint that the application shows for this control: its own or the nearest parent's.
  std::string HintForApplication() const;

  ControlPeer* Peer() const { return peer_.get(); }
  bool HandleAllocated() const { return peer_ != nullptr; }
  virtual void HandleNeeded();

 protected:
  virtual std::unique_ptr<ControlPeer> CreatePeer();
  // Pushes every property to the peer just created.
  virtual void InitPeer();
  virtual void DestroyPeer();
  virtual void FontChanged();
  virtual void ColorChanged();
  virtual void TextChanged() {}
  void ParentFontChanged();
  void ParentColorChanged();
  std::unique_ptr<ControlPeer> peer_;
  TWinControl* parent_ = nullptr;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = true;

 private:
  friend class TWinControl;
  TAlign align_ = alNone;
  bool enabled_ = true;
  std::string text_;
  TColor color_ = clWindow;
  bool parentColor_ = false;
  TFont font_;
  bool parentFont_ = true;
  std::string hint_;
  std::string accessibleName_;
  bool showHint_ = false;
  bool parentShowHint_ = true;
  TPopupMenu* popupMenu_ = nullptr;
  int helpContext_ = 0;
  int cursor_ = crDefault;
  bool applyingParentFont_ = false;
};

// A control that paints itself on its parent's surface.
class TGraphicControl : public TControl {
 public:
  explicit TGraphicControl(TComponent* AOwner);
  TCanvas& Canvas() { return canvas_; }
  void PaintTo(TCanvas& canvas) override;
 protected:
  virtual void Paint() {}
 private:
  TCanvas canvas_;
};

class TWinControl : public TControl, public WindowObject {
 public:
  explicit TWinControl(TComponent* AOwner);
  ~TWinControl() override;
  // CM_DIALOGCHAR goes on to the children.
  void WndProc(TMessage& message) override;
  int ControlCount() const { return int(controls_.size()); }
  TControl* Controls(int i) const { return controls_[i]; }
  void InsertControl(TControl* c);
  void RemoveControl(TControl* c);

  HWND Handle() { HandleNeeded(); return this; }
  LRESULT WindowProc(UINT msg, WPARAM w, LPARAM l) override { return Perform(msg, w, l); }
  bool Focused() const;
  bool CanFocus() const;
  virtual void SetFocus();
  int TabOrder() const { return tabOrder_; }
  void SetTabOrder(int v) { tabOrder_ = v; }
  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool v) { tabStop_ = v; }

  // The part of the client area that aligned children share.
  virtual TRect AlignRect() const { return ClientRect(); }
  // Arranges the children by their Align, in the order the class library uses.
  void AlignControls();
  // While disabled, children keep the bounds they are given; enabling arranges them again.
  void DisableAlign() { ++alignDisabled_; }
  void EnableAlign();
  void HandleNeeded() override;
  void SetBounds(int left, int top, int width, int height) override;
  void SetVisible(bool v) override;

  TKeyEvent OnKeyDown;
  TKeyEvent OnKeyUp;
  TKeyPressEvent OnKeyPress;
  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;

  // Called by the widget set; return false when the key was taken (Key set to 0).
  virtual bool KeyDown(WORD& key, TShiftState shift);
  virtual bool KeyPress(char& key);
  virtual void KeyUp(WORD& key, TShiftState shift);
  virtual void DoEnter();
  virtual void DoExit();

 protected:
  std::unique_ptr<ControlPeer> CreatePeer() override;
  void InitPeer() override;
  void DestroyPeer() override;
  void FontChanged() override;
  void ColorChanged() override;
  std::vector<TControl*> controls_;
 private:
  int tabOrder_ = 0;
  bool tabStop_ = false;
  bool aligning_ = false;
  int alignDisabled_ = 0;
};

// A windowed control with a canvas of its own and a paint hook.
class TCustomControl : public TWinControl {
 public:
  explicit TCustomControl(TComponent* AOwner);
  TCanvas& Canvas() { return canvas_; }
  void PaintTo(TCanvas& canvas) override;
 protected:
  std::unique_ptr<ControlPeer> CreatePeer() override;
  virtual void Paint() {}
 private:
  TCanvas canvas_;
};

// The control that the mouse is over, as the widget set reported last.
TControl* MouseControl();
// The windowed control behind a window handle; nullptr for the null handle.
TWinControl* FindControl(HWND wnd);
