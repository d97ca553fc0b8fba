/*
 * Creates the pickers' check boxes and turns their ticks into a letter string. TogglePartner
 * inverts the current state instead of setting one, so a second click undoes the first.
 */
#include "wizards/letter_boxes.h"

#include <utility>

#include "platform/win/text.h"

TCheckBox* MakeLetterBox(TComponent* owner, TWinControl* group, const char* name, const std::string& caption,
                         int left, int row, int leftWidth, TNotifyEvent onClick) {
  auto* box = new TCheckBox(owner);
  box->SetName(name);
  box->SetParent(group);
  // Row 0 sits at 52, so row 2 lands at 112.
  box->SetBounds(left, 52 + row * 30, left < 100 ? leftWidth : 117, 17);
  box->SetCaption(caption);
  box->OnClick = std::move(onClick);
  return box;
}

void TogglePartner(TCheckBox* partner) { partner->SetEnabled(!partner->Enabled()); }

std::string CheckedLetters(const std::vector<std::pair<TCheckBox*, const char*>>& boxes) {
  std::string letters;
  for (const auto& [box, letter] : boxes)
    if (box->Checked()) letters = Concat({letters, letter});
  return letters;
}
