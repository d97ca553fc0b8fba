#pragma once
// The frequent-commands wizard and its helpers driven through their real windows.
#include <string>

#include "tests/wizards/wizard_fixture.h"
#include "wizards/attrib_a.h"
#include "wizards/attrib_o.h"
#include "wizards/dirdlg.h"
#include "wizards/frequent.h"

class FrequentTest : public WizardTest {
 public:  // the case tables drive the window through these
  enum Page { kVerzeichnisse, kCopy, kDelete, kMove, kDeltreeRename, kDir };

  void Open() {
    gui::ChooseMenuItem(Form1, Form1->Intern1);
    gui::Pump();
  }
  void ShowPage(Page page) { gui::ClickTab(Form6->TabbedNotebook1, page); }
  void Choose(Page page, TRadioButton* command) {
    ShowPage(page);
    gui::Tick(command);
  }
  void PressOk() {
    gui::Click(Form6->OK);
    gui::Pump();
  }
};
