/*
 * Runs the edit field and the combo box as controls that hold their own values and pass them to a
 * native peer while there is one. Setters store first and then forward, and InitPeer replays the
 * stored values into a new peer. What the user does comes back through the User... methods, which
 * update the control before they fire events. The combo box's list reports each single-item change
 * to its owner, or has the whole list sent again through its OnChange.
 */
#include "platform/vcl/stdctrls_edit.h"

#include <algorithm>

#include "platform/vcl/peers.h"
#include "platform/win/text.h"

TEdit::TEdit(TComponent* AOwner) : TWinControl(AOwner) {
  SetBounds(0, 0, 121, 24);
  SetTabStop(true);
}

std::unique_ptr<ControlPeer> TEdit::CreatePeer() {
  auto peer = CreateEditPeer(this);
  editPeer_ = peer.get();
  return std::unique_ptr<ControlPeer>(std::move(peer));
}

void TEdit::InitPeer() {
  TWinControl::InitPeer();
  editPeer_->SetMaxLength(maxLength_);
  editPeer_->SetReadOnly(readOnly_);
  editPeer_->SetSelection(selStart_, selLength_);
}

void TEdit::DestroyPeer() {
  // The widget holds the real selection while it exists, so it is read back here for the next
  // InitPeer to restore.
  if (editPeer_) {
    selStart_ = editPeer_->SelStart();
    selLength_ = editPeer_->SelLength();
  }
  editPeer_ = nullptr;
  TWinControl::DestroyPeer();
}

void TEdit::SetMaxLength(int v) {
  maxLength_ = std::max(0, v);
  if (editPeer_) editPeer_->SetMaxLength(maxLength_);
}

void TEdit::SetReadOnly(bool v) {
  readOnly_ = v;
  if (editPeer_) editPeer_->SetReadOnly(v);
}

int TEdit::SelStart() const { return editPeer_ ? editPeer_->SelStart() : selStart_; }
int TEdit::SelLength() const { return editPeer_ ? editPeer_->SelLength() : selLength_; }

void TEdit::SetSelStart(int v) {
  int len = int(Text().size());
  selStart_ = std::clamp(v, 0, len);
  selLength_ = 0;
  if (editPeer_) editPeer_->SetSelection(selStart_, 0);
}

void TEdit::SetSelLength(int v) {
  // The start is asked for anew because selStart_ can be out of date while a peer exists. The
  // length stops at the end of the text: with 10 characters and start 7, a length of 5 becomes 3.
  int start = SelStart();
  selStart_ = start;
  selLength_ = std::clamp(v, 0, std::max(0, int(Text().size()) - start));
  if (editPeer_) editPeer_->SetSelection(selStart_, selLength_);
}

std::string TEdit::SelText() const {
  int start = SelStart();
  return Text().substr(std::size_t(start), std::size_t(SelLength()));
}

void TEdit::SelectAll() {
  selStart_ = 0;
  selLength_ = int(Text().size());
  if (editPeer_) editPeer_->SetSelection(0, selLength_);
}

void TEdit::Change() {
  if (OnChange) OnChange(this);
}

// As with Windows' WM_SETTEXT, setting the text clears the modified flag, also for the same text.
void TEdit::SetText(const std::string& v) {
  modified_ = false;
  TWinControl::SetText(Cased(v));
}

std::string TEdit::Cased(const std::string& v) const {
  if (charCase_ == ecUpperCase) return AnsiUpperCase(v);
  if (charCase_ == ecLowerCase) return AnsiLowerCase(v);
  return v;
}

// The class library makes the field anew with the new style, which converts the text it holds.
void TEdit::SetCharCase(TEditCharCase v) {
  charCase_ = v;
  std::string cased = Cased(Text());
  // Going past TEdit::SetText leaves the modified flag as it was.
  if (cased != Text()) TWinControl::SetText(cased);
}

// The flag is set before OnChange runs, as the edit control sets it before it reports the change.
void TEdit::UserEdited(const std::string& text) {
  modified_ = true;
  TWinControl::SetText(text);
}

void TComboBoxStrings::Clear() {
  TStringList::Clear();
  // The list's own change notice leaves the combo box's text alone; this call empties it as well.
  combo_->ItemsCleared();
}

// Marks the change as one item's, so that the OnChange handler set in the TComboBox constructor
// does not send the whole list. The flag must also fall when the change throws, or later changes
// of the whole list would be held back from the widget.
template <class F>
void TComboBoxStrings::OneItem(F change) {
  single_ = true;
  try {
    change();
  } catch (...) {
    single_ = false;
    throw;
  }
  single_ = false;
}

// While the list is updated as a whole the items are only kept: EndUpdate sends the list once.
int TComboBoxStrings::Add(const std::string& s) {
  if (Updating()) return TStringList::Add(s);
  if (!Sorted()) {
    int at = Count();
    // An unsorted Add is an Insert at the end, which also tells the combo box.
    Insert(at, s);
    return at;
  }
  int before = Count(), at = -1;
  OneItem([&] { at = TStringList::Add(s); });
  // A sorted list may turn a duplicate away; the count then stays the same and the widget has
  // nothing to insert.
  if (Count() > before) combo_->ItemInserted(at, s);
  return at;
}

void TComboBoxStrings::Insert(int index, const std::string& s) {
  if (Updating()) return TStringList::Insert(index, s);
  OneItem([&] { TStringList::Insert(index, s); });
  combo_->ItemInserted(index, s);
}

