/*
 * Draws the file list's extra columns. Each item drawing measures the column widths afresh, then
 * passes one x from column to column: each shown column turns it into its own right edge, draws
 * its text ending there and hands it on. The setters go through Change, which calls Update when a
 * value really differs.
 */
#include "editor/controls/extfile.h"

#include "platform/vcl/sysutils.h"
#include "platform/win/intl.h"

// The width counts only for Relative: after a column ending at 118, position 5 and width 60 give
// 183. The other two types ignore the previous column.
std::int16_t ColumnRight(OffsetType type, std::int16_t position, std::int16_t previousX, std::int16_t width,
                         int itemLeft) {
  switch (type) {
    case ScreenEdge: return position;
    case LeftEdge: return std::int16_t(itemLeft + position);
    default: return std::int16_t(previousX + width + position);
  }
}

std::string GroupedNumber(long long n) {
  if (n == 0) return "";
  std::string digits = std::to_string(n < 0 ? -n : n);
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // digits.size() - i is the number of digits still to come: for 1234567 it is 6 at i = 1 and 3
    // at i = 4, giving 1,234,567. The test i > 0 prevents a separator in front.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ThousandSeparator();
    out += digits[i];
  }
  return n < 0 ? "-" + out : out;
}

TExtFileListBox::TExtFileListBox(TComponent* AOwner) : TFileListBox(AOwner) {
  // The fields are set directly, because the setters would call Update during construction.
  FShowSize = true;
  FShowDate = true;
  FShowTime = true;
  FSizePos = 0;
  FDatePos = 5;
  FTimePos = 5;
  FSeparator = true;
  FSizeOffset = Relative;
  FDateOffset = Relative;
  FTimeOffset = Relative;
}

template <class T>
void TExtFileListBox::Change(T& field, T v) {
  if (v == field) return;
  field = v;
  Update();
}

void TExtFileListBox::SetShowSize(bool v) { Change(FShowSize, v); }
void TExtFileListBox::SetShowDate(bool v) { Change(FShowDate, v); }
void TExtFileListBox::SetShowTime(bool v) { Change(FShowTime, v); }
void TExtFileListBox::SetSizePos(std::int16_t v) { Change(FSizePos, v); }
void TExtFileListBox::SetDatePos(std::int16_t v) { Change(FDatePos, v); }
void TExtFileListBox::SetTimePos(std::int16_t v) { Change(FTimePos, v); }
void TExtFileListBox::SetSeparator(bool v) { Change(FSeparator, v); }
void TExtFileListBox::SetSizeOffset(OffsetType v) { Change(FSizeOffset, v); }
void TExtFileListBox::SetDateOffset(OffsetType v) { Change(FDateOffset, v); }
void TExtFileListBox::SetTimeOffset(OffsetType v) { Change(FTimeOffset, v); }

// Measures samples in the canvas's current font. A size of more than nine digits is wider than its
// sample and, being right-aligned, grows to the left.
void TExtFileListBox::CalcColumnWidths() {
  TCanvas& c = Canvas();
  FNameWidth = std::int16_t(c.TextWidth("XXXXXXXX.XXX"));
  FSizeWidth = std::int16_t(c.TextWidth(FSeparator ? "888,888,888" : "888888888"));
  FDateWidth = std::int16_t(c.TextWidth(DateToStr(Date())));
  FTimeWidth = std::int16_t(c.TextWidth(TimeToStr(Time())));
}

std::int16_t TExtFileListBox::ColumnX(OffsetType type, std::int16_t position, std::int16_t previousX,
                                      std::int16_t width) {
  return ColumnRight(type, position, previousX, width, itemLeft_);
}

void TExtFileListBox::DrawRight(std::int16_t x, int y, const std::string& text) {
  Canvas().TextOut(x - Canvas().TextWidth(text), y, text);
}

void TExtFileListBox::DrawItem(int Index, const TRect& Rect, TOwnerDrawState State) {
  TFileListBox::DrawItem(Index, Rect, State);
  CalcColumnWidths();
  // ColumnX reads this for LeftEdge, so it must be set before the first column.
  itemLeft_ = Rect.Left;
  std::int16_t x = std::int16_t(Rect.Left + FNameWidth);
  // The glyph pushes the columns right: a name width of 96 and a glyph of 16 give 96 + 16 + 6 =
  // 118.
  if (const TBitmap* glyph = ItemGlyph(Index)) x = std::int16_t(x + glyph->Width() + 6);
  std::string name = Items()[Index];
  std::string full = Directory();
  if (full.empty() || full.back() != '\\') full += '\\';
  full += name;
  // A name that is not found under Directory (the list read it from a mask with a directory of
  // its own, or it went away) gets empty columns.
  long long size = 0;
  // Entries that begin with a bracket are not looked up as files and keep empty columns.
  bool file = name.rfind("[", 0) != 0 && GetFileInfo(full, &size, nullptr);
  TDateTime stamp = 0;
  if (file) {
    try {
      stamp = FileDateToDateTime(FileAge(full));
    } catch (const EConvertError&) {
      // A file time that cannot be converted still fills its columns, with the texts for stamp 0.
      stamp = 0;
    }
  }
  // Windows draws the columns with the text alignment set to TA_RIGHT; the texts end at x.
  if (FShowSize) {
    // x moves on even when there is no file to describe; a hidden column is skipped whole and
    // takes no room.
    x = ColumnX(FSizeOffset, FSizePos, x, FSizeWidth);
    if (file) DrawRight(x, Rect.Top, FSeparator ? GroupedNumber(size) : IntToStr(size));
  }
  if (FShowDate) {
    x = ColumnX(FDateOffset, FDatePos, x, FDateWidth);
    if (file) DrawRight(x, Rect.Top, DateToStr(stamp));
  }
  if (FShowTime) {
    x = ColumnX(FTimeOffset, FTimePos, x, FTimeWidth);
    if (file) DrawRight(x, Rect.Top, TimeToStr(stamp));
  }
}
