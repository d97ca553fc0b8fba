/*
 * Each control keeps its own properties and mirrors them to a peer, the widget-set object,
 * whenever it has one. Setters store the value first and forward it second, so a control can be
 * set up without a peer; HandleNeeded creates the peer later and InitPeer replays the stored state
 * into it. Containers pass peer creation, fonts, colours and layout on to their children, while
 * SetParent ties a child into that chain. AlignControls is the shared layout step, reached from
 * changes of bounds, alignment, visibility and parentage. The control under the mouse is kept in
 * one global, which a control clears when it dies.
 */
#include "platform/vcl/controls.h"

#include "platform/win/text.h"

#include <algorithm>

#include "platform/vcl/forms.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/peers.h"

namespace {
TControl* gMouseControl = nullptr;
}

TControl* MouseControl() { return gMouseControl; }

// The loop stops one short of the end, so a trailing '&' marks nothing. The first single '&'
// decides and later ones are not looked at: in "A && &B" the pair is skipped and 'B' is compared
// with the key.
bool IsAccel(char key, const std::string& caption) {
  for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] != '&') return AnsiUpperChar(caption[i + 1]) == AnsiUpperChar(key);
    ++i;  // "&&" shows one '&'
  }
  return false;
}

TControl::TControl(TComponent* AOwner) : TComponent(AOwner) {
  font_.SetName("MS Sans Serif");
  font_.SetHeight(-11);
  font_.SetColor(clWindowText);
  // Installed after the defaults above, so they do not count as a font of the control's own. Later
  // changes clear parentFont_ unless ParentFontChanged is making them.
  font_.OnChange = [this](TObject*) {
    if (!applyingParentFont_) parentFont_ = false;
    FontChanged();
  };
}

TControl::~TControl() {
  if (gMouseControl == this) gMouseControl = nullptr;
  DestroyPeer();
  if (parent_) parent_->RemoveControl(this);
}

// The control leaves the old parent's list before it joins the new one, and takes over the
// inherited font and colour before a peer is made. If the new parent has no peer yet, that
// parent's InitPeer attaches or creates this one later. A null parent costs the control its peer.
void TControl::SetParent(TWinControl* parent) {
  if (parent == parent_) return;
  if (parent_) parent_->RemoveControl(this);
  parent_ = parent;
  if (!parent_) {
    DestroyPeer();
    return;
  }
  parent_->InsertControl(this);
  if (parentFont_) ParentFontChanged();
  if (parentColor_) ParentColorChanged();
  if (parent_->HandleAllocated()) {
    if (peer_) peer_->SetParentPeer(parent_->Peer());
    else HandleNeeded();
  }
  parent_->AlignControls();
}

TForm* TControl::ParentForm() const {
  const TControl* c = this;
  while (c->parent_) c = c->parent_;
  return dynamic_cast<TForm*>(const_cast<TControl*>(c));
}

// Equal bounds return early, so a layout that changes nothing stops here. When an aligned control
// is moved or resized, its parent lays out again and may override the position just given.
void TControl::SetBounds(int left, int top, int width, int height) {
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  if (peer_) peer_->SetBounds(left_, top_, width_, height_);
  if (parent_ && align_ != alNone) parent_->AlignControls();
}

TPoint TControl::ClientToScreen(TPoint p) const {
  if (peer_) return peer_->ClientToScreen(p);
  // Without a peer the offset is added by hand and the parent carries on: point (3, 4) in a
  // control at (10, 20) is (13, 24) in its parent.
  TPoint r{p.x + left_, p.y + top_};
  return parent_ ? parent_->ClientToScreen(r) : r;
}

void TControl::SetAlign(TAlign a) {
  if (a == align_) return;
  align_ = a;
  if (parent_) parent_->AlignControls();
}

void TControl::SetVisible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  if (peer_) peer_->SetVisible(v);
  if (parent_) parent_->AlignControls();
}

// A chain of visible controls whose topmost one is not a form counts as not showing.
bool TControl::Showing() const {
  for (const TControl* c = this; c; c = c->parent_) {
    if (!c->visible_) return false;
    if (!c->parent_) {
      auto* form = dynamic_cast<const TForm*>(c);
      return form && form->IsShown();
    }
  }
  return false;
}

