#pragma once
// What the /A: and /O: pickers share: each DIR letter has a check box, and one for its negation.
#include <string>
#include <utility>
#include <vector>

#include "platform/vcl/stdctrls.h"

// A letter's check box in the picker's group box: rows 30 apart, the left column's boxes
// leftWidth wide, the right column's (left from 100 on) 117.
TCheckBox* MakeLetterBox(TComponent* owner, TWinControl* group, const char* name, const std::string& caption,
                         int left, int row, int leftWidth, TNotifyEvent onClick);
// A click on a letter's box or on its negation's flips the other's Enabled, whatever the new state.
void TogglePartner(TCheckBox* partner);
// The letters of the checked boxes, joined in the order given.
std::string CheckedLetters(const std::vector<std::pair<TCheckBox*, const char*>>& boxes);
