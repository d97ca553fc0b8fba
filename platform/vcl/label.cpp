/*
 * Sizes and paints a text label. Caption, font and auto-size changes lead to AdjustBounds, which
 * measures with the same font and stripped caption that Paint later draws.
 */
#include "platform/vcl/menus.h"
#include "platform/vcl/peers.h"
#include "platform/vcl/stdctrls.h"

TLabel::TLabel(TComponent* AOwner) : TGraphicControl(AOwner) {
  SetBounds(0, 0, 65, 17);
  SetParentColor(true);
}

std::unique_ptr<ControlPeer> TLabel::CreatePeer() { return CreateWidgetPeer(this); }

void TLabel::SetAutoSize(bool v) {
  autoSize_ = v;
  AdjustBounds();
}

void TLabel::TextChanged() {
  AdjustBounds();
  // Repaints even when the new text leaves the bounds unchanged.
  Invalidate();
}

void TLabel::FontChanged() {
  TGraphicControl::FontChanged();
  AdjustBounds();
}

void TLabel::AdjustBounds() {
  if (!autoSize_ || wordWrap_ || !Parent()) return;
  TCanvas& c = Canvas();
  c.Font().Assign(Font());
  std::string text = ShowAccelChar ? StripHotkey(Caption()) : Caption();
  // An empty caption is measured as a space to keep some width; "Wg" makes the height independent
  // of the caption's letters.
  SetBounds(Left(), Top(), c.TextWidth(text.empty() ? " " : text), c.TextHeight("Wg"));
}

void TLabel::Paint() {
  TCanvas& c = Canvas();
  if (!transparent_) {
    c.Brush().SetColor(Color());
    c.Brush().SetStyle(bsSolid);
    c.FillRect(ClientRect());
  }
  c.Brush().SetStyle(bsClear);
  c.Font().Assign(Font());
  std::string text = ShowAccelChar ? StripHotkey(Caption()) : Caption();
  int w = c.TextWidth(text);
  int x = alignment_ == taCenter ? (Width() - w) / 2 : alignment_ == taRightJustify ? Width() - w : 0;
  c.TextOut(x, 0, text);
  // Underline the accelerator character, as Windows draws it.
  if (!ShowAccelChar) return;
  const std::string& cap = Caption();
  for (std::size_t i = 0; i + 1 < cap.size(); ++i) {
    if (cap[i] != '&') continue;
    // Skips both characters of "&&": in "A && &B" the underline goes below B, placed after the
    // width of "A & ". Only the first single marker is underlined.
    if (cap[i + 1] == '&') { ++i; continue; }
    std::string before = StripHotkey(cap.substr(0, i));
    int ux = x + c.TextWidth(before);
    int uw = c.TextWidth(std::string(1, cap[i + 1]));
    int uy = c.TextHeight("Wg") - 2;
    c.Pen().SetColor(Font().Color());
    c.MoveTo(ux, uy);
    c.LineTo(ux + uw, uy);
    break;
  }
}
