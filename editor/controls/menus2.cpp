/*
 * Takes over the application's hint event for the menu's lifetime, showing each hint in
 * StatusPanel, and appends a Help menu once loading is done. The fixed items share one click
 * handler, which tells them apart by component name.
 */
#include "editor/controls/menus2.h"

#include "platform/vcl/forms.h"

TMainMenu2::TMainMenu2(TComponent* AOwner) : TMainMenu(AOwner) {
  // Set before loading, so a stored value or the owner can still change it until Loaded reads it.
  FixedMenu = fmHelp;
  savedHint_ = Application->OnHint;
  Application->OnHint = [this](TObject* s) { AppHint(s); };
}

TMainMenu2::~TMainMenu2() {
  // The installed handler captures this object and must not outlive it. Application may already be
  // gone at shutdown.
  if (Application) Application->OnHint = savedHint_;
}

void TMainMenu2::AppHint(TObject*) {
  if (StatusPanel) StatusPanel->SetCaption(Application->Hint());
}

void TMainMenu2::Loaded() {
  TMainMenu::Loaded();
  if (FixedMenu != fmHelp) return;
  auto* helpMenu = new TMenuItem(this);
  helpMenu->SetCaption("&Help");
  Items()->Add(helpMenu);
  auto add = [&](const char* name, const char* caption, const std::string& hint) {
    auto* item = new TMenuItem(nullptr);
    item->SetName(name);
    item->SetCaption(caption);
    item->SetHint(hint);
    // The separator has no name and gets no handler.
    if (*name) item->OnClick = [this](TObject* s) { HelpItemClick(s); };
    helpMenu->Add(item);  // without an owner, the Help menu frees it with itself
  };
  add("itemHelp_Contents", "&Contents", "Load the contents page of the help file");
  add("itemHelp_Search", "&Search", "Search for a keyword in the help file");
  add("", "-", "");
  add("itemHelp_About", "&About", "Display information on " + Application->Title());
}

void TMainMenu2::HelpItemClick(TObject* Sender) {
  const std::string& name = static_cast<TComponent*>(Sender)->Name();
  static const char empty[] = "";
  if (name == "itemHelp_Contents") Application->HelpCommand(HELP_CONTENTS, 0);
  else if (name == "itemHelp_Search") Application->HelpCommand(HELP_KEY, reinterpret_cast<long>(empty));
}
