/*
 * Turns mouse events into three flags and paints a flat button from them. Entering, leaving,
 * pressing and releasing change hot_ and down_ and ask for a redraw, and Paint picks frame,
 * picture and offset from them. menuShown_ links MouseDown to the Click that follows it.
 */
#include "platform/components/explorerbutton.h"

#include "platform/vcl/extctrls.h"

TExplorerButton::TExplorerButton(TComponent* AOwner) : TGraphicControl(AOwner) {
  SetBounds(0, 0, 25, 25);
  SetShowHint(true);
  bitmap_.OnChange = [this](TObject*) { Invalidate(); };
  noFocusBitmap_.OnChange = [this](TObject*) { Invalidate(); };
}

void TExplorerButton::MouseEnter() {
  TGraphicControl::MouseEnter();
  hot_ = true;
  Invalidate();
}

void TExplorerButton::MouseLeave() {
  TGraphicControl::MouseLeave();
  hot_ = false;
  down_ = false;
  Invalidate();
}

void TExplorerButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TGraphicControl::MouseDown(button, shift, x, y);
  if (button != mbLeft || !Enabled()) return;
  down_ = true;
  // Draws the pressed frame at once, before the menu opens; Invalidate would only request it for
  // later.
  Repaint();
  if (dropDownMenu_) {
    TPoint p = ClientToScreen(Point(0, Height()));
    // Set before the menu opens, so that a Click arriving for this press is already swallowed.
    menuShown_ = true;
    dropDownMenu_->SetPopupComponent(this);
    dropDownMenu_->Popup(p.x, p.y);
    down_ = false;
    hot_ = false;
    Invalidate();
  }
}

void TExplorerButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  down_ = false;
  Invalidate();
  TGraphicControl::MouseUp(button, shift, x, y);
}

void TExplorerButton::Click() {
  // A drop-down button does its work through its menu.
  if (menuShown_) {
    menuShown_ = false;
    return;
  }
  if (Enabled()) TGraphicControl::Click();
}

void TExplorerButton::Paint() {
  TCanvas& c = Canvas();
  TRect r = ClientRect();
  if (hot_ || down_) {
    TRect f = r;
    if (down_) Frame3D(c, f, clBtnShadow, clBtnHighlight, 1);
    else Frame3D(c, f, clBtnHighlight, clBtnShadow, 1);
  }
  // Without an idle picture the full one serves both states.
  TBitmap& glyph = (hot_ || noFocusBitmap_.Empty()) ? bitmap_ : noFocusBitmap_;
  if (glyph.Empty()) return;
  // A pressed picture moves one pixel right and down: 16 pixels wide in a button of 25, it starts
  // at 4, pressed at 5.
  int shift = down_ ? 1 : 0;
  c.Draw((Width() - glyph.Width()) / 2 + shift, (Height() - glyph.Height()) / 2 + shift, glyph);
}
