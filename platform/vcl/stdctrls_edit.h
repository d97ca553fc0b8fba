#pragma once
// The edit field and the combo box, on native widgets.
#include <string>

#include "platform/vcl/controls.h"

class EditPeer;
class ComboBoxPeer;

enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };

// A one-line edit field. OnChange follows every change of the text, typed or set by the program.
// Modified is set when the user changes the text and cleared whenever the program sets it.
class TEdit : public TWinControl {
 public:
  explicit TEdit(TComponent* AOwner);
  void SetText(const std::string& v) override;
  bool Modified() const { return modified_; }
  void SetModified(bool v) { modified_ = v; }
  // Every text that enters the field, typed, pasted or set, is converted to this case.
  TEditCharCase CharCase() const { return charCase_; }
  void SetCharCase(TEditCharCase v);
  int MaxLength() const { return maxLength_; }
  // 0: no limit of its own.
  void SetMaxLength(int v);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool v);
  // The whole text is selected when the field gets the focus other than by a mouse click.
  bool AutoSelect = true;

  int SelStart() const;
  void SetSelStart(int v);
  int SelLength() const;
  void SetSelLength(int v);
  std::string SelText() const;
  void SelectAll();
  void Clear() { SetText(""); }

  TNotifyEvent OnChange;
  virtual void Change();

  // Called by the widget set when the user changed the text.
  void UserEdited(const std::string& text);

 protected:
  std::unique_ptr<ControlPeer> CreatePeer() override;
  void InitPeer() override;
  void DestroyPeer() override;
  void TextChanged() override { Change(); }
  EditPeer* editPeer_ = nullptr;

 private:
  std::string Cased(const std::string& v) const;
  int maxLength_ = 0;
  bool readOnly_ = false;
  bool modified_ = false;
  TEditCharCase charCase_ = ecNormal;
  int selStart_ = 0, selLength_ = 0;  // while there is no peer
};

enum TComboBoxStyle { csDropDown, csSimple, csDropDownList };

class TComboBox;

// The combo box's list: every change reaches the widget. Adding, inserting, replacing and deleting
// one item change only that item on the screen, so filling a long list costs the same per item.
class TComboBoxStrings : public TStringList {
 public:
  explicit TComboBoxStrings(TComboBox* combo) : combo_(combo) {}
  void Clear() override;
  int Add(const std::string& s) override;
  void Insert(int index, const std::string& s) override;
  void Put(int index, const std::string& s) override;
  void Delete(int index) override;
  // Set while one item changes: the whole list is not sent again.
  bool SingleItem() const { return single_; }
 private:
  template <class F>
  void OneItem(F change);
  TComboBox* combo_;
  bool single_ = false;
};

// csDropDown: an edit field with a list to choose from, any text can be typed; csDropDownList: the
// text is always one of the items. OnChange follows the user's typing and choosing (not texts set by
// the program), OnClick the user's choosing of an item.
class TComboBox : public TWinControl {
 public:
  explicit TComboBox(TComponent* AOwner);
  TComboBoxStyle Style() const { return style_; }
  void SetStyle(TComboBoxStyle v);
  TStrings& Items() { return items_; }
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int v);
  void SetText(const std::string& v) override;
  int DropDownCount() const { return dropDownCount_; }
  void SetDropDownCount(int v);
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int v);
  // Empties the list and the text, as resetting a Windows combo box does.
  void Clear() { items_.Clear(); }
  // The list is open.
  bool DroppedDown() const;

  TNotifyEvent OnChange;
  TNotifyEvent OnDropDown;
  virtual void Change();

  // Called by the widget set.
  void UserTyped(const std::string& text);
  void UserChose(int index);
  void DroppingDown();

 protected:
  std::unique_ptr<ControlPeer> CreatePeer() override;
  void InitPeer() override;
  void DestroyPeer() override;

 private:
  friend class TComboBoxStrings;
  void ItemsChanged();
  void ItemsCleared();
  // One item changed: the widget changes that item and keeps the selection and the text.
  void ItemInserted(int index, const std::string& s);
  void ItemPut(int index, const std::string& s);
  void ItemDeleted(int index);
  void KeepSelection();
  TComboBoxStrings items_;
  TComboBoxStyle style_ = csDropDown;
  int itemIndex_ = -1;
  int dropDownCount_ = 8;
  int maxLength_ = 0;
  ComboBoxPeer* comboPeer_ = nullptr;
};
