/*
 * Keeps a list of sections and paints them side by side as raised boxes. Adding a section or
 * changing a width only stores it and calls Invalidate; Paint works out the positions anew from
 * the stored widths.
 */
#include "platform/vcl/header.h"

#include "platform/vcl/extctrls.h"

THeader::THeader(TComponent* AOwner) : TCustomControl(AOwner) {
  SetBounds(0, 0, 250, 25);
  SetColor(clBtnFace);
}

void THeader::AddSection(const std::string& text, int width) {
  sections_.push_back({text, width});
  // What a screen reader reads: the sections' texts.
  std::string all;
  for (const Section& s : sections_) all += (all.empty() ? "" : " | ") + s.text;
  SetText(all);
  Invalidate();
}

void THeader::SetSectionWidth(int index, int width) {
  if (sections_[index].width == width) return;
  sections_[index].width = width;
  Invalidate();
}

void THeader::Paint() {
  TCanvas& c = Canvas();
  c.Brush().SetColor(Color());
  c.Brush().SetStyle(bsSolid);
  c.FillRect(ClientRect());
  c.Font().Assign(Font());
  int left = 0;
  for (std::size_t i = 0; i < sections_.size(); ++i) {
    // The last section ignores its own width: widths 100 and 50 in a bar 250 wide give 0 to 100
    // and 100 to 250.
    int right = i + 1 == sections_.size() ? Width() : left + sections_[i].width;
    TRect r = Rect(left, 0, right, Height());
    Frame3D(c, r, clBtnHighlight, clBtnShadow, 1);
    // A clear brush keeps the text from painting a box behind itself.
    c.Brush().SetStyle(bsClear);
    c.TextRect(r, left + 4, (Height() - c.TextHeight("Wg")) / 2, sections_[i].text);
    c.Brush().SetStyle(bsSolid);
    left = right;
  }
}
