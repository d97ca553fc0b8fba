#pragma once
// Main menus, pop-up menus and their items.
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/classes.h"

class TMenu;
class MenuPeer;

class TMenuItem : public TComponent {
 public:
  explicit TMenuItem(TComponent* AOwner);
  ~TMenuItem() override;

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& v);
  TShortCut ShortCut() const { return shortCut_; }
  void SetShortCut(TShortCut v);
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& v) { hint_ = v; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v);
  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  bool Checked() const { return checked_; }
  void SetChecked(bool v);
  int HelpContext() const { return helpContext_; }
  void SetHelpContext(int v) { helpContext_ = v; }
  bool IsSeparator() const { return caption_ == "-"; }

  int Count() const { return int(items_.size()); }
  TMenuItem* Items(int i) const { return items_[i]; }
  TMenuItem* Parent() const { return parent_; }
  void Add(TMenuItem* item);
  void Insert(int index, TMenuItem* item);
  void Remove(TMenuItem* item);
  int IndexOf(TMenuItem* item) const;
  // The menu that the item belongs to (through its parents).
  TMenu* Menu() const;

  TNotifyEvent OnClick;
  virtual void Click();

 private:
  void Changed();
  std::string caption_;
  TShortCut shortCut_ = 0;
  std::string hint_;
  bool enabled_ = true, visible_ = true, checked_ = false;
  int helpContext_ = 0;
  TMenuItem* parent_ = nullptr;
  TMenu* menu_ = nullptr;
  std::vector<TMenuItem*> items_;
  friend class TMenu;
};

class TMenu : public TComponent {
 public:
  explicit TMenu(TComponent* AOwner);
  ~TMenu() override;
  // The invisible root; its children are the top-level items.
  TMenuItem* Items() const { return items_; }
  // The item with this shortcut that can be clicked now (visible and enabled through its parents).
  TMenuItem* FindShortCut(TShortCut sc) const;
  // Something about the items changed; the widget set shows it.
  virtual void ItemChanged(TMenuItem* item);
  MenuPeer* Peer();
 private:
  TMenuItem* items_;
  std::unique_ptr<MenuPeer> peer_;
};

class TForm;
class TMainMenu : public TMenu {
 public:
  explicit TMainMenu(TComponent* AOwner);
  void ItemChanged(TMenuItem* item) override;
  // The form whose menu bar this is.
  TForm* Form() const;
};

class TPopupMenu : public TMenu {
 public:
  explicit TPopupMenu(TComponent* AOwner);
  // Opens the menu at a screen point; returns when it has closed.
  virtual void Popup(int x, int y);
  TNotifyEvent OnPopup;
  TComponent* PopupComponent() const { return popupComponent_; }
  void SetPopupComponent(TComponent* c) { popupComponent_ = c; }
  bool AutoPopup = true;
 private:
  TComponent* popupComponent_ = nullptr;
};

// Builds an item in one call, the way a stored design would.
TMenuItem* NewItem(TComponent* owner, TMenuItem* parent, const std::string& name, const std::string& caption,
                   TShortCut shortCut = 0, const std::string& hint = "");
// Strips "&" markers ("&&" stays one "&").
std::string StripHotkey(const std::string& caption);
