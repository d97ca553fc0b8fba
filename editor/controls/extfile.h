#pragma once
// The file list box with the size, date and time of each file drawn in columns right of its name.
#include <cstdint>

#include "platform/vcl/filectrl.h"

enum OffsetType : std::uint8_t { ScreenEdge, LeftEdge, Relative };

// Where a column's text ends: at position from the client edge, from the item's left edge, or
// position pixels after the previous column's end plus the column's width.
std::int16_t ColumnRight(OffsetType type, std::int16_t position, std::int16_t previousX, std::int16_t width,
                         int itemLeft);

class TExtFileListBox : public TFileListBox {
 public:
  explicit TExtFileListBox(TComponent* AOwner);

  bool ShowSize() const { return FShowSize; }
  void SetShowSize(bool v);
  bool ShowDate() const { return FShowDate; }
  void SetShowDate(bool v);
  bool ShowTime() const { return FShowTime; }
  void SetShowTime(bool v);
  std::int16_t SizePos() const { return FSizePos; }
  void SetSizePos(std::int16_t v);
  std::int16_t DatePos() const { return FDatePos; }
  void SetDatePos(std::int16_t v);
  std::int16_t TimePos() const { return FTimePos; }
  void SetTimePos(std::int16_t v);
  // Sizes with group separators.
  bool Separator() const { return FSeparator; }
  void SetSeparator(bool v);
  OffsetType SizeOffset() const { return FSizeOffset; }
  void SetSizeOffset(OffsetType v);
  OffsetType DateOffset() const { return FDateOffset; }
  void SetDateOffset(OffsetType v);
  OffsetType TimeOffset() const { return FTimeOffset; }
  void SetTimeOffset(OffsetType v);

  // The widths measured at the last item drawing.
  std::int16_t NameWidth() const { return FNameWidth; }
  std::int16_t SizeWidth() const { return FSizeWidth; }
  std::int16_t DateWidth() const { return FDateWidth; }
  std::int16_t TimeWidth() const { return FTimeWidth; }

  void CalcColumnWidths();
  // ColumnRight for the item being drawn.
  std::int16_t ColumnX(OffsetType type, std::int16_t position, std::int16_t previousX, std::int16_t width);

 protected:
  void DrawItem(int Index, const TRect& Rect, TOwnerDrawState State) override;

 private:
  template <class T>
  void Change(T& field, T v);
  void DrawRight(std::int16_t x, int y, const std::string& text);

  bool FShowSize, FShowDate, FShowTime;
  std::int16_t FSizePos, FDatePos, FTimePos;
  std::int16_t FNameWidth = 0, FSizeWidth = 0, FDateWidth = 0, FTimeWidth = 0;
  bool FSeparator;
  OffsetType FSizeOffset, FDateOffset, FTimeOffset;
  int itemLeft_ = 0;
};

// "###,###,###" with the regional thousands separator: groups of three, no leading zeros, 0 as "".
std::string GroupedNumber(long long n);
