#pragma once
// The editor's windows with a text in the editor, and a recorder behind WinHelp.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/main_form.h"
#include "editor/quinvel.h"
#include "platform/vcl/clipbrd.h"
#include "platform/win/help.h"
#include "tests/support/gui.h"

class WizardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gui::UseTestProgramDirWithoutTips();
    SetWinHelpHandler([this](HWND, const std::string&, UINT command, long data) {
      if (command == HELP_CONTEXT) helpContexts.push_back(data);
      return 1;
    });
    CreateQuinvelWindows();
    Form1->Show();
    gui::Pump();
  }
  void TearDown() override { SetWinHelpHandler(nullptr); }

  // The editor holds text with the selection [start, start + length).
  void Select(const std::string& text, int start, int length) {
    Form1->memo1->SetText(text);
    Form1->memo1->SetSelStart(start);
    Form1->memo1->SetSelLength(length);
  }
  std::string Memo() { return Form1->memo1->GetText(); }

  std::vector<long> helpContexts;
};


// n characters "0123456789012..." so that a cut shows where it fell.
inline std::string Digits(std::size_t n) {
  std::string s;
  for (std::size_t i = 0; i < n; ++i) s += char('0' + i % 10);
  return s;
}
