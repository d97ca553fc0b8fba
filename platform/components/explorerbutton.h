#pragma once
// A flat tool bar button: its idle picture until the mouse comes over it, then a raised frame
// and its full picture; a drop-down menu opens when the mouse button goes down.
#include "platform/vcl/controls.h"
#include "platform/vcl/menus.h"

enum TExplorerButtonOption : unsigned { boMonoDisplay = 1, boPopupMark = 2, boTransparent = 4 };
using TExplorerButtonOptions = unsigned;

class TExplorerButton : public TGraphicControl {
 public:
  explicit TExplorerButton(TComponent* AOwner);
  TBitmap& Bitmap() { return bitmap_; }
  TBitmap& NoFocusBitmap() { return noFocusBitmap_; }
  TExplorerButtonOptions Options() const { return options_; }
  void SetOptions(TExplorerButtonOptions v) { options_ = v; Invalidate(); }
  TPopupMenu* DropDownMenu() const { return dropDownMenu_; }
  void SetDropDownMenu(TPopupMenu* m) { dropDownMenu_ = m; }
  bool Hot() const { return hot_; }
  bool Down() const { return down_; }

  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void Click() override;
  bool ActsOnClick() const override { return OnClick || dropDownMenu_; }

 protected:
  void Paint() override;

 private:
  TBitmap bitmap_, noFocusBitmap_;
  TExplorerButtonOptions options_ = boMonoDisplay;
  TPopupMenu* dropDownMenu_ = nullptr;
  bool hot_ = false, down_ = false, menuShown_ = false;
};