void TControl::SetEnabled(bool v) {
  if (v == enabled_) return;
  enabled_ = v;
  if (peer_) peer_->SetEnabled(v);
}

void TControl::SetText(const std::string& v) {
  if (v == text_) return;
  text_ = v;
  if (peer_) peer_->SetText(text_);
  TextChanged();
}

void TControl::SetColor(TColor v) {
  // Cleared before the comparison, so that choosing the colour the control already has still
  // detaches it from its parent.
  parentColor_ = false;
  if (v == color_) return;
  color_ = v;
  ColorChanged();
}

void TControl::SetParentColor(bool v) {
  parentColor_ = v;
  if (v) ParentColorChanged();
}

// Through ColorChanged a new colour travels down the tree; it stops at a child that has its own
// colour or already matches.
void TControl::ParentColorChanged() {
  if (!parent_ || !parentColor_ || parent_->Color() == color_) return;
  color_ = parent_->Color();
  ColorChanged();
}

void TControl::ColorChanged() {
  if (peer_) peer_->SetColor(color_);
  Invalidate();
}

void TControl::SetParentFont(bool v) {
  parentFont_ = v;
  if (v) ParentFontChanged();
}

void TControl::ParentFontChanged() {
  if (!parent_ || !parentFont_) return;
  // Tells the font's OnChange handler that this change is inherited; otherwise parentFont_ would
  // be cleared and the control would stop following its parent.
  applyingParentFont_ = true;
  font_.Assign(parent_->Font());
  applyingParentFont_ = false;
}

void TControl::FontChanged() {
  if (peer_) peer_->SetFont(font_);
  Invalidate();
}

// There is no early return for an equal hint, because SetShowHint and SetParentShowHint call this
// with the old text to refresh the tooltip.
void TControl::SetHint(const std::string& v) {
  hint_ = v;
  if (peer_) peer_->SetToolTip(EffectiveShowHint() ? hint_ : std::string());
}

void TControl::SetShowHint(bool v) {
  showHint_ = v;
  parentShowHint_ = false;
  SetHint(hint_);
}

void TControl::SetParentShowHint(bool v) {
  parentShowHint_ = v;
  SetHint(hint_);
}

bool TControl::EffectiveShowHint() const {
  if (parentShowHint_ && parent_) return parent_->EffectiveShowHint();
  return showHint_;
}

void TControl::SetCursor(int c) {
  cursor_ = c;
  if (peer_) peer_->SetCursorShape(c);
}

void TControl::Invalidate() {
  if (peer_) peer_->Invalidate();
}

void TControl::Repaint() {
  if (peer_) peer_->Repaint();
}

void TControl::Update() {
  if (peer_) peer_->Repaint();
}

void TControl::BringToFront() {
  if (peer_) peer_->BringToFront();
}

LRESULT TControl::Perform(UINT msg, WPARAM w, LPARAM l) {
  TMessage m{msg, w, l, 0};
  WndProc(m);
  return m.Result;
}

void TControl::WndProc(TMessage& message) {}

// As the class library broadcasts CM_DIALOGCHAR: a container offers it to its painted controls
// first, then to its windowed ones, each windowed one passing it on to its own.
void TWinControl::WndProc(TMessage& message) {
  if (message.Msg != CM_DIALOGCHAR) return TControl::WndProc(message);
  // Painted children come in the first pass, windowed ones in the second, and the first nonzero
  // Result ends both. A hidden or disabled container is skipped together with everything inside
  // it.
  for (bool windowed : {false, true})
    for (int i = 0; i < ControlCount() && !message.Result; ++i) {
      TControl* c = Controls(i);
      if ((dynamic_cast<TWinControl*>(c) != nullptr) == windowed && c->Visible() && c->Enabled()) c->WndProc(message);
    }
}

void TControl::Click() {
  if (OnClick) OnClick(this);
}

void TControl::DblClick() {
  if (OnDblClick) OnDblClick(this);
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y) {
  // Makes up for an enter that was not reported, so the application hint is current before the
  // handler runs.
  if (gMouseControl != this) MouseEnter();
  if (OnMouseMove) OnMouseMove(this, shift, x, y);
}

void TControl::MouseEnter() {
  gMouseControl = this;
  if (Application) Application->SetHint(HintForApplication());
}

void TControl::MouseLeave() {
  // Another control may have been entered already, and its entry must not be wiped out.
  if (gMouseControl == this) gMouseControl = nullptr;
}

