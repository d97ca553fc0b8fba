#pragma once
// The main menu that shows the application's hints in a status panel, and can add a Help menu.
#include <string>

#include "platform/vcl/extctrls.h"
#include "platform/vcl/menus.h"

enum TFixedMenu { fmNone, fmHelp };

class TMainMenu2 : public TMainMenu {
 public:
  explicit TMainMenu2(TComponent* AOwner);
  ~TMainMenu2() override;
  TFixedMenu FixedMenu;
  std::string Version() const { return "1.000"; }
  void SetVersion(const std::string& v) { version_ = v; }
  TPanel* StatusPanel = nullptr;
  void Loaded() override;

 private:
  void AppHint(TObject* Sender);
  void HelpItemClick(TObject* Sender);
  TNotifyEvent savedHint_;
  std::string version_;
};
