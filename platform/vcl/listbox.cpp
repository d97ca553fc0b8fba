/*
 * Holds a list box's items, selection and scroll position, and passes changes on to the widget
 * peer while one exists. TListBoxStrings gives the items a string-list interface, checks indexes
 * and works directly on the box's fields. Because the box keeps its own copy, a peer can be
 * destroyed and created again: DestroyPeer saves the scroll position and InitPeer hands everything
 * to the new peer.
 */
#include "platform/vcl/listbox.h"

#include <algorithm>

#include "platform/vcl/peers.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/text.h"

namespace {
// Windows sorts a list box without regard to case, comparing as lower case: "for_" comes before
// "format" as in plain character order.
bool SortsBefore(const std::string& a, const std::string& b) {
  std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    // Lower case matters for characters between the two alphabets: '_' sorts before 'm' but after
    // 'M'. The unsigned cast puts characters above 127 after the ASCII ones rather than before
    // them.
    auto x = static_cast<unsigned char>(AnsiLowerChar(a[i]));
    auto y = static_cast<unsigned char>(AnsiLowerChar(b[i]));
    if (x != y) return x < y;
  }
  return a.size() < b.size();
}

// The limit itself is out of range. Insert passes Count() + 1 so that an item can be put after the
// last one.
void CheckIndex(int index, int limit) {
  if (index < 0 || index >= limit) throw EStringListError(SListIndexError());
}
}  // namespace

// ---- TListBoxStrings

int TListBoxStrings::Count() const { return int(box_->list_.size()); }

std::string TListBoxStrings::Get(int index) const {
  CheckIndex(index, Count());
  return box_->list_[index];
}

void TListBoxStrings::Put(int index, const std::string& s) {
  CheckIndex(index, Count());
  box_->list_[index] = s;
  if (box_->listBoxPeer_) box_->listBoxPeer_->SetItem(index, s);
}

// Insert puts the item where asked, also in a sorted list (LB_INSERTSTRING); Add sorts.
void TListBoxStrings::Insert(int index, const std::string& s) {
  CheckIndex(index, Count() + 1);
  box_->InsertItem(index, s);
}

int TListBoxStrings::Add(const std::string& s) {
  int at = box_->sorted_ ? box_->SortedPlace(s) : Count();
  box_->InsertItem(at, s);
  return at;
}

void TListBoxStrings::Delete(int index) {
  CheckIndex(index, Count());
  box_->DeleteItem(index);
}

void TListBoxStrings::Clear() {
  // The selection and scroll position must be reset along with the items, before Reload sends the
  // selection to the peer.
  box_->list_.clear();
  box_->itemIndex_ = -1;
  box_->topIndex_ = 0;
  box_->Reload();
}

void TListBoxStrings::SetLines(const std::vector<std::string>& lines) {
  box_->list_.clear();
  box_->itemIndex_ = -1;
  box_->topIndex_ = 0;
  // Fills only the box's own list, placing each line in order when sorted, so that the peer is
  // loaded once at the end and not for every line.
  for (const std::string& l : lines) {
    auto at = box_->sorted_ ? box_->list_.begin() + box_->SortedPlace(l) : box_->list_.end();
    box_->list_.insert(at, l);
  }
  box_->Reload();
}

// ---- TListBox

TListBox::TListBox(TComponent* AOwner) : TWinControl(AOwner), items_(this) {
  SetBounds(0, 0, 121, 97);
  SetTabStop(true);
}

// The peer has to go while this is still a TListBox: a virtual call from a base destructor would
// not reach the DestroyPeer below.
TListBox::~TListBox() { DestroyPeer(); }

std::unique_ptr<ControlPeer> TListBox::CreatePeer() {
  auto peer = CreateListBoxPeer(this);
  // Ownership passes to the caller with the return value; this plain pointer only gives access to
  // the list box calls and must be taken before the move.
  listBoxPeer_ = peer.get();
  return std::unique_ptr<ControlPeer>(std::move(peer));
}

void TListBox::InitPeer() {
  listBoxPeer_->SetItemHeight(itemHeight_);
  listBoxPeer_->SetColumns(columns_);
  TWinControl::InitPeer();
  // The items go first, since the selection and top index refer to them.
  listBoxPeer_->SetItems(list_);
  listBoxPeer_->SetItemIndex(itemIndex_);
  listBoxPeer_->SetTopIndex(topIndex_);
}

void TListBox::DestroyPeer() {
  // The peer knows the current scroll position, so it is asked before it goes. The plain pointer
  // is then cleared so that it does not outlive the peer.
  if (listBoxPeer_) topIndex_ = listBoxPeer_->TopIndex();
  listBoxPeer_ = nullptr;
  TWinControl::DestroyPeer();
}

// Gives the place after all equal items: adding "pear" to "apple", "Pear" returns 2, so equal
// items keep the order in which they were added.
int TListBox::SortedPlace(const std::string& s) const {
  auto it = std::upper_bound(list_.begin(), list_.end(), s, SortsBefore);
  return int(it - list_.begin());
}

