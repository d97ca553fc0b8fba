#pragma once
// The list box: a list of texts of which the user selects one.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/classes_strings.h"
#include "platform/vcl/controls.h"
#include "platform/vcl/graphics.h"

class ListBoxPeer;
class TListBox;

// The items of a list box; in a sorted list a new item goes to its sorted place.
class TListBoxStrings : public TStrings {
 public:
  explicit TListBoxStrings(TListBox* box) : box_(box) {}
  int Count() const override;
  std::string Get(int index) const override;
  void Put(int index, const std::string& s) override;
  void Insert(int index, const std::string& s) override;
  void Delete(int index) override;
  void Clear() override;
  int Add(const std::string& s) override;
 protected:
  void SetLines(const std::vector<std::string>& lines) override;
 private:
  TListBox* box_;
};

enum TListBoxStyle { lbStandard, lbOwnerDrawFixed };
enum TOwnerDrawFlag : unsigned { odSelected = 1, odGrayed = 2, odDisabled = 4, odChecked = 8, odFocused = 16 };
using TOwnerDrawState = unsigned;
using TDrawItemEvent = std::function<void(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State)>;

class TListBox : public TWinControl {
 public:
  explicit TListBox(TComponent* AOwner);
  ~TListBox() override;

  TStrings& Items() { return items_; }
  // The selected position, -1 when nothing is selected. Setting it selects without OnClick.
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int v);
  bool Sorted() const { return sorted_; }
  void SetSorted(bool v);
  // 0: one column that scrolls vertically; n > 0: columns of Width / n that scroll sideways.
  int Columns() const { return columns_; }
  void SetColumns(int v);
  int ItemHeight() const { return itemHeight_; }
  void SetItemHeight(int v);
  // The first visible item (in several columns: the first of the first visible column).
  int TopIndex() const;
  void SetTopIndex(int v);

  // lbOwnerDrawFixed: every item is drawn by DrawItem on Canvas, in rows of one height.
  TListBoxStyle Style() const { return style_; }
  void SetStyle(TListBoxStyle v);
  // The surface of the item being drawn; outside a drawing it only measures.
  TCanvas& Canvas() { return canvas_; }
  TDrawItemEvent OnDrawItem;

  // Called by the widget set for each item of an owner-drawn list, surface being its paint's
  // canvas in client coordinates: prepares Canvas with the font and the state's colours, then
  // DrawItem.
  void DrawItemOn(TCanvas& surface, int index, const TRect& rect, TOwnerDrawState state);

  // Called by the widget set when the user selected an item with the mouse or the keys; like
  // Windows' LBN_SELCHANGE it ends in OnClick.
  void UserSelected(int index);

  ListBoxPeer* listBoxPeer() const { return listBoxPeer_; }

 protected:
  // OnDrawItem when assigned, else the item's background and its text 2 pixels in.
  virtual void DrawItem(int Index, const TRect& Rect, TOwnerDrawState State);
  std::unique_ptr<ControlPeer> CreatePeer() override;
  void InitPeer() override;
  void DestroyPeer() override;

 private:
  friend class TListBoxStrings;
  int SortedPlace(const std::string& s) const;
  void InsertItem(int index, const std::string& s);
  void DeleteItem(int index);
  void Reload();
  TListBoxStrings items_;
  std::vector<std::string> list_;
  int itemIndex_ = -1;
  int topIndex_ = 0;
  bool sorted_ = false;
  int columns_ = 0;
  int itemHeight_ = 16;
  TListBoxStyle style_ = lbStandard;
  TCanvas canvas_;
  ListBoxPeer* listBoxPeer_ = nullptr;
};
