/*
 * Mirrors a class library menu in Qt widgets: a main menu as a QMenuBar, another menu as a QMenu.
 * Rebuild drops the old widgets and has Fill walk the item tree, with Apply copying each item's
 * properties to its action. The two maps lead from an item to its action and submenu, so Update
 * can change one action in place and falls back to Rebuild when the structure differs.
 */
#include "platform/qt/menu_peer.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

#include "platform/qt/qt_peer.h"
#include "platform/vcl/forms.h"

QtMenuPeer::QtMenuPeer(TMenu* menu) : menu_(menu) {}

QtMenuPeer::~QtMenuPeer() {
  delete popup_.data();
  // A bar placed in a window belongs to that parent, so only a bar without one is deleted here.
  if (bar_ && !bar_->parentWidget()) delete bar_.data();
}

QMenuBar* QtMenuPeer::bar() {
  if (!bar_) {
    bar_ = new QMenuBar();
    bar_->setNativeMenuBar(false);
    Rebuild();
  }
  return bar_;
}

QMenu* QtMenuPeer::menuOf(TMenuItem* item) const {
  auto it = menus_.find(item);
  return it == menus_.end() ? nullptr : it->second;
}

QAction* QtMenuPeer::actionOf(TMenuItem* item) const {
  auto it = actions_.find(item);
  return it == actions_.end() ? nullptr : it->second;
}

void QtMenuPeer::Update(TMenuItem* item) {
  QAction* action = actionOf(item);
  // The counts reveal added or removed children: an item with 3 children whose QMenu holds 2
  // actions forces a rebuild.
  bool structural = !action || item->Count() != (menuOf(item) ? int(menuOf(item)->actions().size()) : 0);
  if (structural || (item->Parent() == menu_->Items() && !item->Caption().empty() && item->Caption()[0] == '\b'))
    Rebuild();
  else
    Apply(item, action);
}

void QtMenuPeer::Apply(TMenuItem* item, QAction* action) {
  std::string caption = item->Caption();
  if (!caption.empty() && caption[0] == '\b') caption.erase(0, 1);
  QString text = ToQ(caption);
  // QMenu shows what follows a tab in its shortcut column; no shortcut is registered on the
  // action.
  if (item->ShortCut()) text += QLatin1Char('\t') + ToQ(ShortCutToText(item->ShortCut()));
  action->setText(text);
  action->setEnabled(item->Enabled());
  action->setVisible(item->Visible());
  action->setCheckable(item->Checked());
  action->setChecked(item->Checked());
  action->setObjectName(ToQ(item->Name()));
}

void QtMenuPeer::Fill(QWidget* target, TMenuItem* parent) {
  for (int i = 0; i < parent->Count(); ++i) {
    TMenuItem* item = parent->Items(i);
    QAction* action;
    QWidget* where = target;
    if (bar_ && target == bar_.data() && !item->Caption().empty() && item->Caption()[0] == '\b') {
      if (!corner_) {
        corner_ = new QMenuBar(bar_);
        corner_->setNativeMenuBar(false);
        bar_->setCornerWidget(corner_, Qt::TopRightCorner);
      }
      where = corner_;
    }
    if (item->IsSeparator()) {
      action = new QAction(where);
      action->setSeparator(true);
    } else if (item->Count() > 0 || (parent == menu_->Items() && dynamic_cast<TMainMenu*>(menu_))) {
      auto* sub = new QMenu(where);
      sub->setObjectName(ToQ(item->Name()));
      menus_[item] = sub;
      action = sub->menuAction();
      Fill(sub, item);
      QObject::connect(sub, &QMenu::aboutToHide, [sub] {
        // A submenu nested in another QMenu leaves the hint alone when it closes, since its parent
        // menu may still be open.
        if (!qobject_cast<QMenu*>(sub->parentWidget()) && Application) Application->SetHint("");
      });
    } else {
      action = new QAction(where);
      QObject::connect(action, &QAction::triggered, [item] {
        // Windows delivers the command after the menu has closed.
        QTimer::singleShot(0, [item] { Application->Guarded([item] { item->Click(); }); });
      });
    }
    QObject::connect(action, &QAction::hovered, [item] {
      if (Application) Application->SetHint(item->Hint());
    });
    actions_[item] = action;
    Apply(item, action);
    where->addAction(action);
  }
}

void QtMenuPeer::Rebuild() {
  // The maps hold plain pointers, so they are emptied before the actions and menus behind them go
  // away.
  actions_.clear();
  menus_.clear();
  QWidget* target = nullptr;
  if (dynamic_cast<TMainMenu*>(menu_)) {
    if (!bar_) return;
    if (corner_) {
      bar_->setCornerWidget(nullptr, Qt::TopRightCorner);
      delete corner_.data();
    }
    for (QAction* a : bar_->actions()) {
      bar_->removeAction(a);
      if (QMenu* m = a->menu()) m->deleteLater();
      else a->deleteLater();
    }
    target = bar_;
  } else {
    delete popup_.data();
    popup_ = new QMenu();
    popup_->setObjectName(ToQ(menu_->Name()));
    target = popup_;
  }
  Fill(target, menu_->Items());
  // A child added to a bar that is already visible stays hidden until it is shown.
  if (corner_) corner_->show();
}

void QtMenuPeer::Popup(int x, int y) {
  // Rebuilding first lets the pop-up reflect the items as they are now; for a main menu popup_
  // stays null and nothing opens.
  Rebuild();
  if (popup_) popup_->exec(QPoint(x, y));
}

std::unique_ptr<MenuPeer> CreateMenuPeer(TMenu* menu) { return std::make_unique<QtMenuPeer>(menu); }
