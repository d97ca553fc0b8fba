#include "wizards/letter_boxes.h"

#include "platform/win/text.h"

void TogglePartner(TCheckBox* partner) { partner->SetEnabled(!partner->Enabled()); }

std::string CheckedLetters(const std::vector<std::pair<TCheckBox*, const char*>>& boxes) {
  std::string letters;
  for (const auto& [box, letter] : boxes)
    if (box->Checked()) letters = Concat({letters, letter});
  return letters;
}
