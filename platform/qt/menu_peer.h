#pragma once
#include <QMenuBar>
#include <QPointer>
#include <map>

#include "platform/vcl/menus.h"
#include "platform/vcl/peers.h"

class QAction;
class QMenu;

// Main menus become a menu bar; a top-level item whose caption starts with a backspace stands at
// the right end, as Windows places it. Pop-up menus become a QMenu.
class QtMenuPeer : public MenuPeer {
 public:
  explicit QtMenuPeer(TMenu* menu);
  ~QtMenuPeer() override;
  void Update(TMenuItem* item) override;
  void Popup(int x, int y) override;
  // The bar of a main menu (built on first use).
  QMenuBar* bar();
  QMenu* menuOf(TMenuItem* item) const;
  QAction* actionOf(TMenuItem* item) const;

 private:
  void Rebuild();
  void Fill(QWidget* target, TMenuItem* parent);
  void Apply(TMenuItem* item, QAction* action);
  TMenu* menu_;
  QPointer<QMenuBar> bar_;
  QPointer<QMenu> popup_;
  std::map<TMenuItem*, QAction*> actions_;
  std::map<TMenuItem*, QMenu*> menus_;
};

// F10 in a window with a menu bar: like Windows, it selects the bar as pressing and releasing Alt
// does (and leaves it again when the bar is selected). False when the window has no menu bar.
bool ToggleMenuBar(QWidget* window);
// F10 in an open drop-down menu: like Windows, closes the menus and leaves the bar.
void LeaveMenus();