void TComboBoxStrings::Put(int index, const std::string& s) {
  if (Updating()) return TStringList::Put(index, s);
  OneItem([&] { TStringList::Put(index, s); });
  combo_->ItemPut(index, s);
}

void TComboBoxStrings::Delete(int index) {
  if (Updating()) return TStringList::Delete(index);
  OneItem([&] { TStringList::Delete(index); });
  // The combo box hears of it after the list has changed, because KeepSelection compares the index
  // with the new count.
  combo_->ItemDeleted(index);
}

TComboBox::TComboBox(TComponent* AOwner) : TWinControl(AOwner), items_(this) {
  SetBounds(0, 0, 145, 24);
  SetTabStop(true);
  items_.OnChange = [this] {
    if (!items_.SingleItem()) ItemsChanged();
  };
}

std::unique_ptr<ControlPeer> TComboBox::CreatePeer() {
  auto peer = CreateComboBoxPeer(this);
  comboPeer_ = peer.get();
  return std::unique_ptr<ControlPeer>(std::move(peer));
}

void TComboBox::InitPeer() {
  // Here the style and the list reach the peer before the base class's set-up, the other way round
  // from TEdit.
  comboPeer_->SetStyle(style_);
  comboPeer_->SetMaxLength(maxLength_);
  comboPeer_->SetDropDownCount(dropDownCount_);
  ItemsChanged();
  TWinControl::InitPeer();
}

void TComboBox::DestroyPeer() {
  comboPeer_ = nullptr;
  TWinControl::DestroyPeer();
}

void TComboBox::SetStyle(TComboBoxStyle v) {
  style_ = v;
  if (comboPeer_) comboPeer_->SetStyle(v);
  // A text that is not in the list gives index -1, which empties the text: this style allows none
  // but the items.
  if (v == csDropDownList) SetItemIndex(items_.IndexOf(Text()));
}

void TComboBox::SetDropDownCount(int v) {
  dropDownCount_ = v;
  if (comboPeer_) comboPeer_->SetDropDownCount(v);
}

void TComboBox::SetMaxLength(int v) {
  maxLength_ = std::max(0, v);
  if (comboPeer_) comboPeer_->SetMaxLength(maxLength_);
}

void TComboBox::SetItemIndex(int v) {
  // An index out of range means no selection, and the text is emptied with it.
  if (v < -1 || v >= items_.Count()) v = -1;
  itemIndex_ = v;
  if (comboPeer_) comboPeer_->SetItemIndex(v);
  TWinControl::SetText(v < 0 ? std::string() : items_.Get(v));
}

void TComboBox::SetText(const std::string& v) {
  if (style_ == csDropDownList) {
    SetItemIndex(items_.IndexOf(v));
    return;
  }
  // MaxLength cuts texts set by the program too: with 3, "abcd" becomes "abc". At 0 nothing is
  // cut.
  TWinControl::SetText(maxLength_ > 0 ? v.substr(0, std::size_t(maxLength_)) : v);
}

void TComboBox::ItemsChanged() {
  // When the list has become too short for the index, the selection is dropped but the text stays.
  if (itemIndex_ >= items_.Count()) itemIndex_ = -1;
  if (!comboPeer_) return;
  std::vector<std::string> list;
  for (int i = 0; i < items_.Count(); ++i) list.push_back(items_.Get(i));
  comboPeer_->SetItems(list, itemIndex_, Text());
}

void TComboBox::ItemInserted(int index, const std::string& s) {
  if (comboPeer_) comboPeer_->InsertItem(index, s);
  KeepSelection();
}

void TComboBox::ItemPut(int index, const std::string& s) {
  if (comboPeer_) comboPeer_->SetItem(index, s);
  KeepSelection();
}

void TComboBox::ItemDeleted(int index) {
  if (comboPeer_) comboPeer_->DeleteItem(index);
  KeepSelection();
}

// The selected position stays a number and the text stays as it was, as after a change of the list.
void TComboBox::KeepSelection() {
  if (itemIndex_ >= items_.Count()) itemIndex_ = -1;
  if (!comboPeer_) return;
  // The index goes before the text, so the text stands whatever selecting an item did to the
  // field. Example: "b" is selected at 1 and "x" is inserted at 0; the index is still 1 and the
  // field still shows "b".
  comboPeer_->SetItemIndex(itemIndex_);
  comboPeer_->SetText(Text());
}

void TComboBox::ItemsCleared() {
  itemIndex_ = -1;
  TWinControl::SetText("");
}

void TComboBox::UserTyped(const std::string& text) {
  // Typed text selects no item, even when it equals one.
  itemIndex_ = -1;
  TWinControl::SetText(text);
  Change();
}

void TComboBox::UserChose(int index) {
  // An index outside the list is ignored without an event. Otherwise index and text are both set
  // before Click and then Change run.
  if (index < 0 || index >= items_.Count()) return;
  itemIndex_ = index;
  TWinControl::SetText(items_.Get(index));
  Click();
  Change();
}

bool TComboBox::DroppedDown() const { return comboPeer_ && comboPeer_->DroppedDown(); }

void TComboBox::DroppingDown() {
  if (OnDropDown) OnDropDown(this);
}

void TComboBox::Change() {
  if (OnChange) OnChange(this);
}
