#pragma once
// What the /A: and /O: pickers share: each DIR letter has a check box, and one for its negation.
#include <string>
#include <utility>
#include <vector>

#include "platform/vcl/stdctrls.h"

// A click on a letter's box or on its negation's flips the other's Enabled, whatever the new state.
void TogglePartner(TCheckBox* partner);
// The letters of the checked boxes, joined in the order given.
std::string CheckedLetters(const std::vector<std::pair<TCheckBox*, const char*>>& boxes);
