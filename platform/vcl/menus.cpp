/*
 * Keeps menus as trees of items and reports changes to the widget set. Each menu creates a root
 * item, the one whose menu_ is set; a changed item climbs its parents to that root and calls the
 * menu's ItemChanged, which updates the peer if one exists. The peer is made at the first call of
 * Peer, so changes before that need no report.
 */
#include "platform/vcl/menus.h"

#include <algorithm>

#include "platform/vcl/forms.h"
#include "platform/vcl/peers.h"

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner) {}

TMenuItem::~TMenuItem() {
  state_ |= csDestroying;
  // Children without an owner belong to their parent item.
  std::vector<TMenuItem*> children;
  children.swap(items_);
  for (TMenuItem* child : children) {
    // Cleared before the delete, or the child's destructor would call Remove on this
    // half-destroyed item. Owned children are only detached.
    child->parent_ = nullptr;
    if (!child->Owner()) delete child;
  }
  if (parent_) parent_->Remove(this);
}

void TMenuItem::Changed() {
  TMenu* m = Menu();
  if (m && !(m->ComponentState() & csDestroying) && !(state_ & csDestroying)) m->ItemChanged(this);
}

void TMenuItem::SetCaption(const std::string& v) {
  if (v == caption_) return;
  caption_ = v;
  Changed();
}

void TMenuItem::SetShortCut(TShortCut v) {
  shortCut_ = v;
  Changed();
}

void TMenuItem::SetEnabled(bool v) {
  if (v == enabled_) return;
  enabled_ = v;
  Changed();
}

void TMenuItem::SetVisible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  Changed();
}

void TMenuItem::SetChecked(bool v) {
  if (v == checked_) return;
  checked_ = v;
  Changed();
}

void TMenuItem::Add(TMenuItem* item) { Insert(Count(), item); }

void TMenuItem::Insert(int index, TMenuItem* item) {
  // The item leaves its old parent before index is applied: in A B C, Insert(2, A) gives B C A.
  if (item->parent_) item->parent_->Remove(item);
  items_.insert(items_.begin() + std::clamp(index, 0, Count()), item);
  item->parent_ = this;
  Changed();
}

void TMenuItem::Remove(TMenuItem* item) {
  items_.erase(std::remove(items_.begin(), items_.end(), item), items_.end());
  // Removing only unlinks the item; it is not deleted.
  item->parent_ = nullptr;
  Changed();
}

int TMenuItem::IndexOf(TMenuItem* item) const {
  auto it = std::find(items_.begin(), items_.end(), item);
  return it == items_.end() ? -1 : int(it - items_.begin());
}

TMenu* TMenuItem::Menu() const {
  const TMenuItem* i = this;
  while (i->parent_) i = i->parent_;
  // Null for an item outside a menu, and Changed then does nothing.
  return i->menu_;
}

void TMenuItem::Click() {
  if (enabled_ && OnClick) OnClick(this);
}

TMenu::TMenu(TComponent* AOwner) : TComponent(AOwner), items_(new TMenuItem(this)) {
  items_->menu_ = this;
}

TMenu::~TMenu() {
  // Set first, so that items changing during the teardown no longer reach ItemChanged.
  state_ |= csDestroying;
  peer_.reset();
}

MenuPeer* TMenu::Peer() {
  if (!peer_) peer_ = CreateMenuPeer(this);
  return peer_.get();
}

void TMenu::ItemChanged(TMenuItem* item) {
  if (peer_) peer_->Update(item);
}

namespace {
TMenuItem* FindIn(TMenuItem* parent, TShortCut sc) {
  for (int i = 0; i < parent->Count(); ++i) {
    TMenuItem* item = parent->Items(i);
    // Skips the whole submenu below a hidden or disabled item.
    if (!item->Visible() || !item->Enabled()) continue;
    // An item with children only opens them, so its own shortcut does not count.
    if (item->ShortCut() == sc && item->Count() == 0) return item;
    if (TMenuItem* found = FindIn(item, sc)) return found;
  }
  return nullptr;
}
}  // namespace

TMenuItem* TMenu::FindShortCut(TShortCut sc) const { return FindIn(items_, sc); }

TMainMenu::TMainMenu(TComponent* AOwner) : TMenu(AOwner) {}

TForm* TMainMenu::Form() const { return dynamic_cast<TForm*>(Owner()); }

void TMainMenu::ItemChanged(TMenuItem* item) {
  TMenu::ItemChanged(item);
  if (TForm* f = Form())
    if (f->Menu() == this && item->Parent() == Items()) f->AlignControls();
}

TPopupMenu::TPopupMenu(TComponent* AOwner) : TMenu(AOwner) {}

void TPopupMenu::Popup(int x, int y) {
  // Runs before the menu shows, so the handler can still adjust the items.
  if (OnPopup) OnPopup(this);
  Peer()->Popup(x, y);
}

TMenuItem* NewItem(TComponent* owner, TMenuItem* parent, const std::string& name, const std::string& caption,
                   TShortCut shortCut, const std::string& hint) {
  auto* item = new TMenuItem(owner);
  item->SetName(name);
  item->SetCaption(caption);
  item->SetShortCut(shortCut);
  item->SetHint(hint);
  // Added last, so the setters above find no menu and the parent reports once.
  if (parent) parent->Add(item);
  return item;
}

std::string StripHotkey(const std::string& caption) {
  std::string out;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&') {
      // "A && &B" becomes "A & B"; a single "&" at the end is dropped.
      if (i + 1 < caption.size() && caption[i + 1] == '&') out += '&', ++i;
      continue;
    }
    out += caption[i];
  }
  return out;
}
