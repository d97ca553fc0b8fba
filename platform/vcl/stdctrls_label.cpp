/*
 * Paints a label's text on its parent's surface and sizes the label to fit it. A change of caption
 * or font leads to AdjustBounds, which measures with the same font and the same stripped text that
 * Paint draws, so the two must stay in step. Wrapped labels keep the size they were given and are
 * painted by PaintWrapped.
 */
#include "platform/vcl/classes_strings.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/peers.h"
#include "platform/vcl/stdctrls_label.h"

namespace {
// Windows breaks a word-wrapped label between words and at its line breaks; a word wider than the
// label stays whole on its line.
void PaintWrapped(TCanvas& c, const std::string& text, int width, int height, TAlignment alignment) {
  std::vector<std::string> lines;
  for (const std::string& paragraph : SplitLines(text)) {
    std::string line;
    std::size_t start = 0;
    // The test is <= so that an empty paragraph runs once and still yields its blank line.
    while (start <= paragraph.size()) {
      std::size_t end = paragraph.find(' ', start);
      if (end == std::string::npos) end = paragraph.size();
      std::string word = paragraph.substr(start, end - start);
      std::string longer = start == 0 ? word : line + " " + word;
      // A line is closed when the next word would pass the width. With characters 10 wide and a
      // width of 50, "ab cd ef" gives "ab cd", which fits exactly, and then "ef".
      if (start > 0 && !line.empty() && c.TextWidth(longer) > width) {
        lines.push_back(line);
        line = word;
      } else {
        line = longer;
      }
      start = end + 1;
    }
    lines.push_back(line);
  }
  int lineHeight = c.TextHeight("Wg");
  // A last line that is partly within the height is still painted.
  for (std::size_t i = 0; i < lines.size() && int(i) * lineHeight < height; ++i) {
    int w = c.TextWidth(lines[i]);
    int x = alignment == taCenter ? (width - w) / 2 : alignment == taRightJustify ? width - w : 0;
    c.TextOut(x, int(i) * lineHeight, lines[i]);
  }
}
}  // namespace

TLabel::TLabel(TComponent* AOwner) : TGraphicControl(AOwner) {
  SetBounds(0, 0, 65, 17);
  SetParentColor(true);
}

std::unique_ptr<ControlPeer> TLabel::CreatePeer() { return CreateLabelPeer(this); }

void TLabel::WndProc(TMessage& message) {
  if (message.Msg == CM_DIALOGCHAR && focusControl_ && ShowAccelChar && IsAccel(char(message.WParam), Caption()) &&
      focusControl_->CanFocus()) {
    focusControl_->SetFocus();
    // Result 1 tells the sender that the character was taken.
    message.Result = 1;
    return;
  }
  TGraphicControl::WndProc(message);
}

void TLabel::SetAutoSize(bool v) {
  autoSize_ = v;
  AdjustBounds();
}

void TLabel::TextChanged() {
  AdjustBounds();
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
  // An empty caption is measured as one space, so the label does not shrink to no width.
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
  if (wordWrap_) {
    PaintWrapped(c, text, Width(), Height(), alignment_);
    return;
  }
  int w = c.TextWidth(text);
  int x = alignment_ == taCenter ? (Width() - w) / 2 : alignment_ == taRightJustify ? Width() - w : 0;
  c.TextOut(x, 0, text);
  // Underline the accelerator character, as Windows draws it.
  if (!ShowAccelChar) return;
  const std::string& cap = Caption();
  // Looks for the first single '&' that has a character after it. In "Save &As" the text before it
  // is "Save ", so the line is drawn under the "A".
  for (std::size_t i = 0; i + 1 < cap.size(); ++i) {
    if (cap[i] != '&') continue;
    // "&&" stands for a literal ampersand: both are skipped, and StripHotkey accounts for them in
    // the width before the accelerator.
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