void TControl::PaintTo(TCanvas& canvas) {}

bool TControl::ContextPopup(int screenX, int screenY) {
  for (TControl* c = this; c; c = c->parent_) {
    if (c->popupMenu_) {
      // The menu may belong to a parent, but its popup component is the control on which the
      // request began.
      c->popupMenu_->SetPopupComponent(this);
      c->popupMenu_->Popup(screenX, screenY);
      return true;
    }
  }
  return false;
}

std::string TControl::HintForApplication() const {
  for (const TControl* c = this; c; c = c->parent_)
    if (!c->hint_.empty()) {
      // For "Save|Writes the file" this returns "Writes the file"; a hint without a bar is
      // returned whole.
      auto bar = c->hint_.find('|');
      return bar == std::string::npos ? c->hint_ : c->hint_.substr(bar + 1);
    }
  return "";
}

std::unique_ptr<ControlPeer> TControl::CreatePeer() { return CreateWidgetPeer(this); }

void TControl::HandleNeeded() {
  if (peer_) return;
  peer_ = CreatePeer();
  if (peer_) InitPeer();
}

// The parent is set first and visibility last, so the peer has its place, text and bounds before
// it is told to show.
void TControl::InitPeer() {
  if (parent_ && parent_->Peer()) peer_->SetParentPeer(parent_->Peer());
  peer_->SetFont(font_);
  peer_->SetColor(color_);
  peer_->SetText(text_);
  peer_->SetEnabled(enabled_);
  peer_->SetToolTip(EffectiveShowHint() ? hint_ : std::string());
  peer_->SetCursorShape(cursor_);
  peer_->SetBounds(left_, top_, width_, height_);
  peer_->SetVisible(visible_);
}

void TControl::DestroyPeer() { peer_.reset(); }

TGraphicControl::TGraphicControl(TComponent* AOwner) : TControl(AOwner) {}

void TGraphicControl::PaintTo(TCanvas& canvas) {
  // The canvas borrows the surface only while Paint runs and has no peer afterwards.
  canvas_.SetPeer(canvas.Peer());
  Paint();
  canvas_.SetPeer(nullptr);
}

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {}

TWinControl::~TWinControl() {
  // Set first, so that RemoveControl does not lay out the remaining children again for each one
  // detached below. The children are detached, not deleted; the loop ends because
  // SetParent(nullptr) removes each from controls_.
  state_ |= csDestroying;
  ForgetPostedMessages(this);
  while (!controls_.empty()) controls_.back()->SetParent(nullptr);
}

void TWinControl::InsertControl(TControl* c) { controls_.push_back(c); }

// Changes only the list and the layout; the child's parent_ is up to SetParent.
void TWinControl::RemoveControl(TControl* c) {
  controls_.erase(std::remove(controls_.begin(), controls_.end(), c), controls_.end());
  if (!(state_ & csDestroying)) AlignControls();
}

bool TWinControl::Focused() const { return peer_ && peer_->Focused(); }

bool TWinControl::CanFocus() const {
  for (const TControl* c = this; c; c = c->Parent())
    if (!c->Visible() || !c->Enabled()) return false;
  return true;
}

void TWinControl::SetFocus() {
  if (TForm* form = ParentForm()) form->SetActiveControl(this);
  if (peer_) peer_->SetFocus();
}

// Calls nest: only the one that brings the count back to zero lays out.
void TWinControl::EnableAlign() {
  if (--alignDisabled_ == 0) AlignControls();
}