void TListBox::InsertItem(int index, const std::string& s) {
  list_.insert(list_.begin() + index, s);
  // Keeps the same item selected. With item 2 selected, an insertion at 0, 1 or 2 moves the
  // selection to 3; with no selection, -1 stays.
  if (itemIndex_ >= index) ++itemIndex_;
  if (listBoxPeer_) {
    listBoxPeer_->InsertItem(index, s);
    listBoxPeer_->SetItemIndex(itemIndex_);
  }
}

void TListBox::DeleteItem(int index) {
  list_.erase(list_.begin() + index);
  // Deleting the selected item leaves nothing selected; deleting one above it moves the selection
  // up by one.
  if (itemIndex_ == index) itemIndex_ = -1;
  else if (itemIndex_ > index) --itemIndex_;
  if (listBoxPeer_) {
    listBoxPeer_->DeleteItem(index);
    listBoxPeer_->SetItemIndex(itemIndex_);
  }
}

void TListBox::Reload() {
  if (!listBoxPeer_) return;
  listBoxPeer_->SetItems(list_);
  listBoxPeer_->SetItemIndex(itemIndex_);
}

// An index outside the list clears the selection instead of throwing.
void TListBox::SetItemIndex(int v) {
  if (v < -1 || v >= int(list_.size())) v = -1;
  itemIndex_ = v;
  if (listBoxPeer_) listBoxPeer_->SetItemIndex(v);
}

void TListBox::SetSorted(bool v) {
  if (v == sorted_) return;
  sorted_ = v;
  // Turning sorting off leaves the items in their present order.
  if (!v) return;
  std::string selected = itemIndex_ >= 0 ? list_[itemIndex_] : std::string();
  bool hadSelection = itemIndex_ >= 0;
  std::stable_sort(list_.begin(), list_.end(), SortsBefore);
  Reload();
  if (hadSelection) {
    // Sorting moves the items, so the selection is found again by its text: with "b" selected in
    // b, a, c, the index goes from 0 to 1. Among identical texts the first is selected.
    auto it = std::find(list_.begin(), list_.end(), selected);
    SetItemIndex(int(it - list_.begin()));
  }
}

void TListBox::SetColumns(int v) {
  if (v < 0) v = 0;
  if (v == columns_) return;
  columns_ = v;
  if (listBoxPeer_) listBoxPeer_->SetColumns(v);
}

void TListBox::SetItemHeight(int v) {
  if (v <= 0 || v == itemHeight_) return;
  itemHeight_ = v;
  if (listBoxPeer_) listBoxPeer_->SetItemHeight(v);
}

int TListBox::TopIndex() const { return listBoxPeer_ ? listBoxPeer_->TopIndex() : topIndex_; }

void TListBox::SetTopIndex(int v) {
  // The lower bound is applied last, so an empty list, where the upper bound is -1, gives 0.
  topIndex_ = std::max(0, std::min(v, int(list_.size()) - 1));
  if (listBoxPeer_) listBoxPeer_->SetTopIndex(topIndex_);
}

void TListBox::UserSelected(int index) {
  if (index < -1 || index >= int(list_.size())) return;
  // The index is stored before Click so that a click handler reads the new selection. Unlike
  // SetItemIndex, this sends nothing to the peer.
  itemIndex_ = index;
  Click();
}

void TListBox::SetStyle(TListBoxStyle v) {
  if (v == style_) return;
  style_ = v;
  if (peer_) peer_->Invalidate();
}

void TListBox::DrawItemOn(TCanvas& surface, int index, const TRect& rect, TOwnerDrawState state) {
  // Windows hands an owner-drawn list's items over with the list's font and the colours of the
  // item's selection state selected into the context.
  canvas_.SetHandle(surface.Handle());
  canvas_.Font().Assign(Font());
  canvas_.Brush().SetStyle(bsSolid);
  canvas_.Brush().SetColor(Color());
  if (state & odSelected) {
    canvas_.Brush().SetColor(clHighlight);
    canvas_.Font().SetColor(clHighlightText);
  }
  // Detaches the canvas on every way out, also when a draw handler throws, so that it does not
  // keep the caller's surface.
  struct Detach {
    TCanvas& c;
    ~Detach() { c.SetHandle(nullptr); }
  } detach{canvas_};
  // An index without an item, such as -1, gets only the background.
  if (index >= 0 && index < int(list_.size())) DrawItem(index, rect, state);
  else canvas_.FillRect(rect);
}

void TListBox::DrawItem(int Index, const TRect& Rect, TOwnerDrawState State) {
  // A handler replaces the default drawing entirely, background included. The default relies on
  // the brush and font that DrawItemOn has set for the selection state.
  if (OnDrawItem) {
    OnDrawItem(this, Index, Rect, State);
    return;
  }
  canvas_.FillRect(Rect);
  canvas_.TextOut(Rect.Left + 2, Rect.Top, list_[Index]);
}