void TWinControl::AlignControls() {
  // Placing a child calls its SetBounds, which asks this parent to align again; aligning_ cuts
  // that recursion off.
  if (aligning_ || alignDisabled_ || (state_ & csDestroying)) return;
  aligning_ = true;
  TRect r = AlignRect();
  auto place = [&](TAlign which) {
    std::vector<TControl*> list;
    for (TControl* c : controls_)
      if (c->align_ == which && c->visible_) list.push_back(c);
    // Orders children by nearness to their edge. Bottom and right use the negated far edge:
    // bottoms at 100 and 80 give -100 and -80, so the lower one is placed first. The stable sort
    // keeps list order for ties.
    auto key = [which](TControl* c) {
      switch (which) {
        case alTop: return c->top_;
        case alBottom: return -(c->top_ + c->height_);
        case alLeft: return c->left_;
        case alRight: return -(c->left_ + c->width_);
        default: return 0;
      }
    };
    std::stable_sort(list.begin(), list.end(), [&](TControl* a, TControl* b) { return key(a) < key(b); });
    for (TControl* c : list) {
      switch (which) {
        case alTop:
          c->SetBounds(r.Left, r.Top, r.Width(), c->height_);
          // Read after SetBounds, so a height that an override adjusted is the one subtracted from
          // the free area.
          r.Top += c->height_;
          break;
        case alBottom:
          c->SetBounds(r.Left, r.Bottom - c->height_, r.Width(), c->height_);
          r.Bottom -= c->height_;
          break;
        case alLeft:
          c->SetBounds(r.Left, r.Top, c->width_, r.Height());
          r.Left += c->width_;
          break;
        case alRight:
          c->SetBounds(r.Right - c->width_, r.Top, c->width_, r.Height());
          r.Right -= c->width_;
          break;
        case alClient:
          // The rectangle is not reduced here, so several alClient children get the same area. The
          // size is held at zero when the edges have used up more than there is.
          c->SetBounds(r.Left, r.Top, std::max(0, r.Width()), std::max(0, r.Height()));
          break;
        default:
          break;
      }
    }
  };
  // The order decides who gets the corners. In a 200 by 100 area, an alTop child 20 high takes the
  // full width, an alLeft child 50 wide then gets 50 by 80, and alClient the remaining 150 by 80.
  for (TAlign a : {alTop, alBottom, alLeft, alRight, alClient}) place(a);
  aligning_ = false;
}

void TWinControl::HandleNeeded() {
  if (peer_) return;
  TControl::HandleNeeded();
}

void TWinControl::InitPeer() {
  TControl::InitPeer();
  // Runs once this control's own peer exists, since the children's peers attach to it.
  for (TControl* c : controls_) {
    if (c->peer_) c->peer_->SetParentPeer(peer_.get());
    else c->HandleNeeded();
  }
}

void TWinControl::DestroyPeer() {
  for (TControl* c : controls_) c->DestroyPeer();
  TControl::DestroyPeer();
}

void TWinControl::SetBounds(int left, int top, int width, int height) {
  // Compared before the base class overwrites the old size; a mere move leaves the children's
  // layout alone.
  bool resized = width != width_ || height != height_;
  TControl::SetBounds(left, top, width, height);
  if (resized) AlignControls();
}

void TWinControl::SetVisible(bool v) { TControl::SetVisible(v); }

void TWinControl::FontChanged() {
  TControl::FontChanged();
  for (TControl* c : controls_) c->ParentFontChanged();
}

void TWinControl::ColorChanged() {
  TControl::ColorChanged();
  for (TControl* c : controls_) c->ParentColorChanged();
}

std::unique_ptr<ControlPeer> TWinControl::CreatePeer() { return CreateContainerPeer(this); }

bool TWinControl::KeyDown(WORD& key, TShiftState shift) {
  if (OnKeyDown) OnKeyDown(this, key, shift);
  return key != 0;
}

bool TWinControl::KeyPress(char& key) {
  if (OnKeyPress) OnKeyPress(this, key);
  return key != 0;
}

void TWinControl::KeyUp(WORD& key, TShiftState shift) {
  if (OnKeyUp) OnKeyUp(this, key, shift);
}

void TWinControl::DoEnter() {
  // Keeps the form's active control in step when focus arrives without a call to SetFocus.
  if (TForm* form = ParentForm()) form->SetActiveControl(this);
  if (OnEnter) OnEnter(this);
}

void TWinControl::DoExit() {
  if (OnExit) OnExit(this);
}

TCustomControl::TCustomControl(TComponent* AOwner) : TWinControl(AOwner) {}

std::unique_ptr<ControlPeer> TCustomControl::CreatePeer() { return CreateWidgetPeer(this); }

void TCustomControl::PaintTo(TCanvas& canvas) {
  canvas_.SetPeer(canvas.Peer());
  Paint();
  canvas_.SetPeer(nullptr);
}

// A handle is a pointer to a window object, so the cast also gives nullptr for one that is not a
// TWinControl.
TWinControl* FindControl(HWND wnd) { return dynamic_cast<TWinControl*>(wnd); }
